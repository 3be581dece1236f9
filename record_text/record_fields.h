#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tovrin {

// The fields of one record line: exactly 100 byte strings, numbered from 1.
class RecordFields {
public:
    static constexpr int kCount = 100;

    // Field k (1..100); any other number gives the empty string.
    const std::string& operator[](int k) const;
    std::string& at(int k);  // 1..100, else RecordTextError

private:
    std::array<std::string, kCount> fields_;
};

// Cuts the line at every comma into fields. Quotes get no special treatment and nothing
// is trimmed. Fields after the 100th are dropped; only the fields change.
void SplitFields(std::string_view line, RecordFields& fields);

}  // namespace tovrin
