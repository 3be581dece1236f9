#pragma once

#include <string_view>

namespace tovrin {

// How field 1 of a line spells a record's kind when it is not quite the kind itself.
enum class KindLook {
    No,      // it is not the kind
    Cp866,   // code page 866, as the file should be, with other case, Latin look-alikes or blanks
    Cp1251,  // the kind's letters in code page 1251
    Utf8,    // the kind's letters in UTF-8
};

// How field 1 of `line` (code page 866), with blanks (space, tab, no-break space byte FF),
// control bytes (NUL, ESC, DEL …), a UTF-8 byte-order mark and quotes trimmed from both ends, read without regard to letter case and with Latin
// letters that look like Cyrillic ones (C for С, H for Н, …) taken for them, spells `kind`
// (code page 866, capital letters, no quotes): in code page 866, 1251 or UTF-8. A line that
// merely resembles a kind a little (another word, more letters) is No.
KindLook LookAlikeKind(std::string_view line, std::string_view kind);

inline bool LooksLikeKind(std::string_view line, std::string_view kind)
{
    return LookAlikeKind(line, kind) != KindLook::No;
}

}  // namespace tovrin
