/*
 * Tests the whole conversion of one source file: recognition, the rewrite of head and records
 * under the 2000, 2001 or summary rules, the copy of 04.00 files, the temporary file in the
 * program folder's TMP and the replacement of the target. Each test drives ConvertForTest or
 * test::Convert through the ConvertFileTest fixture, whose ConversionRun `job` and FakeUser `user`
 * live for the whole test, so requisites typed in one conversion are still there in the next.
 * Failures are checked for their reason and for leaving the old target, the out folder and the
 * source as they were; successes for the exact target bytes and for the warnings, their kinds,
 * lines and counts.
 */
#include "conversion/convert_file.h"
#include "conversion/recognize_source.h"
#include "conversion/record_loop.h"
#include "conversion/user_interface.h"
#include "conversion/warning_report.h"
#include "files/line_reader.h"
#include "record_text/text_encoding.h"
#include "tests/support/convert_for_test.h"
#include "tests/support/dbf_fixture.h"
#include "tests/support/fake_user.h"
#include "tests/support/record_files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tovrin {
namespace {

using test::Cp866;
using test::FolderEntries;
using test::ReadAll;
using test::RecordFile;
using test::TempFolder;

using test::File2000;
using test::File2001;
using test::Head2000;
using test::kInsurerLine2000;
using test::kInsurerLine2001;
using test::Record2000;
using test::Record2001;

// The head line every converted file starts with; expected targets are built from it and compared
// after encoding to code page 866.
const std::string kHeader0400 = "\"ЗГЛВ\",\"04.00\",\"ВЕЛТА\",\"3.03\"";
// Line 2 of a converted 2000 pack: the insurer line with the requisites the user typed.
const std::string kConvertedInsurer2000 = "\"РБТД\",\"РБТД\",\"060-055-023456\",7707083893,770101001,\"ООО РОМАШКА\"";

// What the rules make of an individual record: its kind ("ИНДС", and "ИС30" in 2001) becomes
// `kind`, every other field stays.
std::string Rewritten(const std::string& record, const std::string& kind)
{
    const std::size_t first = record.find(',');
    // For a 2001 record that starts with "ИНДС","ИС30", the cut is made at the second comma, so
    // both fields give way to the one new kind; otherwise only the first field is replaced. E.g.
    // "ИНДС","ИС30",x with kind ИН30 gives "ИН30",x.
    const std::size_t kept = record.rfind("\"ИНДС\",\"ИС30\",", 0) == 0 ? record.find(',', first + 1) : first;
    return "\"" + kind + "\"" + record.substr(kept);
}

// A real 2001 pack of one person, its line `n` (numbered from 1) replaced by `text`.
std::vector<std::string> RealPack2001With(std::size_t n, const std::string& text)
{
    // n counts from 1 and must lie within the pack's lines; n of 0 would index before the start.
    std::vector<std::string> lines = test::RealPack({"03.00", "ИНДС", 0, 2001, 1});
    lines[n - 1] = text;
    return lines;
}

class ConvertFileTest : public testing::Test {
protected:
    ConvertFileTest()
    {
        // Conversions use the program folder for TMP/tmp.txt and TABL/FIRMA.DBF; a fresh one per
        // test keeps tests from sharing the temporary file or a company table.
        job.ProgramDir = program.Path();
        // out/ must exist beforehand, because the rewrite does not create a missing target folder
        // (TargetFailuresLeaveOldFilesAlone checks this).
        std::filesystem::create_directories(data.Path() + "out");
    }

    // Recognises and converts `bytes` as data/<name> into data/out/.
    bool Convert(const std::string& bytes, const std::string& name = "pfr00.01")
    {
        // Returns false on failure, with the reason left in job.FailureReason; the source and
        // target paths of this call stay in `job` for Target().
        return test::ConvertForTest(job, data, user, bytes, name);
    }

    // The bytes of the target that `job` currently names, as written in code page 866.
    std::string Target() const { return ReadAll(job.TargetPath()); }

    TempFolder program;
    TempFolder data;
    // One run for the whole test: later conversions see what earlier ones left in it, such as
    // requisites typed before.
    test::ConversionRun job;
    // Answers the requisites dialog with `inn` and `kpp` unless pressOk is false, and keeps the
    // messages, progress reports and waits the conversion sends it.
    test::FakeUser user;
};

TEST_F(ConvertFileTest, Rules2000RewriteHeadRecordsAndTotals)
{
    // The work line, the empty line and the unquoted ИНДС line are not individual records and pass
    // unchanged. Totals: 100.10 + 0.005 shows as 100.10 and 5 + (-1e1) as -5.00, so blanks around
    // an amount and an exponent are both read; the ТИПД line counts the two records.
    ASSERT_TRUE(Convert(RecordFile(
        File2000({Record2000("100.10", "5"), "\"СТАЖ\",1,2", "", "ИНДС,not,a,record", Record2000(" 0.005 ", "-1e1")}))))
        << job.FailureReason;
    EXPECT_EQ(Target(),
              RecordFile({kHeader0400, kConvertedInsurer2000,
                          "\"ПАЧК\",1,\"ОПИСЬ\",\"ОП61\",\"15.01.2001\",1,0,\"\",\"\",\"\",\"\",\"\",0,2000,"
                          "100.10,-5.00,0.00,0.00,0.00,0,0",
                          "\"ТИПД\",\"ИН20\",2", Rewritten(Record2000("100.10", "5"), "ИН20"), "\"СТАЖ\",1,2", "",
                          "ИНДС,not,a,record", Rewritten(Record2000(" 0.005 ", "-1e1"), "ИН20")}));
    // A 2000 source shows the requisites dialog exactly once; the messages list stays empty
    // because nothing else needed telling.
    EXPECT_EQ(user.Asks(), 1);
    EXPECT_TRUE(user.messages.empty());
}

TEST_F(ConvertFileTest, Rules2001DropField2AndKeepTwentyTwoFields)
{
    // Totals: 1.5 + 0.105 gives 1.60 and 2.25 + 0 gives 2.25.
    ASSERT_TRUE(Convert(RecordFile(File2001({Record2001("1.5", "2.25"), Record2001("0.105", "0", 24), "\"СТАЖ\""}))))
        << job.FailureReason;
    // The second record's field 24 is dropped.
    EXPECT_EQ(Target(),
              RecordFile({kHeader0400, kInsurerLine2001,
                          "\"ПАЧК\",1,\"ОПИСЬ\",\"ОП61\",\"15.01.2002\",1,0,\"\",\"\",\"\",\"\",\"\",0,2001,"
                          "1.60,2.25,0.00,0.00,0.00,0,0",
                          "\"ТИПД\",\"ИН30\",2", Rewritten(Record2001("1.5", "2.25"), "ИН30"),
                          Rewritten(Record2001("0.105", "0"), "ИН30"), "\"СТАЖ\""}));
    EXPECT_EQ(user.Asks(), 0);
}

// The temporary file is written over in place: a longer one left by an earlier conversion
// adds nothing to the next one's target.
TEST_F(ConvertFileTest, ALongerTemporaryFileFromAnEarlierConversionAddsNothing)
{
    const std::string source = RecordFile(File2001({Record2001("1.5", "2.25"), "\"СТАЖ\""}));
    ASSERT_TRUE(Convert(source)) << job.FailureReason;
    const std::string alone = Target();
    // The temporary file from the first run, to compare with after the second.
    const std::string temporary = ReadAll(program.Path() + "TMP/tmp.txt");
    std::string earlier;
    // About 2 MiB of other lines, far longer than this conversion writes, so any of it left behind
    // would show in the temporary file or in the target.
    while (earlier.size() < 2 * 1024 * 1024)
        earlier += "an earlier, longer conversion\r\n";
    program.Write("TMP/tmp.txt", earlier);
    ASSERT_TRUE(Convert(source)) << job.FailureReason;
    EXPECT_EQ(Target(), alone);
    EXPECT_EQ(ReadAll(program.Path() + "TMP/tmp.txt"), temporary);
}

TEST_F(ConvertFileTest, SummaryRulesRewriteOnlyTheHead)
{
    struct SummaryCase {
        std::string version;
        std::string inventory;  // the new line 3
        std::string pack;       // the new line 4
    };
    // The end shared by both expected line-3 texts: both versions give the same counts and zero
    // totals.
    const std::string tail = ",1,0,\"\",\"\",\"\",\"\",\"\",0,2001,0.00,0.00,0.00,0.00,0.00,0,0";
    const std::vector<SummaryCase> cases = {
        {"03.00", "\"ПАЧК\",1,\"ОПИСЬ\",\"ОП61\",\"15.01.2002\"" + tail, "\"ТИПД\",\"СВОД\",1"},
        // The 2000 pack line has no "ОПИСЬ" and the pack line no field 4: the rules take the
        // fields where they stand.
        {"02.50", "\"ПАЧК\",1,\"15.01.2002\",\"ОП61\",1" + tail, "\"ТИПД\",\"СВОД\","},
    };
    for (const SummaryCase& c : cases) {
        // A summary pack, then a line that the other rules would fail on.
        std::vector<std::string> lines = test::RealPack({c.version, "СВОД", 0, 2001, 3});
        // A record whose amounts are not numbers, then an empty line: the 2000 and 2001 rules
        // would fail on them, while the summary rules copy them.
        lines.push_back(Record2000("abc", "not a number"));
        lines.emplace_back();
        ASSERT_TRUE(Convert(RecordFile(lines))) << c.version << ": " << job.FailureReason;
        std::vector<std::string> expected = lines;
        expected[0] = kHeader0400;
        expected[2] = c.inventory;
        expected[3] = c.pack;
        EXPECT_EQ(Target(), RecordFile(expected)) << c.version;
        EXPECT_TRUE(user.messages.empty()) << c.version;
    }
}

// A summary file already in 04.00 has the new head, which the summary rules would rewrite as an
// old one: it is copied like every 04.00 file, whatever program version wrote it.
TEST_F(ConvertFileTest, Summary0400IsCopiedUnchanged)
{
    std::vector<std::string> lines = test::RealPack({"04.00", "СВОД", 1, 2002, 3});
    lines[0] = "\"ЗГЛВ\",\"04.00\",\"ВЕЛТА\",\"2.50\"";
    lines.push_back(Record2000("abc", "not a number"));
    lines.emplace_back();
    const std::string bytes = RecordFile(lines);
    ASSERT_TRUE(Convert(bytes)) << job.FailureReason;
    // The target is the source byte for byte, the unparseable record included, and `job` still
    // marks the pack as a summary.
    EXPECT_EQ(Target(), bytes);
    EXPECT_TRUE(job.IsSummary);
    EXPECT_EQ(user.messages, std::vector<std::string>{"Данные в формате 04.00!"});
}

TEST_F(ConvertFileTest, FourLine2000FileGetsZeroTotals)
{
    job.SourceVersion.clear();
    const std::string bytes = RecordFile(Head2000("0"));
    job.SourceName = "pfr00.01";
    // The job is filled in by hand instead of by recognition: the source has only the four head
    // lines, and KeptLine5 gets the head's last line in code page 866.
    job.SourcePath = data.Write("pfr00.01", bytes);
    job.SourceVersion = "02.50";
    job.KeptLine5 = Cp866(Head2000("0").back());
    job.TargetDir = data.Path() + "out/";
    job.TargetName = "pfr00.01";
    ASSERT_TRUE(test::Convert(job, user)) << job.FailureReason;
    // With no individual record, the two fields before the totals, 0 and 2000 in other packs, stay
    // empty, the totals are zero and the ТИПД line counts 0.
    EXPECT_EQ(Target(),
              RecordFile({kHeader0400, kConvertedInsurer2000,
                          "\"ПАЧК\",1,\"ОПИСЬ\",\"ОП61\",\"15.01.2001\",1,0,\"\",\"\",\"\",\"\",\"\",,,0.00,0.00,0.00,"
                          "0.00,0.00,0,0",
                          "\"ТИПД\",\"ИН20\",0"}));
}

TEST_F(ConvertFileTest, ShortAndLongRecords)
{
    // Eighteen fields hold both amounts: the three missing fields come out empty.
    ASSERT_TRUE(Convert(RecordFile(File2000({Record2000("1", "2", 18), Record2000("1", "2", 30), "\"СТАЖ\""}))))
        << job.FailureReason;
    const std::string output = Target();
    // The 18-field record gets three empty fields to reach the full count; the 30-field one is cut
    // to the same fields as a default Record2000.
    EXPECT_NE(output.find(Cp866(Rewritten(Record2000("1", "2", 18), "ИН20") + ",,,\r\n")), std::string::npos);
    EXPECT_NE(output.find(Cp866(Rewritten(Record2000("1", "2"), "ИН20") + "\r\n")), std::string::npos);
    // Totals 1 + 1 and 2 + 2 from both records, so the short record's amounts count as well.
    EXPECT_NE(output.find(",2.00,4.00,0.00,0.00,0.00,0,0\r\n"), std::string::npos);
}

TEST_F(ConvertFileTest, Byte26EndsTheSource)
{
    ASSERT_TRUE(Convert(RecordFile(File2000({Record2000("1", "1"), "\"СТАЖ\""})) + "\x1A"
                        + RecordFile({Record2000("5", "5")})));
    const std::string output = Target();
    // The record after byte 26 is never read: the first total is 1.00, not 6.00, and the target
    // has six lines (four of head, the record and the work line), with no byte 26 copied.
    EXPECT_NE(output.find(",1.00,1.00,"), std::string::npos);
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 6);
    EXPECT_EQ(output.find('\x1A'), std::string::npos);
}

