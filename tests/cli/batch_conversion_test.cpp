#include "cli/batch_conversion.h"
#include "cli/batch_user_interface.h"
#include "cli/command_line.h"
#include "files/target_exists_error.h"
#include "tests/support/dbf_fixture.h"
#include "tests/support/record_files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovrin::cli {
namespace {

using test::Cp866;
using test::ReadAll;
using test::RecordFile;
using test::TempFolder;

using test::File2000;

// A 2000 record in the real layout with both amounts `amount`.
std::string Record2000(const std::string& amount) { return test::Record2000(amount, amount); }

// A 2000 pack of one person and one work line, one whose amounts are not numbers, a 04.00
// pack, and, on purpose, a file that is no record file at all.
// A 2000 pack that converts into a file the fund takes.
const std::string kGood2000 = RecordFile(test::RealPack({"02.50", "ИНДС", 0, 2000, 1}));
const std::string kBad2000 = RecordFile(File2000({Record2000("one"), "\"СТАЖ\""}));
const std::string k0400 = RecordFile(test::RealPack({"04.00", "ИН30", 0, 2002, 1}));
const std::string kRefused = RecordFile({"not", "a", "record", "file"});

// kGood2000 with lone LF line ends, as a file copied from Linux without unix2dos is.
std::string WithLfLineEnds(std::string bytes)
{
    for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at))
        bytes.erase(at, 1);
    return bytes;
}

struct BatchCase {
    std::string name;
    std::vector<std::pair<std::string, std::string>> sources;  // name, bytes
    std::vector<std::string> options;                          // before the files
    bool targetExists;                                         // out/<first source> exists beforehand
    int status;
    std::vector<std::string> outputParts;
};

void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }

class BatchConversionTest : public testing::TestWithParam<BatchCase> { };

TEST_P(BatchConversionTest, ReportsEachFileAndTheOverallStatus)
{
    TempFolder program, data;
    const auto& c = GetParam();
    std::vector<std::string> arguments = c.options;
    for (const auto& [name, bytes] : c.sources)
        arguments.push_back(data.Write(name, bytes));
    arguments.push_back(data.Path() + "out");
    if (c.targetExists)
        data.Write("out/" + c.sources.front().first, "old");
    else
        data.Write("out/.keep", "");

    std::ostringstream out;
    EXPECT_EQ(ConvertBatch(ParseCommandLine(arguments), program.Path(), {out, out}), c.status);
    const std::string text = out.str();
    std::istringstream lines(text);
    long fileLines = 0;
    for (std::string line; std::getline(lines, line);)
        fileLines += line.rfind("Предупреждение: ", 0) == 0 || line.find(": ошибка: ") != std::string::npos ? 0 : 1;
    EXPECT_EQ(fileLines, static_cast<long>(std::max<std::size_t>(c.sources.size(), 1))) << "one line per file\n"
                                                                                        << text;
    for (const auto& part : c.outputParts)
        EXPECT_NE(text.find(part), std::string::npos) << "missing «" << part << "» in\n" << text;
}

