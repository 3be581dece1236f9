/*
 * Turns the shared line layouts into the field numbers the conversion reads, one table per rule
 * set, built on first use and kept from then on. Build asks the individual record's layout and the
 * pack-type head layout for each role the conversion needs. A role that a layout does not name is
 * treated as a program error (std::logic_error), not as bad input.
 */
#include "conversion/source_record_layout.h"

#include "format_rules/line_layouts.h"
#include "record_text/record_format.h"

#include <stdexcept>

namespace tovrin {

namespace {

namespace layouts = line_layouts;

int FieldOf(const layouts::LineLayout& layout, layouts::Role role)
{
    // A result of 0 means the layout names no field for this role; turning that into an exception
    // keeps any caller from reading field 0.
    const int k = layout.FieldOf(role);
    if (k == 0)
        throw std::logic_error("the layout of " + layout.Name + " names no field of a role the conversion reads");
    return k;
}

SourceRecordLayout Build(layouts::Version version)
{
    const layouts::LineLayout* record = layouts::RecordLayout(version, record_format::kIndividualKind);
    if (record == nullptr)
        throw std::logic_error("no layout of the individual record");
    const layouts::LineLayout& packType = layouts::HeadLayout(version, layouts::LineKind::PackType);
    SourceRecordLayout layout;
    // With a subkind after the kind, as 03.00 records have, the kept fields start at 3; without
    // one they start right after the kind, at 2.
    layout.firstKept = record->Subkind.empty() ? 2 : 3;
    // The field count is the last kept field, so any non-empty field past the layout's end counts
    // as dropped.
    layout.lastKept = record->FieldCount;
    layout.firstAmount = FieldOf(*record, layouts::Role::Accrued);
    layout.secondAmount = FieldOf(*record, layouts::Role::SickLeave);
    layout.insuranceNumber = FieldOf(*record, layouts::Role::Insured);
    layout.documentNumber = FieldOf(*record, layouts::Role::DocumentNumber);
    layout.packDocumentCount = FieldOf(packType, layouts::Role::TypeCount);
    layout.keptQuarter = FieldOf(*record, layouts::Role::PeriodCode);
    layout.keptYear = FieldOf(*record, layouts::Role::PeriodYear);
    return layout;
}

}  // namespace

const SourceRecordLayout& SourceRecordLayoutOf(ConversionRules rules)
{
    // 02.40 differs from the other 02.xx only in its work lines, which are copied unchanged.
    static const SourceRecordLayout k2000 = Build(layouts::Version::V0250);
    static const SourceRecordLayout k2001 = Build(layouts::Version::V0300);
    switch (rules) {
    case ConversionRules::Year2000:
        return k2000;
    case ConversionRules::Year2001:
        return k2001;
    default:
        break;
    }
    throw std::logic_error("only the 2000 and 2001 rules rewrite records");
}

}  // namespace tovrin
