#include "conversion/source_record_layout.h"
#include "tests/support/rule_fields.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tovrin {
namespace {

// The conversion takes its fields from the line layouts that the check reads: they are the
// fields the 2000 and 2001 rules rewrite, total, warn about and end the inventory line with.
TEST(SourceRecordLayout, NamesTheFieldsOfEachRuleSet)
{
    struct Case {
        ConversionRules rules;
        test::RuleFields fields;
    };
    for (const Case& c :
         {Case{ConversionRules::Year2000, test::kRules2000}, Case{ConversionRules::Year2001, test::kRules2001}}) {
        const SourceRecordLayout& layout = SourceRecordLayoutOf(c.rules);
        EXPECT_EQ(layout.firstKept, c.fields.firstKept) << c.fields.newKind;
        EXPECT_EQ(layout.lastKept, c.fields.lastKept) << c.fields.newKind;
        EXPECT_EQ(layout.firstAmount, c.fields.firstAmount) << c.fields.newKind;
        EXPECT_EQ(layout.secondAmount, c.fields.secondAmount) << c.fields.newKind;
        EXPECT_EQ(layout.insuranceNumber, c.fields.insuranceNumber) << c.fields.newKind;
        EXPECT_EQ(layout.packDocumentCount, c.fields.packDocumentCount) << c.fields.newKind;
        EXPECT_EQ(layout.keptQuarter, c.fields.keptQuarter) << c.fields.newKind;
        EXPECT_EQ(layout.keptYear, c.fields.keptYear) << c.fields.newKind;
    }
    for (const ConversionRules rules : {ConversionRules::Summary, ConversionRules::Copy0400})
        EXPECT_THROW(SourceRecordLayoutOf(rules), std::logic_error);
}

}  // namespace
}  // namespace tovrin
