#pragma once

#include <stdexcept>
#include <string>

namespace tovrin::report {

// A failure of the report layer; the text (UTF-8, Russian) names what and where.
class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tovrin::report
