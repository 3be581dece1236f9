/*
 * Builds dBASE table bytes with shapelib, working around its 255-byte field limit. Each column is
 * split into chunks of at most 255 bytes, and each chunk is written as its own field holding its
 * slice of the value. After the file is closed and read back, the descriptors of a split column
 * are merged into one carrying the full width, and the header length is reduced to match. The
 * record bytes need no change, because the chunks lie contiguously in each record. Any failure
 * throws std::runtime_error.
 */
#include "tests/support/dbf_fixture.h"

#include "tests/support/temp_folder.h"

#include <shapefil.h>

#include <algorithm>
#include <stdexcept>

namespace tovrin::test {

namespace {

// The widest field shapelib writes.
constexpr int kShapelibMaxWidth = 255;
// Field descriptors follow the 32-byte table header, and each descriptor is 32 bytes long.
constexpr std::size_t kDescriptorsStart = 32;
constexpr std::size_t kDescriptorSize = 32;

// One shapelib field: the column it belongs to and its width.
struct Chunk {
    std::size_t column;
    int width;
};

}  // namespace

// Writes the low byte first; at() throws std::out_of_range if the bytes would run past the end.
void PutLe(std::string& bytes, std::size_t offset, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.at(offset + static_cast<std::size_t>(i)) = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string DbfBytes(const DbfTable& table)
{
    // shapelib caps a field at 255 bytes, so a wider column is written as consecutive
    // fields of at most 255 bytes and their descriptors are merged afterwards: the record
    // bytes are the same either way.
    std::vector<Chunk> chunks;
    // The do-while gives each column at least one chunk. Width 600 becomes 255, 255 and 90: left
    // is 345, then 90, then -165, which stops the loop.
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        int left = table.columns[c].width;
        do {
            chunks.push_back({c, std::min(left, kShapelibMaxWidth)});
            left -= kShapelibMaxWidth;
        } while (left > 0);
    }

    const TempFolder folder;
    const std::string path = folder.Path() + "table.dbf";
    DBFHandle h = DBFCreateEx(path.c_str(), nullptr);
    if (!h)
        throw std::runtime_error("DBFCreate failed");
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        // Continuation chunks are named _PART plus their chunk index, so no two fields share a
        // name; the merge drops their descriptors later.
        const std::string name = i > 0 && chunks[i - 1].column == chunks[i].column
            ? "_PART" + std::to_string(i)
            : table.columns[chunks[i].column].name;
        if (DBFAddField(h, name.c_str(), FTString, chunks[i].width, 0) < 0)
            throw std::runtime_error("DBFAddField failed for " + name);
    }
    for (std::size_t r = 0; r < table.records.size(); ++r) {
        const auto& values = table.records[r];
        if (values.size() != table.columns.size())
            throw std::runtime_error("a record needs one value per column");
        // start is the offset into the value where the current chunk's slice begins; it returns to
        // 0 at each new column.
        std::size_t start = 0;
        for (std::size_t i = 0; i < chunks.size(); ++i) {
            if (i > 0 && chunks[i - 1].column != chunks[i].column)
                start = 0;
            const std::string& value = values[chunks[i].column];
            if (value.size() > static_cast<std::size_t>(table.columns[chunks[i].column].width))
                throw std::runtime_error("value wider than its column: " + value);
            // A short value leaves later chunks empty. A 300-byte value in a 600-wide column gives
            // slices 0..255 and 255..300, and the third chunk starts at 510 and gets "".
            const std::string part =
                start < value.size() ? value.substr(start, static_cast<std::size_t>(chunks[i].width)) : "";
            if (!DBFWriteStringAttribute(h, static_cast<int>(r), static_cast<int>(i), part.c_str()))
                throw std::runtime_error("DBFWriteStringAttribute failed");
            start += static_cast<std::size_t>(chunks[i].width);
        }
    }
    // Records are marked deleted only after all of them are written.
    for (int r : table.deleted)
        DBFMarkRecordDeleted(h, r, 1);
    DBFClose(h);

    std::string bytes = ReadAll(path);
    // Merge the descriptors of each wide column, last first so earlier positions stay put.
    std::size_t headerLength = static_cast<unsigned char>(bytes[8]) | static_cast<unsigned char>(bytes[9]) << 8;
    // Only the first chunk of each column acts. Its index equals its descriptor's index, because
    // each chunk became exactly one field.
    for (std::size_t i = chunks.size(); i-- > 0;) {
        if (i > 0 && chunks[i - 1].column == chunks[i].column)
            continue;
        std::size_t parts = 1;
        while (i + parts < chunks.size() && chunks[i + parts].column == chunks[i].column)
            ++parts;
        if (parts == 1)
            continue;
        const std::size_t descriptor = kDescriptorsStart + i * kDescriptorSize;
        // Bytes 16 and 17 take the full width: 600 gives 88 and 2, since 88 + 2 x 256 = 600.
        PutLe(bytes, descriptor + 16, static_cast<std::uint32_t>(table.columns[chunks[i].column].width), 2);
        // Drops the descriptors of the continuation chunks right after the first one.
        bytes.erase(descriptor + kDescriptorSize, (parts - 1) * kDescriptorSize);
        headerLength -= (parts - 1) * kDescriptorSize;
    }
    // The record length at bytes 10 and 11 stays as shapelib wrote it, because the total width is
    // unchanged.
    PutLe(bytes, 8, static_cast<std::uint32_t>(headerLength), 2);
    return bytes;
}

}  // namespace tovrin::test
