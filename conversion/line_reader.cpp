/*
 * Reads the file through one reused block buffer, where pos_ to end_ are the unread bytes and
 * blockOffset_ is the file offset of the block's start. Fill replaces the block and stops for good
 * at end of file or at byte 26. ReadLine gathers bytes up to a CR across refills; ReadLineView
 * points into the block when it can, else copies through scratch_.
 */
#include "conversion/line_reader.h"

#include "conversion/io_error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tovrin {

namespace {
constexpr char kCr = 13;
constexpr char kLf = 10;
constexpr char kEof = 26;
}  // namespace

LineReader::LineReader(std::string path, std::size_t blockSize) : path_(std::move(path))
{
    fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0)
        ThrowIoError(path_, "открытие файла для чтения");
    // A zero size becomes one byte, because a read into an empty buffer returns 0 and would look
    // like end of file.
    buffer_.resize(blockSize > 0 ? blockSize : 1);
}

LineReader::~LineReader()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void LineReader::Close()
{
    if (fd_ < 0)
        return;
    const int fd = fd_;
    // The reader is marked closed before close(), so the destructor never closes the descriptor a
    // second time, even when close() fails.
    fd_ = -1;
    if (::close(fd) != 0)
        ThrowIoError(path_, "закрытие файла");
}

bool LineReader::Fill()
{
    if (inputEnded_)
        return false;
    if (fd_ < 0)
        throw IoError(EBADF, path_, "чтение закрытого файла");
    ssize_t n;
    do {
        n = ::read(fd_, buffer_.data(), buffer_.size());
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        ThrowIoError(path_, "чтение файла");
    // The finished block's length is added to the offset first. After a 4-byte block, blockOffset_
    // goes from 0 to 4, so Offset() stays right.
    blockOffset_ += end_;
    pos_ = 0;
    end_ = static_cast<std::size_t>(n);
    if (n == 0) {
        inputEnded_ = true;
        return false;
    }
    // Nothing after a byte 26 is ever read: cut the block there and stop reading.
    if (const void* eof = std::memchr(buffer_.data(), kEof, end_)) {
        end_ = static_cast<std::size_t>(static_cast<const char*>(eof) - buffer_.data());
        inputEnded_ = true;
    }
    // A block that starts with byte 26 has nothing left in it and reports the end.
    return end_ > 0;
}

bool LineReader::AtEnd()
{
    return pos_ == end_ && !Fill();
}

void LineReader::ReadLine(std::string& line)
{
    line.clear();
    for (;;) {
        if (pos_ == end_ && !Fill())
            return;  // end of input: the line so far (possibly empty)
        const char* begin = buffer_.data() + pos_;
        const std::size_t avail = end_ - pos_;
        const void* cr = std::memchr(begin, kCr, avail);
        if (!cr) {
            line.append(begin, avail);
            pos_ = end_;
            continue;
        }
        const std::size_t len = static_cast<std::size_t>(static_cast<const char*>(cr) - begin);
        line.append(begin, len);
        pos_ += len + 1;
        // The LF that directly follows the CR belongs to the line end, even across blocks.
        if (pos_ == end_ && !Fill())
            return;
        // After a refill, pos_ is 0 and end_ is above 0, so this index is in range.
        if (buffer_[pos_] == kLf)
            ++pos_;
        return;
    }
}

std::string_view LineReader::ReadLineView()
{
    if (pos_ < end_) {
        const char* begin = buffer_.data() + pos_;
        const std::size_t avail = end_ - pos_;
        const void* cr = std::memchr(begin, kCr, avail);
        // The common case: the whole line and the byte after its CR are in this block.
        if (cr && static_cast<const char*>(cr) + 1 < buffer_.data() + end_) {
            const std::size_t len = static_cast<std::size_t>(static_cast<const char*>(cr) - begin);
            pos_ += len + 1;
            if (buffer_[pos_] == kLf)
                ++pos_;
            return std::string_view(begin, len);
        }
    }
    ReadLine(scratch_);
    return scratch_;
}

std::string LineReader::ReadLine()
{
    std::string line;
    ReadLine(line);
    return line;
}

}  // namespace tovrin
