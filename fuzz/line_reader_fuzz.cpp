// Any bytes as a record file: read every line, split it, and check the line-end rules:
// no line holds a CR or byte 26, the lines never account for more bytes than come before
// the first byte 26, and the copying and the in-place reads see the same lines.
#include "fuzz/fuzz_folder.h"
#include "conversion/line_reader.h"
#include "conversion/record_fields.h"

#include <cstring>
#include <vector>

namespace {

std::vector<std::string> ReadAllLines(const std::string& path, bool inPlace, std::size_t blockSize)
{
    tovrin::LineReader reader(path, blockSize);
    std::vector<std::string> lines;
    std::string line;
    while (!reader.AtEnd()) {
        if (inPlace) {
            lines.emplace_back(reader.ReadLineView());
        } else {
            reader.ReadLine(line);
            lines.push_back(line);
        }
    }
    reader.ReadLine(line);
    if (!line.empty())
        __builtin_trap();
    reader.Close();
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = tovrin::fuzz::WriteFile("lines.txt", data, size);
    const void* eof = std::memchr(data, 26, size);
    const std::size_t meaningful = eof ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(eof) - data) : size;

    // Tiny blocks put line ends, CR LF pairs and byte 26 on every block edge.
    const std::size_t smallBlock = size > 0 ? 1 + data[0] % 7 : 1;
    const std::vector<std::string> lines = ReadAllLines(path, false, tovrin::LineReader::kDefaultBlockSize);
    if (lines != ReadAllLines(path, true, tovrin::LineReader::kDefaultBlockSize) ||
        lines != ReadAllLines(path, false, smallBlock) || lines != ReadAllLines(path, true, smallBlock))
        __builtin_trap();
    tovrin::RecordFields fields;
    std::size_t consumed = 0;
    for (const std::string& line : lines) {
        tovrin::SplitFields(line, fields);
        if (line.find('\r') != std::string::npos || line.find('\x1a') != std::string::npos)
            __builtin_trap();
        consumed += line.size();
    }
    if (consumed > meaningful)
        __builtin_trap();
    return 0;
}
