#pragma once

#include "files/file_descriptor.h"

#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tovrin {

class SystemCalls;

// Reads a record file line by line. A line ends at CR (a directly following LF is eaten
// with it); a lone LF is an ordinary byte; byte 26 ends the input and is never consumed;
// reading past the end gives an empty line. Reads in large blocks (none larger than the file
// needs) and reuses its buffer.
// Memory stays bounded whatever the file holds: a line is held whole only up to kMaxLine
// bytes; a longer one is either refused (ReadLine), given in pieces (ReadLineView with
// ReadLinePiece), or cut to what the caller needs (ReadLinePrefix).
class LineReader {
public:
    static constexpr std::size_t kDefaultBlockSize = std::size_t{256} * 1024;
    static constexpr std::size_t kMaxLine = std::size_t{1024} * 1024;

    // Opens for reading; throws IoError, also when the file is not a regular one (a FIFO or
    // a device would never end). Tests make the block and the longest line held small to
    // reach their edges, and the system calls fail.
    explicit LineReader(std::string path, std::size_t blockSize = kDefaultBlockSize, std::size_t maxLine = kMaxLine);
    LineReader(std::string path, const SystemCalls& sys, std::size_t blockSize = kDefaultBlockSize,
               std::size_t maxLine = kMaxLine);
    // A part of a file read as if it were the whole, for reading the parts of a large file at
    // once: its bytes from `Begin` (where a line starts) up to `End`, its lines numbered on
    // from `LinesBefore`. Offset() still tells offsets in the file.
    struct Part {
        unsigned long long Begin = 0;
        unsigned long long End = std::numeric_limits<unsigned long long>::max();
        long long LinesBefore = 0;
    };
    // A part of the file `whole` has open: the very file it reads, even when the name has
    // meanwhile gone to another one. Throws IoError when no second descriptor is to be had.
    LineReader(const LineReader& whole, const Part& part);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Replaces `line` with the next line (its capacity is reused). A line longer than
    // kMaxLine (or the limit given) throws LineTooLongError.
    void ReadLine(std::string& line);
    std::string ReadLine();

    // The next line without copying where it can: the view stays valid until the next
    // call on this reader. A line longer than kMaxLine comes as its first kMaxLine bytes;
    // LineContinues() is then true and ReadLinePiece() gives the rest, piece by piece.
    std::string_view ReadLineView()
    {
        // The common case inline: the whole line and its CR lie in the block, and so does
        // whatever follows the CR.
        if (!lineContinues_ && !lfMayFollow_ && end_ - pos_ > 1) {
            const char* begin = buffer_.get() + pos_;
            const std::size_t avail = end_ - pos_ - 1;  // the byte after the CR stays in the block
            const void* cr = std::memchr(begin, '\r', avail <= maxLine_ ? avail : maxLine_ + 1);
            if (cr != nullptr) {
                const auto length = static_cast<std::size_t>(static_cast<const char*>(cr) - begin);
                pos_ += length + 1;
                pos_ += buffer_[pos_] == '\n' ? 1 : 0;
                ++lineNumber_;
                return {begin, length};
            }
        }
        return ReadLineViewSlow();
    }
    bool LineContinues() const { return lineContinues_; }

    // For a caller that reads a line in place, in the same scan that finds its end: the bytes
    // of the block from the next line on (empty when none are there yet, or when the last line
    // is not yet passed over whole). TakeLine(n) then passes over a line of n bytes that the
    // caller found ended by CR LF at Ahead()[n], both in the block.
    std::string_view Ahead() const
    {
        if (lineContinues_ || lfMayFollow_)
            return {};
        return {buffer_.get() + pos_, end_ - pos_};
    }
    void TakeLine(std::size_t length)
    {
        pos_ += length + 2;
        ++lineNumber_;
    }
    std::string_view ReadLinePiece();  // empty once the line has ended

    // Replaces `line` with at most `max` bytes from the start of the next line and passes
    // over the rest of it.
    void ReadLinePrefix(std::string& line, std::size_t max);

    // The rest of the input exactly as the file holds it, line ends included, a block at a
    // time up to the first byte 26; empty at the end. The view stays valid until the next
    // call on this reader.
    std::string_view ReadBytes();

    // True when no byte is left or the next byte is 26. The rest of a line given in pieces
    // is passed over first. Inline, as Offset: a reader of every line asks both each time.
    bool AtEnd()
    {
        Settle();
        return pos_ == end_ && !Fill();
    }

    void Close();  // throws IoError when the system reports a failure

    // The input ends before byte `offset` of the file (at a line's start, for a part read by
    // another reader): no byte from there on is given.
    void EndAt(unsigned long long offset);

    // Offset in the file of the next byte a ReadLine would look at.
    unsigned long long Offset()
    {
        Settle();
        return blockOffset_ + pos_;
    }

    // Number of the line last read, from 1.
    long long LineNumber() const { return lineNumber_; }

    const std::string& path() const { return path_; }
    // The size of the file when it was opened, and now (nothing when the system cannot tell).
    unsigned long long OpenedSize() const { return openedSize_; }
    std::optional<unsigned long long> SizeNow() const;

private:
    std::string_view ReadLineViewSlow();
    bool Fill();  // reads the next block; false when the input has ended
    // At most `max` bytes of the current line from the block; `ended` when they end it.
    std::string_view TakePiece(std::size_t max, bool& ended);
    // Passes over what is left of the current line and its line end; called before every
    // read, so the common case (nothing left) stays inline.
    void Settle()
    {
        if (lineContinues_ || lfMayFollow_)
            SettleRest();
    }
    void SettleRest();

    std::string path_;
    std::size_t maxLine_;
    const SystemCalls& sys_;
    FileDescriptor fd_;
    std::size_t blockSize_ = 0;
    std::unique_ptr<char[]> buffer_;  // blockSize_ bytes, each read before it is looked at
    std::string scratch_;             // a line that spans blocks
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    unsigned long long blockOffset_ = 0;  // file offset of buffer_[0]
    unsigned long long partEnd_ = std::numeric_limits<unsigned long long>::max();
    bool positioned_ = false;  // a part that starts inside the file: read with pread
    unsigned long long openedSize_ = 0;
    bool inputEnded_ = false;     // physical end of file or byte 26 reached
    bool lineContinues_ = false;  // the current line has bytes not yet given
    bool lfMayFollow_ = false;    // a CR ended the last block: an LF at the next one belongs to it
    long long lineNumber_ = 0;
};

}  // namespace tovrin