// Records that must fail, and the fragment of the reason that must say where or why.
struct FailureCase {
    std::string name;
    std::vector<std::string> records;
    std::string reasonPart;  // UTF-8
};

// Names each instance in test output by its case name instead of dumping its records.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class ConvertFileFailureTest : public ConvertFileTest, public testing::WithParamInterface<FailureCase> { };

// The old target must keep its bytes and out must hold nothing else, so a failed conversion leaves
// no half-written or temporary file beside the target.
TEST_P(ConvertFileFailureTest, FailsWithAReasonAndLeavesTheOldTarget)
{
    const std::string old = data.Write("out/pfr00.01", "old target\r\n");
    EXPECT_FALSE(Convert(RecordFile(File2000(GetParam().records))));
    EXPECT_NE(job.FailureReason.find(GetParam().reasonPart), std::string::npos) << job.FailureReason;
    EXPECT_EQ(ReadAll(old), "old target\r\n");
    EXPECT_EQ(FolderEntries(data.Path() + "out"), std::vector<std::string>{"pfr00.01"});
}

INSTANTIATE_TEST_SUITE_P(
    Records, ConvertFileFailureTest,
    testing::Values(
        FailureCase{"QuotedAmount", {Record2000("\"5.00\"", "1"), "\"СТАЖ\""}, "строка 5, поле 17"},
        FailureCase{"EmptyAmount", {Record2000("1", "1"), "\"СТАЖ\"", Record2000("1", "2", 17)}, "строка 7, поле 18"},
        FailureCase{"WordAmount", {Record2000("1", "abc"), "\"СТАЖ\""}, "«abc»"},
        FailureCase{"Overflow",
                    {Record2000("900000000000000", "0"), Record2000("900000000000000", "0"), "\"СТАЖ\""},
                    "строка 6, поле 17"}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(ConvertFileTest, UnsupportedVersionCreatesNothing)
{
    // A pack whose head names a version the rules do not know, on purpose.
    std::vector<std::string> lines = File2000({Record2000("1", "1"), "\"СТАЖ\""});
    // 05.00 in the head still gets the file through recognition; the loop then sets versions the
    // rules do not know: a higher one, letters, a leading blank, a sign, or none at all.
    lines[0] = "\"ЗГЛВ\",\"05.00\"";
    ASSERT_TRUE(test::RecogniseForTest(job, data, RecordFile(lines)));
    for (const std::string version : {"05.00", "ab.00", " 2.00", "-2.00", "+-", ""}) {
        job.SourceVersion = version;
        EXPECT_FALSE(test::Convert(job, user)) << version;
        EXPECT_FALSE(job.FailureReason.empty());
    }
    // A version that is refused fails before anything is written: no TMP folder appears in the
    // program folder and no file in out.
    EXPECT_TRUE(FolderEntries(program.Path()).empty()) << "TMP must not be created";
    EXPECT_TRUE(FolderEntries(data.Path() + "out").empty());
}

TEST_F(ConvertFileTest, TargetFailuresLeaveOldFilesAlone)
{
    // Read-only target.
    const std::string target = data.Write("out/pfr00.01", "read-only\r\n");
    // A read-only target refuses the write; the reason must name it and its bytes must stay.
    chmod(target.c_str(), 0444);
    EXPECT_FALSE(Convert(RecordFile(File2000({Record2000("1", "1"), "\"СТАЖ\""}))));
    EXPECT_EQ(ReadAll(target), "read-only\r\n");
    EXPECT_NE(job.FailureReason.find(target), std::string::npos) << job.FailureReason;

    // Missing target folder: the rewrite does not create it.
    job.TargetDir = data.Path() + "missing/";
    EXPECT_FALSE(test::Convert(job, user));
    EXPECT_FALSE(std::filesystem::exists(data.Path() + "missing"));
    // The earlier read-only target is still the only file in out.
    EXPECT_EQ(FolderEntries(data.Path() + "out"), std::vector<std::string>{"pfr00.01"});
}

TEST_F(ConvertFileTest, TargetEqualToSourceIsReplacedOnlyWhenComplete)
{
    const std::string bad = RecordFile(File2000({Record2000("1", "x"), "\"СТАЖ\""}));
    ASSERT_TRUE(test::RecogniseForTest(job, data, bad));
    // The target folder is the source's own, so target and source are the same path; the failing
    // conversion (amount "x") must leave the source as it was.
    job.TargetDir = data.Path();
    EXPECT_FALSE(test::Convert(job, user));
    EXPECT_EQ(ReadAll(job.SourcePath), bad);

    data.Write("pfr00.01", RecordFile(File2000({Record2000("1", "2"), "\"СТАЖ\""})));
    ASSERT_TRUE(test::Recognise(job));
    ASSERT_TRUE(test::Convert(job, user)) << job.FailureReason;
    EXPECT_EQ(ReadAll(job.SourcePath).substr(0, Cp866(kHeader0400).size()), Cp866(kHeader0400));
    // A complete conversion replaces the source in place, and nothing else, not even a temporary
    // file, is left in its folder.
    EXPECT_EQ(FolderEntries(data.Path()), (std::vector<std::string>{"out", "pfr00.01"}));
}

TEST_F(ConvertFileTest, FailureDuringTheSecondPassKeepsTheOldTarget)
{
    const std::string source = RecordFile(File2000({Record2000("1", "2"), "\"СТАЖ\""}));
    // A trial run measures the temporary file, which is a little shorter than the target
    // (the totals come in pass 2): a file-size limit of exactly its size makes only the
    // second pass fail.
    ASSERT_TRUE(Convert(source));
    // The size the first pass leaves in TMP/tmp.txt, measured from the run above.
    const auto temporarySize = static_cast<rlim_t>(std::filesystem::file_size(program.Path() + "TMP/tmp.txt"));
    ASSERT_LT(temporarySize, std::filesystem::file_size(job.TargetPath()));
    const std::string old = data.Write("out/pfr00.01", "old\r\n");
    // The limit is set in a child so it never reaches the test process; the child's exit status
    // carries the verdict.
    const pid_t child = fork();
    if (child == 0) {
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // child, so the conversion can report it.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{temporarySize, temporarySize};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool ok = Convert(source);
        // The temporary file reached its full size, so pass 1 completed and the failure came from
        // writing the target; the reason must name out/pfr00.01.
        const bool pass1Complete = std::filesystem::file_size(program.Path() + "TMP/tmp.txt") == temporarySize;
        _exit(!ok && pass1Complete && job.FailureReason.find("out/pfr00.01") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadAll(old), "old\r\n");
    EXPECT_EQ(FolderEntries(data.Path() + "out"), std::vector<std::string>{"pfr00.01"});
}

TEST_F(ConvertFileTest, RequisitesThatWouldBreakTheFileAreRefused)
{
    const std::string old = data.Write("out/pfr00.01", "old target\r\n");
    // Each value carries a byte that ends a line (CR, LF, byte 26), splits a field (comma) or is
    // NUL; the NUL one is built with an explicit length of 5, since a plain literal would stop at
    // the NUL.
    for (const std::string& inn : std::vector<std::string>{"77\r01",
                                                           "77\x1A"
                                                           "01",
                                                           "77\n01", "77,01",
                                                           std::string("77\0"
                                                                       "01",
                                                                       5)}) {
        user.inn = inn;
        EXPECT_FALSE(Convert(RecordFile(File2000({Record2000("1", "2"), "\"СТАЖ\""}))));
        // Refused before writing: the reason quotes the INN from its start, and the old target
        // stays.
        EXPECT_NE(job.FailureReason.find("ИНН «77"), std::string::npos) << job.FailureReason;
        EXPECT_EQ(ReadAll(old), "old target\r\n");
    }
}

TEST_F(ConvertFileTest, RequisitesDialogClosedWithoutOkGivesTheOldValues)
{
    user.pressOk = false;
    ASSERT_TRUE(Convert(RecordFile(File2000({Record2000("1", "2"), "\"СТАЖ\""}))));
    EXPECT_NE(Target().find(Cp866("\"060-055-023456\",,,\"ООО РОМАШКА\"")), std::string::npos);
}

// The requisites typed in one conversion serve the next one of the run when its dialog is
// closed without OK.
TEST_F(ConvertFileTest, ALaterDialogClosedWithoutOkKeepsTheRequisitesTypedBefore)
{
    const std::string file = RecordFile(File2000({Record2000("1", "2"), "\"СТАЖ\""}));
    ASSERT_TRUE(Convert(file)) << job.FailureReason;
    user.pressOk = false;
    ASSERT_TRUE(Convert(file)) << job.FailureReason;
    // The dialog was shown both times; the second, closed without OK, still writes the requisites
    // typed in the first, because `job` keeps them.
    EXPECT_EQ(user.Asks(), 2);
    EXPECT_NE(Target().find(user.inn + "," + user.kpp + ","), std::string::npos);
}

TEST_F(ConvertFileTest, Copy0400ShowsTheMessageAndCopiesKeepingTheTime)
{
    std::vector<std::string> lines = test::RealPack({"04.00", "ИН30", 0, 2002, 1});
    lines.emplace_back("ИНДС,unchanged");
    const std::string bytes = RecordFile(lines);
    ASSERT_TRUE(test::RecogniseForTest(job, data, bytes));
    const std::string source = job.SourcePath;
    // Backdated by two days, so a copy that took the current time would show.
    const std::filesystem::file_time_type old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
    std::filesystem::last_write_time(source, old);
    // A folder two levels deep that does not exist yet: the 04.00 copy creates it, unlike the
    // rewrite.
    job.TargetDir = data.Path() + "new/deeper/";
    ASSERT_TRUE(test::Convert(job, user)) << job.FailureReason;
    EXPECT_EQ(user.messages, std::vector<std::string>{"Данные в формате 04.00!"});
    EXPECT_EQ(Target(), bytes);
    EXPECT_EQ(std::filesystem::last_write_time(job.TargetPath()), old);

    // The same file: nothing to copy, still a success.
    job.TargetDir = data.Path();
    EXPECT_TRUE(test::Convert(job, user));
    EXPECT_EQ(ReadAll(source), bytes);

    // A path that differs in letter case is another file here, and gets its copy.
    job.TargetDir = data.Path();
    job.TargetName = "PFR00.01";
    EXPECT_TRUE(test::Convert(job, user));
    EXPECT_EQ(ReadAll(data.Path() + "PFR00.01"), bytes);

    // A read-only target makes the copy fail after the message.
    chmod((data.Path() + "PFR00.01").c_str(), 0444);
    user.messages.clear();
    EXPECT_FALSE(test::Convert(job, user));
    EXPECT_EQ(user.messages.size(), 1u);
}

// Another conversion holds the program folder's temporary file.
class BusyProgramFolderTest : public ConvertFileTest {
protected:
    // Takes an exclusive flock on TMP/tmp.txt without blocking, the lock a conversion finds taken
    // here; O_CLOEXEC keeps the descriptor out of any program started meanwhile.
    BusyProgramFolderTest()
    {
        const std::string temporary = program.Write("TMP/tmp.txt", "another conversion's data\r\n");
        holder = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    }
    ~BusyProgramFolderTest() override { Release(); }

    // Closing the descriptor drops the lock; holder becomes -1 so that the destructor does not
    // close it a second time.
    void Release()
    {
        if (holder >= 0)
            ::close(holder);
        holder = -1;
    }

    int holder = -1;
};

// No onWait here: the conversion waits once, finds the lock still held and gives up before asking
// for requisites or touching the temporary file, the target or out.
TEST_F(BusyProgramFolderTest, WithoutWaitingTheConversionFailsAndTouchesNothing)
{
    const std::string old = data.Write("out/pfr00.01", "old target\r\n");
    EXPECT_FALSE(Convert(RecordFile(File2000({Record2000("1", "2"), "\"СТАЖ\""}))));
    EXPECT_NE(job.FailureReason.find("занята другим переводом"), std::string::npos) << job.FailureReason;
    EXPECT_NE(job.FailureReason.find(program.Path()), std::string::npos) << job.FailureReason;
    EXPECT_EQ(user.waits, 1);
    EXPECT_EQ(user.Asks(), 0);
    EXPECT_EQ(ReadAll(program.Path() + "TMP/tmp.txt"), "another conversion's data\r\n");
    EXPECT_EQ(ReadAll(old), "old target\r\n");
    EXPECT_EQ(FolderEntries(data.Path() + "out"), std::vector<std::string>{"pfr00.01"});
}

TEST_F(BusyProgramFolderTest, AWaitingConversionRunsOnceTheOtherHasEnded)
{
    // The other conversion ends while this one waits, so after one wait it takes the lock and
    // runs.
    user.onWait = [this] { Release(); };
    ASSERT_TRUE(Convert(RecordFile(File2000({Record2000("1", "2"), "\"СТАЖ\""})))) << job.FailureReason;
    EXPECT_EQ(user.waits, 1);
    EXPECT_NE(Target().find(",1.00,2.00,"), std::string::npos);
    // It holds the file no longer: the next conversion does not wait.
    ASSERT_TRUE(Convert(RecordFile(File2000({Record2000("3", "4"), "\"СТАЖ\""})))) << job.FailureReason;
    EXPECT_EQ(user.waits, 1);
}

TEST_F(ConvertFileTest, ASymbolicLinkInPlaceOfTheTemporaryFileIsNotFollowed)
{
    const std::string victim = data.Write("victim.txt", "precious\r\n");
    std::filesystem::create_directories(program.Path() + "TMP");
    // The link points at a file outside the program folder; following it would write this
    // conversion's data over that file.
    std::filesystem::create_symlink(victim, program.Path() + "TMP/tmp.txt");
    EXPECT_FALSE(Convert(RecordFile(File2000({Record2000("1", "2"), "\"СТАЖ\""}))));
    EXPECT_NE(job.FailureReason.find("символической ссылкой"), std::string::npos) << job.FailureReason;
    EXPECT_EQ(ReadAll(victim), "precious\r\n");
    // The link is refused with a reason that says so, and neither the linked file nor out is
    // touched.
    EXPECT_EQ(FolderEntries(data.Path() + "out"), std::vector<std::string>{});
}

TEST_F(ConvertFileTest, SummaryCountsIndividualRecordsAndTheTotalsAsWritten)
{
    // Totals: 100.10 + 0.005 + 1 gives 101.10 and 5 + (-10) + 0 gives -5.00, as the texts written;
    // the three records all count even with a work line among them.
    ASSERT_TRUE(Convert(RecordFile(
        File2000({Record2000("100.10", "5"), "\"СТАЖ\"", Record2000("0.005", "-1e1"), Record2000("1", "0")}))))
        << job.FailureReason;
    EXPECT_TRUE(job.Summary.HasTotals);
    EXPECT_EQ(job.Summary.IndividualRecords, 3);
    EXPECT_EQ(job.Summary.FirstTotal, "101.10");
    EXPECT_EQ(job.Summary.SecondTotal, "-5.00");
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(job.Warnings.empty()) << job.Warnings.front().Text;

    ASSERT_TRUE(Convert(RecordFile(test::RealPack({"03.00", "СВОД", 0, 2001, 1}))));
    // A summary-kind pack gives a summary without totals.
    EXPECT_FALSE(job.Summary.HasTotals);
}

// The pack line of a 2000 head cut short after its date, the field that the new line 3 takes
// from it: a lone LF there ends the line and lands inside the new line 3.
const std::string kPackLineEndingInItsDate2000 = "\"ПАЧК\",1,\"15.01.2001\"\n";

// A 2000 pack of one record and its work line, line `n` ending in a lone LF on purpose: line 3
// cut short after its date, line 5 (the record) with the LF after its year (field 9): both
// fields that the new line 3 takes.
std::vector<std::string> HeadEndingInLf(int n)
{
    std::vector<std::string> lines = File2000({Record2000("1", "1"), "\"СТАЖ\""});
    if (n == 3)
        lines[2] = kPackLineEndingInItsDate2000;
    if (n == 5) {
        std::size_t at = 0;
        // Nine times past the next comma: `at` ends just after the ninth comma, and the LF goes
        // before that comma, at the end of field 9. Any n other than 3 or 5 leaves the pack as it
        // is.
        for (int field = 9; field > 0; --field)
            at = lines[4].find(',', at) + 1;
        lines[4].insert(at - 1, "\n");
    }
    return lines;
}

// A 2000 pack whose line `n` has `joined` joined to it by a lone LF, on purpose.
std::vector<std::string> HeadJoinedByLf(int n, const std::string& joined)
{
    std::vector<std::string> lines = File2000({Record2000("1", "1"), "\"СТАЖ\""});
    // n counts from 1, as the lines of the file do.
    lines[static_cast<std::size_t>(n - 1)] += "\n" + joined;
    return lines;
}

// A 2000 pack without individual records whose four head lines end in a lone LF before their
// CR LF, on purpose, line 3 cut short after its date.
std::vector<std::string> HeadLinesEndingInLf()
{
    std::vector<std::string> lines = File2000({"\"СТАЖ\",1", "\"СТАЖ\",2"});
    lines[2] = kPackLineEndingInItsDate2000;
    for (std::size_t n : {0, 1, 3})
        lines[n] += "\n";
    return lines;
}

// A 2001 summary pack whose СВОД record is joined to the ТИПД line by a lone LF, on purpose.
std::vector<std::string> SummaryJoinedToItsPackLine()
{
    std::vector<std::string> lines = test::RealPack({"03.00", "СВОД", 0, 2001, 1});
    lines[3] += "\n" + lines[4];
    lines.erase(lines.begin() + 4);
    return lines;
}

// A 2001 summary pack whose pack line is cut short after its date (field 4, which the new line
// 3 takes) and ends there in a lone LF, on purpose.
std::vector<std::string> SummaryWithLfAfterTheInventoryDate()
{
    std::vector<std::string> lines = test::RealPack({"03.00", "СВОД", 0, 2001, 1});
    lines[2] = "\"ПАЧК\",1,\"ОПИСЬ\",\"15.01.2002\"\n";
    return lines;
}

// A source as bytes and the warnings it must give, in the order they must come.
struct WarningCase {
    std::string name;
    std::string bytes;                                        // the source
    std::vector<std::pair<long long, std::string>> warnings;  // line and part of the text (UTF-8)
};

void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.name; }

class ConversionWarningTest : public ConvertFileTest, public testing::WithParamInterface<WarningCase> { };

// What the format makes the conversion drop is reported, and the file is converted as ever.
TEST_P(ConversionWarningTest, ReportsWhatTheFormatDropped)
{
    // Warnings are matched in order: the line exactly, the text by a fragment. WarningCount must
    // equal the kept list, as no case gives enough warnings to reach the limit on those kept.
    ASSERT_TRUE(Convert(GetParam().bytes)) << job.FailureReason;
    std::vector<std::pair<long long, std::string>> seen;
    for (const ConversionWarning& warning : job.Warnings)
        seen.emplace_back(warning.Line, warning.Text);
    ASSERT_EQ(seen.size(), GetParam().warnings.size()) << testing::PrintToString(seen);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].first, GetParam().warnings[i].first) << seen[i].second;
        EXPECT_NE(seen[i].second.find(GetParam().warnings[i].second), std::string::npos) << seen[i].second;
    }
    EXPECT_EQ(job.WarningCount, static_cast<long long>(seen.size()));
}

