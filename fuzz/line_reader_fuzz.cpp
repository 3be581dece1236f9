// Any bytes as a record file: read every line and split it; the lines must account for
// every byte before the first byte 26.
#include "fuzz_folder.h"
#include "line_reader.h"
#include "record_fields.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = tovrin::fuzz::WriteFile("lines.txt", data, size);
    const void* eof = std::memchr(data, 26, size);
    const std::size_t meaningful = eof ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(eof) - data) : size;

    tovrin::LineReader reader(path);
    tovrin::RecordFields fields;
    std::string line;
    std::size_t consumed = 0;
    while (!reader.AtEnd()) {
        reader.ReadLine(line);
        tovrin::SplitFields(line, fields);
        if (line.find('\r') != std::string::npos || line.find('\x1a') != std::string::npos)
            __builtin_trap();
        consumed += line.size();
        if (consumed > meaningful)
            __builtin_trap();
    }
    reader.ReadLine(line);
    if (!line.empty())
        __builtin_trap();
    reader.Close();
    return 0;
}
