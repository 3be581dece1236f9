#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tovrin {

// A conversion that cannot go on; the text says where and why (UTF-8). The one error the
// conversion's own checks throw; ConvertFile turns it, and the errors of the layers below, into
// a FailedConversion.
class ConversionFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A line of `path` that must be held whole but is longer than that: often many lines joined
// by lone LFs, and then the reason says so. `start` is what was read of line `number`.
[[noreturn]] void ThrowLineTooLong(const std::string& path, std::string_view start, long long number);

}  // namespace tovrin
