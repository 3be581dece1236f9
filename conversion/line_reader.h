#pragma once

#include <string>
#include <vector>

namespace tovrin {

// Reads a record file line by line. A line ends at CR (a directly following LF is eaten
// with it); a lone LF is an ordinary byte; byte 26 ends the input and is never consumed;
// reading past the end gives an empty line. Reads in large blocks and reuses its buffer,
// so memory stays at one block plus the longest line.
class LineReader {
public:
    explicit LineReader(std::string path);  // opens for reading; throws IoError
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Replaces `line` with the next line (its capacity is reused).
    void ReadLine(std::string& line);
    std::string ReadLine();

    // True when no byte is left or the next byte is 26.
    bool AtEnd();

    void Close();  // throws IoError when the system reports a failure

    const std::string& path() const { return path_; }

private:
    bool Fill();  // reads the next block; false when the input has ended

    std::string path_;
    int fd_ = -1;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool inputEnded_ = false;  // physical end of file or byte 26 reached
};

}  // namespace tovrin
