// Any bytes as a record file: read every line, split it, and check the line-end rules:
// no line holds a CR or byte 26, the lines never account for more bytes than come before
// the first byte 26, and the copying and the in-place reads see the same lines. With a
// small limit on the line held whole, the pieces of each line and its prefixes give the
// same lines, and the fields found in place are those SplitFields cuts.
#include "files/line_reader.h"
#include "files/line_too_long_error.h"
#include "fuzz/fuzz_folder.h"
#include "record_text/field_spans.h"
#include "record_text/record_fields.h"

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

// Each line as its first piece and the pieces after it, with `maxLine` held whole.
std::vector<std::string> ReadAllPieces(const std::string& path, std::size_t blockSize, std::size_t maxLine)
{
    tovrin::LineReader reader(path, blockSize, maxLine);
    std::vector<std::string> lines;
    while (!reader.AtEnd()) {
        std::string line(reader.ReadLineView());
        if (line.size() > maxLine)
            __builtin_trap();
        while (reader.LineContinues())
            line += reader.ReadLinePiece();
        lines.push_back(line);
    }
    return lines;
}

// Each line cut to `max` bytes, or refused when longer than `maxLine`, line by line.
void CheckPrefixesAndLimits(const std::string& path, const std::vector<std::string>& lines, std::size_t blockSize,
                            std::size_t max, std::size_t maxLine)
{
    tovrin::LineReader prefixes(path, blockSize);
    tovrin::LineReader whole(path, blockSize, maxLine);
    std::string line;
    for (const std::string& expected : lines) {
        if (prefixes.AtEnd())
            __builtin_trap();
        prefixes.ReadLinePrefix(line, max);
        if (line != expected.substr(0, max))
            __builtin_trap();
        bool refused = false;
        try {
            whole.ReadLine(line);
        } catch (const tovrin::LineTooLongError&) {
            refused = true;
        }
        if (refused != (expected.size() > maxLine) || (!refused && line != expected))
            __builtin_trap();
    }
    if (!prefixes.AtEnd() || !whole.AtEnd())
        __builtin_trap();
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
    if (lines != ReadAllLines(path, true, tovrin::LineReader::kDefaultBlockSize)
        || lines != ReadAllLines(path, false, smallBlock) || lines != ReadAllLines(path, true, smallBlock))
        __builtin_trap();
    const std::size_t maxLine = size > 1 ? 1 + data[1] % 13 : 1;
    if (lines != ReadAllPieces(path, tovrin::LineReader::kDefaultBlockSize, maxLine)
        || lines != ReadAllPieces(path, smallBlock, maxLine))
        __builtin_trap();
    CheckPrefixesAndLimits(path, lines, smallBlock, size > 2 ? data[2] % 11 : 0, maxLine);
    tovrin::RecordFields fields;
    tovrin::FieldSpans spans;
    std::size_t consumed = 0;
    for (const std::string& line : lines) {
        tovrin::SplitFields(line, fields);
        spans.Find(line, tovrin::FieldSpans::kMax);
        for (int k = 1; k <= tovrin::FieldSpans::kMax; ++k) {
            if (spans.Field(k) != fields[k])
                __builtin_trap();
        }
        if (line.find('\r') != std::string::npos || line.find('\x1a') != std::string::npos)
            __builtin_trap();
        consumed += line.size();
    }
    if (consumed > meaningful)
        __builtin_trap();
    return 0;
}
