/*
 * Damages the line ends of a generated pack and converts it, checking that exactly one
 * StrayLineEnd or BlankLine warning appears. The warning must carry the expected line number and
 * text, and the target must keep the damaged bytes as the source has them. Each parameter case
 * takes the pack lines, changes them through its `damage` function, writes them with
 * test::RecordFile and runs test::ConvertForTest. OffsetAtEnd works out the byte offset that the
 * separate offset test expects to see named in the warning.
 */
#include "conversion/conversion_warning.h"
#include "tests/support/convert_for_test.h"
#include "tests/support/fake_user.h"
#include "tests/support/record_files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tovrin {
namespace {

using Lines = std::vector<std::string>;

struct LineEndCase {
    std::string name;
    std::string version;                 // "03.00" (2001) or "02.50" (2000)
    std::function<void(Lines&)> damage;  // lines numbered from 0
    long long line;                      // where the warning stands
    WarningKind kind;
    std::string text;      // part of the warning (UTF-8)
    std::string inTarget;  // bytes the target keeps, as the source has them
};

// Lets gtest print a case by its name instead of dumping its fields.
void PrintTo(const LineEndCase& c, std::ostream* os) { *os << c.name; }

class LineEndWarningTest : public testing::TestWithParam<LineEndCase> {
protected:
    // Every conversion in the suite uses this test's temporary program folder.
    LineEndWarningTest() { job.ProgramDir = program.Path(); }

    test::TempFolder program;
    test::TempFolder data;
    test::ConversionRun job;
    test::FakeUser user;
};

// A stray byte beside a body line's CR LF, or a blank line, is warned with its line and its
// offset; the bytes written are those of the source, as ever.
TEST_P(LineEndWarningTest, WarnsWithLineAndOffsetAndWritesTheBytesAsTheyStand)
{
    const LineEndCase& c = GetParam();
    // Versions other than "03.00" are paired with year 2000.
    const int year = c.version == "03.00" ? 2001 : 2000;
    Lines lines = test::RealPack({c.version, "ИНДС", 0, year, 2});
    c.damage(lines);
    ASSERT_TRUE(test::ConvertForTest(job, data, user, test::RecordFile(lines))) << job.FailureReason;
    std::vector<ConversionWarning> found;
    for (const ConversionWarning& warning : job.Warnings) {
        // Other warnings the pack may raise are ignored; only these two kinds must number exactly
        // one.
        if (warning.Kind == WarningKind::StrayLineEnd || warning.Kind == WarningKind::BlankLine)
            found.push_back(warning);
    }
    ASSERT_EQ(found.size(), 1u) << testing::PrintToString(job.Warnings.size());
    EXPECT_EQ(found[0].Line, c.line);
    EXPECT_EQ(found[0].Kind, c.kind);
    EXPECT_NE(found[0].Text.find(c.text), std::string::npos) << found[0].Text;
    EXPECT_NE(test::ReadAll(job.TargetPath()).find(c.inTarget), std::string::npos);
}

// The offset of a byte at the end of line `n` (from 0) of `lines`, before its CR LF.
std::string OffsetAtEnd(Lines lines, std::size_t n)
{
    lines.resize(n + 1);
    // If each line ends in CR LF, size minus 2 is the offset of the first CR after line n, which
    // is where an added byte lands. For lines "ab","cd" and n=1 the file is 8 bytes, giving offset
    // 6.
    return "смещение " + std::to_string(test::RecordFile(lines).size() - 2) + " от начала файла";
}

// Built from a count and a char, because a "\0" literal would yield an empty std::string.
const std::string kNul(1, '\0');

INSTANTIATE_TEST_SUITE_P(
    Damages, LineEndWarningTest,
    testing::Values(LineEndCase{"LfBeforeCrLf", "03.00", [](Lines& l) { l[6] += "\n"; }, 7, WarningKind::StrayLineEnd,
                                "лишний байт: перевод строки (LF, код 10)", "\n\r\n"},
                    LineEndCase{"NulBeforeCrLfOfARecord", "03.00", [](Lines& l) { l[5] += kNul; }, 6,
                                WarningKind::StrayLineEnd, "нулевой байт (код 0)", kNul + "\r\n"},
                    LineEndCase{"LfAndNulBeforeCrLf", "02.50", [](Lines& l) { l[6] += "\n" + kNul; }, 7,
                                WarningKind::StrayLineEnd, "лишние байты: перевод строки (LF, код 10), нулевой байт",
                                "\n" + kNul},
                    LineEndCase{"CrCrLf", "03.00", [](Lines& l) { l[6] += "\r"; }, 8, WarningKind::StrayLineEnd,
                                "после строки 7 стоят два возврата каретки (CR CR LF)", "\r\n\r\n"},
                    LineEndCase{"CrLfLf", "02.50", [](Lines& l) { l[6] = "\n" + l[6]; }, 7, WarningKind::StrayLineEnd,
                                "строка начинается с лишнего перевода строки (LF, код 10)", "\r\n\n"},
                    LineEndCase{"CrLfLfCrLfIsToldOnce", "03.00", [](Lines& l) { l.insert(l.begin() + 6, "\n"); }, 7,
                                WarningKind::StrayLineEnd, "(CR LF LF)", "\r\n\n\r\n"},
                    LineEndCase{"BlankLine", "03.00", [](Lines& l) { l.insert(l.begin() + 6, ""); }, 7,
                                WarningKind::BlankLine, "пустая строка внутри пачки", "\r\n\r\n"}));

// The offset named is that of the stray byte itself.
TEST(LineEndOffsetTest, NamesTheStrayBytesOffset)
{
    test::TempFolder program, data;
    test::ConversionRun job;
    job.ProgramDir = program.Path();
    test::FakeUser user;
    Lines lines = test::RealPack({"03.00", "ИНДС", 0, 2001, 2});
    // The offset is taken before the damage, since appending the LF moves the CR LF but not the
    // stray byte's place.
    const std::string offset = OffsetAtEnd(lines, 6);
    lines[6] += "\n";
    ASSERT_TRUE(test::ConvertForTest(job, data, user, test::RecordFile(lines))) << job.FailureReason;
    // The appended LF must give exactly one StrayLineEnd warning, which the loop then checks for
    // the offset.
    ASSERT_EQ(job.WarningCounts[WarningKind::StrayLineEnd], 1);
    for (const ConversionWarning& warning : job.Warnings) {
        if (warning.Kind == WarningKind::StrayLineEnd) {
            EXPECT_NE(warning.Text.find(offset), std::string::npos) << warning.Text;
        }
    }
}

}  // namespace
}  // namespace tovrin
