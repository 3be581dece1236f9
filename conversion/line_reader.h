#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovrin {

// Reads a record file line by line. A line ends at CR (a directly following LF is eaten
// with it); a lone LF is an ordinary byte; byte 26 ends the input and is never consumed;
// reading past the end gives an empty line. Reads in large blocks and reuses its buffer,
// so memory stays at one block plus the longest line.
class LineReader {
public:
    static constexpr std::size_t kDefaultBlockSize = 256 * 1024;

    // Opens for reading; throws IoError. Tests make the block small to reach its edges.
    explicit LineReader(std::string path, std::size_t blockSize = kDefaultBlockSize);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Replaces `line` with the next line (its capacity is reused).
    void ReadLine(std::string& line);
    std::string ReadLine();

    // The next line without copying where it can: the view stays valid until the next
    // call on this reader.
    std::string_view ReadLineView();

    // True when no byte is left or the next byte is 26.
    bool AtEnd();

    void Close();  // throws IoError when the system reports a failure

    // Offset in the file of the next byte a ReadLine would look at.
    unsigned long long Offset() const { return blockOffset_ + pos_; }

    const std::string& path() const { return path_; }

private:
    bool Fill();  // reads the next block; false when the input has ended

    std::string path_;
    int fd_ = -1;
    std::vector<char> buffer_;
    std::string scratch_;  // a line that spans blocks
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    unsigned long long blockOffset_ = 0;  // file offset of buffer_[0]
    bool inputEnded_ = false;  // physical end of file or byte 26 reached
};

}  // namespace tovrin
