#pragma once

#include "files/line_reader.h"
#include "record_check/check_report.h"

#include <exception>
#include <string>
#include <thread>
#include <vector>

namespace tovrin {

// The check of the target as the conversion writes it: its head lines, then the rest of its
// bytes as the temporary file holds them, judged on a second thread while the rest is
// copied. The target itself is never read back.
class TargetVerdict {
public:
    // Starts the check; `rest` (a part of the temporary file, after the head) must outlive it.
    TargetVerdict(std::vector<std::string> headLines, LineReader& rest);
    ~TargetVerdict();
    TargetVerdict(const TargetVerdict&) = delete;
    TargetVerdict& operator=(const TargetVerdict&) = delete;

    // Waits for the check and gives its findings; rethrows what stopped it (a read failure).
    record_check::CheckReport Take();

private:
    void Judge() noexcept;

    std::vector<std::string> headLines_;
    LineReader& rest_;
    record_check::CheckReport report_;
    std::exception_ptr failure_;
    std::thread thread_;
    bool judged_ = false;
};

}  // namespace tovrin
