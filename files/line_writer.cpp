/*
 * Buffers bytes for an OutputFile in memory that doubles from 512 bytes up to one 256 KiB block.
 * Writes of a block or more go straight to the file. Every step that reaches the file itself (a
 * large write, appending another file, Commit) flushes the buffer first, so bytes keep their
 * order.
 */
#include "files/line_writer.h"

#include "files/io_error.h"
#include "files/line_reader.h"
#include "files/output_file.h"
#include "files/regular_file.h"
#include "files/system_calls.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>

namespace tovrin {

namespace {
constexpr std::size_t kBlockSize = std::size_t{256} * 1024;
constexpr std::size_t kMinBuffer = 512;
}  // namespace

LineWriter::LineWriter(std::string path, Mode mode) : LineWriter(std::move(path), mode, RealSystemCalls()) { }

LineWriter::LineWriter(std::string path, Mode mode, Existing existing)
    : LineWriter(std::move(path), mode, RealSystemCalls(), existing)
{
}

LineWriter::LineWriter(std::string path, Mode mode, const SystemCalls& sys, Existing existing, OutputOptions options)
    : sys_(sys), file_(std::make_unique<OutputFile>(std::move(path), mode == Mode::Safe, sys, existing, options))
{
}

LineWriter::~LineWriter() = default;

const std::string& LineWriter::path() const { return file_->path(); }

void LineWriter::Write(std::string_view bytes)
{
    // An empty view may carry no pointer at all, which memcpy must not be given.
    if (bytes.empty())
        return;
    // Flushed first so that the buffered bytes land before these.
    if (bytes.size() >= kBlockSize) {
        Flush();
        file_->Write(bytes.data(), bytes.size());
        return;
    }
    // Flushing before growing keeps the buffer within one block: with 200 KiB used, 100 KiB more
    // flushes the 200 KiB first and then fits at the start.
    if (used_ + bytes.size() > kBlockSize)
        Flush();
    if (used_ + bytes.size() > capacity_)
        Reserve(used_ + bytes.size());
    std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
}

void LineWriter::WriteLine(std::string_view line)
{
    Write(line);
    Write("\r\n");
}

void LineWriter::WriteLineFrom(std::string_view firstPiece, LineReader& in)
{
    Write(firstPiece);
    while (in.LineContinues())
        Write(in.ReadLinePiece());
    Write("\r\n");
}

void LineWriter::AppendFileFrom(const std::string& path, unsigned long long offset)
{
    Flush();
    const FileDescriptor fd = OpenRegularFile(path, O_RDONLY, 0, sys_, io_messages::OpeningForReading());
    file_->AppendFrom(fd.get(), offset, path);
}

void LineWriter::Reserve(std::size_t size)
{
    // Doubling from 512 bytes: a large file reaches the full block after a few small copies.
    const std::size_t capacity = std::min(kBlockSize, std::max({size, 2 * capacity_, kMinBuffer}));
    // Example: 10 bytes into no buffer get 512; 600 bytes then get max(600, 1024, 512) = 1024.
    // Only the used bytes are copied over.
    auto grown = std::make_unique_for_overwrite<char[]>(capacity);
    if (used_ > 0)
        std::memcpy(grown.get(), buffer_.get(), used_);
    buffer_ = std::move(grown);
    capacity_ = capacity;
}

void LineWriter::Flush()
{
    if (used_ == 0)
        return;
    // used_ is cleared before the write, so after a throw the buffer starts empty and those bytes
    // are not written a second time.
    const std::size_t n = used_;
    used_ = 0;
    file_->Write(buffer_.get(), n);
}

void LineWriter::Commit(const std::function<void()>& beforeRename)
{
    Flush();
    file_->Commit(beforeRename);
}

}  // namespace tovrin
