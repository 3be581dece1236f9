#pragma once

#include "files/system_calls.h"
#include "pack_view/pack_contents.h"
#include "pack_view/pack_reader.h"

#include <optional>
#include <string>

namespace tovrin::pack_view {

// Reads the record file at `path` through the check, in one pass: what it holds and what the
// check found (a file that cannot be read: only the report, saying why). Nothing when
// `progress` asked to stop.
std::optional<PackContents> ReadPack(const std::string& path, const ReadProgress& progress = {},
                                     const SystemCalls& sys = RealSystemCalls());

}  // namespace tovrin::pack_view
