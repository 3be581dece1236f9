#include "conversion/conversion_messages.h"
#include "conversion/recognize_source.h"
#include "files/io_error.h"
#include "files/line_reader.h"
#include "record_text/text_encoding.h"
#include "tests/support/convert_for_test.h"
#include "tests/support/record_files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace tovrin {
namespace {

using test::Cp866;
using test::TempFolder;

// Lines in UTF-8 joined with the given line end, then stored in code page 866.
std::string File(const std::vector<std::string>& lines, const std::string& end = "\r\n")
{
    // The text is built in UTF-8 and converted to code page 866 once, so the Cyrillic literals in
    // the cases can stay readable.
    std::string text;
    // Every line, the last one included, gets the end: File({"a", "b"}) is "a\r\nb\r\n", and
    // File({}) is an empty string.
    for (const auto& line : lines)
        text += line + end;
    return Cp866(text);
}

// ASCII text in UTF-16, each byte with a zero byte after it (little-endian) or before it.
std::string Utf16(const std::string& ascii, bool bigEndian)
{
    // Each input byte becomes one 16-bit unit, so only ASCII text comes out as real UTF-16.
    std::string text;
    // Example: "AB" gives 'A' 0 'B' 0 when little-endian, and 0 'A' 0 'B' when big-endian.
    for (const char c : ascii)
        text += bigEndian ? std::string(1, '\0') + c : std::string(1, c) + '\0';
    return text;
}

// Field 2 of each header is what recognition reports as SourceVersion. The three versions matter
// because the cases below accept a kind under 04.00 that they refuse under 04.01.
const std::string kHead2000 = "\"ЗГЛВ\",\"02.00\",\"ВЕЛТА\",\"2.00\"";
const std::string kHead0400 = "\"ЗГЛВ\",\"04.00\",\"ВЕЛТА\",\"3.03\"";
const std::string kHead0401 = "\"ЗГЛВ\",\"04.01\",\"ВЕЛТА\",\"3.03\"";

// One row of the acceptance table. name labels the generated test, and the expected version is
// checked even on refusal.
struct RecognitionCase {
    std::string name;
    std::string bytes;
    bool accepted;
    std::string version;
    bool summary;
    // Compared only when the file is accepted.
    std::string keptLine5;  // UTF-8, compared after Cp866()
};

// Lets gtest show a failing row by its name instead of dumping its bytes.
void PrintTo(const RecognitionCase& c, std::ostream* os) { *os << c.name; }

class RecognizeSourceTest : public testing::TestWithParam<RecognitionCase> { };

// Writes the row's bytes and recognises them. Reason, summary flag and kept line are compared only
// for accepted rows, but the version is compared for every row.
TEST_P(RecognizeSourceTest, AcceptsByKindWorkRecordVersionOrSummary)
{
    TempFolder folder;
    test::ConversionRun job;
    job.SourceName = "pfr00.01";
    job.SourcePath = folder.Write(job.SourceName, GetParam().bytes);
    const auto& c = GetParam();
    EXPECT_EQ(test::Recognise(job), c.accepted);
    EXPECT_EQ(job.SourceVersion, c.version);
    if (c.accepted) {
        EXPECT_EQ(job.FailureReason, "");
        EXPECT_EQ(job.IsSummary, c.summary);
        EXPECT_EQ(job.KeptLine5, Cp866(c.keptLine5));
    }
    // The file is closed: it can be replaced at once.
    EXPECT_EQ(unlink(job.SourcePath.c_str()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RecognizeSourceTest,
    testing::Values(
        RecognitionCase{"Empty", "", false, "", false, ""},
        RecognitionCase{"ThreeLines", File({kHead0400, "2", "3"}), false, "04.00", false, ""},
        RecognitionCase{"ThreeLinesWithKindOnLastLine", File({kHead0400, "2", "1,\"ИНДС\""}), false, "04.00", false,
                        ""},
        RecognitionCase{"FourLinesOldVersion", File({kHead2000, "2", "3", "1,\"ИНДС\""}), false, "02.00", false, ""},
        RecognitionCase{"FourLines0400", File({kHead0400, "2", "3", "1,\"ИНДС\""}), true, "04.00", false, "1,\"ИНДС\""},
        RecognitionCase{"WorkRecordFromLine6", File({kHead2000, "2", "3", "1,\"ИНДС\",x", "five", "6", "\"СТАЖ\",1"}),
                        true, "02.00", false, "five"},
        RecognitionCase{"WorkRecordAnyFirstChar", File({kHead2000, "2", "3", "1,\"ИНДС\"", "five", "XСТАЖ"}), true,
                        "02.00", false, "five"},
        RecognitionCase{"WorkRecordOnlyOnLine5", File({kHead2000, "2", "3", "1,\"ИНДС\"", "\"СТАЖ\",1", "6"}), false,
                        "02.00", false, ""},
        RecognitionCase{"SummaryWithoutWorkRecord", File({kHead2000, "2", "3", "1,\"СВОД\"", "five"}), true, "02.00",
                        true, "five"},
        RecognitionCase{"In20Version0400", File({kHead0400, "2", "3", "1,\"ИН20\"", "five"}), true, "04.00", false,
                        "five"},
        RecognitionCase{"In20Version0401", File({kHead0401, "2", "3", "1,\"ИН20\"", "five"}), false, "04.01", false,
                        ""},
        RecognitionCase{"OtherKinds", File({kHead0400, "2", "3", "1,\"ИН30\""}), true, "04.00", false, "1,\"ИН30\""},
        RecognitionCase{"KindIn41", File({kHead0400, "2", "3", "1,\"ИН41\""}), true, "04.00", false, "1,\"ИН41\""},
        RecognitionCase{"KindIn42", File({kHead0400, "2", "3", "1,\"ИН42\""}), true, "04.00", false, "1,\"ИН42\""},
        RecognitionCase{"KindWithBlank", File({kHead0400, "2", "3", "1, \"ИНДС\""}), false, "04.00", false, ""},
        RecognitionCase{"KindInSmallLetters", File({kHead0400, "2", "3", "1,\"индс\""}), false, "04.00", false, ""},
        RecognitionCase{"KindWithoutQuotes", File({kHead0400, "2", "3", "1,ИНДС"}), false, "04.00", false, ""},
        RecognitionCase{"LfOnlyIsOneLine", File({kHead0400, "2", "3", "1,\"ИНДС\"", "\"СТАЖ\""}, "\n"), false, "04.00",
                        false, ""},
        RecognitionCase{"ShortHeader", File({"\"ЗГЛВ\",\"0", "2", "3", "1,\"СВОД\""}), true, "0", true, "1,\"СВОД\""},
        RecognitionCase{"Byte26CutsTheFile", File({kHead0400, "2", "3"}) + "\x1A" + File({"1,\"ИНДС\""}), false,
                        "04.00", false, ""},
        RecognitionCase{"WorkRecordAfterByte26",
                        File({kHead2000, "2", "3", "1,\"ИНДС\"", "5", "6"}) + "\x1A" + File({"\"СТАЖ\""}), false,
                        "02.00", false, ""}),
    [](const auto& testCase) { return testCase.param.name; });

// Every refusal says why, in words the user can act on.
TEST(RecognizeSource, RefusalSaysWhy)
{
    // A refusal case: the bytes, and the phrases the reason must hold.
    struct Case {
        std::string name;
        std::string bytes;
        std::vector<std::string> parts;  // parts of FailureReason, in this order
    };
    const std::string longLine(LineReader::kMaxLine + 1, 'x');
    const std::string lfOnly = "Строки файла записаны в формате Linux";
    const std::string tooShort = ", а в файле ИС их не меньше четырёх";
    const std::string noWorkRecord = "нет ни одной строки стажа (\"СТАЖ\"), начиная со строки 6";
    const std::string byExporters = "ни у одного человека в пачке нет записи о стаже";
    // A valid 2000 file, stored once as plain UTF-8 and once as Windows-1251, so that the reason
    // names the encoding and not a missing kind.
    const std::vector<std::string> headUtf8 = test::File2000({test::Record2000("1", "1"), "\"СТАЖ\""});
    std::string utf8Text, cp1251Text;
    for (const auto& line : headUtf8) {
        utf8Text += line + "\r\n";
        cp1251Text += Utf8ToCp1251(line) + "\r\n";
    }
    // In "Byte26BeforeTheFirstWorkRecord", the 8 bytes counted after byte 26 are
    // File({"\"СТАЖ\""}): a quote, four one-byte letters in code page 866, a quote, CR and LF.
    // Zeros after byte 26 give the plain no-work-record reason. The UTF-16 cases use an ASCII
    // header so that Utf16 can build them.
    const std::vector<Case> cases = {
        {"Empty", "", {"Файл пуст, а в файле ИС не меньше четырёх строк: заголовок, страхователь, опись и пачка."}},
        {"OneLine", File({kHead2000}), {"В файле всего 1 строка" + tooShort}},
        {"ThreeLines", File({kHead2000, "2", "1,\"ИНДС\""}), {"В файле всего 3 строки" + tooShort}},
        {"ThreeLinesBeforeByte26", File({kHead0400, "2", "3"}) + "\x1A" + File({"1,\"ИНДС\""}), {"всего 3 строки"}},
        {"OtherKind",
         File({kHead2000, "2", "3", "1,\"ТИП\""}),
         {"В строке 4 вид файла (поле 2) — «\"ТИП\"», а принимаются только \"ИНДС\", \"СВОД\", \"ИН20\", \"ИН30\", "
          "\"ИН41\" и \"ИН42\"."}},
        {"KindWithBlank", File({kHead0400, "2", "3", "1, \"ИНДС\""}), {"вид файла (поле 2) — « \"ИНДС\"»"}},
        {"KindInSmallLetters", File({kHead0400, "2", "3", "1,\"индс\""}), {"— «\"индс\"»"}},
        {"NoKind", File({"not", "a", "record", "file"}), {"В строке 4 нет вида файла (поле 2 пусто)"}},
        {"NoWorkRecord",
         File({kHead2000, "2", "3", "1,\"ИНДС\"", "five", "six"}),
         {noWorkRecord, "«02.00»", byExporters}},
        {"WorkRecordOnlyOnLine5", File({kHead2000, "2", "3", "1,\"ИН20\"", "\"СТАЖ\""}), {noWorkRecord}},
        {"LfAtTheEndOfLine1JoinsNothing",
         File({kHead2000 + "\n", "2", "3", "1,\"ИНДС\"", "five", "six"}),
         {noWorkRecord}},
        {"LfOnly", File({kHead2000, "2", "3", "1,\"ИНДС\"", "five", "\"СТАЖ\""}, "\n"), {lfOnly, "(LF)", "unix2dos."}},
        {"LfOnlyLargerThanAnyLine",
         File({kHead2000, "2", "3", "1,\"ИНДС\"", "five", "\"СТАЖ\""}, "\n") + longLine,
         {lfOnly}},
        {"CrLfHeadLfBody",
         File({kHead2000, "2", "3", "1,\"ИНДС\""}) + File({"five", "\"СТАЖ\",1", "\"СТАЖ\",2"}, "\n"),
         {"Строки файла, начиная со строки 5, записаны в формате Linux", "одну строку 5", "unix2dos."}},
        {"CrLfHeadLfBodyLargerThanAnyLine",
         File({kHead2000, "2", "3", "1,\"ИНДС\""}) + File({"five", "\"СТАЖ\",1", longLine}, "\n"),
         {"начиная со строки 5, записаны в формате Linux"}},
        {"CrLfHeadLfFromLine4",
         File({kHead2000, "2", "3"}) + File({"1,\"ИНДС\"", "five", "\"СТАЖ\""}, "\n"),
         {"начиная со строки 4, записаны в формате Linux"}},
        {"Line5TooLongToKeep", File({kHead2000, "2", "3", "1,\"ИНДС\"", longLine, "\"СТАЖ\""}), {"строка 5"}},
        {"Utf8MarkOnUtf8Text", "\xEF\xBB\xBF" + utf8Text, {"Файл начинается с метки UTF-8", "кодировке 866"}},
        {"Utf8MarkOnShortText", "\xEF\xBB\xBF" + File({kHead2000}), {"метки UTF-8"}},
        {"Utf8Text", utf8Text, {"Текст файла похож на кодировку UTF-8", "кодировке 866"}},
        {"Cp1251Text", cp1251Text, {"Текст файла похож на кодировку Windows-1251", "кодировке 866"}},
        {"Cp1251ShortText", Utf8ToCp1251(kHead2000 + "\r\n" + test::kInsurerLine2000 + "\r\n"), {"Windows-1251"}},
        {"CrLfThroughLine5LfBody",
         File({kHead2000, "2", "3", "1,\"ИНДС\"", "five"}) + File({"\"ИНДС\",1", "\"СТАЖ\",1", "\"СТАЖ\",2"}, "\n"),
         {"Строки файла, начиная со строки 6, записаны в формате Linux", "одну строку 6"}},
        {"Byte26BeforeTheFirstWorkRecord",
         File({kHead2000, "2", "3", "1,\"ИНДС\"", "five", "six"}) + "\x1A" + File({"\"СТАЖ\""}),
         {"Файл обрывается символом конца файла (код 26) после строки 6", "(ещё 8 байт)", "строки стажа"}},
        {"Byte26InsideALineBeforeTheFirstWorkRecord",
         File({kHead2000, "2", "3", "1,\"ИНДС\"", "five"}) + Cp866("six") + "\x1A\r\n" + File({"\"СТАЖ\""}),
         {"(код 26) в строке 6"}},
        {"Byte26ThenPaddingWithoutWorkRecords",
         File({kHead2000, "2", "3", "1,\"ИНДС\"", "five", "six"}) + "\x1A" + std::string(50, '\0'),
         {noWorkRecord}},
        {"Utf16LittleEndian",
         "\xFF\xFE" + Utf16(File({"\"ZGLV\",\"02.00\"", "2", "3", "1,\"INDS\""}), false),
         {"Файл начинается с метки UTF-16 (байты FF FE)", "кодировке 866"}},
        {"Utf16BigEndian",
         "\xFE\xFF" + Utf16(File({"\"ZGLV\",\"02.00\"", "2", "3", "1,\"INDS\""}), true),
         {"метки UTF-16 (байты FE FF)"}},
        {"EveryLineEndingInCrCrLf",
         File({kHead2000, "2", "3", "1,\"ИНДС\"", "five", "\"СТАЖ\""}, "\r\r\n"),
         {"Файл записан с концами строк CR CR LF"}},
        {"LfBeforeLine1",
         "\n" + File({kHead2000, "2", "3", "1,\"ИНДС\"", "five", "six"}),
         {"Файл начинается с символа перевода строки (LF) перед строкой заголовка"}},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        test::ConversionRun job;
        job.SourceName = "pfr00.01";
        job.SourcePath = folder.Write(job.SourceName, c.bytes);
        // The old reason holds none of the expected phrases, so every phrase the loop finds was
        // written by this recognition.
        job.FailureReason = "from before";
        EXPECT_FALSE(test::Recognise(job)) << c.name;
        // Each search starts where the previous phrase was found, so the phrases must appear in
        // the listed order. After a miss, at is npos and every later search also fails, so each
        // later phrase is reported too.
        std::size_t at = 0;
        for (const auto& part : c.parts) {
            at = job.FailureReason.find(part, at);
            EXPECT_NE(at, std::string::npos) << c.name << ": «" << part << "» in " << job.FailureReason;
        }
    }
}

// The reason for lines that end in LF alone starts with what the user sees and ends with
// the command as a hint.
TEST(RecognizeSource, LfOnlyReasonPutsTheCommandLast)
{
    // rfind with position 0 matches only at the start, so the reason must begin with the words the
    // user sees.
    const std::string reason = LfLineEndsText(1);
    EXPECT_EQ(reason.rfind("Строки файла записаны в формате Linux", 0), 0u) << reason;
    // The hint must come after the mention of CR LF, and "unix2dos" must appear exactly once: its
    // first and last positions agree.
    EXPECT_GT(reason.find("Подсказка: в Linux это делает команда unix2dos."), reason.find("CR LF")) << reason;
    EXPECT_EQ(reason.find("unix2dos"), reason.rfind("unix2dos")) << reason;
}

// Only what recognition tests of each line is read into memory: lines of any length.
TEST(RecognizeSource, LongLinesAfterTheHeadDoNotMatter)
{
    TempFolder folder;
    test::ConversionRun job;
    job.SourceName = "pfr00.01";
    const std::string longLine(3 * LineReader::kMaxLine, 'x');
    job.SourcePath = folder.Write(
        job.SourceName, File({kHead2000, "2", "3", "1,\"ИНДС\"", "five", "6"}) + longLine + File({"", "\"СТАЖ\""}));
    EXPECT_TRUE(test::Recognise(job));
    EXPECT_EQ(job.KeptLine5, Cp866("five"));
}

TEST(RecognizeSource, NoFileChosenRefusesWithoutOpening)
{
    // An empty path and a path ending in a slash under a folder that does not exist. Both are
    // refused quietly: SourceVersion keeps its old value and FailureReason stays empty.
    for (const std::string path : {"", "/nonexistent/"}) {
        test::ConversionRun job;
        job.SourcePath = path;
        job.SourceVersion = "keep";
        EXPECT_FALSE(test::Recognise(job)) << path;
        EXPECT_EQ(job.SourceVersion, "keep");
        EXPECT_EQ(job.FailureReason, "");
    }
}

TEST(RecognizeSource, UnreadableFileIsAnErrorForTheCaller)
{
    TempFolder folder;
    test::ConversionRun job;
    job.SourceName = "missing00.01";
    job.SourcePath = folder.Path() + job.SourceName;
    // A missing file, unlike an empty path, is thrown to the caller as IoError instead of being
    // turned into a refusal reason.
    EXPECT_THROW(test::Recognise(job), IoError);
    job.SourceName = "folder";
    // The folder's path without its trailing slash, so that the name given is a directory and not
    // a file.
    job.SourcePath = folder.Path().substr(0, folder.Path().size() - 1);
    EXPECT_THROW(test::Recognise(job), IoError);
}

}  // namespace
}  // namespace tovrin