INSTANTIATE_TEST_SUITE_P(
    Batches, BatchConversionTest,
    testing::Values(
        BatchCase{"AllConverted",
                  {{"a00.01", kGood2000}, {"b00.01", k0400}},
                  {"--inn", "7707083893", "--kpp", "773601001"},
                  false,
                  kAllDone,
                  {"Переведён: ", "Скопирован (данные в формате 04.00): "}},
        BatchCase{"Refused",
                  {{"a00.01", kGood2000}, {"c00.01", kRefused}},
                  {"--inn", "7707083893", "--kpp", "773601001"},
                  false,
                  kSomeRefusedOrSkipped,
                  {"Отклонён: Файл ", "c00.01 не выбран или не является файлом ИС. В строке 4 нет вида файла"}},
        BatchCase{"RefusedForLfLineEnds",
                  {{"e00.01", WithLfLineEnds(kGood2000)}},
                  {"--inn", "7707083893", "--kpp", "773601001"},
                  false,
                  kSomeRefusedOrSkipped,
                  {"e00.01 не выбран или не является файлом ИС. Строки файла записаны в формате Linux", "unix2dos."}},
        BatchCase{"RefusedWithoutWorkRecord",
                  {{"f00.01", RecordFile(File2000({Record2000("1")}))}},
                  {"--inn", "7707083893", "--kpp", "773601001"},
                  false,
                  kSomeRefusedOrSkipped,
                  {"f00.01 не выбран или не является файлом ИС. В файле нет ни одной строки стажа"}},
        BatchCase{"ExistingTargetSkipped",
                  {{"a00.01", kGood2000}},
                  {"--inn", "7707083893", "--kpp", "773601001"},
                  true,
                  kSomeRefusedOrSkipped,
                  {"Пропущен: ", "--overwrite"}},
        BatchCase{"ExistingTargetOverwritten",
                  {{"a00.01", kGood2000}},
                  {"--overwrite", "--inn", "7707083893", "--kpp", "773601001"},
                  true,
                  kAllDone,
                  {"Переведён: "}},
        BatchCase{"FailureWinsOverRefusal",
                  {{"c00.01", kRefused}, {"d00.01", kBad2000}},
                  {"--inn", "7707083893", "--kpp", "773601001"},
                  false,
                  kSomeFailed,
                  {"Сбой: ", "d00.01: ", "поле 17"}},
        BatchCase{"NoRequisitesAndNoTable", {{"a00.01", kGood2000}}, {}, false, kSomeFailed, {"--inn"}},
        BatchCase{"EmptyRequisitesAllowed",
                  {{"a00.01", kGood2000}},
                  {"--inn", "", "--kpp", ""},
                  false,
                  kCheckFoundErrors,
                  {"Переведён: ", " — проверка: 2 ошибки", "out/a00.01:2:32: ошибка: поле 4 (ИНН)",
                   "строка 2: ИНН страхователя «» (введён вручную) не может быть верным"}},
        BatchCase{"MissingSource", {}, {"/nonexistent/zz00.01"}, false, kSomeFailed, {"zz00.01"}}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(BatchConversion, TypedRequisitesGoIntoLineTwoInCodePage866)
{
    TempFolder program, data;
    const std::string source = data.Write("a00.01", kGood2000);
    data.Write("out/.keep", "");
    std::ostringstream out;
    ASSERT_EQ(ConvertBatch(ParseCommandLine({"--inn", "ИНН 77", "--kpp", "", source, data.Path() + "out"}),
                           program.Path(), {out, out}),
              kCheckFoundErrors)
        << out.str();
    EXPECT_NE(ReadAll(data.Path() + "out/a00.01")
                  .find(Cp866("\r\n\"РБТД\",\"РБТД\",\"060-055-023456\",ИНН 77,,\"ООО РОМАШКА\"\r\n")),
              std::string::npos);
}

// Two sources of one name would give one target: the later one is skipped, naming the first.
TEST(BatchConversion, ATargetIsWrittenOnlyOnceInARun)
{
    TempFolder program, data;
    const std::string first = data.Write("d1/a00.01", kGood2000);
    const std::string second = data.Write("d2/a00.01", RecordFile(File2000({Record2000("7"), "\"СТАЖ\""})));
    data.Write("out/.keep", "");
    std::ostringstream out;
    EXPECT_EQ(ConvertBatch(ParseCommandLine({"--overwrite", "--inn", "7707083893", "--kpp", "773601001", first, second,
                                             data.Path() + "out"}),
                           program.Path(), {out, out}),
              kSomeRefusedOrSkipped);
    EXPECT_NE(out.str().find("Пропущен: " + second + ": файл " + data.Path()
                             + "out/a00.01 уже записан в этом запуске из " + first),
              std::string::npos)
        << out.str();
    EXPECT_NE(ReadAll(data.Path() + "out/a00.01").find(",121206.78,500.00,"), std::string::npos);
}

// A head line that a lone LF joined to the next one lost that line: with --strict the file
// fails and no target is written; without it the warning names the line.
TEST(BatchConversion, AJoinedHeadLineIsWarnedAndFailsWhenStrict)
{
    // A pack of two records, the first joined to the head's line 4 by a lone LF on purpose.
    std::vector<std::string> lines = File2000({Record2000("1"), Record2000("1"), "\"СТАЖ\""});
    lines[3] += "\n" + lines[4];
    lines.erase(lines.begin() + 4);
    const std::string source = RecordFile(lines);
    for (const bool strict : {true, false}) {
        TempFolder program, data;
        const std::string path = data.Write("a00.01", source);
        data.Write("out/.keep", "");
        std::vector<std::string> arguments = {"--inn", "1", "--kpp", "2", path, data.Path() + "out"};
        if (strict)
            arguments.insert(arguments.begin(), "--strict");
        std::ostringstream out;
        EXPECT_EQ(ConvertBatch(ParseCommandLine(arguments), program.Path(), {out, out}),
                  strict ? kSomeFailed : kCheckFoundErrors)
            << out.str();
        EXPECT_EQ(std::filesystem::exists(data.Path() + "out/a00.01"), !strict);
        EXPECT_NE(
            out.str().find("Предупреждение: файл " + path
                           + ", строка 4: в строке заголовка стоит символ "
                             "перевода строки (LF) без возврата каретки (CR), и к ней присоединено: «\"ИНДС\",1,"),
            std::string::npos)
            << out.str();
    }
}

TEST(BatchConversion, TheFileLineSaysWhatWasConverted)
{
    TempFolder program, data;
    const std::string source = data.Write("a00.01", RecordFile(test::RealPack({"02.50", "ИНДС", 0, 2000, 2})));
    data.Write("out/.keep", "");
    std::ostringstream out;
    EXPECT_EQ(ConvertBatch(ParseCommandLine({"--inn", "7707083893", "--kpp", "773601001", source, data.Path() + "out"}),
                           program.Path(), {out, out}),
              kAllDone);
    EXPECT_EQ(
        out.str(),
        "Переведён: " + source + " -> " + data.Path()
            + "out/a00.01 (2 записи, начислено 243619.56, в том числе больничные 1000.00) — проверка: ошибок нет\n");
}

// Every new file is judged by the program's own check: its findings follow the file's line in
// the check's own form, the run says so in its status, and --strict writes no file the fund
// would refuse (the old target stays).
TEST(BatchConversion, TheCheckJudgesEveryNewFile)
{
    // A 2001 record without surname and name passes the conversion without a word, but not the
    // fund. An INN of zeros in line 2 is warned by the conversion too, which --strict refuses first.
    std::vector<std::string> lines = test::RealPack({"03.00", "ИНДС", 0, 2001, 1});
    lines[1] = "\"РБТД\",\"РБТД\",\"060-055-023456\",0000000000,770101001,\"ООО РОМАШКА\"";
    const std::string zeros = RecordFile(lines);
    lines = test::RealPack({"03.00", "ИНДС", 0, 2001, 1});
    long long nameless = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string names = ",\"ИВАНОВ\",\"ИВАН\",";
        if (const std::size_t at = lines[k].find(names); at != std::string::npos) {
            lines[k].replace(at, names.size(), ",\"\",\"\",");
            nameless = static_cast<long long>(k) + 1;
        }
    }
    ASSERT_GT(nameless, 0);
    struct Case {
        std::string name;
        std::string source;
        bool strict;
        int status;
        std::string line;   // the start of the file's line
        std::string said;   // part of what is said of the file
        std::string where;  // the finding's place in the new file, "" when none is checked
        std::string finding;
        bool written;
    };
    const std::vector<Case> cases = {
        {"zeros lenient", zeros, false, kCheckFoundErrors, "Переведён: ", " — проверка: 1 ошибка\n",
         ":2:", ": ошибка: поле 4 (ИНН): «0000000000»", true},
        {"zeros strict", zeros, true, kSomeFailed,
         "Сбой: ", "строка 2: ИНН страхователя «0000000000» (из строки 2 исходного файла, поле 4) не может быть верным",
         "", "", false},
        {"nameless lenient", RecordFile(lines), false, kCheckFoundErrors, "Переведён: ", " — проверка: 1 ошибка\n",
         ":" + std::to_string(nameless) + ":", ": ошибка: поля 5 и 6 (фамилия и имя) пусты", true},
        {"nameless strict", RecordFile(lines), true, kSomeRefusedOrSkipped,
         "Отклонён: ", "фонд не примет новый файл (проверка: 1 ошибка)", ":" + std::to_string(nameless) + ":",
         ": ошибка: поля 5 и 6 (фамилия и имя) пусты", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder program, data;
        const std::string source = data.Write("a00.01", c.source);
        data.Write("out/a00.01", "old");
        std::vector<std::string> arguments = {"--overwrite", source, data.Path() + "out"};
        if (c.strict)
            arguments.insert(arguments.begin(), "--strict");
        std::ostringstream out, err;
        EXPECT_EQ(ConvertBatch(ParseCommandLine(arguments), program.Path(), {out, err}), c.status) << err.str();
        const std::string said = out.str() + err.str();
        EXPECT_EQ(said.find(c.line), 0u) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        if (!c.where.empty()) {
            EXPECT_NE(err.str().find(data.Path() + "out/a00.01" + c.where), std::string::npos) << err.str();
            EXPECT_NE(err.str().find(c.finding), std::string::npos) << err.str();
        }
        EXPECT_EQ(ReadAll(data.Path() + "out/a00.01") == "old", !c.written);
    }
}

// Warnings follow the file's line; --strict makes them a failure that writes nothing.
TEST(BatchConversion, WarningsArePrintedAndFailOnlyWhenStrict)
{
    const std::string dropping = RecordFile(File2000({Record2000("1") + ",extra", "\"СТАЖ\""}));
    for (const bool strict : {false, true}) {
        SCOPED_TRACE(strict ? "strict" : "lenient");
        TempFolder program, data;
        const std::string source = data.Write("a00.01", dropping);
        data.Write("out/.keep", "");
        std::vector<std::string> arguments = {"--inn", "7707083893", "--kpp", "773601001", source, data.Path() + "out"};
        if (strict)
            arguments.insert(arguments.begin(), "--strict");
        std::ostringstream out;
        EXPECT_EQ(ConvertBatch(ParseCommandLine(arguments), program.Path(), {out, out}),
                  strict ? kSomeFailed : kCheckFoundErrors);
        const std::string warning = "\nПредупреждение: файл " + source + ", строка 5: ";
        EXPECT_NE(out.str().find(warning), std::string::npos) << out.str();
        EXPECT_EQ(out.str().find(strict ? "Сбой: " : "Переведён: "), 0u) << out.str();
        EXPECT_EQ(std::filesystem::exists(data.Path() + "out/a00.01"), !strict);
    }
}

// Stands for another conversion holding the program folder (the lock on `lockPath`): it
// ends, after `beforeEnd`, as soon as the tool writes that it waits. It collects that output.
class OtherConversion : public std::stringbuf {
public:
    explicit OtherConversion(const std::string& lockPath, std::function<void()> beforeEnd = {})
        : fd_(::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC)), beforeEnd_(std::move(beforeEnd))
    {
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    ~OtherConversion() override { End(); }

protected:
    int sync() override
    {
        if (fd_ >= 0 && str().find("Ожидание: ") != std::string::npos) {
            if (beforeEnd_)
                beforeEnd_();
            End();
        }
        return std::stringbuf::sync();
    }

private:
    void End()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    int fd_;
    std::function<void()> beforeEnd_;
};

// Another conversion holds the program folder: the tool says so once, waits, then converts.
TEST(BatchConversion, WaitsForABusyProgramFolder)
{
    TempFolder program, data;
    const std::string temporary = program.Write("TMP/tmp.txt", "");
    data.Write("out/.keep", "");
    OtherConversion other(temporary);
    std::ostream out(&other);
    const std::vector<std::string> sources = {data.Write("a00.01", kGood2000), data.Write("b00.01", kGood2000)};
    EXPECT_EQ(ConvertBatch(ParseCommandLine({"--inn", "7707083893", "--kpp", "773601001", sources[0], sources[1],
                                             data.Path() + "out"}),
                           program.Path(), {out, out}),
              kAllDone);
    const std::string text = other.str();
    EXPECT_EQ(text.find("Ожидание: папка программы " + program.Path() + " занята другим переводом"), 0u) << text;
    EXPECT_EQ(text.find("Ожидание", 1), std::string::npos) << "said once\n" << text;
    EXPECT_TRUE(std::filesystem::exists(data.Path() + "out/b00.01"));
}

// A target that appears after the run looked for it (written by another run that held the
// program folder meanwhile) is kept: this run is the one skipped, in the same words.
TEST(BatchConversion, ATargetThatAppearsWhileWaitingIsKept)
{
    TempFolder program, data;
    const std::string temporary = program.Write("TMP/tmp.txt", "");
    const std::string target = data.Path() + "out/a00.01";
    data.Write("out/.keep", "");
    // The other run writes the target just before it lets this one go.
    OtherConversion other(temporary, [&target] { std::ofstream(target) << "the other run's"; });
    std::ostream err(&other);
    std::ostringstream out;
    const std::string source = data.Write("a00.01", kGood2000);
    EXPECT_EQ(ConvertBatch(ParseCommandLine({"--inn", "1", "--kpp", "2", source, data.Path() + "out"}), program.Path(),
                           {out, err}),
              kSomeRefusedOrSkipped)
        << out.str() << other.str();
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(other.str().find("Пропущен: " + source + ": файл " + target + " существует (перезапись: --overwrite)"),
              std::string::npos)
        << other.str();
    EXPECT_EQ(ReadAll(target), "the other run's");
}

TEST(CommandLine, UsageErrors)
{
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"only-target"},
        {"--inn", "1", "a", "b"},
        {"--kpp", "1", "a", "b"},
        {"--bogus", "a", "b"},
        {"a", "--inn"},
        {"--overwrite", "a", ""},  // an empty target folder would be the working folder
        {"--overwrite=yes", "a", "b"},
        {"a", "b", "--inn="},          // then --kpp is missing
        {"--program-dir=", "a", "b"},  // empty is no folder; the default would be taken
        {"--program-dir", "", "a", "b"},
        {"--help=yes"},
        {"-x", "a", "b"},
    };
    for (const auto& arguments : bad)
        EXPECT_THROW(ParseCommandLine(arguments), std::invalid_argument) << testing::PrintToString(arguments);
    const Options options = ParseCommandLine({"--overwrite", "--", "--weird-name", "out"});
    EXPECT_EQ(options.sources, std::vector<std::string>{"--weird-name"});
    EXPECT_TRUE(ParseCommandLine({"--help"}).help);
    EXPECT_TRUE(ParseCommandLine({"--version"}).version);
    EXPECT_TRUE(ParseCommandLine({"--strict", "a", "b"}).strict);
    const Options attached = ParseCommandLine({"--program-dir=/v=1", "--inn=", "--kpp=77", "a", "b"});
    EXPECT_EQ(attached.programDir, "/v=1");
    EXPECT_EQ(attached.inn, "");
    EXPECT_EQ(attached.kpp, "77");
    EXPECT_EQ(ParseCommandLine({"--", "--inn=1", "b"}).sources, std::vector<std::string>{"--inn=1"});
    EXPECT_TRUE(ParseCommandLine({"-h"}).help);
    // Names in code page 1251 or 866 are no UTF-8: they come back byte for byte.
    const Options bytes = ParseCommandLine({"--program-dir", "/\xcf\xd4",
                                            "\xcf\xd4"
                                            "00.01",
                                            "-", "\xff"});
    EXPECT_EQ(bytes.programDir, "/\xcf\xd4");
    EXPECT_EQ(bytes.sources,
              (std::vector<std::string>{"\xcf\xd4"
                                        "00.01",
                                        "-"}));
    EXPECT_EQ(bytes.targetDir, "\xff");
}

