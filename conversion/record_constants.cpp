/*
 * Converts the record format's texts from UTF-8 to code page 866 once, and returns that same
 * shared set on every call.
 */
#include "conversion/record_constants.h"

#include "record_text/record_format.h"
#include "record_text/text_encoding.h"

namespace tovrin {

const RecordConstants& Constants()
{
    namespace format = record_format;
    // Filled by position, so this order must match RecordConstants' fields; C++ initializes this
    // static once, even across threads.
    static const RecordConstants constants{
        Utf8ToCp866(format::NewHeader()),
        Utf8ToCp866(format::Quoted(format::kInventoryKind)),
        Utf8ToCp866(format::Quoted(format::kInventoryFormKind)),
        Utf8ToCp866(format::Quoted(format::kKind2000)),
        Utf8ToCp866(format::Quoted(format::kKind2001)),
        Utf8ToCp866(format::Quoted(format::kSummaryKind)),
        Utf8ToCp866(format::kIndividualKind),
        Utf8ToCp866(format::Quoted(format::kHeaderKind)),
    };
    return constants;
}

}  // namespace tovrin
