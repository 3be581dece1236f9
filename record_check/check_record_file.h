#pragma once

#include "files/system_calls.h"
#include "record_check/check_options.h"
#include "record_check/check_report.h"

#include <string>

namespace tovrin::record_check {

// Checks a record file (04.00, 03.xx or 02.xx) as the fund would before taking it: one pass
// through the file, memory bounded whatever it holds, nothing written. Only a regular file is
// read (a FIFO or a device would never end); one that cannot be read is told in Unreadable.
CheckReport CheckRecordFile(const std::string& path, const SystemCalls& sys = RealSystemCalls(),
                            const CheckOptions& options = {});

}  // namespace tovrin::record_check
