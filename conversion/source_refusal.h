#pragma once

#include <optional>
#include <string>

namespace tovrin {

// Why recognition refused a file, in words for the user (UTF-8); empty when nothing more can
// be said than that it is not a record file (no file chosen).
struct SourceRefusal {
    std::string Reason;
    // Characters 9 to 13 of line 1 as read; nothing when no file was read.
    std::optional<std::string> Version;
};

}  // namespace tovrin
