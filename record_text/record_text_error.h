#pragma once

#include <stdexcept>
#include <string>

namespace tovrin {

// The error of the record-text layer: a record text that cannot be handled, said in the
// user's words (from record_text_messages).
class RecordTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tovrin
