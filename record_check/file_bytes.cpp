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

// No control byte, no 127 and none that code page 866 keeps for box drawing (0xB0 to 0xDF):
// the line is sound 866 text.
bool PlainLine(std::string_view line) { return !byte_words::AnyInvalid(line.data(), line.data() + line.size()); }

}  // namespace

bool FileBytes::Line(std::string_view line, long long number, std::optional<std::string>& recoded)
{
    bool plain = false;
    return Line(line, number, recoded, plain);
}

bool FileBytes::Line(std::string_view line, long long number, std::optional<std::string>& recoded, bool& plain)
{
    recoded.reset();
    plain = PlainLine(line);
    if (number > 1 && plain)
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
