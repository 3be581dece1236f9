/*
 * Collects bytes in the buffer that WriteBehind lends and hands each full buffer to it with
 * Submit; its callback writes them to the OutputFile. Finish hands over the last partial buffer,
 * and Commit then lets OutputFile sync and, in safe mode, rename.
 */
#include "conversion/line_writer.h"

#include "conversion/io_error.h"
#include "conversion/line_reader.h"
#include "conversion/output_file.h"
#include "conversion/system_calls.h"
#include "conversion/write_behind.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tovrin {

namespace {
constexpr std::size_t kBlockSize = 256 * 1024;
}

LineWriter::LineWriter(std::string path, Mode mode) : LineWriter(std::move(path), mode, RealSystemCalls()) {}

LineWriter::LineWriter(std::string path, Mode mode, const SystemCalls& sys)
    : file_(std::make_unique<OutputFile>(std::move(path), mode == Mode::Safe, sys)),
      behind_(std::make_unique<WriteBehind>([file = file_.get()](const char* data, std::size_t size) {
          file->Write(data, size);
      }, kBlockSize))
{
}

LineWriter::~LineWriter()
{
    // The WriteBehind callback holds a raw pointer to *file_, so it is destroyed before file_ is.
    behind_.reset();
}

const std::string& LineWriter::path() const { return file_->path(); }

void LineWriter::Write(std::string_view bytes)
{
    std::vector<char>& buffer = behind_->Buffer();
    if (bytes.size() <= buffer.size() - used_) {
        std::memcpy(buffer.data() + used_, bytes.data(), bytes.size());
        used_ += bytes.size();
        return;
    }
    while (!bytes.empty()) {
        // The buffer is fetched again on each pass, because after a Flush it may be a different
        // one.
        std::vector<char>& current = behind_->Buffer();
        // Example with the 256 KiB buffer holding all but 4 bytes: 10 bytes put 4 here, the buffer
        // is flushed, and the other 6 start the next buffer.
        const std::size_t n = std::min(bytes.size(), current.size() - used_);
        std::memcpy(current.data() + used_, bytes.data(), n);
        used_ += n;
        bytes.remove_prefix(n);
        if (used_ == current.size())
            Flush();
    }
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
    // Buffered bytes are handed over first, so that they come before the appended ones.
    Finish();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        ThrowIoError(path, "открытие файла для чтения");
    try {
        file_->AppendFrom(fd, offset, path);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
}

void LineWriter::Flush()
{
    if (used_ == 0)
        return;
    const std::size_t n = used_;
    used_ = 0;
    behind_->Submit(n);
}

void LineWriter::Finish()
{
    const std::size_t n = used_;
    used_ = 0;
    behind_->Finish(n);
}

void LineWriter::Commit()
{
    // Finished before the file commits, so the sync and rename cover every written byte.
    Finish();
    file_->Commit();
}

}  // namespace tovrin