// Result lines on standard output; what went wrong or needs a look on standard error.
TEST(BatchConversion, ResultsGoToOutputAndTroubleToErrors)
{
    TempFolder program, data;
    data.Write("out/b00.01", "old");
    const std::string warned = RecordFile(File2000({Record2000("1") + ",extra", "\"СТАЖ\""}));
    const std::vector<std::string> sources = {data.Write("a00.01", warned), data.Write("b00.01", k0400),
                                              data.Write("c00.01", kRefused), data.Write("d00.01", kBad2000)};
    std::ostringstream out, err;
    EXPECT_EQ(ConvertBatch(ParseCommandLine({"--inn", "1", "--kpp", "2", sources[0], sources[1], sources[2], sources[3],
                                             data.Path() + "out"}),
                           program.Path(), {out, err}),
              kSomeFailed);
    const std::string results = out.str();
    EXPECT_EQ(results.find("Переведён: " + sources[0]), 0u) << results;
    EXPECT_EQ(std::count(results.begin(), results.end(), '\n'), 1) << results;
    for (const std::string& part : {"Предупреждение: файл " + sources[0], "Пропущен: " + sources[1],
                                    "Отклонён: Файл " + sources[2], "Сбой: " + sources[3]})
        EXPECT_NE(err.str().find(part), std::string::npos) << "«" << part << "» not in\n" << err.str();
}

