#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tovrin::test {

// A character field of a test table; widths above 255 are allowed.
struct DbfColumn {
    std::string name;
    int width = 0;
};

struct DbfTable {
    std::vector<DbfColumn> columns;
    std::vector<std::vector<std::string>> records;  // one value per column, as stored (code page 866)
    std::vector<int> deleted;                       // record numbers to mark deleted
};

// The bytes of `table` as shapelib writes it (dBASE III, no language driver, the end-of-file
// mark after the records). Columns wider than 255 bytes are stored the Clipper way (width =
// byte 16 + 256 x byte 17 of the descriptor), which shapelib cannot write itself.
std::string DbfBytes(const DbfTable& table);

// Writes `value` little-endian into `size` bytes of a table's bytes at `offset`.
void PutLe(std::string& bytes, std::size_t offset, std::uint32_t value, int size);

}  // namespace tovrin::test
