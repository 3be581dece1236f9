#pragma once

#include "files/io_error.h"

#include <cerrno>
#include <string>

namespace tovrin {

// Something stands at a target that was to be kept: it was there from the start, or it
// appeared while the new file was written. Nothing was replaced. Told apart from other
// IoErrors so that a caller can ask again.
class TargetExistsError : public IoError {
public:
    explicit TargetExistsError(std::string path) : IoError(EEXIST, std::move(path), io_messages::TargetExists()) { }
};

}  // namespace tovrin
