#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tovrin {

// Writes full buffers on a thread of its own, so that filling the next buffer overlaps with
// writing the last one. Memory stays bounded: a few buffers in all, and the filler waits
// when none is free. The thread starts with the first full buffer, so small files never
// start one. An error of the writing thread is thrown by the next Submit or Finish.
class WriteBehind {
public:
    using Sink = std::function<void(const char* data, std::size_t size)>;

    WriteBehind(Sink sink, std::size_t bufferSize);
    ~WriteBehind();  // stops the thread; what was not written yet is dropped
    WriteBehind(const WriteBehind&) = delete;
    WriteBehind& operator=(const WriteBehind&) = delete;

    // The buffer to fill; its size is the buffer size.
    std::vector<char>& Buffer() { return current_; }

    // Hands the first `used` bytes of Buffer() on and makes a free buffer current.
    void Submit(std::size_t used);

    // Writes the first `used` bytes of Buffer() after everything handed on, and returns
    // once all is written. Without a thread yet, the caller writes them itself.
    void Finish(std::size_t used);

private:
    struct Filled {
        std::vector<char> bytes;
        std::size_t used;
    };

    void Run();
    void ThrowIfFailed();  // with the lock held

    static constexpr std::size_t kBuffers = 3;

    Sink sink_;
    std::vector<char> current_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Filled> filled_;
    std::vector<std::vector<char>> free_;
    std::size_t created_ = 1;
    bool writing_ = false;
    bool stop_ = false;
    std::exception_ptr error_;
    std::thread thread_;
};

}  // namespace tovrin
