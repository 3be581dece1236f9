/*
 * Tests the checker command's whole run through RunCheck. Check feeds it an argument list and
 * captures the exit status and both output streams. Pack builds a first-quarter record file from
 * test::RealPack, with one field of its third line optionally replaced. Each test writes files
 * into a TempFolder, runs the command on them and compares three things: the status, the findings
 * on standard output (path:line:column: kind: text), and the per-file summaries or option messages
 * on standard error.
 */
#include "cli/check_run.h"
#include "tests/support/record_files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace tovrin::cli {
namespace {

using Lines = std::vector<std::string>;

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

Outcome Check(const std::vector<std::string>& arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    Outcome run;
    // Both streams are read only after RunCheck returns, so a run's findings and summaries are
    // kept apart by stream, not by order.
    run.status = RunCheck(arguments, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// A clean first-quarter pack with line 3, field `field` set to `value`.
std::string Pack(int field = 0, const std::string& value = "")
{
    Lines lines = test::RealPack({"04.00", "ИН30", 5, 2002, 2});
    if (field > 0) {
        // Index 2 is the third line of the record file.
        std::string& line = lines[2];
        std::size_t start = 0;
        // Field k starts just past the (k-1)th comma: for field 15, fourteen finds are chained.
        for (int k = 1; k < field; ++k)
            start = line.find(',', start) + 1;
        // For the last field, find returns npos; replace then clamps the count to the line's end.
        line.replace(start, line.find(',', start) - start, value);
    }
    return test::RecordFile(lines);
}

TEST(CheckRun, FindingsInTheCompilersFormAndASummaryPerFile)
{
    const test::TempFolder folder;
    const std::string clean = folder.Write("clean00.01", Pack());
    // The expected output puts the records' sum at 1000.00, a 0.50 difference; since that is under
    // a ruble, it is a warning, and the status stays clean.
    const std::string warned = folder.Write("warned00.01", Pack(16, "999.50"));
    // 60914.62 against a records' sum of 60904.62 differs by 10.00, beyond the ruble, so it is an
    // error.
    const std::string wrong = folder.Write("wrong00.01", Pack(15, "60914.62"));
    const std::string missing = folder.Path() + "missing00.01";

    struct Case {
        std::vector<std::string> files;
        int status;
        std::string out;
        std::string err;
    };
    const std::vector<Case> cases = {
        {{clean}, kCheckClean, "", clean + ": ошибок и предупреждений нет\n"},
        {{warned},
         kCheckClean,
         warned
             + ":3:73: предупреждение: поле 16 (итог «в том числе больничные и стипендии»): 999.50, а сумма по "
               "записям пачки 1000.00 (расхождение 0.50); фонд допускает расхождение до рубля\n",
         warned + ": 1 предупреждение\n"},
        {{wrong, clean},
         kCheckErrors,
         wrong
             + ":3:64: ошибка: поле 15 (итог «Всего начислено»): 60914.62, а сумма по записям пачки 60904.62 "
               "(расхождение 10.00)\n",
         wrong + ": 1 ошибка\n" + clean + ": ошибок и предупреждений нет\n"},
        {{missing, clean}, kCheckNotChecked, "", ""},
    };
    for (const Case& c : cases) {
        const Outcome run = Check(c.files);
        EXPECT_EQ(run.status, c.status) << c.files[0];
        EXPECT_EQ(run.out, c.out) << c.files[0];
        // The reason after "не проверен: " comes from the system, so only the prefix is fixed; the
        // clean file's summary must still appear, so one unreadable file does not stop the run.
        if (c.files[0] == missing) {
            EXPECT_EQ(run.err.find(missing + ": не проверен: "), 0U) << run.err;
            EXPECT_NE(run.err.find(clean + ": ошибок и предупреждений нет\n"), std::string::npos) << run.err;
        } else {
            EXPECT_EQ(run.err, c.err) << c.files[0];
        }
    }
}

// A file that could not be checked is told apart from one with errors: status 2, whatever
// the other files gave, so that a script never takes it for checked.
TEST(CheckRun, AFileNotCheckedEndsWithStatusTwo)
{
    const test::TempFolder folder;
    const std::string clean = folder.Write("clean00.01", Pack());
    const std::string wrong = folder.Write("wrong00.01", Pack(15, "60914.62"));
    const std::string fifo = folder.Path() + "fifo00.01";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A missing path, a folder and a FIFO: none is a regular file that can be read as a pack.
    std::vector<std::string> notChecked{folder.Path() + "missing00.01", folder.Path(), fifo};
    // The owner's permissions do not bind root.
    if (::geteuid() != 0) {
        const std::string locked = folder.Write("locked00.01", Pack());
        ::chmod(locked.c_str(), 0);
        notChecked.push_back(locked);
    }
    for (const std::string& file : notChecked) {
        // Each unreadable path is tried alone and between a file with errors and a clean one, so
        // status 2 must win whatever comes before or after it.
        for (const std::vector<std::string>& files : {std::vector{file}, std::vector{wrong, file, clean}}) {
            const Outcome run = Check(files);
            EXPECT_EQ(run.status, kCheckNotChecked) << file;
            EXPECT_NE(run.err.find(file + ": не проверен: "), std::string::npos) << run.err;
        }
    }
    // Without the unreadable file, the same two files give the errors status, so the status 2
    // above came from that file alone.
    EXPECT_EQ(Check({wrong, clean}).status, kCheckErrors);
}

TEST(CheckRun, PluralsOfTheSummaryAndFindingsPastTheHundredthCounted)
{
    const test::TempFolder folder;
    Lines lines = test::RealPack({"04.00", "ИН30", 5, 2002, 2});
    // 102 lines of a kind no pack holds, on purpose: each one is out of place.
    for (int i = 0; i < 102; ++i)
        lines.push_back("\"ОРГН\"," + std::to_string(i));
    const std::string path = folder.Write("many00.01", test::RecordFile(lines));
    const Outcome run = Check({path});
    EXPECT_EQ(run.status, kCheckErrors);
    // Only the first 100 findings are printed; the err line reports the 2 left over, and the
    // summary still counts all 102.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 100);
    EXPECT_EQ(run.err, path + ": ещё 2 вида «Строки не на своём месте» не показаны\n" + path + ": 102 ошибки\n");
}

TEST(CheckRun, ControlBytesInANameAreShownNotWritten)
{
    const test::TempFolder folder;
    // The name holds a newline and mimics a finding.
    const std::string path = folder.Write("a\nb:1:1: ошибка: x", Pack(15, "60914.62"));
    const Outcome run = Check({path});
    EXPECT_EQ(run.out.find(folder.Path() + "a[LF]b:1:1: ошибка: x:3:64: ошибка: "), 0U) << run.out;
    // A single newline in the output proves the name's LF was shown as [LF] and not written raw.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1);
}

TEST(CheckRun, UsageHelpAndVersion)
{
    const test::TempFolder folder;
    const std::string dashed = folder.Write("-x00.01", Pack());
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string outStart;
        std::string errStart;
    };
    const std::vector<Case> cases = {
        {{}, kCheckUsage, "", "tovrin-check: Не указан ни один файл.\nИспользование: tovrin-check ФАЙЛ...\n"},
        {{"--strict", dashed}, kCheckUsage, "", "tovrin-check: Неизвестный параметр --strict.\n"},
        {{"-x", dashed}, kCheckUsage, "", "tovrin-check: Неизвестный параметр -x.\n"},
        {{"--help=yes"}, kCheckUsage, "", "tovrin-check: Параметр --help не принимает значения.\n"},
        {{"--help"}, kCheckClean, "Использование: tovrin-check ФАЙЛ...\n", ""},
        {{"-h"}, kCheckClean, "Использование: tovrin-check ФАЙЛ...\n", ""},
        {{"--version"}, kCheckClean, "tovrin-check " TOVRIN_VERSION "\n", ""},
        {{"--", dashed}, kCheckClean, "", dashed + ": ошибок"},
    };
    for (const Case& c : cases) {
        const Outcome run = Check(c.arguments);
        EXPECT_EQ(run.status, c.status);
        // find returning 0 means the text starts with the expected prefix; an empty prefix matches
        // any text.
        EXPECT_EQ(run.out.find(c.outStart), 0U) << run.out;
        EXPECT_EQ(run.err.find(c.errStart), 0U) << run.err;
    }
    // The usage fits a terminal of 80 columns.
    std::istringstream help(Check({"--help"}).out);
    for (std::string line; std::getline(help, line);) {
        // Counts code points by skipping UTF-8 continuation bytes (10xxxxxx): a Cyrillic letter's
        // two bytes count as one column.
        const auto columns = std::count_if(line.begin(), line.end(),
                                           [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
        EXPECT_LE(columns, 80) << line;
    }
}

}  // namespace
}  // namespace tovrin::cli