// A work-record line padded with x to `bytes` bytes in the file, then a lone LF and `joined`.
std::string LongLineThenLf(std::size_t bytes, const std::string& joined)
{
    const std::string start = "\"СТАЖ\",";  // 7 bytes in the file
    // `bytes` must be at least 7; the line then holds exactly `bytes` bytes before its LF, so it
    // can be placed just past or across LineReader::kMaxLine.
    return start + std::string(bytes - 7, 'x') + "\n" + joined;
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ConversionWarningTest,
    testing::Values(
        WarningCase{"None",
                    RecordFile(Head2000("2"))
                        + RecordFile({Record2000("1", "2"), Record2000("1", "2") + ",,,", "\"СТАЖ\""}),
                    {}},
        WarningCase{"RecordAfterALoneLf",
                    RecordFile(Head2000("1"))
                        + RecordFile({Record2000("1", "2"), "\"СТАЖ\",1\n" + Record2000("5", "5")}),
                    {{6, "(LF)"}}},
        WarningCase{"DecimalComma",
                    RecordFile(Head2000("1")) + RecordFile({Record2000("12,50", "3"), "\"СТАЖ\""}),
                    {{5, "после 21-го отброшены: «0»"}}},
        WarningCase{"Byte26InTheMiddle",
                    RecordFile(Head2000("1")) + RecordFile({Record2000("1", "1"), "\"СТАЖ\""}) + "\x1A"
                        + RecordFile({Record2000("5", "5")}),
                    {{7, "код 26"}}},
        WarningCase{"Byte26InsideALine",
                    RecordFile(Head2000("1")) + Cp866(Record2000("1", "1") + "\r\n\"СТАЖ\"\x1A,x\r\n"),
                    {{6, "код 26"}}},
        WarningCase{
            "Byte26AtTheEnd", RecordFile(Head2000("1")) + RecordFile({Record2000("1", "1"), "\"СТАЖ\""}) + "\x1A", {}},
        WarningCase{"SecondHead",
                    RecordFile(Head2000("2"))
                        + RecordFile({Record2000("1", "1"), Head2000("1").front(), Record2000("1", "1"), "\"СТАЖ\""}),
                    {{6, "второй заголовок"}}},
        WarningCase{"PackCount",
                    RecordFile(Head2000("\"3\"")) + RecordFile({Record2000("1", "1"), "\"СТАЖ\""}),
                    {{4, "указано число документов 3, а индивидуальных записей в файле 1"}}},
        WarningCase{"Rules2001ExtraField",
                    RecordFile(File2001({Record2001("1", "2"), Record2001("1", "2", 24), Record2001("1", "2"),
                                         Record2001("1", "2"), "\"СТАЖ\""})),
                    {{6, "после 23-го отброшены: «g24»"}}},
        WarningCase{"InLineOrder",
                    RecordFile(Head2000("5"))
                        + RecordFile({Record2000("1,0", "2"), "\"СТАЖ\"\n" + Record2000("1", "2")}),
                    {{4, "число документов 5"}, {5, "отброшены"}, {6, "(LF)"}}},
        WarningCase{"RecordJoinedToARecord",
                    RecordFile(Head2000("1"))
                        + RecordFile({Record2000("1", "2") + "\n" + Record2000("5", "5"), "\"СТАЖ\""}),
                    {{5, "отброшены: «1,\"ИСХД\","}, {5, "(LF)"}}},
        WarningCase{"ControlBytesNamed",
                    RecordFile(Head2000("1")) + RecordFile({Record2000("1", "2") + ",x\ny\x01", "\"СТАЖ\""}),
                    {{5, "«x[LF]y[1]»"}}},
        WarningCase{
            "PackLineJoinedByLoneLf",
            RecordFile(Head2000("1\n" + Record2000("5", "5"))) + RecordFile({"\"СТАЖ\",1", "\"СТАЖ\",2"}),
            {{4, "к ней присоединено: «\"ИНДС\",1,\"ИСХД\","},
             {4, "вместо числа документов (поле 3) стоит «1[LF]\"ИНДС\"», а индивидуальных записей в файле 0."}}},
        WarningCase{"InventoryLineJoinedByLoneLfUnderThe2001Rules",
                    RecordFile(RealPack2001With(3, "\"ПАЧК\",1\n\"ОПИСЬ\",\"15.01.2002\",1,0,0")),
                    {{3, "присоединено: «\"ОПИСЬ\",\"15.01.2002\",1,0,0». Присоединённое не стало отдельной строкой"}}},
        WarningCase{"InsurerLineJoinedByLoneLfUnderThe2001Rules",
                    RecordFile(RealPack2001With(2,
                                                "\"РБТД\",\"РБТД\",\"060-055-023456\",7707083893,770101001,\n"
                                                "\"ООО РОМАШКА\"")),
                    {{2, "присоединено: «\"ООО РОМАШКА\"». Присоединённое осталось внутри этой строки"}}},
        WarningCase{
            "HeaderJoinedByLoneLf", RecordFile(HeadJoinedByLf(1, kInsurerLine2000)), {{1, "Заголовок заменён новым"}}},
        WarningCase{"PackLineJoinedByLoneLfUnderTheSummaryRules",
                    RecordFile(SummaryJoinedToItsPackLine()),
                    {{4, "присоединено: «\"СВОД\",1,1,1,0.00,"}}},
        // Only line 3's LF reaches the middle of a new line: the others stay at their ends.
        WarningCase{"LfAtTheEndOfAHeadLineJoinsNothing",
                    RecordFile(HeadLinesEndingInLf()),
                    {{3, "стоит символ перевода строки (LF) без возврата каретки (CR): «\"15.01.2001\"[LF]»"}}},
        WarningCase{"LfEndingLine3LandsInsideTheNewLine3",
                    RecordFile(HeadEndingInLf(3)),
                    {{3, "(CR): «\"15.01.2001\"[LF]». В новом файле он оказался посреди строки 3, перед итогами."}}},
        WarningCase{"LfEndingLine5LandsInsideTheNewLine3",
                    RecordFile(HeadEndingInLf(5)),
                    {{5,
                      "в поле, которое переносится в строку 3 (опись) нового файла, стоит символ перевода строки "
                      "(LF) без возврата каретки (CR): «2000[LF]». В новом файле он оказался посреди строки 3"}}},
        WarningCase{"LfEndingLine3UnderTheSummaryRules",
                    RecordFile(SummaryWithLfAfterTheInventoryDate()),
                    {{3, "«\"15.01.2002\"[LF]»"}}},
        WarningCase{"Byte26ThenDosPadding",
                    RecordFile(Head2000("1")) + RecordFile({Record2000("1", "1"), "\"СТАЖ\""}) + "\x1A"
                        + std::string(100, '\0') + std::string(27, '\x1A'),
                    {}},
        WarningCase{"Byte26ThenOneByte",
                    RecordFile(Head2000("1")) + RecordFile({Record2000("1", "1"), "\"СТАЖ\""}) + "\x1Ax",
                    {{7, "код 26) стоит не в конце файла: 1 байт после него не прочитан и не переведён."}}},
        WarningCase{"Byte26ThenTwentyOneBytes",
                    RecordFile(Head2000("1")) + RecordFile({Record2000("1", "1"), "\"СТАЖ\""}) + "\x1A"
                        + std::string(21, 'x'),
                    {{7, "21 байт после него не прочитан и не переведён."}}},
        WarningCase{"KindAfterANoBreakSpaceOrANul",
                    RecordFile(Head2000("0")) + "\xFF" + RecordFile({"\"ИНДС\",f2"}) + std::string(1, '\0')
                        + RecordFile({"\"ИНДС\",f2", "\"СТАЖ\""}),
                    {{5, "(неразрывный пробел, байт FF)"}, {6, "(нулевой байт)"}}},
        WarningCase{"KindInCodePage1251OrUtf8",
                    RecordFile(Head2000("0")) + Utf8ToCp1251("\"ИНДС\",f2\r\n") + "\"ИНДС\",f2\r\n"
                        + RecordFile({"\"СТАЖ\""}),
                    {{5, "(вид записан в кодировке Windows-1251, а не 866)"},
                     {6, "(вид записан в кодировке UTF-8, а не 866)"}}},
        WarningCase{"InsuranceNumberFieldUnderThe2001Rules",
                    RecordFile(File2001({test::IndividualRecord(23, 19, "1", "2", test::Numbered("g")), "\"СТАЖ\""})),
                    {{5, "вместо страхового номера вида 123-456-789 01 (поле 5) стоит «g5»"}}},
        WarningCase{"KindWithABlankBefore",
                    RecordFile(Head2000("0")) + RecordFile({" " + Record2000("1", "2"), "\"СТАЖ\""}),
                    {{5,
                      "похожа на индивидуальную запись, но не распознана: « \"ИНДС\"»; записана без изменений, её "
                      "суммы не вошли в итоги."}}},
        WarningCase{"KindInSmallLetters",
                    RecordFile(Head2000("0")) + RecordFile({"\"индс\",f2,f3", "\"СТАЖ\""}),
                    {{5, "не распознана: «\"индс\"»;"}}},
        WarningCase{"KindWithLatinLetters",
                    RecordFile(Head2000("0")) + RecordFile({"\"ИHДC\",f2,f3", "\"СТАЖ\""}),
                    {{5, "не распознана: «\"ИHДC\"» (латинские буквы H, C вместо русских);"}}},
        WarningCase{"KindWithoutItsOpeningQuote",
                    RecordFile(Head2000("0")) + RecordFile({"ИНДС\",f2", "ИНДС,not,a,record", "\"СТАЖ\""}),
                    {{5, "не распознана: «ИНДС\"»;"}, {6, "не распознана: «ИНДС»;"}}},
        WarningCase{"OtherKindsAreNotLikeARecord",
                    RecordFile(Head2000("0"))
                        + RecordFile({"X\"ИНДС\",1", "\"ИНДИВИД\",1", "\"ИНД\",1", "\"СТАЖ\"", "\"ИН20\",1",
                                      "\"ПАЧК\",\"ИНДС\""}),
                    {}},
        WarningCase{"PackCountNotANumber",
                    RecordFile(Head2000("\"x\"")) + RecordFile({Record2000("1", "1"), "\"СТАЖ\""}),
                    {{4,
                      "в строке пачки вместо числа документов (поле 3) стоит «\"x\"», а индивидуальных записей в "
                      "файле 1."}}},
        WarningCase{
            "PackCountMissingWithoutRecords", RecordFile(Head2000("")) + RecordFile({"\"СТАЖ\",1", "\"СТАЖ\",2"}), {}},
        WarningCase{"Byte26ThenALineEnd",
                    RecordFile(Head2000("1")) + RecordFile({Record2000("1", "1"), "\"СТАЖ\""}) + "\x1A\r\n",
                    {}},
        WarningCase{"Byte26ThenALineEndAndMore",
                    RecordFile(Head2000("1")) + RecordFile({Record2000("1", "1"), "\"СТАЖ\""}) + "\x1A\r\nx",
                    {{7, "3 байта после него не прочитаны"}}},
        WarningCase{"RecordAfterALoneLfPastTheLongestLineHeld",
                    RecordFile(Head2000("1"))
                        + RecordFile({Record2000("1", "1"),
                                      LongLineThenLf(LineReader::kMaxLine + 100, Record2000("5", "5")), "\"СТАЖ\""}),
                    {{6, "(LF)"}}},
        WarningCase{"RecordAfterALoneLfAcrossTheEdgeOfTheLineHeld",
                    RecordFile(Head2000("1"))
                        + RecordFile({Record2000("1", "1"),
                                      LongLineThenLf(LineReader::kMaxLine - 3, Record2000("5", "5")), "\"СТАЖ\""}),
                    {{6, "(LF)"}}},
        WarningCase{"NoRecordAfterALoneLfInALongLine",
                    RecordFile(Head2000("1"))
                        + RecordFile({Record2000("1", "1"),
                                      LongLineThenLf(LineReader::kMaxLine + 100, "\"СТАЖ\",1\n,ИНДС"), "\"СТАЖ\""}),
                    {}}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(ConvertFileTest, WarningsAreCountedAllButKeptOnlyUpToALimit)
{
    // Each record carries one field past those kept, so each gives one dropped-field warning; the
    // head's count matches the records, so no other warning comes.
    std::vector<std::string> records(test::ConversionRun::kKeptWarnings + 5, Record2000("1", "2") + ",extra");
    const std::string head = RecordFile(Head2000(std::to_string(records.size())));
    // Taken before the work line is added, so it counts records only.
    const auto dropping = static_cast<long long>(records.size());
    records.push_back("\"СТАЖ\"");
    ASSERT_TRUE(Convert(head + RecordFile(records))) << job.FailureReason;
    EXPECT_EQ(job.Warnings.size(), test::ConversionRun::kKeptWarnings);
    // Only kKeptWarnings are kept, but the count covers every warning given.
    EXPECT_EQ(job.WarningCount, dropping);
}

TEST_F(ConvertFileTest, WhenWarningsFailTheTargetIsNotWritten)
{
    // With FailOnWarnings a warning fails the conversion, and the target stays as it was.
    job.FailOnWarnings = true;
    const std::string old = data.Write("out/pfr00.01", "old target\r\n");
    EXPECT_FALSE(Convert(RecordFile(Head2000("1")) + RecordFile({Record2000("12,50", "3"), "\"СТАЖ\""})));
    EXPECT_NE(job.FailureReason.find("предупреждение"), std::string::npos) << job.FailureReason;
    EXPECT_EQ(job.WarningCount, 1);
    EXPECT_EQ(ReadAll(old), "old target\r\n");
    EXPECT_EQ(FolderEntries(data.Path() + "out"), std::vector<std::string>{"pfr00.01"});

    // A file the fund takes is written; one the check refuses is not, and says why.
    EXPECT_TRUE(Convert(RecordFile(test::RealPack({"02.50", "ИНДС", 0, 2000, 1})))) << job.FailureReason;
    EXPECT_EQ(job.WarningCount, 0);
    EXPECT_EQ(job.Verdict.Errors(), 0);
    EXPECT_NE(ReadAll(old), "old target\r\n");

    // Puts the old target back, as the conversion above replaced it.
    data.Write("out/pfr00.01", "old target\r\n");
    EXPECT_FALSE(Convert(RecordFile(Head2000("1")) + RecordFile({Record2000("12.50", "3"), "\"СТАЖ\""})));
    // This source is refused by the check instead: RefusedByCheck is set, the verdict has errors,
    // and the old target still stands.
    EXPECT_TRUE(job.RefusedByCheck);
    EXPECT_GT(job.Verdict.Errors(), 0);
    EXPECT_NE(job.FailureReason.find("фонд не примет новый файл"), std::string::npos) << job.FailureReason;
    EXPECT_EQ(ReadAll(old), "old target\r\n");
    EXPECT_EQ(FolderEntries(data.Path() + "out"), std::vector<std::string>{"pfr00.01"});
}

// A large file tells the user how far it is, and the user may stop it: while the source is
// read, or once the new file is written beside the target; either way nothing is put in place.
TEST_F(ConvertFileTest, ALargeFileTellsItsProgressAndCanBeStopped)
{
    const std::string large = RecordFile(test::RealPack({"02.50", "ИНДС", 0, 2000, 40000}));
    // Large enough for more than two progress steps, so there are reports between the first and
    // the last.
    ASSERT_GT(large.size(), 2 * RecordLoop::kProgressStep);
    struct Case {
        std::string name;
        long long stopAfter;  // progress reports; -1: never, -2: all but the last (the new file written)
    };
    long long reports = 0;  // of the whole conversion, the first case's
    // Order matters: "to the end" runs first and sets `reports`, from which "before the rename"
    // stops one report short of the last, after the new file is written but before it replaces the
    // target.
    for (const Case& c : std::vector<Case>{{"to the end", -1}, {"while reading", 0}, {"before the rename", -2}}) {
        SCOPED_TRACE(c.name);
        const std::string old = data.Write("out/pfr00.01", "old target\r\n");
        user.progress.clear();
        user.stopAfterProgress = c.stopAfter == -2 ? reports - 1 : c.stopAfter;
        const bool converted = Convert(large);
        EXPECT_EQ(converted, c.stopAfter == -1) << job.FailureReason;
        ASSERT_FALSE(user.progress.empty());
        // Progress only moves forward.
        for (std::size_t i = 1; i < user.progress.size(); ++i)
            EXPECT_GT(user.progress[i].first, user.progress[i - 1].first);
        // From the first report on, the total is twice the source's size, so a complete run ends
        // with its last report equal to that total.
        EXPECT_EQ(user.progress.front().second, 2 * large.size());
        if (converted) {
            EXPECT_EQ(user.progress.back().first, user.progress.back().second);
            reports = static_cast<long long>(user.progress.size());
            continue;
        }
        // A stopped conversion fails with a reason saying so, and out stays as it was, whether it
        // stopped while reading or after writing the new file.
        EXPECT_NE(job.FailureReason.find("остановлен"), std::string::npos) << job.FailureReason;
        EXPECT_EQ(ReadAll(old), "old target\r\n");
        EXPECT_EQ(FolderEntries(data.Path() + "out"), std::vector<std::string>{"pfr00.01"});
    }
}

// With warnings forbidden, data a head line or a near-record lost fails the file, and so does
// an LF that lands inside the new line 3; a byte 26 followed only by a line end or by DOS
// padding is a complete file.
TEST_F(ConvertFileTest, WarningsForbiddenFailOnLostDataOnly)
{
    const std::vector<std::pair<std::string, bool>> cases = {
        {RecordFile(Head2000("1\n" + Record2000("5", "5"))) + RecordFile({"\"СТАЖ\",1", "\"СТАЖ\",2"}), false},
        {RecordFile(Head2000("0")) + RecordFile({"\"ИHДC\",f2", "\"СТАЖ\""}), false},
        {RecordFile(test::RealPack({"02.50", "ИНДС", 0, 2000, 1})) + "\x1A\r\n", true},
        {RecordFile(HeadEndingInLf(3)), false},
        {RecordFile(HeadEndingInLf(5)), false},
        {RecordFile(test::RealPack({"02.50", "ИНДС", 0, 2000, 1})) + "\x1A" + std::string(200, '\0'), true},
    };
    job.FailOnWarnings = true;
    for (const auto& [bytes, converted] : cases) {
        // Removed each time, so the existence check below reflects this conversion alone.
        std::filesystem::remove(data.Path() + "out/pfr00.01");
        EXPECT_EQ(Convert(bytes), converted) << job.FailureReason;
        EXPECT_EQ(std::filesystem::exists(data.Path() + "out/pfr00.01"), converted);
    }
}

TEST_F(ConvertFileTest, AUtf8MarkIsNamedRatherThanAGarbledVersion)
{
    EXPECT_FALSE(Convert("\xEF\xBB\xBF" + RecordFile(File2000({Record2000("1", "2"), "\"СТАЖ\""}))));
    EXPECT_NE(job.FailureReason.find("Файл " + job.SourcePath + " начинается с метки UTF-8 (байты EF BB BF)"),
              std::string::npos)
        << job.FailureReason;
    EXPECT_NE(job.FailureReason.find("не файл ИС в кодировке 866"), std::string::npos) << job.FailureReason;
    EXPECT_TRUE(FolderEntries(data.Path() + "out").empty());
}

// Recognition takes such a file (its kind and work records are where they should be), but its
// version is read one character late.
TEST_F(ConvertFileTest, AnLfBeforeLine1IsNamedRatherThanAGarbledVersion)
{
    EXPECT_FALSE(Convert("\n" + RecordFile(File2000({Record2000("1", "2"), "\"СТАЖ\""}))));
    EXPECT_NE(job.FailureReason.find("Файл " + job.SourcePath
                                     + " начинается с символа перевода строки (LF) перед строкой заголовка"),
              std::string::npos)
        << job.FailureReason;
    // The shifted reading of the version is quoted so the user sees why it looked wrong.
    EXPECT_NE(job.FailureReason.find("читается в нём как «\"02.5»"), std::string::npos) << job.FailureReason;
    EXPECT_TRUE(FolderEntries(data.Path() + "out").empty());
}

// Lines that end in LF alone read as one; a record or head line that becomes too long to
// hold so fails with the reason.
TEST_F(ConvertFileTest, ARecordTooLongBecauseOfLoneLfsSaysSo)
{
    const std::string record = Record2000("1", "2");
    std::string joined = record;
    // The record plus n copies joined by lone LFs, with n = kMaxLine / size + 1, so the copies
    // alone already exceed kMaxLine; e.g. a 300-byte record with a kMaxLine of 1000 gives n = 4,
    // over 1500 bytes in one line.
    for (std::size_t n = LineReader::kMaxLine / Cp866(record).size() + 1; n > 0; --n)
        joined += "\n" + record;
    // Four head lines and the first record at 5 put the joined line at 6; the reason must say it
    // is too long and that lines from there end in LF alone.
    EXPECT_FALSE(Convert(RecordFile(File2000({Record2000("1", "2"), joined + "\r\n\"СТАЖ\""}))));
    EXPECT_NE(job.FailureReason.find("строка 6: строка длиннее"), std::string::npos) << job.FailureReason;
    EXPECT_NE(job.FailureReason.find("Строки файла, начиная со строки 6, записаны в формате Linux"), std::string::npos)
        << job.FailureReason;

    // The same in the pack line.
    EXPECT_FALSE(Convert(RecordFile(Head2000("1\n" + joined)) + RecordFile({"\"СТАЖ\",1", "\"СТАЖ\",2"})));
    EXPECT_NE(job.FailureReason.find("строка 4: строка длиннее"), std::string::npos) << job.FailureReason;
    EXPECT_NE(job.FailureReason.find("начиная со строки 4, записаны в формате Linux"), std::string::npos)
        << job.FailureReason;
}

// A 2000 record with field k set to `value`, amounts 1 and 1.
std::string Record2000With(int k, const std::string& value)
{
    const test::Filler real = test::Real2000();
    // The filler is asked for each field number; the lambda puts `value` at field k and Real2000's
    // value everywhere else.
    return test::IndividualRecord(21, 17, "1", "1", [&](int field) { return field == k ? value : real(field); });
}

// However many warnings of one kind come first, each kind that occurred is kept, with its count.
TEST_F(ConvertFileTest, EveryKindOfWarningIsKeptWithItsCount)
{
    std::vector<std::string> records(test::ConversionRun::kKeptWarnings + 5, Record2000("1", "2") + ",extra");
    const auto dropping = static_cast<long long>(records.size());
    records.push_back("\"СТАЖ\"");
    ASSERT_TRUE(Convert(RecordFile(Head2000("999")) + RecordFile(records) + "\x1A" + RecordFile({"lost"})))
        << job.FailureReason;
    // Head2000("999") adds one pack-count warning and the line after byte 26 one
    // data-after-byte-26 warning, two more than the dropped fields.
    EXPECT_EQ(job.WarningCount, dropping + 2);
    EXPECT_EQ(job.WarningCounts[WarningKind::FieldsDropped], dropping);
    EXPECT_EQ(job.WarningCounts[WarningKind::DataAfterByte26], 1);
    EXPECT_EQ(job.WarningCounts[WarningKind::PackCount], 1);
    const auto kept = [&](WarningKind kind) {
        return std::count_if(job.Warnings.begin(), job.Warnings.end(),
                             [&](const ConversionWarning& w) { return w.Kind == kind; });
    };
    EXPECT_EQ(kept(WarningKind::DataAfterByte26), 1);
    EXPECT_EQ(kept(WarningKind::PackCount), 1);
    // The limit on kept warnings applies per kind: one warning of each other kind is kept even
    // though the dropped-field warnings alone reach kKeptWarnings.
    EXPECT_EQ(kept(WarningKind::FieldsDropped), static_cast<long long>(test::ConversionRun::kKeptWarnings));
}

// The grouped list: the kinds that lose data first, each with its count, then what was not kept.
TEST_F(ConvertFileTest, TheWarningReportGroupsByKindDataLossFirst)
{
    // kKeptWarnings + 3 dropped-field warnings, plus one pack-count and one data-after-byte-26
    // warning; the texts below expect 103 and 105 in all, which holds while kKeptWarnings is 100,
    // with 3 not kept.
    std::vector<std::string> records(test::ConversionRun::kKeptWarnings + 3, Record2000("1", "2") + ",extra");
    records.push_back("\"СТАЖ\"");
    ASSERT_TRUE(Convert(RecordFile(Head2000("999")) + RecordFile(records) + "\x1A" + RecordFile({"lost"})))
        << job.FailureReason;
    const std::string list = WarningListText(job.Tally());
    // A missing fragment gives npos, which compares above any position, so the order checks below
    // only mean something once the ASSERTs have passed.
    const auto at = [&](const std::string& part) { return list.find(part); };
    ASSERT_NE(at("Отброшенные поля индивидуальных записей (данные потеряны): 103 предупреждения"), std::string::npos)
        << list;
    ASSERT_NE(at("Данные после символа конца файла (код 26) (данные потеряны): 1 предупреждение"), std::string::npos)
        << list;
    ASSERT_NE(at("Число документов в строке пачки: 1 предупреждение\n  строка 4: "), std::string::npos) << list;
    // Kinds that lose data come before the pack-count kind.
    EXPECT_LT(at("Отброшенные поля"), at("Число документов"));
    EXPECT_LT(at("Данные после символа"), at("Число документов"));
    EXPECT_NE(at("  и ещё 3 предупреждения этого вида"), std::string::npos) << list;
    EXPECT_NE(DataLossText(job.Tally()).find("Исправьте исходный файл и переведите его ещё раз"), std::string::npos);

    SaveWarningReport(job.SourcePath, job.TargetPath(), job.Tally());
    // The report is saved beside the target, named as the target with .warnings.txt appended, and
    // holds the same list under a total of all warnings.
    const std::string saved = ReadAll(WarningReportPath(job.TargetPath()));
    EXPECT_EQ(WarningReportPath(job.TargetPath()), data.Path() + "out/pfr00.01.warnings.txt");
    EXPECT_NE(saved.find(list), std::string::npos);
    EXPECT_NE(saved.find("105 предупреждений"), std::string::npos) << saved;

    ASSERT_TRUE(Convert(RecordFile(Head2000("1")) + RecordFile({Record2000("1", "2") + ",extra", "\"СТАЖ\""})));
    // DataLossText has text once any data-losing kind occurs, even a single dropped field, and is
    // empty when only the pack count was warned about.
    EXPECT_EQ(DataLossText(job.Tally()).empty(), false);
    ASSERT_TRUE(Convert(RecordFile(Head2000("\"3\"")) + RecordFile({Record2000("1", "2"), "\"СТАЖ\""})));
    EXPECT_EQ(DataLossText(job.Tally()), "");
}

struct RequisitesWarningCase {
    std::string name;
    std::optional<std::pair<std::string, std::string>> typed;  // OK with these, or closed
    std::vector<std::string> warnings;                         // parts of the texts, in order
};

void PrintTo(const RequisitesWarningCase& c, std::ostream* os) { *os << c.name; }

class RequisitesWarningTest : public ConvertFileTest, public testing::WithParamInterface<RequisitesWarningCase> { };

// What is written into line 2 stays as given; what cannot be right is warned about.
TEST_P(RequisitesWarningTest, RequisitesThatCannotBeRightAreWrittenAndWarnedAbout)
{
    const auto& c = GetParam();
    user.pressOk = c.typed.has_value();
    // The requisites held by `job` are cleared, so a dialog closed without OK leaves INN and KPP
    // empty.
    job.Requisites.reset();
    if (c.typed) {
        user.inn = c.typed->first;
        user.kpp = c.typed->second;
    }
    ASSERT_TRUE(Convert(RecordFile(Head2000("1")) + RecordFile({Record2000("1", "2"), "\"СТАЖ\""})))
        << job.FailureReason;
    const std::string line2 = Cp866(c.typed ? c.typed->first + "," + c.typed->second + "," : std::string(",,"));
    EXPECT_NE(Target().find(line2), std::string::npos);
    ASSERT_EQ(job.Warnings.size(), c.warnings.size());
    for (std::size_t i = 0; i < c.warnings.size(); ++i) {
        EXPECT_EQ(job.Warnings[i].Line, 2);
        EXPECT_EQ(job.Warnings[i].Kind, WarningKind::Requisites);
        EXPECT_NE(job.Warnings[i].Text.find(c.warnings[i]), std::string::npos) << job.Warnings[i].Text;
    }
}

using Typed = std::pair<std::string, std::string>;
// Sound values give no warning, and capital letters are accepted in a KPP; a closed dialog, zeros,
// wrong check digits, wrong lengths, small letters and an INN of zeros each give the warnings
// listed, INN first.
INSTANTIATE_TEST_SUITE_P(
    Cases, RequisitesWarningTest,
    testing::Values(
        RequisitesWarningCase{"Sound10", Typed{"7707083893", "773601001"}, {}},
        RequisitesWarningCase{"Sound12AndLettersInKpp", Typed{"500100732259", "7701AZ001"}, {}},
        RequisitesWarningCase{
            "ClosedWithoutOk",
            std::nullopt,
            {"ИНН страхователя «» (не введён: окно «Заполните реквизиты» закрыто без OK)", "КПП не задан"}},
        RequisitesWarningCase{"Zeros", Typed{"0", "0"}, {"вместо ИНН стоит «0»", "вместо КПП стоит «0»"}},
        RequisitesWarningCase{"WrongCheckDigit10",
                              Typed{"7707083894", "773601001"},
                              {"«7707083894» (введён вручную) не может быть верным: неверное "
                               "контрольное число: последняя цифра должна быть 3"}},
        RequisitesWarningCase{
            "WrongCheckDigits12", Typed{"500100732250", "773601001"}, {"две последние цифры должны быть 59"}},
        RequisitesWarningCase{"Length", Typed{"77070838", "7736010011"}, {"10 цифр", "9 знаков"}},
        RequisitesWarningCase{"KppLowerCase", Typed{"7707083893", "7701az001"}, {"заглавные латинские буквы"}},
        RequisitesWarningCase{"InnOfZeros", Typed{"000000000000", "773601001"}, {"ИНН из одних нулей"}}),
    [](const auto& testCase) { return testCase.param.name; });

struct CopiedRequisitesCase {
    std::string name;
    std::string inn;  // fields 4 and 5 of a 2001 source's line 2, as written
    std::string kpp;
    std::vector<std::string> warnings;  // parts of the texts, in order
};

void PrintTo(const CopiedRequisitesCase& c, std::ostream* os) { *os << c.name; }

class CopiedRequisitesTest : public ConvertFileTest, public testing::WithParamInterface<CopiedRequisitesCase> { };

// Line 2 of a 2001 source is copied as it stands; its INN and KPP are judged as typed ones are.
TEST_P(CopiedRequisitesTest, AreCopiedAndJudgedAsTypedOnes)
{
    const auto& c = GetParam();
    // Fields 4 and 5 take the case's INN and KPP as written, quotes included, so quoting must not
    // change the verdict.
    const std::string line2 = "\"РБТД\",\"РБТД\",\"060-055-023456\"," + c.inn + "," + c.kpp + ",\"ООО РОМАШКА\"";
    ASSERT_TRUE(Convert(RecordFile(RealPack2001With(2, line2)))) << job.FailureReason;
    // The line is copied unchanged, wrong values included.
    EXPECT_NE(Target().find(Cp866(line2 + "\r\n")), std::string::npos);
    std::vector<ConversionWarning> found;
    // Only requisites warnings are compared; any others the pack gives are set aside.
    std::copy_if(job.Warnings.begin(), job.Warnings.end(), std::back_inserter(found),
                 [](const ConversionWarning& w) { return w.Kind == WarningKind::Requisites; });
    ASSERT_EQ(found.size(), c.warnings.size()) << (found.empty() ? "" : found[0].Text);
    for (std::size_t i = 0; i < c.warnings.size(); ++i) {
        EXPECT_EQ(found[i].Line, 2);
        EXPECT_NE(found[i].Text.find(c.warnings[i]), std::string::npos) << found[i].Text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CopiedRequisitesTest,
    testing::Values(
        CopiedRequisitesCase{"Sound", "7707083893", "770101001", {}},
        CopiedRequisitesCase{"SoundQuoted", "\"500100732259\"", "\"7701AZ001\"", {}},
        CopiedRequisitesCase{"InnOfZeros",
                             "0000000000",
                             "770101001",
                             {"ИНН страхователя «0000000000» (из строки 2 исходного файла, поле 4) не может быть "
                              "верным: ИНН из одних нулей"}},
        CopiedRequisitesCase{"WrongCheckDigit",
                             "\"7707083894\"",
                             "770101001",
                             {"«7707083894» (из строки 2 исходного файла, поле 4) не может быть верным: неверное "
                              "контрольное число: последняя цифра должна быть 3"}},
        CopiedRequisitesCase{"Length", "77070838", "7701010011", {"10 цифр", "(из строки 2 исходного файла, поле 5)"}},
        CopiedRequisitesCase{"Missing", "", "0", {"ИНН не задан", "вместо КПП стоит «0»"}}),
    [](const auto& testCase) { return testCase.param.name; });

struct MissingDocumentsCase {
    std::string name;
    std::string version;  // "03.00" (2001) or "02.50" (2000)
    int people;
    std::vector<int> broken;  // the persons (from 1) whose record's kind gets an ESC before it
    std::string told;         // the end of the pack count's warning
};

void PrintTo(const MissingDocumentsCase& c, std::ostream* os) { *os << c.name; }

class MissingDocumentsTest : public ConvertFileTest, public testing::WithParamInterface<MissingDocumentsCase> { };

// The pack count's warning names the documents no record was found for, when they are few.
TEST_P(MissingDocumentsTest, ThePackCountWarningNamesThem)
{
    const auto& c = GetParam();
    // Version 03.00 builds a 2001 pack, any other a 2000 one.
    std::vector<std::string> lines =
        test::RealPack({c.version, "ИНДС", 0, c.version == "03.00" ? 2001 : 2000, c.people});
    int person = 0;
    for (std::string& line : lines) {
        // person counts record lines only: ++person is reached only when the line starts with the
        // record kind, because && stops at a false first test. The ESC byte makes that record
        // unrecognised, so its document goes missing from the count.
        if (line.rfind("\"ИНДС\",", 0) == 0 && std::count(c.broken.begin(), c.broken.end(), ++person) > 0)
            line.insert(0, "\x1b");
    }
    ASSERT_TRUE(Convert(RecordFile(lines))) << job.FailureReason;
    const auto packCount = std::find_if(job.Warnings.begin(), job.Warnings.end(),
                                        [](const ConversionWarning& w) { return w.Kind == WarningKind::PackCount; });
    ASSERT_NE(packCount, job.Warnings.end());
    // The expected text is compared with the end of the warning; std::min keeps substr in range
    // when the warning is shorter than it.
    EXPECT_EQ(packCount->Text.substr(packCount->Text.size() - std::min(packCount->Text.size(), c.told.size())), c.told)
        << packCount->Text;
}

// With one or two documents missing they are named by number; with eleven of twelve missing the
// warning ends at the count, naming none.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissingDocumentsTest,
    testing::Values(
        MissingDocumentsCase{"One2001", "03.00", 3, {2}, "записей в файле 2. Нет записи документа с номером 2."},
        MissingDocumentsCase{
            "Two2000", "02.50", 3, {1, 3}, "записей в файле 1. Нет записей документов с номерами 1, 3."},
        MissingDocumentsCase{"TooManyToName", "03.00", 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, "записей в файле 1."}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(ConvertFileTest, RequisitesFromTheTableAreCheckedToo)
{
    // A company table in the program folder supplies the requisites; its INN "1234" is too short
    // while the KPP is sound, so exactly one warning comes, naming the table's path and its INN
    // field.
    program.Write("TABL/FIRMA.DBF", test::DbfBytes({{{"INN", 12}, {"KOD_PRICH", 9}}, {{"1234", "773601001"}}, {}}));
    ASSERT_TRUE(Convert(RecordFile(Head2000("1")) + RecordFile({Record2000("1", "2"), "\"СТАЖ\""})))
        << job.FailureReason;
    ASSERT_EQ(job.Warnings.size(), 1u);
    EXPECT_NE(job.Warnings[0].Text.find("ИНН страхователя «1234» (из таблицы " + program.Path()), std::string::npos)
        << job.Warnings[0].Text;
    EXPECT_NE(job.Warnings[0].Text.find(", поле INN)"), std::string::npos) << job.Warnings[0].Text;
}

struct InsuranceNumberCase {
    std::string name;
    std::string field;
    std::string warning;  // part of the text; empty: none
    int at = 4;           // the field of the record it stands in: 4 holds the insurance number
};

void PrintTo(const InsuranceNumberCase& c, std::ostream* os) { *os << c.name; }

class InsuranceNumberTest : public ConvertFileTest, public testing::WithParamInterface<InsuranceNumberCase> { };

// The insurance number of an individual record must be there and can be right: its shape, not
// all zeros, its control number. Other fields are checked by their control number when
// shaped like one. Bytes stay.
TEST_P(InsuranceNumberTest, AWrongControlNumberIsWarnedAboutAndKept)
{
    const auto& c = GetParam();
    const std::string record = Record2000With(c.at, c.field);
    ASSERT_TRUE(Convert(RecordFile(Head2000("1")) + RecordFile({"\"СТАЖ\"", record, "\"СТАЖ\"," + c.field})));
    // The value is written as it is, whether warned about or not.
    EXPECT_NE(Target().find(c.field), std::string::npos);
    if (c.warning.empty()) {
        EXPECT_EQ(job.WarningCount, 0) << (job.Warnings.empty() ? "" : job.Warnings[0].Text);
        return;
    }
    ASSERT_EQ(job.Warnings.size(), 1u);
    EXPECT_EQ(job.Warnings[0].Kind, WarningKind::InsuranceNumber);
    EXPECT_EQ(job.Warnings[0].Line, 6);
    EXPECT_NE(job.Warnings[0].Text.find(c.warning), std::string::npos) << job.Warnings[0].Text;
}

// Control number: digits weighted 9 down to 1 and summed; below 100 it is the sum, 100 and 101
// give 00, above that the sum modulo 101, with 100 read as 00. For 112-233-445:
// 9+8+14+12+15+12+12+8+5 = 95; 423-362-239 sums to 150, giving 49; 952-530-077 sums to 201, giving
// 100, so 00. Numbers up to 001-001-998 are not checked.
INSTANTIATE_TEST_SUITE_P(
    Cases, InsuranceNumberTest,
    testing::Values(InsuranceNumberCase{"SumUnder100", "112-233-445 95", ""},
                    InsuranceNumberCase{"SumUnder100Wrong", "112-233-445 96",
                                        "страховой номер 112-233-445 96 (поле 4) с неверным контрольным числом: "
                                        "должно быть 95"},
                    InsuranceNumberCase{"Quoted", "\"112-233-445 59\"", "112-233-445 59 (поле 4)"},
                    InsuranceNumberCase{"Sum100", "141-008-408 00", ""},
                    InsuranceNumberCase{"Sum100Wrong", "141-008-408 01", "должно быть 00"},
                    InsuranceNumberCase{"Sum101", "205-132-059 00", ""},
                    InsuranceNumberCase{"Modulo101Gives100", "952-530-077 00", ""},
                    InsuranceNumberCase{"Modulo101", "423-362-239 49", ""},
                    InsuranceNumberCase{"Modulo101Wrong", "423-362-239 50", "должно быть 49"},
                    InsuranceNumberCase{"LastUnchecked", "001-001-998 12", ""},
                    InsuranceNumberCase{"FirstChecked", "001-001-999 00", "должно быть 65"},
                    InsuranceNumberCase{"OtherShape", "112-233-44596",
                                        "вместо страхового номера вида 123-456-789 01 (поле 4) "
                                        "стоит «112-233-44596»"},
                    InsuranceNumberCase{"Blank", "112 233 445 96", "«112 233 445 96»"},
                    InsuranceNumberCase{"OtherShapeInAnotherField", "112-233-44596", "", 6},
                    InsuranceNumberCase{"WrongInAnotherField", "112-233-445 96",
                                        "112-233-445 96 (поле 6) с неверным контрольным числом", 6},
                    InsuranceNumberCase{"Empty", "", "нет страхового номера (поле 4)"},
                    InsuranceNumberCase{"EmptyQuotes", "\"\"", "нет страхового номера (поле 4)"},
                    InsuranceNumberCase{"Blanks", "\"   \"", "нет страхового номера"},
                    InsuranceNumberCase{"Letters", "\"IVANOV\"", "стоит «IVANOV»"},
                    InsuranceNumberCase{"Zeros", "\"000-000-000 00\"",
                                        "страховой номер 000-000-000 00 (поле 4) из одних нулей"}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace tovrin
