/*
 * Holds a record line's fields: SplitFields fills fields 1 to 100 through the range-checked at,
 * and operator[] reads them, answering any number outside 1..100 with a shared empty string rather
 * than throwing.
 */
#include "record_text/record_fields.h"

#include "record_text/record_text_error.h"
#include "record_text/record_text_messages.h"

#include <cstring>

namespace tovrin {

namespace {
const std::string kEmpty;
}

const std::string& RecordFields::operator[](int k) const
{
    if (k < 1 || k > kCount)
        return kEmpty;
    return fields_[static_cast<std::size_t>(k - 1)];
}

std::string& RecordFields::at(int k)
{
    if (k < 1 || k > kCount)
        throw RecordTextError(record_text_messages::FieldNumberOutOfRange(k, kCount));
    return fields_[static_cast<std::size_t>(k - 1)];
}

void SplitFields(std::string_view line, RecordFields& fields)
{
    int k = 1;
    std::size_t start = 0;
    while (k <= RecordFields::kCount) {
        const void* comma = std::memchr(line.data() + start, ',', line.size() - start);
        const std::size_t end =
            comma ? static_cast<std::size_t>(static_cast<const char*>(comma) - line.data()) : line.size();
        // assign() reuses each field's capacity: no allocation once the fields have grown.
        fields.at(k).assign(line.data() + start, end - start);
        ++k;
        // Only a missing comma ends the split early, so "a," gives field 1 "a" and an empty field
        // 2.
        if (!comma)
            break;
        start = end + 1;
    }
    // Fields the line did not reach are cleared, so nothing from an earlier line lingers in them.
    for (; k <= RecordFields::kCount; ++k)
        fields.at(k).clear();
}

}  // namespace tovrin
