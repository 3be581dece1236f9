#include "record_text/text_encoding.h"

#include "record_text/code_pages.h"
#include "record_text/record_text_error.h"
#include "record_text/record_text_messages.h"
#include "record_text/utf8.h"

#include <array>
#include <cerrno>
#include <iconv.h>

namespace tovrin {

namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(::iconv_open(to, from))
    {
        // iconv_open reports failure as (iconv_t)-1.
        if (cd_ == reinterpret_cast<iconv_t>(-1))  // NOLINT(performance-no-int-to-ptr)
            throw RecordTextError(record_text_messages::NoConversion(from, to));
    }
    ~Converter() { ::iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts everything it can; each input character it cannot take becomes '?'.
    std::string Run(std::string_view input, bool fromUtf8)
    {
        std::string out;
        out.reserve(input.size() * 2 + 4);
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char chunk[4096];
        while (inLeft > 0) {
            char* dst = chunk;
            std::size_t dstLeft = sizeof chunk;
            const std::size_t rc = ::iconv(cd_, &in, &inLeft, &dst, &dstLeft);
            out.append(chunk, sizeof chunk - dstLeft);
            if (rc != static_cast<std::size_t>(-1))
                continue;
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL: skip one input character and write '?'.
            out.push_back('?');
            std::size_t skip = 1;
            if (fromUtf8) {
                while (skip < inLeft && IsUtf8Continuation(static_cast<unsigned char>(in[skip])))
                    ++skip;
            }
            in += skip;
            inLeft -= skip;
            ::iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

private:
    iconv_t cd_;
};

}  // namespace

std::string Utf8ToCp1251(std::string_view utf8)
{
    Converter converter("CP1251", "UTF-8");
    return converter.Run(utf8, true);
}

namespace {

// Code page 1251 has one byte a character and no state: each byte's UTF-8 form, taken from
// iconv once, converts any text as iconv would, without opening a converter for every text.
const std::array<std::string, 256>& Cp1251Characters()
{
    static const auto characters = [] {
        Converter converter("UTF-8", "CP1251");
        std::array<std::string, 256> table;
        for (std::size_t byte = 0; byte < table.size(); ++byte) {
            const char c = static_cast<char>(byte);
            table[byte] = converter.Run(std::string_view(&c, 1), false);
        }
        return table;
    }();
    return characters;
}

}  // namespace

std::string Cp1251ToUtf8(std::string_view cp1251)
{
    const auto& characters = Cp1251Characters();
    std::string out;
    out.reserve(cp1251.size() * 2 + 4);
    for (const char c : cp1251)
        out += characters[static_cast<unsigned char>(c)];
    return out;
}

std::string Utf8ToCp866(std::string_view utf8) { return WinToDos(Utf8ToCp1251(utf8)); }

std::string Cp866ToUtf8(std::string_view cp866) { return Cp1251ToUtf8(DosToWin(cp866)); }

}  // namespace tovrin
