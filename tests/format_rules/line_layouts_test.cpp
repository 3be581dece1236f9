/*
 * Checks the per-version tables of line layouts: how many fields each kind of line has in each
 * format version, that fields are numbered 1 to FieldCount in order, and which fields carry the
 * amounts and period that the conversion rules in test::kRules2000 and test::kRules2001 and the
 * record_format inventory-line constants name. It also checks how the quoted version text of the
 * header's field 2 maps onto a Version. Records are looked up by version and record kind; head and
 * body lines by version and LineKind, and a record kind a version lacks gives a null layout.
 */
#include "format_rules/line_layouts.h"
#include "record_text/record_format.h"
#include "tests/support/rule_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovrin {
namespace {

using namespace line_layouts;

TEST(LineLayouts, FieldCountsOfEveryLineKind)
{
    // A record row names its kind and uses LineKind::Record; every other row leaves the kind empty
    // and is chosen by `line` alone.
    struct Case {
        Version version;
        std::string kind;  // a record kind, or empty for `line`
        LineKind line;
        int fields;
    };
    const std::vector<Case> cases = {
        {Version::V0400, "", LineKind::Header, 4},      {Version::V0300, "", LineKind::Header, 2},
        {Version::V0400, "", LineKind::Insurer, 6},     {Version::V0300, "", LineKind::Insurer, 6},
        {Version::V0250, "", LineKind::Insurer, 4},     {Version::V0400, "", LineKind::Pack, 21},
        {Version::V0300, "", LineKind::Pack, 7},        {Version::V0240, "", LineKind::Pack, 4},
        {Version::V0400, "", LineKind::PackType, 3},    {Version::V0300, "", LineKind::PackType, 4},
        {Version::V0250, "", LineKind::PackType, 3},    {Version::V0400, "ИН20", LineKind::Record, 21},
        {Version::V0400, "ИН30", LineKind::Record, 22}, {Version::V0400, "ИН41", LineKind::Record, 17},
        {Version::V0400, "ИН42", LineKind::Record, 18}, {Version::V0400, "СВОД", LineKind::Record, 15},
        {Version::V0300, "ИНДС", LineKind::Record, 23}, {Version::V0250, "ИНДС", LineKind::Record, 21},
        {Version::V0400, "", LineKind::Earnings, 4},    {Version::V0400, "", LineKind::Work, 17},
        {Version::V0300, "", LineKind::Work, 17},       {Version::V0240, "", LineKind::Work, 16},
        {Version::V0400, "", LineKind::WorkSub, 14},    {Version::V0400, "", LineKind::MonthTotal, 8},
    };
    // Records go through RecordLayout, which returns a pointer; the four head kinds go through
    // HeadLayout and the rest through BodyLayout, which both return references, hence the address
    // taken.
    for (const Case& c : cases) {
        const LineLayout* layout = nullptr;
        if (c.line == LineKind::Record)
            layout = RecordLayout(c.version, c.kind);
        else if (c.line == LineKind::Header || c.line == LineKind::Insurer || c.line == LineKind::Pack
                 || c.line == LineKind::PackType)
            layout = &HeadLayout(c.version, c.line);
        else
            layout = &BodyLayout(c.version, c.line);
        // Stops this test before a null layout from an unknown record kind is dereferenced below.
        ASSERT_NE(layout, nullptr) << c.kind;
        EXPECT_EQ(layout->FieldCount, c.fields)
            << VersionName(c.version) << " " << c.kind << " " << static_cast<int>(c.line);
        // Field(k) counts from 1, so field k must report Number k for every k up to FieldCount.
        for (int k = 1; k <= layout->FieldCount; ++k)
            EXPECT_EQ(layout->Field(k).Number, k);
    }
    // In these tables ИН30 belongs to 04.00 only: asking 03.00 for it gives null rather than
    // another version's layout.
    EXPECT_EQ(RecordLayout(Version::V0300, "ИН30"), nullptr);
}

// The conversion totals the same fields the check sums: one meaning for both.
TEST(LineLayouts, AmountFieldsAreThoseTheConversionTotals)
{
    namespace format = record_format;
    // Both dereferences rely on the old ИНДС layouts existing, which the first test asserts.
    const LineLayout& old2000 = *RecordLayout(Version::V0250, "ИНДС");
    const LineLayout& old2001 = *RecordLayout(Version::V0300, "ИНДС");
    EXPECT_EQ(old2000.FieldOf(Role::Accrued), test::kRules2000.firstAmount);
    EXPECT_EQ(old2000.FieldOf(Role::SickLeave), test::kRules2000.secondAmount);
    EXPECT_EQ(old2001.FieldOf(Role::Accrued), test::kRules2001.firstAmount);
    EXPECT_EQ(old2001.FieldOf(Role::SickLeave), test::kRules2001.secondAmount);
    // The rewritten record keeps fields firstKept.. after its new kind: the same numbers less the shift.
    const int shift2001 = test::kRules2001.firstKept - 2;
    // The new kind takes field 1, so old field firstKept lands on field 2 and every kept field
    // moves down by firstKept - 2. For example, if firstKept were 5, the shift would be 3 and an
    // old field 18 would become field 15.
    EXPECT_EQ(RecordLayout(Version::V0400, "ИН30")->FieldOf(Role::Accrued), test::kRules2001.firstAmount - shift2001);
    // ИН20 keeps the 2000 rules' amount field number unshifted.
    EXPECT_EQ(RecordLayout(Version::V0400, "ИН20")->FieldOf(Role::Accrued), test::kRules2000.firstAmount);
    // lastKept is the last old field carried over, so the new record ends at that number less the
    // same shift.
    EXPECT_EQ(RecordLayout(Version::V0400, "ИН30")->FieldCount, test::kRules2001.lastKept - shift2001);
    EXPECT_EQ(RecordLayout(Version::V0400, "ИН20")->FieldCount, test::kRules2000.lastKept);
    // The period the conversion takes from line 5 into the inventory line.
    EXPECT_EQ(old2000.FieldOf(Role::PeriodCode), test::kRules2000.keptQuarter);
    EXPECT_EQ(old2000.FieldOf(Role::PeriodYear), test::kRules2000.keptYear);
    EXPECT_EQ(old2001.FieldOf(Role::PeriodCode), test::kRules2001.keptQuarter);
    EXPECT_EQ(old2001.FieldOf(Role::PeriodYear), test::kRules2001.keptYear);
    // The 04.00 pack line must hold its totals and period at the field numbers the conversion
    // writes to, as record_format::inventory_line names them.
    const LineLayout& pack = HeadLayout(Version::V0400, LineKind::Pack);
    EXPECT_EQ(pack.FieldOf(Role::PackAccrued), format::inventory_line::kTotalAccrued);
    EXPECT_EQ(pack.FieldOf(Role::PackSickLeave), format::inventory_line::kTotalPaid);
    EXPECT_EQ(pack.FieldOf(Role::PackPeriodCode), format::inventory_line::kQuarter);
    EXPECT_EQ(pack.FieldOf(Role::PackPeriodYear), format::inventory_line::kYear);
}

// Only the quoted texts of the four known versions are accepted. An unquoted "04.00" and the
// unknown "05.00" both return false.
TEST(LineLayouts, VersionsFromHeadField2)
{
    struct Case {
        std::string field;
        bool known;
        Version version;
    };
    const std::vector<Case> cases = {
        {"\"04.00\"", true, Version::V0400}, {"\"03.00\"", true, Version::V0300},  {"\"02.40\"", true, Version::V0240},
        {"\"02.50\"", true, Version::V0250}, {"\"05.00\"", false, Version::V0400}, {"04.00", false, Version::V0400},
    };
    for (const Case& c : cases) {
        // The output is compared only when VersionOf reports success. What it holds after a false
        // return is not checked.
        Version version = Version::V0400;
        EXPECT_EQ(VersionOf(c.field, version), c.known) << c.field;
        if (c.known) {
            EXPECT_EQ(version, c.version) << c.field;
        }
    }
}

}  // namespace
}  // namespace tovrin
