#include "files/line_writer.h"

#include "files/io_error.h"
#include "files/line_reader.h"
#include "files/output_file.h"
#include "files/regular_file.h"
#include "files/system_calls.h"

#include <cstring>
#include <fcntl.h>

namespace tovrin {

namespace {
constexpr std::size_t kBlockSize = std::size_t{256} * 1024;
}

LineWriter::LineWriter(std::string path, Mode mode) : LineWriter(std::move(path), mode, RealSystemCalls()) { }

LineWriter::LineWriter(std::string path, Mode mode, Existing existing)
    : LineWriter(std::move(path), mode, RealSystemCalls(), existing)
{
}

LineWriter::LineWriter(std::string path, Mode mode, const SystemCalls& sys, Existing existing, OutputOptions options)
    : sys_(sys), file_(std::make_unique<OutputFile>(std::move(path), mode == Mode::Safe, sys, existing, options)),
      buffer_(kBlockSize)
{
}

LineWriter::~LineWriter() = default;

const std::string& LineWriter::path() const { return file_->path(); }

void LineWriter::Write(std::string_view bytes)
{
    // An empty view may carry no pointer at all, which memcpy must not be given.
    if (bytes.empty())
        return;
    if (bytes.size() >= buffer_.size()) {
        Flush();
        file_->Write(bytes.data(), bytes.size());
        return;
    }
    if (used_ + bytes.size() > buffer_.size())
        Flush();
    std::memcpy(buffer_.data() + used_, bytes.data(), bytes.size());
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

void LineWriter::Flush()
{
    if (used_ == 0)
        return;
    const std::size_t n = used_;
    used_ = 0;
    file_->Write(buffer_.data(), n);
}

void LineWriter::Commit()
{
    Flush();
    file_->Commit();
}

}  // namespace tovrin
