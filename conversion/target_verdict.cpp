/*
 * Runs the written-file check on its own thread from construction, or inside Take when no thread
 * can be started. Take joins the thread, then returns the report or rethrows what the check threw.
 */
#include "conversion/target_verdict.h"

#include "record_check/written_file_check.h"

#include <system_error>
#include <utility>

namespace tovrin {

TargetVerdict::TargetVerdict(std::vector<std::string> headLines, LineReader& rest)
    : headLines_(std::move(headLines)), rest_(rest)
{
    try {
        thread_ = std::thread([this] { Judge(); });
    } catch (const std::system_error&) {
        // No second thread to be had: the check runs in Take, after the copy.
    }
}

TargetVerdict::~TargetVerdict()
{
    if (thread_.joinable())
        thread_.join();
}

record_check::CheckReport TargetVerdict::Take()
{
    if (thread_.joinable())
        thread_.join();
    // This is false only when no thread was started; after a join, Judge's write is visible, so
    // the check runs once.
    if (!judged_)
        Judge();
    if (failure_)
        std::rethrow_exception(failure_);
    return std::move(report_);
}

void TargetVerdict::Judge() noexcept
{
    judged_ = true;
    try {
        report_ = record_check::CheckWrittenFile(headLines_, rest_);
    } catch (...) {
        failure_ = std::current_exception();
    }
}

}  // namespace tovrin
