#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tovrin {

class OutputFile;

// Writes lines, each followed by CR LF, through a large buffer. Nothing else is added.
class LineWriter {
public:
    enum class Mode {
        Replace,  // create or empty the file in place (scratch files: TMP/tmp.txt, convert.txt)
        Safe,     // write beside the target, rename over it on Commit(); see OutputFile
    };

    LineWriter(std::string path, Mode mode);  // throws IoError
    ~LineWriter();                            // without Commit(), a Safe target stays untouched
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    void WriteLine(std::string_view line);
    void Write(std::string_view bytes);  // raw bytes, no line end

    // Appends the rest of the file at `path` from byte `offset` on, unchanged.
    void AppendFileFrom(const std::string& path, unsigned long long offset);

    // Flushes and closes; a Safe writer then replaces the target. Throws IoError.
    void Commit();

    const std::string& path() const;

private:
    void Flush();

    std::unique_ptr<OutputFile> file_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};

}  // namespace tovrin
