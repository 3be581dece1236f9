#pragma once

#include "files/output_file.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tovrin {

class LineReader;
class SystemCalls;

// Writes lines, each followed by CR LF, through a large buffer (grown as the lines come, so
// that a small file costs no large one). Nothing else is added.
class LineWriter {
public:
    enum class Mode {
        Replace,  // create or write over the file in place, cut to length on Commit (scratch files)
        Safe,     // write beside the target, rename over it on Commit(); see OutputFile
    };

    LineWriter(std::string path, Mode mode);  // throws IoError
    LineWriter(std::string path, Mode mode, const SystemCalls& sys, Existing existing = Existing::Replace,
               OutputOptions options = {});
    LineWriter(std::string path, Mode mode, Existing existing);  // what a Safe writer does with an existing target
    ~LineWriter();                                               // without Commit(), a Safe target stays untouched
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    void WriteLine(std::string_view line);
    void Write(std::string_view bytes);  // raw bytes, no line end

    // Writes `firstPiece` (what `in` gave for its current line), the pieces of the line
    // that `in` still holds, and the line end: a line of any length, copied unchanged in
    // pieces.
    void WriteLineFrom(std::string_view firstPiece, LineReader& in);

    // Appends the rest of the file at `path` from byte `offset` on, unchanged.
    void AppendFileFrom(const std::string& path, unsigned long long offset);

    // Flushes and closes; a Safe writer then replaces the target. Throws IoError
    // (see OutputFile::Commit, also for `beforeRename`).
    void Commit(const std::function<void()>& beforeRename = {});

    const std::string& path() const;

private:
    void Flush();
    void Reserve(std::size_t size);  // room for `size` bytes, not above the block size

    const SystemCalls& sys_;
    std::unique_ptr<OutputFile> file_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
};

}  // namespace tovrin
