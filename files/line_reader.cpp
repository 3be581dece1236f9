#include "files/line_reader.h"

#include "files/io_error.h"
#include "files/line_too_long_error.h"
#include "files/regular_file.h"
#include "files/system_calls.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>

namespace tovrin {

namespace {
constexpr char kCr = 13;
constexpr char kLf = 10;
constexpr char kEof = 26;
constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();
constexpr std::size_t kMinBlock = 512;

// A block no larger than the file needs, so that a small file costs no large buffer; but not
// below 512 bytes, so that a file that grows, or that tells no size, still reads in fair blocks.
std::size_t BlockFor(const struct stat& opened, std::size_t blockSize)
{
    const auto size = static_cast<std::size_t>(std::max<off_t>(opened.st_size, 0));
    return std::max<std::size_t>(std::min(blockSize, std::max(size, kMinBlock)), 1);
}
}  // namespace

LineReader::LineReader(std::string path, std::size_t blockSize, std::size_t maxLine)
    : LineReader(std::move(path), RealSystemCalls(), blockSize, maxLine)
{
}

LineReader::LineReader(std::string path, const SystemCalls& sys, std::size_t blockSize, std::size_t maxLine)
    : path_(std::move(path)), maxLine_(maxLine), sys_(sys)
{
    struct stat opened { };
    fd_ = OpenRegularFile(path_, O_RDONLY, 0, sys_, io_messages::OpeningForReading(), &opened);
    blockSize_ = BlockFor(opened, blockSize);
    buffer_ = std::make_unique_for_overwrite<char[]>(blockSize_);
    openedSize_ = static_cast<unsigned long long>(std::max<off_t>(opened.st_size, 0));
}

LineReader::LineReader(const LineReader& whole, const Part& part)
    : path_(whole.path_), maxLine_(whole.maxLine_), sys_(whole.sys_), fd_(sys_.Dup(whole.fd_.get()), sys_),
      blockSize_(whole.blockSize_), buffer_(std::make_unique_for_overwrite<char[]>(blockSize_)),
      blockOffset_(part.Begin), partEnd_(part.End), positioned_(true), openedSize_(whole.openedSize_)
{
    if (!fd_)
        ThrowIoError(path_, io_messages::OpeningForReading());
    lineNumber_ = part.LinesBefore;
}

LineReader::~LineReader() = default;

void LineReader::EndAt(unsigned long long offset)
{
    partEnd_ = offset;
    // Bytes of the block already read from there on are not given either.
    if (offset < blockOffset_ + end_) {
        const unsigned long long kept = offset > blockOffset_ + pos_ ? offset - blockOffset_ : pos_;
        end_ = static_cast<std::size_t>(kept);
        inputEnded_ = true;
    }
}

std::optional<unsigned long long> LineReader::SizeNow() const
{
    struct stat st { };
    if (!fd_ || sys_.Fstat(fd_.get(), &st) != 0)
        return std::nullopt;
    return static_cast<unsigned long long>(std::max<off_t>(st.st_size, 0));
}

void LineReader::Close()
{
    if (fd_ && fd_.Close() != 0)
        ThrowIoError(path_, io_messages::Closing());
}

bool LineReader::Fill()
{
    if (inputEnded_)
        return false;
    if (!fd_)
        throw IoError(EBADF, path_, io_messages::ReadingClosed());
    const unsigned long long at = blockOffset_ + end_;  // the next byte of the file
    const unsigned long long left = partEnd_ > at ? partEnd_ - at : 0;
    const std::size_t size = left < blockSize_ ? static_cast<std::size_t>(left) : blockSize_;
    ssize_t n = 0;
    do {
        if (size == 0)
            n = 0;
        else if (positioned_)
            n = sys_.Pread(fd_.get(), buffer_.get(), size, static_cast<off_t>(at));
        else
            n = sys_.Read(fd_.get(), buffer_.get(), size);
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        ThrowIoError(path_, io_messages::Reading());
    blockOffset_ += end_;
    pos_ = 0;
    end_ = static_cast<std::size_t>(n);
    if (n == 0) {
        inputEnded_ = true;
        return false;
    }
    // Nothing after a byte 26 is ever read: cut the block there and stop reading.
    if (const void* eof = std::memchr(buffer_.get(), kEof, end_)) {
        end_ = static_cast<std::size_t>(static_cast<const char*>(eof) - buffer_.get());
        inputEnded_ = true;
    }
    return end_ > 0;
}

std::string_view LineReader::TakePiece(std::size_t max, bool& ended)
{
    if (pos_ == end_ && !Fill()) {
        ended = true;  // end of input ends the line
        return {};
    }
    const char* begin = buffer_.get() + pos_;
    const std::size_t avail = end_ - pos_;
    // One byte past `max`, so that a line of exactly `max` bytes is found whole.
    const std::size_t scan = max < avail ? max + 1 : avail;
    const void* cr = std::memchr(begin, kCr, scan);
    if (!cr) {
        const std::size_t len = avail < max ? avail : max;
        pos_ += len;
        ended = false;
        return {begin, len};
    }
    const std::size_t len = static_cast<std::size_t>(static_cast<const char*>(cr) - begin);
    pos_ += len + 1;
    ended = true;
    // The LF that directly follows the CR belongs to the line end, even across blocks.
    if (pos_ < end_) {
        if (buffer_[pos_] == kLf)
            ++pos_;
    } else {
        lfMayFollow_ = true;
    }
    return {begin, len};
}

void LineReader::SettleRest()
{
    while (lineContinues_) {
        bool ended = false;
        TakePiece(kAll, ended);
        lineContinues_ = !ended;
    }
    if (lfMayFollow_) {
        lfMayFollow_ = false;
        if ((pos_ < end_ || Fill()) && buffer_[pos_] == kLf)
            ++pos_;
    }
}

std::string_view LineReader::ReadLineViewSlow()
{
    Settle();
    ++lineNumber_;
    bool ended = false;
    std::string_view piece = TakePiece(maxLine_, ended);
    if (ended)
        return piece;  // the common case: the whole line lies in this block
    scratch_.assign(piece);
    while (!ended && scratch_.size() < maxLine_) {
        piece = TakePiece(maxLine_ - scratch_.size(), ended);
        scratch_.append(piece);
    }
    if (!ended)
        TakePiece(0, ended);  // a line of exactly the limit may end right here
    lineContinues_ = !ended;
    return scratch_;
}

std::string_view LineReader::ReadLinePiece()
{
    if (!lineContinues_)
        return {};
    bool ended = false;
    const std::string_view piece = TakePiece(kAll, ended);
    lineContinues_ = !ended;
    return piece;
}

void LineReader::ReadLine(std::string& line)
{
    const std::string_view view = ReadLineView();
    if (lineContinues_)  // its rest is passed over by the next call
        throw LineTooLongError(path_, lineNumber_, maxLine_);
    line.assign(view);
}

std::string LineReader::ReadLine()
{
    std::string line;
    ReadLine(line);
    return line;
}

std::string_view LineReader::ReadBytes()
{
    Settle();
    if (pos_ == end_ && !Fill())
        return {};
    const std::string_view bytes(buffer_.get() + pos_, end_ - pos_);
    pos_ = end_;
    return bytes;
}

void LineReader::ReadLinePrefix(std::string& line, std::size_t max)
{
    Settle();
    ++lineNumber_;
    line.clear();
    bool ended = false;
    while (!ended) {
        const std::string_view piece = TakePiece(kAll, ended);
        if (line.size() < max)
            line.append(piece.substr(0, max - line.size()));
    }
}

}  // namespace tovrin
