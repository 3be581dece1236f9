#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tovrin {

// One field of a dBASE record as the header describes it.
struct DbfField {
    std::string name;  // as stored, up to the first NUL, trailing blanks removed
    char type = 'C';
    std::size_t offset = 0;  // from the start of the record (the deletion flag is byte 0)
    std::size_t width = 0;
};

// The layout of a dBASE table, taken from its header and checked against itself and the
// file size before any other code relies on it.
struct DbfLayout {
    std::uint32_t recordCount = 0;
    std::size_t headerLength = 0;
    std::size_t recordLength = 0;
    std::vector<DbfField> fields;
};

constexpr std::size_t kDbfFileHeaderSize = 32;
constexpr std::size_t kDbfFieldDescriptorSize = 32;

// Parses the header of a table whose file is `fileSize` bytes long. `header` holds the
// file's first bytes: at least its header length when the file has that many. Character
// fields take their width the Clipper way (byte 16 + 256 x byte 17). Anything that does
// not add up throws CompanyTableError with a Russian message naming `path`.
DbfLayout ParseDbfLayout(std::string_view header, std::uint64_t fileSize, const std::string& path);

// The value of `field` in `record` (a whole record of layout.recordLength bytes): its bytes
// with trailing blanks (and NUL padding) removed, leading blanks kept.
std::string CutDbfField(std::string_view record, const DbfField& field);

}  // namespace tovrin
