/*
 * Holds a pack's persons, months, totals and findings, with their texts appended to one pool
 * string and addressed by start-and-size spans. Kopeck sums go empty on a missing amount or
 * overflow, and a file line is mapped to the person whose records hold it.
 */
#include "pack_view/pack_contents.h"

#include <algorithm>

namespace tovrin::pack_view {

Kopecks Plus(Kopecks a, Kopecks b)
{
    std::int64_t sum = 0;
    // An empty operand or an int64 overflow gives no value, so one empty amount leaves every later
    // Plus in a running sum empty.
    if (!a || !b || __builtin_add_overflow(*a, *b, &sum))
        return std::nullopt;
    return sum;
}

TextSpan PackContents::Store(std::string_view text)
{
    constexpr std::uint64_t kStart = (std::uint64_t{1} << 40) - 1;
    constexpr std::uint64_t kSize = (std::uint64_t{1} << 24) - 1;
    TextSpan span;
    // Starts fit 40 bits and sizes 24 bits, so a pool past 2^40−1 bytes yields a default span, and
    // longer texts are cut to 2^24−1 bytes.
    if (texts_.size() > kStart)
        return span;  // beyond any file a person would open: shown empty
    text = text.substr(0, kSize);
    span.Start = texts_.size() & kStart;
    span.Size = text.size() & kSize;
    texts_.append(text);
    return span;
}

void PackContents::Extend(TextSpan& span, std::string_view text)
{
    // Only the last text stored can grow in place.
    if (span.Start + span.Size != texts_.size())
        return;
    const TextSpan added = Store(text);
    span.Size = (span.Size + added.Size) & ((std::uint64_t{1} << 24) - 1);
}

Kopecks PackContents::RecordsSum(Total t) const
{
    Kopecks sum = 0;
    for (const Person& person : Persons)
        sum = Plus(sum, person.Amounts[static_cast<std::size_t>(t)]);
    return sum;
}

Kopecks PackContents::MonthsSum(int field) const
{
    Kopecks sum = 0;
    for (std::size_t i = 0; i < Months.size(); ++i) {
        static const MonthTotalExtra kNone;
        // A month with no matching totals entry uses a default-built extra. The field index 0 to 3
        // picks accrued, sick leave, charged or paid.
        const MonthTotalExtra& extra = i < MonthTotals.size() ? MonthTotals[i] : kNone;
        const std::array<Kopecks, 4> fields = {Months[i].Accrued(), Months[i].SickLeave(), extra.Charged, extra.Paid};
        sum = Plus(sum, fields[static_cast<std::size_t>(field)]);
    }
    return sum;
}

long long PackContents::PersonAt(long long line) const
{
    // Most lines asked about are the last person's, as the file is read.
    if (!Persons.empty() && line >= Persons.back().Line)
        return static_cast<long long>(Persons.size()) - 1;
    // This needs Persons sorted by Line. It finds the first person starting after the line, so a
    // line before the first person gives −1.
    const auto after =
        std::upper_bound(Persons.begin(), Persons.end(), line, [](long long l, const Person& p) { return l < p.Line; });
    return static_cast<long long>(after - Persons.begin()) - 1;
}

std::size_t PackContents::Bytes() const
{
    return sizeof *this + Persons.size() * sizeof(Person) + Months.size() * sizeof(MonthLine)
        + MonthTotals.size() * sizeof(MonthTotalExtra) + Works.size() * sizeof(WorkPeriod)
        + Findings.capacity() * sizeof(PlacedFinding) + texts_.capacity();
}

}  // namespace tovrin::pack_view
