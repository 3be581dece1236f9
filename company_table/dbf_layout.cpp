/*
 * Turns the raw header bytes of a dBASE-family table into a DbfLayout. It reads the record count
 * and the header and record lengths from the fixed header, then the field descriptors up to the
 * terminator byte. From the widths it assigns each field's offset in a record, and it checks that
 * the widths and the file size agree with the header. Any inconsistency throws CompanyTableError.
 * CutDbfField later uses those offsets to slice one value out of a record.
 */
#include "company_table/dbf_layout.h"

#include "company_table/company_table.h"
#include "company_table/company_table_messages.h"

#include <algorithm>
#include <climits>

namespace tovrin {

namespace {

// The byte that ends the list of field descriptors.
constexpr unsigned char kHeaderTerminator = 0x0D;
constexpr std::size_t kMaxFieldNameLength = 11;

// The unsigned char cast keeps bytes from 0x80 up positive before they are shifted.
unsigned Byte(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

// Little-endian: bytes 0x2C 0x01 give 0x012C, i.e. 300.
std::uint32_t Le16(std::string_view bytes, std::size_t at) { return Byte(bytes, at) | Byte(bytes, at + 1) << 8; }

std::uint32_t Le32(std::string_view bytes, std::size_t at)
{
    return Le16(bytes, at) | static_cast<std::uint32_t>(Le16(bytes, at + 2)) << 16;
}

std::string Hex(unsigned byte)
{
    static const char digits[] = "0123456789ABCDEF";
    // Always two hex digits: 10 gives "0x0A" and 0x8B gives "0x8B".
    return std::string("0x") + digits[(byte >> 4) & 0xF] + digits[byte & 0xF];
}

// Marked noreturn so that callers can use it like a throw statement.
[[noreturn]] void Damaged(const std::string& path, const std::string& what)
{
    throw CompanyTableError(company_table_messages::Damaged(path, what));
}

// First bytes of the xBase family that share the dBASE III header and descriptors
// (dBASE III/IV/V with or without memo, Clipper, FoxPro, Visual FoxPro).
bool KnownVersion(unsigned byte)
{
    switch (byte) {
    case 0x03:
    case 0x04:
    case 0x05:
    case 0x30:
    case 0x31:
    case 0x32:
    case 0x43:
    case 0x63:
    case 0x83:
    case 0x8B:
    case 0x8E:
    case 0xCB:
    case 0xE5:
    case 0xF5:
    case 0xFB:
        return true;
    default:
        return false;
    }
}

// A string_view built from a literal stops at its NUL, so a type byte of 0 is not counted as
// known.
bool KnownFieldType(char type) { return std::string_view("CNFDLMBGIYT@+OVQPW0").find(type) != std::string_view::npos; }

DbfField ParseDescriptor(std::string_view d, std::size_t number, const std::string& path)
{
    DbfField field;
    const std::string_view rawName = d.substr(0, kMaxFieldNameLength);
    // The name is cut at its first NUL; with no NUL, all 11 bytes are kept before trailing blanks
    // are trimmed.
    field.name = std::string(rawName.substr(0, rawName.find('\0')));
    while (!field.name.empty() && field.name.back() == ' ')
        field.name.pop_back();
    if (field.name.empty())
        Damaged(path, company_table_messages::FieldWithoutName(number));
    // Only bytes below 0x20 are rejected; code page 866 letters at 0x80 and above pass thanks to
    // the unsigned cast.
    if (std::any_of(field.name.begin(), field.name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        Damaged(path, company_table_messages::FieldWithBadName(number));
    field.type = d[11];
    if (!KnownFieldType(field.type))
        Damaged(path, company_table_messages::FieldOfUnknownType(field.name, Hex(Byte(d, 11))));
    // Clipper keeps character fields wider than 255 bytes by using the decimals byte as the
    // high byte of the width; for other types that byte really is the decimal count.
    field.width = field.type == 'C' ? Le16(d, 16) : Byte(d, 16);
    if (field.width == 0)
        Damaged(path, company_table_messages::FieldOfZeroWidth(field.name));
    return field;
}

}  // namespace

DbfLayout ParseDbfLayout(std::string_view header, std::uint64_t fileSize, const std::string& path)
{
    // The header buffer is at most the file's length, but both are checked so a short buffer is
    // never indexed past its end.
    if (fileSize < kDbfFileHeaderSize || header.size() < kDbfFileHeaderSize)
        Damaged(path, company_table_messages::ShorterThanHeader(fileSize));
    if (!KnownVersion(Byte(header, 0)))
        throw CompanyTableError(company_table_messages::NotDbase(path, Hex(Byte(header, 0))));

    DbfLayout layout;
    layout.recordCount = Le32(header, 4);
    layout.headerLength = Le16(header, 8);
    layout.recordLength = Le16(header, 10);

    // The header must leave room for at least the terminator after the fixed part and cannot be
    // longer than the file.
    if (layout.headerLength < kDbfFileHeaderSize + 1 || layout.headerLength > fileSize)
        Damaged(path, company_table_messages::HeaderLengthDisagrees(layout.headerLength, fileSize));
    // This is reported as a read that fell short, not as damage, since the header itself may be
    // sound.
    if (header.size() < layout.headerLength)
        throw CompanyTableError(
            company_table_messages::NotRead(path, company_table_messages::HeaderReadIncompletely()));

    std::size_t at = kDbfFileHeaderSize;
    for (;;) {
        // The loop ends only at the terminator; reaching headerLength without finding it means the
        // table is damaged.
        if (at >= layout.headerLength)
            Damaged(path, company_table_messages::DescriptorsNotEnded(layout.headerLength));
        if (Byte(header, at) == kHeaderTerminator)
            break;
        // A descriptor must fit entirely within headerLength before it is parsed.
        if (at + kDbfFieldDescriptorSize > layout.headerLength)
            Damaged(path, company_table_messages::DescriptorPastHeader(layout.fields.size() + 1, layout.headerLength));
        layout.fields.push_back(
            ParseDescriptor(header.substr(at, kDbfFieldDescriptorSize), layout.fields.size() + 1, path));
        at += kDbfFieldDescriptorSize;
    }
    if (layout.fields.empty())
        Damaged(path, company_table_messages::NoFields());

    std::uint64_t widths = 0;
    // E.g. fields of widths 10 and 5 get offsets 1 and 11, and their record length must be 16.
    std::size_t offset = 1;  // byte 0 of a record is the deletion flag
    for (DbfField& field : layout.fields) {
        field.offset = offset;
        offset += field.width;
        widths += field.width;
    }
    if (1 + widths != layout.recordLength)
        Damaged(path, company_table_messages::WidthsDisagree(widths, layout.recordLength));

    // The file holds the header and the records, optionally followed by the end-of-file
    // mark 0x1A that xBase writers append. A record count that disagrees with the size means
    // a truncated or half-written file; neither is trusted.
    const std::uint64_t expected = layout.headerLength + std::uint64_t{layout.recordCount} * layout.recordLength;
    // shapelib counts records in an int, and Load compares its count after a cast to int, so a
    // larger count is refused here. `expected + 1` allows for the optional 0x1A end mark.
    if (layout.recordCount > INT_MAX || (fileSize != expected && fileSize != expected + 1))
        Damaged(path,
                company_table_messages::SizeDisagrees(layout.recordCount, layout.recordLength, expected, fileSize));
    return layout;
}

std::string CutDbfField(std::string_view record, const DbfField& field)
{
    // Offsets plus widths add up to recordLength, so the slice lies within a record of that
    // length.
    std::string_view value = record.substr(field.offset, field.width);
    // Strips trailing blanks and NULs while keeping leading ones; a value that is all blanks or
    // NULs becomes empty.
    const auto end = value.find_last_not_of(std::string_view(" \0", 2));
    return std::string(value.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

}  // namespace tovrin
