#include "record_check/file_bytes.h"

#include "record_check/byte_words.h"
#include "record_check/record_check_messages.h"
#include "record_text/code_pages.h"
#include "record_text/encoding_guess.h"
#include "record_text/text_encoding.h"

#include <algorithm>
#include <string>

namespace tovrin::record_check {

namespace {

namespace words = record_check_messages;

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool Utf16(std::string_view line)
{
    return line.substr(0, 2) == "\xFF\xFE" || line.substr(0, 2) == "\xFE\xFF"
        || line.find('\0') != std::string_view::npos;
}

// No control byte and none that code page 866 keeps for box drawing (0xB0 to 0xDF): the line
// is sound 866 text. Eight bytes at a time: it runs over every byte of the file.
bool PlainLine(std::string_view line)
{
    const char* p = line.data();
    const char* const end = p + line.size();
    if constexpr (byte_words::kUsable) {
        if (end - p >= 8) {
            for (; end - p > 8; p += 8)
                if (byte_words::Doubtful(byte_words::Load(p)) != 0)
                    return false;
            // The last eight bytes, some of them seen already: it only asks whether any is doubtful.
            return byte_words::Doubtful(byte_words::Load(end - 8)) == 0;
        }
    }
    for (; p != end; ++p) {
        const auto byte = static_cast<unsigned char>(*p);
        if (byte < 0x20 || (byte >= 0xB0 && byte <= 0xDF))
            return false;
    }
    return true;
}

}  // namespace

bool FileBytes::Line(std::string_view line, long long number, std::optional<std::string>& recoded)
{
    recoded.reset();
    if (number > 1 && PlainLine(line))
        return true;  // nearly every line of a file: nothing to say
    if (number == 1 && Utf16(line)) {
        report_.Add({1, 1, Severity::Error, FindingKind::FileBytes, words::Utf16File()});
        return false;
    }
    if (number == 1 && line.substr(0, kUtf8Mark.size()) == kUtf8Mark)
        report_.Add({1, 1, Severity::Error, FindingKind::FileBytes, words::Utf8Mark()});
    // Code page 866 keeps 0xB0 to 0xDF for box drawing, where 1251 capitals and the UTF-8
    // lead bytes of Cyrillic fall: a line without such bytes is not judged further.
    const bool suspicious = std::any_of(line.begin(), line.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0xB0 && byte <= 0xDF;
    });
    switch (suspicious ? GuessForeignEncoding(line) : ForeignEncoding::None) {
    case ForeignEncoding::Utf8:
        report_.Add({number, 1, Severity::Error, FindingKind::FileBytes, words::LineInUtf8()});
        recoded = Utf8ToCp866(line);
        break;
    case ForeignEncoding::Cp1251:
        report_.Add({number, 1, Severity::Error, FindingKind::FileBytes, words::LineIn1251()});
        recoded = WinToDos(line);
        break;
    case ForeignEncoding::None:
        break;
    }
    // Other control bytes are told on the field that holds them, by the check of the fields.
    if (const auto lf = line.find('\n'); lf != std::string_view::npos)
        report_.Add({number, static_cast<int>(lf + 1), Severity::Error, FindingKind::FileBytes, words::LoneLineFeed()});
    return true;
}

void FileBytes::LineEnd(long long number, int column, unsigned long long endBytes, bool last)
{
    if (endBytes == 1)
        report_.Add({number, column, Severity::Error, FindingKind::FileBytes, words::CrWithoutLf()});
    else if (endBytes == 0 && last)
        report_.Add({number, column, Severity::Warning, FindingKind::FileBytes, words::NoLastLineEnd()});
}

void FileBytes::AfterEnd(long long number, int column, unsigned long long after)
{
    if (after <= 1)
        return;  // a byte 26 that ends the file is the old end-of-file mark
    report_.Add({number, column, Severity::Error, FindingKind::FileBytes,
                 words::AfterByte26(static_cast<long long>(after - 1))});
}

}  // namespace tovrin::record_check