// A missing target folder is a mistake in the command, whatever the files: nothing is created.
TEST(BatchConversion, AMissingTargetFolderIsAUsageError)
{
    for (const std::string& bytes : {kGood2000, k0400}) {
        TempFolder program, data;
        const std::string source = data.Write("a00.01", bytes);
        std::ostringstream out, err;
        EXPECT_EQ(ConvertBatch(ParseCommandLine({"--inn", "1", "--kpp", "2", source, data.Path() + "typo/04.00"}),
                               program.Path(), {out, err}),
                  kUsageError);
        EXPECT_EQ(out.str(), "");
        EXPECT_NE(err.str().find("нет папки назначения " + data.Path() + "typo/04.00"), std::string::npos) << err.str();
        EXPECT_FALSE(std::filesystem::exists(data.Path() + "typo"));
    }
}

// With --overwrite the target may be the source itself, a symbolic link to it or another hard
// link of it. The line says what really happened: only in the first case is the source
// replaced; the 04.00 copy writes nothing at all where the file already stands.
TEST(BatchConversion, TheLineSaysWhatBecameOfTheSource)
{
    enum class Target { Elsewhere, Itself, SymbolicLink, HardLink };
    struct Case {
        std::string name;
        std::string bytes;
        Target target;
        std::string ending;  // of the file's line
        bool sourceReplaced;
    };
    const std::vector<Case> cases = {
        {"2000 elsewhere", kGood2000, Target::Elsewhere,
         "out/a00.01 (1 запись, начислено 121206.78, в том числе больничные 500.00)", false},
        {"2000 onto itself", kGood2000, Target::Itself, "; исходный файл заменён новым", true},
        {"2000 onto a link to it", kGood2000, Target::SymbolicLink,
         "; заменена только символическая ссылка на исходный файл, сам он не изменён", false},
        {"2000 onto a hard link of it", kGood2000, Target::HardLink,
         "; заменено только другое имя (жёсткая ссылка) исходного файла, сам он не изменён", false},
        {"04.00 onto itself", k0400, Target::Itself, "a00.01: это и есть файл назначения, копировать нечего", false},
        {"04.00 onto a link to it", k0400, Target::SymbolicLink,
         "out/a00.01 — символическая ссылка на него, копировать нечего", false},
        {"04.00 onto a hard link of it", k0400, Target::HardLink,
         "out/a00.01 — другое имя (жёсткая ссылка) этого же файла, копировать нечего", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder program, data;
        const std::string source = data.Write("a00.01", c.bytes);
        std::filesystem::create_directories(data.Path() + "out");
        const std::string folder = data.Path() + (c.target == Target::Itself ? "" : "out");
        if (c.target == Target::SymbolicLink)
            std::filesystem::create_symlink(source, data.Path() + "out/a00.01");
        if (c.target == Target::HardLink)
            std::filesystem::create_hard_link(source, data.Path() + "out/a00.01");
        std::ostringstream out, err;
        EXPECT_EQ(
            ConvertBatch(ParseCommandLine({"--overwrite", "--inn", "7707083893", "--kpp", "773601001", source, folder}),
                         program.Path(), {out, err}),
            kAllDone)
            << err.str();
        const std::string line = out.str();
        ASSERT_FALSE(line.empty());
        const std::string ending = c.ending + " — проверка: ошибок нет\n";
        EXPECT_EQ(line.substr(line.size() - ending.size()), ending) << line;
        EXPECT_EQ(line.find("04.00): ") != std::string::npos && c.target != Target::Elsewhere,
                  line.find("Оставлен как есть (данные в формате 04.00): " + source + ": ") == 0)
            << line;
        EXPECT_EQ(ReadAll(source) == c.bytes, !c.sourceReplaced) << line;
    }
}

// Warnings come grouped by kind, those that lost data first, each kind with its count, and
// none is crowded out by many of another kind.
TEST(BatchConversion, WarningsAreGroupedByKindDataLossFirst)
{
    TempFolder program, data;
    // The head states 7 documents, on purpose.
    std::vector<std::string> lines = test::Head2000("7");
    lines.insert(lines.end(), 120, Record2000("1") + ",extra");
    lines.push_back("\"СТАЖ\"");
    const std::string source = data.Write("a00.01", RecordFile(lines) + "\x1a" + RecordFile({"lost"}));
    data.Write("out/.keep", "");
    std::ostringstream out;
    EXPECT_EQ(ConvertBatch(ParseCommandLine({"--inn", "0", "--kpp", "773601001", source, data.Path() + "out"}),
                           program.Path(), {out, out}),
              kCheckFoundErrors);
    const std::string text = out.str();
    const std::string file = "Предупреждение: файл " + source;
    const auto at = [&](const std::string& part) {
        const auto found = text.find(part);
        EXPECT_NE(found, std::string::npos) << part << "\n" << text;
        return found;
    };
    at(file + ": 123 предупреждения. В новом файле нет части данных исходного файла");
    const auto dropped = at(file + ": Отброшенные поля индивидуальных записей (данные потеряны): 120 предупреждений\n");
    const auto byte26 = at(file + ": Данные после символа конца файла (код 26) (данные потеряны): 1 предупреждение\n");
    const auto pack = at(file + ": Число документов в строке пачки: 1 предупреждение\n" + file + ", строка 4: ");
    const auto requisites = at(file + ": Реквизиты страхователя (ИНН, КПП): 1 предупреждение\n" + file
                               + ", строка 2: ИНН страхователя «0»");
    at(file + ": и ещё 20 предупреждений этого вида");
    EXPECT_LT(dropped, pack);
    EXPECT_LT(byte26, pack);
    EXPECT_LT(pack, requisites);
}

// A requisite that would reshape line 2 fails the 2000 file that needs it, naming the option.
TEST(BatchConversion, RequisitesThatWouldReshapeTheRecordAreRefused)
{
    for (const auto& [option, value] : std::vector<std::pair<std::string, std::string>>{{"--inn", "77,11"},
                                                                                        {"--kpp", "1\n2"},
                                                                                        {"--inn", "1\r"},
                                                                                        {"--kpp", "\x1a"},
                                                                                        {"--inn", "77中12"},
                                                                                        {"--kpp", "7701№001"},
                                                                                        {"--inn",
                                                                                         "77\xff"
                                                                                         "12"}}) {
        SCOPED_TRACE(testing::PrintToString(value));
        TempFolder program, data;
        data.Write("out/.keep", "");
        const std::string source = data.Write("a00.01", kGood2000);
        std::vector<std::string> arguments = {
            "--inn", "7707083893", "--kpp", "773601001", source, data.Write("b00.01", k0400), data.Path() + "out"};
        arguments[option == "--inn" ? 1 : 3] = value;
        std::ostringstream out;
        EXPECT_EQ(ConvertBatch(ParseCommandLine(arguments), program.Path(), {out, out}), kSomeFailed);
        EXPECT_NE(out.str().find("Сбой: " + source), std::string::npos) << out.str();
        EXPECT_NE(out.str().find("Значение " + option + " «"), std::string::npos) << out.str();
        EXPECT_FALSE(std::filesystem::exists(data.Path() + "out/a00.01"));
        EXPECT_TRUE(std::filesystem::exists(data.Path() + "out/b00.01"));
    }
}

// A failure line says «Сбой» once, then the reason, which ends as a sentence, whatever
// failed: reading the source, converting it, or writing its inventory.
TEST(BatchConversion, AFailureLineSaysItOnceAndEndsAsASentence)
{
    const InventoryWriter noRoom = [](const std::string&, const std::string&, const std::string&,
                                      bool) -> std::vector<std::string> {
        throw std::runtime_error("Не удалось записать файл x.pdf: на диске нет свободного места");
    };
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"missing source", ""}, {"bad amount", kBad2000}, {"inventory", kGood2000}};
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        TempFolder program, data;
        program.Write("TABL/FIRMA.DBF",
                      test::DbfBytes({{{"INN", 10}, {"KOD_PRICH", 9}}, {{"7707083893", "773601001"}}, {}}));
        data.Write("out/.keep", "");
        const std::string source = bytes.empty() ? data.Path() + "missing00.01" : data.Write("a00.01", bytes);
        std::ostringstream out, err;
        EXPECT_EQ(ConvertBatch(ParseCommandLine({"--inventory-pdf", source, data.Path() + "out"}), program.Path(),
                               {out, err}, noRoom),
                  kSomeFailed);
        std::istringstream lines(err.str());
        int failures = 0;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("Сбой", 0) != 0)
                continue;
            ++failures;
            EXPECT_EQ(line.find("Сбой", 1), std::string::npos) << line;
            EXPECT_EQ(line.back(), '.') << line;
        }
        EXPECT_EQ(failures, 1) << err.str();
    }
}

