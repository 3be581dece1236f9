#pragma once

#include <string>

namespace tovrin {

// What kind of thing the record format made the conversion drop or guess. The kinds that
// lose data come first: the new file lacks something of the source.
enum class WarningKind {
    RecordJoinedByLoneLf,  // an individual record after a lone LF stayed part of the line before
    HeadJoinedByLoneLf,    // a lone LF inside head lines 1 to 4 joined the next line to a head line
    DataAfterByte26,       // bytes after a byte 26 were not read
    FieldsDropped,         // non-empty fields after a record's last one were dropped
    LfInInventoryLine,     // a lone LF ending source line 3 or 5 stands inside the new line 3
    LooksLikeRecord,       // a line like an individual record whose kind is not quite right
    StrayLineEnd,          // a stray LF, CR or NUL at a line end of the body: CR LF would not end the line alone
    BlankLine,             // an empty line inside the pack
    PackCount,             // the pack line's document count differs from the records
    SecondHead,            // a second head line inside the file
    Requisites,            // an INN or KPP written into line 2 that cannot be right
    InsuranceNumber,       // an insurance number that cannot be right (missing, shape, control number)
};

// True for the kinds after which the new file lacks data of the source.
constexpr bool LosesData(WarningKind kind)
{
    return kind == WarningKind::RecordJoinedByLoneLf || kind == WarningKind::HeadJoinedByLoneLf
        || kind == WarningKind::DataAfterByte26 || kind == WarningKind::FieldsDropped;
}

// Something the record format made the conversion drop or guess, at a line of the source.
struct ConversionWarning {
    long long Line = 0;
    std::string Text;  // UTF-8
    WarningKind Kind = WarningKind::SecondHead;
};

}  // namespace tovrin
