#include "conversion/record_constants.h"

#include "record_text/record_format.h"
#include "record_text/text_encoding.h"

namespace tovrin {

const RecordConstants& Constants()
{
    namespace format = record_format;
    static const RecordConstants constants{
        Utf8ToCp866(format::kNewHeader),
        Utf8ToCp866(format::kInventoryKind),
        Utf8ToCp866(format::kInventoryFormKind),
        Utf8ToCp866(format::kRules2000.newKind),
        Utf8ToCp866(format::kRules2001.newKind),
        Utf8ToCp866(format::kSummaryKind),
        Utf8ToCp866(format::kIndividualKindUnquoted),
        Utf8ToCp866(format::kHeaderKind),
    };
    return constants;
}

}  // namespace tovrin