// Without --inn and --kpp, a table that cannot serve fails the 2000 file, naming what is
// wrong with the table, as the inventory does.
TEST(BatchConversion, AnUnusableTableIsNamedWithItsDamage)
{
    const std::string firma = test::DbfBytes({{{"INN", 10}, {"KOD_PRICH", 9}}, {{"7707083893", "773601001"}}, {}});
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "не найдена, а реквизиты страхователя не заданы: укажите --inn и --kpp."},
        {firma.substr(0, 40), "повреждена: "},
        {test::DbfBytes({{{"INN", 10}}, {{"7707083893"}}, {}}), "нет поля KOD_PRICH, а реквизиты"},
    };
    for (const auto& [bytes, damage] : cases) {
        SCOPED_TRACE(damage);
        TempFolder program, data;
        if (!bytes.empty())
            program.Write("TABL/FIRMA.DBF", bytes);
        data.Write("out/.keep", "");
        const std::string source = data.Write("a00.01", kGood2000);
        std::ostringstream out, err;
        EXPECT_EQ(ConvertBatch(ParseCommandLine({source, data.Path() + "out"}), program.Path(), {out, err}),
                  kSomeFailed);
        EXPECT_NE(err.str().find("Сбой: " + source + ": "), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(program.Path() + "TABL/FIRMA.DBF"), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(damage), std::string::npos) << err.str();
    }
}

