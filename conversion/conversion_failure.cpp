/*
 * Builds the failure thrown for a line that must be held whole but exceeds LineReader::kMaxLine.
 */
#include "conversion/conversion_failure.h"

#include "conversion/conversion_messages.h"
#include "files/line_reader.h"
#include "files/line_too_long_error.h"

namespace tovrin {

void ThrowLineTooLong(const std::string& path, std::string_view start, long long number)
{
    const LineTooLongError error(path, number, LineReader::kMaxLine);
    // An LF inside the part read means lone-LF line ends joined the lines, so the reason explains
    // that.
    if (start.find('\n') == std::string_view::npos)
        throw ConversionFailure(error.what());
    throw ConversionFailure(std::string(error.what()) + " " + LfLineEndsText(number));
}

}  // namespace tovrin
