#include "conversion/head_rules.h"

#include "conversion/conversion_job.h"
#include "conversion/insurer_requisites.h"
#include "conversion/record_constants.h"
#include "conversion/rewrite_warnings.h"
#include "record_text/record_format.h"

namespace tovrin {

namespace {

namespace format = record_format;

// The fields of the line last split, numbered from 1.
RecordFields& Split(const std::string& line, ConversionJob& job)
{
    SplitFields(line, job.Fields);
    return job.Fields;
}

std::string NewHeader(const std::string&, HeadContext&) { return Constants().header; }

std::string Unchanged(const std::string& line, HeadContext&) { return line; }

// Line 2 under the 2000 rules gains the insurer's requisites before its field 4.
std::string InsurerWithRequisites(const std::string& line, HeadContext& context)
{
    RecordFields& f = Split(line, context.Job);
    const InsurerRequisites requisites = ReadInsurerRequisites(context.Job, context.Ui);
    context.Warnings.DoubtfulRequisites(requisites);
    return f[1] + "," + f[2] + "," + f[3] + "," + requisites.Text() + f[4];
}

constexpr const char* kCountsAndEmptyTexts = ",1,0,\"\",\"\",\"\",\"\",\"\",";

// The quarter and year that end the inventory line, from the kept line 5.
std::string KeptQuarterAndYear(const format::RuleFields& r, ConversionJob& job)
{
    RecordFields& f = Split(job.KeptLine5, job);
    return f[r.keptQuarter] + "," + f[r.keptYear] + ",";
}

std::string Inventory2000(const std::string& line, HeadContext& context)
{
    RecordFields& f = Split(line, context.Job);
    const std::string l1 = f[1], l2 = f[2], l3 = f[3];
    const RecordConstants& c = Constants();
    return l1 + "," + l2 + "," + c.inventory + "," + c.op61 + "," + l3 + kCountsAndEmptyTexts
        + KeptQuarterAndYear(format::kRules2000, context.Job);
}

std::string Inventory2001(const std::string& line, HeadContext& context)
{
    RecordFields& f = Split(line, context.Job);
    const std::string l1 = f[1], l2 = f[2], l3 = f[3], l4 = f[4];
    return l1 + "," + l2 + "," + l3 + "," + Constants().op61 + "," + l4 + kCountsAndEmptyTexts
        + KeptQuarterAndYear(format::kRules2001, context.Job);
}

std::string InventorySummary(const std::string& line, HeadContext& context)
{
    RecordFields& f = Split(line, context.Job);
    return f[1] + "," + f[2] + "," + f[3] + "," + Constants().op61 + "," + f[4]
        + ",1,0,\"\",\"\",\"\",\"\",\"\",0,2001,0.00,0.00,0.00,0.00,0.00,0,0";
}

std::string Pack2000(const std::string& line, HeadContext& context)
{
    RecordFields& f = Split(line, context.Job);
    context.PackCount = f[format::kRules2000.packDocumentCount];
    return f[1] + "," + Constants().kind2000 + "," + context.PackCount;
}

std::string Pack2001(const std::string& line, HeadContext& context)
{
    RecordFields& f = Split(line, context.Job);
    context.PackCount = f[format::kRules2001.packDocumentCount];
    return f[1] + "," + Constants().kind2001 + "," + context.PackCount;
}

std::string PackSummary(const std::string& line, HeadContext& context)
{
    RecordFields& f = Split(line, context.Job);
    return f[1] + "," + Constants().kindSummary + "," + f[4];
}

// Each rule set's head, line by line: 1, 2, 3 (the inventory) and 4 (the pack).
constexpr std::array<HeadRule, 4> k2000{NewHeader, InsurerWithRequisites, Inventory2000, Pack2000};
constexpr std::array<HeadRule, 4> k2001{NewHeader, Unchanged, Inventory2001, Pack2001};
constexpr std::array<HeadRule, 4> kSummary{NewHeader, Unchanged, InventorySummary, PackSummary};
constexpr std::array<HeadRule, 4> kOther{NewHeader, Unchanged, Unchanged, Unchanged};

}  // namespace

const std::array<HeadRule, 4>& HeadRules(ConversionRules rules)
{
    switch (rules) {
    case ConversionRules::Year2000:
        return k2000;
    case ConversionRules::Year2001:
        return k2001;
    case ConversionRules::Summary:
        return kSummary;
    case ConversionRules::Copy0400:
    case ConversionRules::Unsupported:
        break;
    }
    return kOther;
}

}  // namespace tovrin