// Names and options in the tool's own messages are shown on one line too, their escape
// sequences and line feeds made visible instead of acted upon by the terminal.
TEST(BatchConversion, ControlBytesInMessagesAreShown)
{
    TempFolder program;
    const std::string odd = "x\x1b[2J\ny";
    const std::string shown = "x[27][2J[LF]y";
    const std::vector<std::pair<std::string, std::function<std::string()>>> cases = {
        {"missing target folder",
         [&] {
             std::ostringstream out, err;
             EXPECT_EQ(ConvertBatch(ParseCommandLine({"--inn", "1", "--kpp", "2", "a00.01", program.Path() + odd}),
                                    program.Path(), {out, err}),
                       kUsageError);
             return err.str();
         }},
        {"unknown option",
         [&] {
             try {
                 ParseCommandLine({"--" + odd, "a", "b"});
             } catch (const std::invalid_argument& error) {
                 return std::string(error.what());
             }
             return std::string("accepted");
         }},
        {"unknown option with a value",
         [&] {
             try {
                 ParseCommandLine({"--" + odd + "=1", "a", "b"});
             } catch (const std::invalid_argument& error) {
                 return std::string(error.what());
             }
             return std::string("accepted");
         }},
        {"wait for the program folder",
         [&] {
             std::ostringstream err;
             BatchUserInterface ui(std::nullopt, std::nullopt, err);
             ui.WaitForProgramFolder(program.Path() + odd + "/");
             return err.str();
         }},
    };
    for (const auto& [name, message] : cases) {
        SCOPED_TRACE(name);
        std::string text = message();
        EXPECT_NE(text.find(shown), std::string::npos) << text;
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        EXPECT_EQ(text.find_first_of("\x1b\n"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace tovrin::cli

#include "tests/support/dbf_fixture.h"

namespace tovrin::cli {
namespace {

// The inventory goes beside what the 2000 and 2001 rules wrote, and only with a company table.
// A file asked for and not made is said with its reason, and the run ends with status 3.
TEST(BatchConversion, InventoryOnlyForRewrittenIndividualFilesWithACompanyTable)
{
    const std::string summary = RecordFile(test::RealPack({"03.00", "СВОД", 0, 2001, 1}));
    enum class Table { Missing, Fifo, File };
    for (const Table table : {Table::Missing, Table::Fifo, Table::File}) {
        SCOPED_TRACE(static_cast<int>(table));
        TempFolder program, data;
        if (table == Table::File)
            program.Write("TABL/FIRMA.DBF", test::DbfBytes({{{"INN", 10}, {"KOD_PRICH", 9}}, {{"7701", "0101"}}, {}}));
        if (table == Table::Fifo) {
            program.Write("TABL/.keep", "");
            ASSERT_EQ(::mkfifo((program.Path() + "TABL/FIRMA.DBF").c_str(), 0600), 0);
        }
        data.Write("out/.keep", "");
        std::vector<std::string> pdfs;
        const InventoryWriter writer = [&](const std::string& programDir, const std::string& convertedFile,
                                           const std::string& pdf, bool) {
            // Exactly the file just written, whatever its name.
            EXPECT_EQ(programDir, program.Path());
            EXPECT_EQ(convertedFile, data.Path() + "out/a00.01");
            pdfs.push_back(pdf);
            return std::vector<std::string>{"Предупреждение: объект Memo398: не поместился"};
        };
        Options options = ParseCommandLine({"--inventory-pdf", "--inn", "7707083893", "--kpp", "773601001",
                                            data.Write("a00.01", kGood2000), data.Write("b00.01", k0400),
                                            data.Write("c00.01", summary), data.Path() + "out"});
        std::ostringstream out, err;
        EXPECT_EQ(ConvertBatch(options, program.Path(), {out, err}, writer), kSomeRefusedOrSkipped) << err.str();
        const bool made = table == Table::File;
        const std::vector<std::string> expected =
            made ? std::vector<std::string>{data.Path() + "out/a00.01.adv61.pdf"} : std::vector<std::string>{};
        EXPECT_EQ(pdfs, expected) << err.str();
        // What the form could not print whole is said under the file's line.
        EXPECT_EQ(err.str().find("Предупреждение: объект Memo398") != std::string::npos, made) << err.str();
        // Every file is still converted or copied, one line each.
        const std::string results = out.str();
        EXPECT_EQ(std::count(results.begin(), results.end(), '\n'), made ? 4 : 3) << results;
        const std::string skipped = "Пропущен: опись АДВ-6-1: " + data.Path() + "out/";
        for (const std::string& part :
             {skipped + "b00.01: файл уже был в формате 04.00 и только скопирован, а опись составляется",
              skipped + "c00.01: это сводный файл (вид «СВОД»), а опись составляется"})
            EXPECT_NE(err.str().find(part), std::string::npos) << part << "\n" << err.str();
        const std::string why = table == Table::Missing ? " не найдена; без неё опись не заполнить.\n"
                                                        : " не является файлом: это именованный канал (FIFO); без неё";
        EXPECT_EQ(err.str().find(skipped + "a00.01: Таблица " + program.Path() + "TABL/FIRMA.DBF" + why)
                      != std::string::npos,
                  !made)
            << err.str();
    }
}

// Something already stands where the PDF goes: a file, or a symbolic link to another file,
// or one to nowhere. It is kept, not followed, unless overwriting was asked for; the run
// then ends with status 3 as for a skipped target.
TEST(BatchConversion, AnExistingInventoryPdfIsKeptWithoutOverwrite)
{
    enum class Kind { File, LinkToFile, DanglingLink };
    for (const Kind kind : {Kind::File, Kind::LinkToFile, Kind::DanglingLink}) {
        for (const bool overwrite : {false, true}) {
            TempFolder program, data;
            program.Write("TABL/FIRMA.DBF", test::DbfBytes({{{"INN", 10}, {"KOD_PRICH", 9}}, {{"7701", "0101"}}, {}}));
            const std::string pdf = data.Path() + "out/a00.01.adv61.pdf";
            const std::string elsewhere = data.Path() + "elsewhere.pdf";
            if (kind == Kind::File)
                data.Write("out/a00.01.adv61.pdf", "old pdf");
            else
                std::filesystem::create_directories(data.Path() + "out");
            if (kind == Kind::LinkToFile)
                data.Write("elsewhere.pdf", "the user's own");
            if (kind != Kind::File)
                std::filesystem::create_symlink(elsewhere, pdf);
            std::vector<bool> calls;
            const InventoryWriter writer = [&](const std::string&, const std::string&, const std::string&,
                                               bool replace) {
                calls.push_back(replace);
                return std::vector<std::string>{};
            };
            std::vector<std::string> arguments{"--inventory-pdf", "--inn", "1", "--kpp", "2"};
            if (overwrite)
                arguments.push_back("--overwrite");
            arguments.push_back(data.Write("a00.01", kGood2000));
            arguments.push_back(data.Path() + "out");
            std::ostringstream out;
            EXPECT_EQ(ConvertBatch(ParseCommandLine(arguments), program.Path(), {out, out}, writer),
                      overwrite ? kCheckFoundErrors : kSomeRefusedOrSkipped)
                << out.str();
            EXPECT_EQ(calls, overwrite ? std::vector<bool>{true} : std::vector<bool>{}) << out.str();
            if (!overwrite) {
                EXPECT_NE(out.str().find("Пропущен: опись АДВ-6-1: файл " + pdf + " существует"), std::string::npos)
                    << out.str();
            }
            if (kind == Kind::LinkToFile) {
                EXPECT_EQ(ReadAll(elsewhere), "the user's own");
            }
        }
    }
}

// A PDF that appears while the inventory is written is kept, and said so as for one found
// before.
TEST(BatchConversion, AnInventoryPdfThatAppearsMeanwhileIsKept)
{
    TempFolder program, data;
    program.Write("TABL/FIRMA.DBF", test::DbfBytes({{{"INN", 10}, {"KOD_PRICH", 9}}, {{"7701", "0101"}}, {}}));
    data.Write("out/.keep", "");
    const InventoryWriter writer = [](const std::string&, const std::string&, const std::string& pdf,
                                      bool) -> std::vector<std::string> { throw TargetExistsError(pdf); };
    std::ostringstream out, err;
    EXPECT_EQ(ConvertBatch(ParseCommandLine({"--inventory-pdf", "--inn", "1", "--kpp", "2",
                                             data.Write("a00.01", kGood2000), data.Path() + "out"}),
                           program.Path(), {out, err}, writer),
              kSomeRefusedOrSkipped)
        << err.str();
    EXPECT_NE(err.str().find("Пропущен: опись АДВ-6-1: файл " + data.Path() + "out/a00.01.adv61.pdf существует"),
              std::string::npos)
        << err.str();
    EXPECT_EQ(err.str().find("Сбой"), std::string::npos) << err.str();
}

// A company table that stands there but cannot be read gives no inventory, as a missing one:
// the file's line is written, the PDF program never started, the reason said, status 3.
TEST(BatchConversion, AnUnreadableCompanyTableSkipsTheInventory)
{
    const std::string table = test::DbfBytes({{{"INN", 10}, {"KOD_PRICH", 9}}, {{"7701", "0101"}}, {}});
    struct Case {
        std::string name;
        std::string bytes;
        mode_t mode;
    };
    std::vector<Case> cases{{"damaged", "not a table at all", 0600},
                            {"empty", "", 0600},
                            {"truncated", table.substr(0, table.size() / 2), 0600}};
    // The owner's permissions do not bind root.
    if (::geteuid() != 0)
        cases.push_back({"unreadable", table, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder program, data;
        const std::string path = program.Write("TABL/FIRMA.DBF", c.bytes);
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        data.Write("out/.keep", "");
        int started = 0;
        const InventoryWriter writer = [&](const std::string&, const std::string&, const std::string&, bool) {
            ++started;
            return std::vector<std::string>{};
        };
        std::ostringstream out, err;
        EXPECT_EQ(ConvertBatch(ParseCommandLine({"--inventory-pdf", "--inn", "1", "--kpp", "2",
                                                 data.Write("a00.01", kGood2000), data.Path() + "out"}),
                               program.Path(), {out, err}, writer),
                  kSomeRefusedOrSkipped)
            << err.str();
        EXPECT_EQ(started, 0);
        EXPECT_NE(out.str().find("Переведён: "), std::string::npos) << out.str();
        const std::string skipped = "Пропущен: опись АДВ-6-1: " + data.Path() + "out/a00.01: ";
        EXPECT_NE(err.str().find(skipped), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(path), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("; без неё опись не заполнить.\n"), std::string::npos) << err.str();
        EXPECT_EQ(err.str().find("Сбой"), std::string::npos) << err.str();
    }
}

// A symbolic link to nowhere at the target is an existing target: not replaced without
// --overwrite.
TEST(BatchConversion, ADanglingLinkAtTheTargetCountsAsExisting)
{
    TempFolder program, data;
    std::filesystem::create_directories(data.Path() + "out");
    std::filesystem::create_symlink(data.Path() + "nowhere", data.Path() + "out/a00.01");
    std::ostringstream out;
    EXPECT_EQ(ConvertBatch(
                  ParseCommandLine({"--inn", "1", "--kpp", "2", data.Write("a00.01", kGood2000), data.Path() + "out"}),
                  program.Path(), {out, out}),
              kSomeRefusedOrSkipped)
        << out.str();
    EXPECT_NE(out.str().find("Пропущен: "), std::string::npos) << out.str();
    EXPECT_TRUE(std::filesystem::is_symlink(data.Path() + "out/a00.01"));
}

// A line feed in a source's name must not start a line of its own: a script reading the
// output line by line would take it for a file converted.
TEST(BatchConversion, ControlBytesInNamesStayOnTheirLine)
{
    TempFolder program, data;
    const std::string source = data.Write("a\nПереведён: forged -> x\r", kGood2000);
    data.Write("out/.keep", "");
    std::ostringstream out;
    EXPECT_EQ(ConvertBatch(ParseCommandLine({"--inn", "7707083893", "--kpp", "773601001", source, data.Path() + "out"}),
                           program.Path(), {out, out}),
              kAllDone)
        << out.str();
    const std::string text = out.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_EQ(text.find('\r'), std::string::npos) << text;
    EXPECT_NE(text.find("a[LF]Переведён: forged -> x[CR]"), std::string::npos) << text;
}

}  // namespace
}  // namespace tovrin::cli
