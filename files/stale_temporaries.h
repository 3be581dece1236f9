#pragma once

#include <string>

namespace tovrin {

class SystemCalls;

// The hidden temporary file that safe writing uses when the file system has no unnamed
// files: ".NAME.tovrin-NUMBER" beside the target. Its writer holds an exclusive flock on
// it for as long as it writes.
std::string TemporaryNameFor(const std::string& folder, const std::string& name, unsigned number);
bool IsTemporaryName(const std::string& name);

// Removes from `folder` the temporary files that a killed writer left behind: those whose
// lock is free. Best effort: what cannot be removed stays.
void RemoveStaleTemporaries(const std::string& folder, const SystemCalls& sys);

}  // namespace tovrin
