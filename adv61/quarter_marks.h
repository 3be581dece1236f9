#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace tovrin::adv61 {

// Which of the four quarter boxes carry the mark "X" for a quarter code 0 to 9; nothing
// for any other code.
std::optional<std::array<bool, 4>> QuarterMarks(std::int64_t code);

}  // namespace tovrin::adv61
