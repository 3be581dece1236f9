/*
 * Implements a bounded producer and consumer. Submit queues the filled buffer and hands back a new
 * or recycled one, Run on the worker thread passes each queued buffer to the sink and returns it
 * to the free list, and Finish waits until the queue is drained. One mutex and one condition
 * variable guard filled_, free_, writing_, stop_ and error_, and at most kBuffers buffers ever
 * exist.
 */
#include "conversion/write_behind.h"

namespace tovrin {

WriteBehind::WriteBehind(Sink sink, std::size_t bufferSize) : sink_(std::move(sink)), current_(bufferSize) {}

WriteBehind::~WriteBehind()
{
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void WriteBehind::ThrowIfFailed()
{
    if (error_)
        std::rethrow_exception(error_);
}

void WriteBehind::Submit(std::size_t used)
{
    const std::size_t size = current_.size();
    std::unique_lock lock(mutex_);
    ThrowIfFailed();
    filled_.push_back({std::move(current_), used});
    if (!thread_.joinable())
        thread_ = std::thread(&WriteBehind::Run, this);
    changed_.notify_all();
    // created_ starts at 1 for current_, so the first two Submits make new buffers (reaching 3),
    // and later ones wait for a buffer the worker has freed.
    if (free_.empty() && created_ < kBuffers) {
        ++created_;
        lock.unlock();
        current_.assign(size, 0);
        return;
    }
    changed_.wait(lock, [this] { return !free_.empty() || error_; });
    if (error_) {
        current_.assign(size, 0);  // the writer may go on filling; nothing more is written
        std::rethrow_exception(error_);
    }
    current_ = std::move(free_.back());
    free_.pop_back();
}

void WriteBehind::Finish(std::size_t used)
{
    // No Submit has started a thread, so the last bytes go to the sink on the caller's thread and
    // any exception reaches the caller directly.
    if (!thread_.joinable()) {
        if (used > 0)
            sink_(current_.data(), used);
        return;
    }
    if (used > 0)
        Submit(used);
    std::unique_lock lock(mutex_);
    // An empty queue is not enough here: writing_ covers the buffer the worker has taken but not
    // yet written.
    changed_.wait(lock, [this] { return (filled_.empty() && !writing_) || error_; });
    ThrowIfFailed();
}

void WriteBehind::Run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stop_ || !filled_.empty(); });
        if (stop_)
            return;
        Filled job = std::move(filled_.front());
        filled_.pop_front();
        // After an error, later buffers are still returned to the free list so that waiting
        // Submits wake up, but none is written.
        if (!error_) {
            writing_ = true;
            lock.unlock();
            try {
                sink_(job.bytes.data(), job.used);
            } catch (...) {
                lock.lock();
                error_ = std::current_exception();
                lock.unlock();
            }
            lock.lock();
            writing_ = false;
        }
        free_.push_back(std::move(job.bytes));
        changed_.notify_all();
    }
}

}  // namespace tovrin
