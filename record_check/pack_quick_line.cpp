#include "record_check/byte_words.h"
#include "record_check/field_values.h"
#include "record_check/pack_check.h"
#include "record_check/pack_field_access.h"

#include <algorithm>
#include <array>

// The fast path: most lines of a pack are НЧСЛ lines of one shape, counted and summed in one
// pass over their bytes; and the kind of every other line told by its first word.
namespace tovrin::record_check {

using pack_fields::AddOverflows;

// The НЧСЛ line of the quick shape that starts at `p`, read up to its second amount: `p` then
// stands where that amount ended (the line's end, or its CR in the reader's block).
[[gnu::always_inline]] inline bool PackCheck::QuickRead(const char*& p, const char* end, int& month,
                                                        std::array<std::int64_t, 2>& amounts) const
{
    if (!quickEarnings_ || stopped_ || !record_.Open || record_.WorkSeen != 0 || record_.SubLines.Value
        || record_.SubLinesSeen != 0)
        return false;
    // The kind and its comma, `"НЧСЛ",`, compared as one word.
    if (end - p < static_cast<std::ptrdiff_t>(sizeof earningsWord_.Prefix)
        || (byte_words::Load(p) & earningsWord_.Mask) != earningsWord_.Prefix)
        return false;
    p += earningsLayout_->NameCp866.size() + 1;
    month = 0;
    const char* const digits = p;
    for (; p != end && static_cast<unsigned char>(*p) - 48U <= 9 && p - digits < 2; ++p)
        month = month * 10 + (*p - '0');
    if (p == digits || p == end || *p != ',')
        return false;
    return ReadKopecks(++p, end, amounts[0]) && p != end && *p == ',' && ReadKopecks(++p, end, amounts[1]);
}

[[gnu::always_inline]] inline bool PackCheck::QuickApply(int month, const std::array<std::int64_t, 2>& amounts)
{
    // The rules of Month, where none of them has anything to say.
    if (month < 1 || month > 12)
        return false;
    const unsigned bit = 1U << month;
    if ((record_.MonthsSeen & bit) != 0 || month < record_.LastMonth
        || (record_.PeriodStart != 0 && (month < record_.FirstMonth || month > record_.LastPeriodMonth)))
        return false;
    ++record_.EarningsSeen;
    record_.MonthsSeen |= bit;
    record_.LastMonth = month;
    for (std::size_t i = 0; i < amounts.size(); ++i)
        if (AddOverflows(record_.LineSums[i], amounts[i]))
            record_.SumsOk = false;
    return true;
}

bool PackCheck::QuickLine(std::string_view line)
{
    const char* p = line.data();
    const char* const end = p + line.size();
    int month = 0;
    std::array<std::int64_t, 2> amounts{};
    return QuickRead(p, end, month, amounts) && p == end && QuickApply(month, amounts);
}

std::size_t PackCheck::QuickLineAhead(std::string_view bytes)
{
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    const char* p = begin;
    int month = 0;
    std::array<std::int64_t, 2> amounts{};
    // Ended by CR LF, both in `bytes`: any other line end is the byte screen's to judge.
    if (!QuickRead(p, end, month, amounts) || end - p < 2 || p[0] != '\r' || p[1] != '\n'
        || !QuickApply(month, amounts))
        return 0;
    return static_cast<std::size_t>(p - begin);
}

PackCheck::KindWord::KindWord(const std::string& nameCp866)
{
    const std::string prefix = nameCp866 + ",";
    Usable = byte_words::kUsable && !nameCp866.empty() && prefix.size() <= sizeof Prefix;
    if (!Usable)
        return;
    Mask = ~std::uint64_t{0} >> (8 * (sizeof Prefix - prefix.size()));
    std::array<char, sizeof Prefix> bytes{};
    std::copy(prefix.begin(), prefix.end(), bytes.begin());
    Prefix = byte_words::Load(bytes.data());
}

bool PackCheck::OfKind(std::string_view line, const KindWord& word, const std::string& nameCp866)
{
    if (word.Usable && line.size() >= sizeof word.Prefix)
        return (byte_words::Load(line.data()) & word.Mask) == word.Prefix;
    return line.substr(0, line.find(',')) == nameCp866;
}

}  // namespace tovrin::record_check
