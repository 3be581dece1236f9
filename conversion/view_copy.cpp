#include "conversion/view_copy.h"

#include "conversion/code_pages.h"
#include "conversion/io_error.h"
#include "conversion/line_reader.h"
#include "conversion/line_writer.h"
#include "conversion/text_encoding.h"
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace tovrin {

namespace {

constexpr char kEof = 26;

// Cp866ToUtf8 of each single byte, taken once: a code page 866 character never depends on
// its neighbours, so the whole text translates by this table.
struct Utf8Table {
    std::array<std::array<char, 4>, 256> bytes{};
    std::array<unsigned char, 256> length{};

    Utf8Table()
    {
        for (int b = 0; b < 256; ++b) {
            const std::string utf8 = Cp866ToUtf8(std::string(1, static_cast<char>(b)));
            const auto i = static_cast<std::size_t>(b);
            std::memcpy(bytes[i].data(), utf8.data(), std::min<std::size_t>(utf8.size(), 4));
            length[i] = static_cast<unsigned char>(std::min<std::size_t>(utf8.size(), 4));
        }
    }
};

class InputFile {
public:
    explicit InputFile(const std::string& path) : path_(path), fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
        if (fd_ < 0)
            ThrowIoError(path, "открытие файла для чтения");
    }
    ~InputFile() { ::close(fd_); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    std::size_t Read(char* data, std::size_t size)
    {
        for (;;) {
            const ssize_t n = ::read(fd_, data, size);
            if (n >= 0)
                return static_cast<std::size_t>(n);
            if (errno != EINTR)
                ThrowIoError(path_, "чтение файла");
        }
    }

private:
    std::string path_;
    int fd_;
};

}  // namespace

void WriteViewCopy(const std::string& dataPath, const std::string& copyPath)
{
    static const Utf8Table table;
    InputFile in(dataPath);
    LineWriter out(copyPath, LineWriter::Mode::Replace);
    constexpr std::size_t kBlock = 256 * 1024;
    std::vector<char> block(kBlock);
    std::vector<char> text(4 * kBlock);  // a table entry is stored whole, 4 bytes at a time
    for (;;) {
        std::size_t n = in.Read(block.data(), block.size());
        if (n == 0)
            break;
        const void* eof = std::memchr(block.data(), kEof, n);
        if (eof)
            n = static_cast<std::size_t>(static_cast<const char*>(eof) - block.data());
        char* to = text.data();
        for (std::size_t i = 0; i < n; ++i) {
            const auto b = static_cast<unsigned char>(block[i]);
            std::memcpy(to, table.bytes[b].data(), 4);
            to += table.length[b];
        }
        out.Write(std::string_view(text.data(), static_cast<std::size_t>(to - text.data())));
        if (eof)
            break;
    }
    out.Commit();
}

}  // namespace tovrin
