#pragma once

#include "files/system_calls.h"

#include <string>

namespace tovrin {

// What already stands at the target path, seen from the source, before anything is written.
// The safe writer replaces the target's directory entry, never writes through it, so only a
// target that is the source's own entry means the source itself is replaced.
enum class TargetIs {
    Elsewhere,          // nothing, or another file
    TheSource,          // the source's own entry: the source is replaced
    LinkToSource,       // a symbolic link to the source: only the link is replaced
    OtherNameOfSource,  // another hard link of the source: only that name is replaced
};

TargetIs WhatTheTargetIs(const std::string& sourcePath, const std::string& targetPath,
                         const SystemCalls& sys = RealSystemCalls());

}  // namespace tovrin
