#include "settings/read_setting.h"

#include "files/ascii_case.h"

#include <cstdio>
#include <memory>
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

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Reads one line (without its LF) into `line`, keeping at most kMaxLine bytes of it.
bool ReadIniLine(std::FILE* f, std::string& line)
{
    line.clear();
    int c;
    bool any = false;
    while ((c = std::fgetc(f)) != EOF) {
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
                        const std::string& defaultValue)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(filePath.c_str(), "rb"));
    if (!file)
        return defaultValue;

    bool inSection = false;
    std::string raw;
    while (ReadIniLine(file.get(), raw)) {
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
