#pragma once

#include <string>
#include <string_view>

namespace tovrin {

class SystemCalls;

// The hidden temporary files that safe writing uses beside a target: for a target NAME the
// names ".NAME.tovrin-K" for K from 0 to kTemporaryNames - 1, or, where that would be longer
// than a file name may be, ".tovrin-HASH-K" with HASH taken from NAME. These exact names and
// no others are the program's; a writer marks the file it creates with an extended
// attribute where the file system keeps them, and holds an exclusive flock on it for as
// long as it writes.
inline constexpr unsigned kTemporaryNames = 32;
std::string TemporaryNameFor(const std::string& folder, const std::string& name, unsigned number);

// The hidden name ".NAME.tovrin-SUFFIX" beside the target NAME, or ".tovrin-HASH-SUFFIX" where
// that would be too long; TemporaryNameFor with SUFFIX the number.
std::string HiddenNameFor(const std::string& folder, const std::string& name, std::string_view suffix);

// The mark: an extended attribute without a value.
inline constexpr char kTemporaryMark[] = "user.tovrin.temporary";

// Sets the mark on a temporary file just created; a file system without marks is no error.
void MarkAsTemporary(int fd, const SystemCalls& sys);

// Takes the mark off a temporary file that has just become the target: a finished file
// carries none. False (errno set) when a mark that is there could not be removed.
bool UnmarkTemporary(int fd, const SystemCalls& sys);

// Removes from `folder` the temporary files of the target `name` that a killed writer left
// behind: a regular file of one of those exact names, not locked, and marked as ours. Anything
// else stays, also every such name where the file system keeps no marks. Best effort: what cannot be removed stays.
void RemoveStaleTemporaries(const std::string& folder, const std::string& name, const SystemCalls& sys);

}  // namespace tovrin
