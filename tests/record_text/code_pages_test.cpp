/*
 * Checks the byte tables that move text between code pages 1251 and 866, and the UTF-8
 * conversions, against the system's iconv. Single bytes go both through SystemConvert and through
 * the program's WinToDos and DosToWin. Letter bytes must match iconv and survive the round trip.
 * Every other byte must stay the same, apart from two DosToWin entries. The string and in-place
 * forms must give the same bytes as translating one byte at a time.
 */
#include "record_text/code_pages.h"
#include "record_text/text_encoding.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <iconv.h>
#include <set>

namespace tovrin {
namespace {

std::string AllBytes()
{
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes.push_back(static_cast<char>(b));
    return bytes;
}

// One byte through the system's converter; nullopt where it has no mapping.
std::optional<unsigned char> SystemConvert(const char* to, const char* from, unsigned char b)
{
    iconv_t cd = iconv_open(to, from);
    char in[1] = {static_cast<char>(b)};
    char out[8];
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    const std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // A converted byte must yield exactly one output byte. An error, or an output of any other
    // length, counts as no mapping.
    if (rc == static_cast<std::size_t>(-1) || outLeft != sizeof out - 1)
        return std::nullopt;
    return static_cast<unsigned char>(out[0]);
}

// One byte through the program's own tables.
unsigned char WinToDosByte(unsigned char b)
{
    return static_cast<unsigned char>(WinToDos(std::string(1, static_cast<char>(b))).at(0));
}

unsigned char DosToWinByte(unsigned char b)
{
    return static_cast<unsigned char>(DosToWin(std::string(1, static_cast<char>(b))).at(0));
}

// Only the bytes these two functions name are compared with iconv. Every other byte is expected to
// pass through unchanged.
bool IsLetter1251(int b) { return b == 0xA8 || b == 0xB8 || b >= 0xC0; }
bool IsLetter866(int b) { return (b >= 0x80 && b <= 0xAF) || (b >= 0xE0 && b <= 0xF1); }

TEST(CodePages, LettersAgreeWithTheSystemConverterAndRoundTrip)
{
    std::set<unsigned char> images;
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        if (IsLetter1251(b)) {
            EXPECT_EQ(WinToDosByte(byte), SystemConvert("CP866", "CP1251", byte)) << b;
            EXPECT_EQ(DosToWinByte(WinToDosByte(byte)), byte) << b;
            images.insert(WinToDosByte(byte));
        }
        if (IsLetter866(b)) {
            EXPECT_EQ(DosToWinByte(byte), SystemConvert("CP1251", "CP866", byte)) << b;
        }
    }
    // IsLetter1251 names 0xA8, 0xB8 and 0xC0 to 0xFF, which is 66 bytes. So 66 distinct images
    // mean no two letters share an 866 byte.
    EXPECT_EQ(images.size(), 66u);
}

TEST(CodePages, EveryOtherByteStaysExceptTheTwoOwnEntries)
{
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        if (!IsLetter1251(b)) {
            EXPECT_EQ(WinToDosByte(byte), byte) << b;
        }
        if (!IsLetter866(b) && b != 0x00 && b != 0xFF) {
            EXPECT_EQ(DosToWinByte(byte), byte) << b;
        }
    }
    // In DosToWin only these two non-letter bytes do not map to themselves.
    EXPECT_EQ(DosToWinByte(0x00), 0x20);
    EXPECT_EQ(DosToWinByte(0xFF), 0xA9);
}

TEST(CodePages, StringFormsTranslateEveryByteAndKeepLength)
{
    const std::string all = AllBytes();
    const std::string dos = WinToDos(all);
    const std::string win = DosToWin(all);
    ASSERT_EQ(dos.size(), 256u);
    ASSERT_EQ(win.size(), 256u);
    // Each byte translates alone as it does among all the others.
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(static_cast<unsigned char>(dos[static_cast<std::size_t>(b)]),
                  WinToDosByte(static_cast<unsigned char>(b)));
        EXPECT_EQ(static_cast<unsigned char>(win[static_cast<std::size_t>(b)]),
                  DosToWinByte(static_cast<unsigned char>(b)));
    }
    // The in-place forms must give the same bytes as the copying forms.
    std::string inPlace = all;
    WinToDosInPlace(inPlace);
    EXPECT_EQ(inPlace, dos);
    inPlace = all;
    DosToWinInPlace(inPlace);
    EXPECT_EQ(inPlace, win);
    // The four letters go UTF-8 to 1251 to 866 and must give these bytes. The way back must
    // restore the UTF-8 text.
    EXPECT_EQ(WinToDos(Utf8ToCp1251("ИНДС")), std::string("\x88\x8D\x84\x91"));
    EXPECT_EQ(Cp1251ToUtf8(DosToWin("\x88\x8D\x84\x91")), "ИНДС");
    EXPECT_EQ(WinToDos("\xAB"), "\xAB");
}

// A character that 1251 has keeps its byte even outside the letters, as the euro sign does. A
// character 1251 lacks and a byte that is not valid UTF-8 each become a single '?'.
TEST(TextEncoding, CharactersOutsideCodePage1251BecomeQuestionMarks)
{
    EXPECT_EQ(Utf8ToCp1251("ИНН 7701"), std::string("\xC8\xCD\xCD 7701"));
    EXPECT_EQ(Utf8ToCp1251("a€b"),
              std::string("a\x88"
                          "b"));
    EXPECT_EQ(Utf8ToCp1251("a中b"), "a?b");
    EXPECT_EQ(Utf8ToCp1251("a\xFF"
                           "b"),
              "a?b");
    EXPECT_EQ(Cp1251ToUtf8("\xC0\xE1\xE2"), "Абв");
}

TEST(TextEncoding, Cp1251TextConvertsAsTheSystemConverterDoesWholeText)
{
    // Every byte, and all of them in one text, as iconv gives the whole text; a byte it has no
    // character for becomes '?'.
    const auto whole = [](const std::string& text) {
        iconv_t cd = iconv_open("UTF-8", "CP1251");
        std::string out;
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = text.size();
        // The 16-byte buffer can fill up, which iconv reports as E2BIG, and the loop simply
        // resumes. Any other error means a byte with no character. That byte is written as '?' and
        // stepped over, so one bad byte does not end the text.
        while (inLeft > 0) {
            char buffer[16];
            char* to = buffer;
            std::size_t toLeft = sizeof buffer;
            const std::size_t rc = iconv(cd, &in, &inLeft, &to, &toLeft);
            out.append(buffer, sizeof buffer - toLeft);
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
                out += '?';
                ++in;
                --inLeft;
            }
        }
        iconv_close(cd);
        return out;
    };
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(Cp1251ToUtf8(one), whole(one)) << b;
    }
    // All 512 bytes must convert in one text as iconv converts them, not only each byte alone.
    // Empty text stays empty.
    EXPECT_EQ(Cp1251ToUtf8(AllBytes() + AllBytes()), whole(AllBytes() + AllBytes()));
    EXPECT_EQ(Cp1251ToUtf8(""), "");
}

}  // namespace
}  // namespace tovrin
