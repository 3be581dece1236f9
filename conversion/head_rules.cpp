#include "conversion/head_rules.h"

#include "conversion/conversion_request.h"
#include "conversion/insurer_requisites.h"
#include "conversion/record_constants.h"
#include "conversion/rewrite_warnings.h"
#include "conversion/source_record_layout.h"
#include "record_text/record_format.h"

namespace tovrin {

namespace {

namespace format = record_format;

// The fields of the line last split, numbered from 1.
RecordFields& Split(const std::string& line, HeadContext& context)
{
    SplitFields(line, context.Fields);
    return context.Fields;
}

std::string NewHeader(const std::string&, HeadContext&) { return Constants().header; }

std::string Unchanged(const std::string& line, HeadContext&) { return line; }

// Line 2 of a 2001 source is copied as it stands, its INN and KPP judged as typed ones are.
std::string InsurerJudged(const std::string& line, HeadContext& context)
{
    const RecordFields& f = Split(line, context);
    context.Warnings.CopiedRequisites(f[format::insurer_line::kInn], f[format::insurer_line::kKpp]);
    return line;
}

// Line 2 under the 2000 rules gains the insurer's requisites; fields after the kept ones
// are dropped.
std::string InsurerWithRequisites(const std::string& line, HeadContext& context)
{
    RecordFields& f = Split(line, context);
    const InsurerRequisites requisites =
        ReadInsurerRequisites(context.Request.ProgramDir, context.Ui, context.Requisites, context.Request.Calls);
    context.Warnings.DoubtfulRequisites(requisites);
    std::string out;
    for (int k = 1; k <= format::insurer_line::kKeptFields; ++k) {
        if (k > 1)
            out += ",";
        if (k == format::insurer_line::kRequisitesBefore)
            out += requisites.Text();  // ends in its own comma
        out += f[k];
    }
    return out;
}

// The inventory line: the source's pack number, the inventory's kind and form, the date
// compiled, then fields 6 to 12 that every converted file has.
std::string InventoryStart(const std::string& first, const std::string& packNumber, const std::string& kind,
                           const std::string& date)
{
    return first + "," + packNumber + "," + kind + "," + Constants().op61 + "," + date + ","
        + std::string(format::inventory_line::kCountsAndEmptyTexts) + ",";
}

// The quarter and year, from the kept line 5, with the comma the totals follow.
std::string KeptQuarterAndYear(const SourceRecordLayout& r, HeadContext& context)
{
    RecordFields& f = Split(context.Request.Source.KeptLine5, context);
    std::string kept = f[r.keptQuarter] + "," + f[r.keptYear];
    context.Warnings.LfInInventoryLine(kept, context.Request.Source.KeptLine5, format::kHeadLines + 1);
    return kept + ",";
}

// The start of the inventory line, from source line 3.
std::string CheckedStart(std::string start, const std::string& line, HeadContext& context)
{
    context.Warnings.LfInInventoryLine(start, line, format::kInventoryLine);
    return start;
}

std::string Inventory2000(const std::string& line, HeadContext& context)
{
    namespace source = format::source_inventory_line;
    RecordFields& f = Split(line, context);
    const std::string start = CheckedStart(
        InventoryStart(f[source::kFirst], f[source::kPackNumber], Constants().inventory, f[source::kDateCompiled2000]),
        line, context);
    return start + KeptQuarterAndYear(SourceRecordLayoutOf(ConversionRules::Year2000), context);
}

std::string Inventory2001(const std::string& line, HeadContext& context)
{
    namespace source = format::source_inventory_line;
    RecordFields& f = Split(line, context);
    const std::string start = CheckedStart(
        InventoryStart(f[source::kFirst], f[source::kPackNumber], f[source::kKind], f[source::kDateCompiled]), line,
        context);
    return start + KeptQuarterAndYear(SourceRecordLayoutOf(ConversionRules::Year2001), context);
}

// A summary file is not totalled and keeps no line 5: its inventory line is written whole.
std::string InventorySummary(const std::string& line, HeadContext& context)
{
    namespace source = format::source_inventory_line;
    namespace inventory = format::inventory_line;
    RecordFields& f = Split(line, context);
    return CheckedStart(
               InventoryStart(f[source::kFirst], f[source::kPackNumber], f[source::kKind], f[source::kDateCompiled]),
               line, context)
        + std::string(inventory::kSummaryQuarterAndYear) + "," + std::string(inventory::kSummaryTotals) + ","
        + std::string(inventory::kAfterTotals);
}

// The pack line: its field 1, the new kind and the count of documents.
std::string PackLine(const std::string& first, const std::string& kind, const std::string& count)
{
    return first + "," + kind + "," + count;
}

std::string Pack2000(const std::string& line, HeadContext& context)
{
    RecordFields& f = Split(line, context);
    context.PackCount = f[SourceRecordLayoutOf(ConversionRules::Year2000).packDocumentCount];
    return PackLine(f[format::source_pack_line::kFirst], Constants().kind2000, context.PackCount);
}

std::string Pack2001(const std::string& line, HeadContext& context)
{
    RecordFields& f = Split(line, context);
    context.PackCount = f[SourceRecordLayoutOf(ConversionRules::Year2001).packDocumentCount];
    return PackLine(f[format::source_pack_line::kFirst], Constants().kind2001, context.PackCount);
}

std::string PackSummary(const std::string& line, HeadContext& context)
{
    namespace source = format::source_pack_line;
    RecordFields& f = Split(line, context);
    return PackLine(f[source::kFirst], Constants().kindSummary, f[source::kSummaryDocumentCount]);
}

// Each rule set's head, line by line: 1, 2, 3 (the inventory) and 4 (the pack).
constexpr std::array<HeadRule, 4> k2000{NewHeader, InsurerWithRequisites, Inventory2000, Pack2000};
constexpr std::array<HeadRule, 4> k2001{NewHeader, InsurerJudged, Inventory2001, Pack2001};
constexpr std::array<HeadRule, 4> kSummary{NewHeader, InsurerJudged, InventorySummary, PackSummary};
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
