#include "settings/read_setting.h"

#include "files/ascii_case.h"
#include "files/io_error.h"
#include "files/regular_file.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string_view>

namespace tovrin {

namespace {

constexpr std::size_t kMaxValue = 1023;
// Settings lines are short; a line beyond this is read in pieces and only its start matters.
constexpr std::size_t kMaxLine = std::size_t{64} * 1024;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string Unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value.substr(0, kMaxValue));
}

// The bytes of an open file, a buffer at a time. A failed read ends the bytes, as the end
// of the file would.
class ByteSource {
public:
    ByteSource(int fd, const SystemCalls& sys) : fd_(fd), sys_(sys) { }

    int Next()
    {
        if (at_ == end_ && !Refill())
            return EOF;
        return static_cast<unsigned char>(buffer_[at_++]);
    }

private:
    bool Refill()
    {
        ssize_t n = 0;
        do
            n = sys_.Read(fd_, buffer_.data(), buffer_.size());
        while (n < 0 && errno == EINTR);
        at_ = 0;
        end_ = n > 0 ? static_cast<std::size_t>(n) : 0;
        return end_ > 0;
    }

    int fd_;
    const SystemCalls& sys_;
    std::array<char, 4096> buffer_{};
    std::size_t at_ = 0;
    std::size_t end_ = 0;
};

// Reads one line (without its LF) into `line`, keeping at most kMaxLine bytes of it.
bool ReadIniLine(ByteSource& in, std::string& line)
{
    line.clear();
    int c;
    bool any = false;
    while ((c = in.Next()) != EOF) {
        any = true;
        if (c == '\n')
            return true;
        if (line.size() < kMaxLine)
            line.push_back(static_cast<char>(c));
    }
    return any;
}

}  // namespace

std::string ReadSetting(const std::string& filePath, const std::string& section, const std::string& key,
                        const std::string& defaultValue, const SystemCalls& sys)
{
    // Only a regular file is read: a FIFO in its place would wait for a writer for ever.
    FileDescriptor file;
    try {
        file = OpenRegularFile(filePath, O_RDONLY | O_CLOEXEC, 0, sys, "чтение настроек");
    } catch (const IoError&) {
        return defaultValue;
    }
    ByteSource in(file.get(), sys);
    bool inSection = false;
    std::string raw;
    while (ReadIniLine(in, raw)) {
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            const auto close = line.find(']');
            const std::string_view name =
                Trim(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1));
            inSection = EqualIgnoringAsciiCase(name, section);
            continue;
        }
        if (!inSection)
            continue;
        const auto equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        if (EqualIgnoringAsciiCase(Trim(line.substr(0, equals)), key))
            return Unquote(Trim(line.substr(equals + 1)));
    }
    // A key not found and a file that stops reading part way both give the default.
    return defaultValue;
}

}  // namespace tovrin
