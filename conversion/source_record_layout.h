#pragma once

#include "conversion/conversion_rules.h"

namespace tovrin {

// The fields of a source's individual record that the conversion reads and warns about, taken from
// the line layouts (record_text/line_layouts), which the check reads too: the conversion and
// the check cannot disagree on which field is which. Looked up once per conversion.
struct SourceRecordLayout {
    int firstKept = 0;          // the first field after the kind (and after 03.00's subkind)
    int lastKept = 0;           // the record's last field; fields past it are dropped
    int firstAmount = 0;        // added to the first total
    int secondAmount = 0;       // added to the second total
    int insuranceNumber = 0;    // the record's own insurance number
    int documentNumber = 0;     // the record's number in the pack
    int packDocumentCount = 0;  // the field of head line 4 that states the count of documents
    // The fields of the kept line 5 that end the new inventory line: in a file as exporters
    // write it, line 5 is the first record, and these are its reporting period's code and year.
    int keptQuarter = 0;
    int keptYear = 0;
};

// The layout of the records that `rules` rewrites: the 2000 rules read 02.xx records, the
// 2001 rules 03.00 ones. Throws std::logic_error for other rules or a table that lacks a field.
const SourceRecordLayout& SourceRecordLayoutOf(ConversionRules rules);

}  // namespace tovrin
