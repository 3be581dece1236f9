/*
 * Checks the record check on generated packs. For each layout and each of forty seeds, Generate
 * builds a pack that must check with no error or warning. A fault chosen by the seed then edits a
 * copy and returns the place its error must name. Each error must be on that line, and at least
 * one must start at that field's column. A fault that finds nothing to edit in a layout returns
 * nothing, and that seed is skipped.
 */
#include "record_check/check_report.h"
#include "record_text/text_encoding.h"
#include "tests/record_check/pack_edit.h"
#include "tests/record_check/pack_generator.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

// Valid packs of every layout, from the generator written after the format's description:
// each checks clean, and one fault put in gives an error on the line of its cause.
namespace tovrin::generated_packs_test {

using namespace test::generated;
using record_check::CheckReport;
using record_check::Finding;
using record_check::Severity;

// A 1-based line and a 1-based field of that line, as the check's findings number them.
struct Place {
    int line = 0;
    int field = 0;  // 0: the whole line
};

// A fault put into a pack: where its error must stand; nothing when the pack has no place
// for it.
struct Fault {
    const char* name;
    // put may draw on the generator to pick a record, so one seed always edits the same record.
    std::function<std::optional<Place>(Pack&, std::mt19937&)> put;
};

// Lines and fields count from 1; at() throws on a place past the pack.
std::string& LineOf(Pack& pack, int n) { return pack.lines.at(static_cast<std::size_t>(n - 1)); }
std::string FieldOf(Pack& pack, int n, int k)
{
    // Returns a copy; edits go through Set, which rewrites field k of line n in pack.lines.
    return test::Split(LineOf(pack, n)).at(static_cast<std::size_t>(k - 1));
}
void Set(Pack& pack, int n, int k, const std::string& value) { test::SetField(pack.lines, n, k, value); }

// A record with `what` (a non-empty list of its places), picked at random.
template <class Has> RecordPlace* AnyRecord(Pack& pack, std::mt19937& random, Has has)
{
    // Pointers into pack.records, valid only while records is not resized; each fault uses its
    // pointer at once.
    std::vector<RecordPlace*> fit;
    for (RecordPlace& record : pack.records)
        if (has(record))
            fit.push_back(&record);
    if (fit.empty())
        return nullptr;
    // A uniform pick among the records that pass the test, drawn from the same generator as the
    // pack.
    return fit[std::uniform_int_distribution<std::size_t>(0, fit.size() - 1)(random)];
}

// Adds one to a count field, e.g. "3" gives "4"; std::stoll throws on a field that is not a
// number.
std::string OneMore(const std::string& number) { return std::to_string(std::stoll(number) + 1); }

const std::vector<Fault>& Faults()
{
    // Built once on first use. The test picks the entry at seed modulo the table size, so forty
    // seeds run each of the fifteen faults two or three times per layout.
    static const std::vector<Fault> faults = {
        {"record count on line 4",
         [](Pack& p, std::mt19937&) -> std::optional<Place> {
             Set(p, 4, p.typeCountField, OneMore(FieldOf(p, 4, p.typeCountField)));
             return Place{4, p.typeCountField};
         }},
        {"document number",
         [](Pack& p, std::mt19937& r) -> std::optional<Place> {
             RecordPlace* rec = AnyRecord(p, r, [](const RecordPlace&) { return true; });
             // A fixed 9 replaces the record's number, so the error is expected at that field.
             Set(p, rec->line, rec->numberField, "9");
             return Place{rec->line, rec->numberField};
         }},
        {"control number",
         [](Pack& p, std::mt19937& r) -> std::optional<Place> {
             RecordPlace* rec = AnyRecord(p, r, [](const RecordPlace& x) { return x.insuredField != 0; });
             if (rec == nullptr)
                 return std::nullopt;
             std::string number = FieldOf(p, rec->line, rec->insuredField);
             // Steps the last digit before the closing quote, wrapping 9 to 0, so the number's
             // digits and its control digits no longer agree.
             char& last = number[number.size() - 2];
             last = last == '9' ? '0' : static_cast<char>(last + 1);
             Set(p, rec->line, rec->insuredField, number);
             return Place{rec->line, rec->insuredField};
         }},
        {"no name",
         [](Pack& p, std::mt19937& r) -> std::optional<Place> {
             RecordPlace* rec = AnyRecord(p, r, [](const RecordPlace& x) { return x.surnameField != 0; });
             if (rec == nullptr)
                 return std::nullopt;
             Set(p, rec->line, rec->surnameField, "\"\"");
             Set(p, rec->line, rec->firstNameField, "\"\"");
             // Both names are emptied, and the error is expected at the surname field.
             return Place{rec->line, rec->surnameField};
         }},
        {"name typed in 1251",
         [](Pack& p, std::mt19937& r) -> std::optional<Place> {
             RecordPlace* rec = AnyRecord(p, r, [](const RecordPlace& x) { return x.surnameField != 0; });
             if (rec == nullptr)
                 return std::nullopt;
             Set(p, rec->line, rec->surnameField, "\"\xC8\xC2\xC0\xCD\xCE\xC2\"");  // ИВАНОВ in 1251
             return Place{rec->line, rec->surnameField};
         }},
        {"control byte in a text",
         [](Pack& p, std::mt19937& r) -> std::optional<Place> {
             RecordPlace* rec = AnyRecord(p, r, [](const RecordPlace& x) { return x.surnameField != 0; });
             if (rec == nullptr)
                 return std::nullopt;
             // A tab inside the quoted first name. The record is picked by its surname field, but
             // the error must name the first-name field.
             Set(p, rec->line, rec->firstNameField, "\"A\tB\"");
             return Place{rec->line, rec->firstNameField};
         }},
        {"no such date",
         [](Pack& p, std::mt19937& r) -> std::optional<Place> {
             RecordPlace* rec = AnyRecord(p, r, [](const RecordPlace& x) { return x.dateField != 0; });
             // 31 June does not exist, so the field is well formed but its date is refused.
             Set(p, rec->line, rec->dateField, "\"31.06.2003\"");
             return Place{rec->line, rec->dateField};
         }},
        {"month amount",
         [](Pack& p, std::mt19937& r) -> std::optional<Place> {
             RecordPlace* rec = AnyRecord(p, r, [](const RecordPlace& x) { return !x.monthLines.empty(); });
             if (rec == nullptr)
                 return std::nullopt;
             const int line = rec->monthLines.front();
             // The month line holds its amount in field 4 in the Summary layout and in field 3 in
             // the others.
             const int k = p.layout == Layout::Summary ? 4 : 3;
             Set(p, line, k, "1" + FieldOf(p, line, k));  // at least 10.00 more
             // The error is expected at the record's accrued field, not on the edited month line.
             return Place{rec->line, rec->accruedField};
         }},
        {"pack total",
         [](Pack& p, std::mt19937&) -> std::optional<Place> {
             if (p.packTotalField == 0)
                 return std::nullopt;
             Set(p, 3, p.packTotalField, "1" + FieldOf(p, 3, p.packTotalField));
             return Place{3, p.packTotalField};
         }},
        {"month count",
         [](Pack& p, std::mt19937& r) -> std::optional<Place> {
             RecordPlace* rec = AnyRecord(p, r, [](const RecordPlace& x) { return x.monthCountField != 0; });
             if (rec == nullptr)
                 return std::nullopt;
             Set(p, rec->line, rec->monthCountField, OneMore(FieldOf(p, rec->line, rec->monthCountField)));
             return Place{rec->line, rec->monthCountField};
         }},
        {"work count",
         [](Pack& p, std::mt19937& r) -> std::optional<Place> {
             RecordPlace* rec = AnyRecord(p, r, [](const RecordPlace& x) { return x.workCountField != 0; });
             if (rec == nullptr)
                 return std::nullopt;
             Set(p, rec->line, rec->workCountField, OneMore(FieldOf(p, rec->line, rec->workCountField)));
             return Place{rec->line, rec->workCountField};
         }},
        {"sub-line count",
         [](Pack& p, std::mt19937& r) -> std::optional<Place> {
             RecordPlace* rec = AnyRecord(p, r, [](const RecordPlace& x) { return !x.work.empty(); });
             if (rec == nullptr)
                 return std::nullopt;
             const WorkPlace& work = rec->work.back();
             // The last work line claims one sub-line more than follows it.
             Set(p, work.line, work.subCountField, std::to_string(work.subLines + 1));
             return Place{work.line, work.subCountField};
         }},
        {"start after end",
         [](Pack& p, std::mt19937& r) -> std::optional<Place> {
             RecordPlace* rec = AnyRecord(p, r, [](const RecordPlace& x) { return !x.work.empty(); });
             if (rec == nullptr)
                 return std::nullopt;
             const WorkPlace& work = rec->work.front();
             // Swaps the first work period's dates in fields 3 and 4, so its start comes after its
             // end; the error is expected at the start field.
             Set(p, work.line, 3, Date(work.end));
             Set(p, work.line, 4, Date(work.start));
             return Place{work.line, 3};
         }},
        {"overlapping periods",
         [](Pack& p, std::mt19937& r) -> std::optional<Place> {
             RecordPlace* rec = AnyRecord(p, r, [](const RecordPlace& x) { return x.work.size() >= 2; });
             if (rec == nullptr)
                 return std::nullopt;
             const WorkPlace& work = rec->work[1];
             // Starts the second period on the day the first one ends, so the two share a day.
             Set(p, work.line, 3, Date(rec->work[0].end));
             return Place{work.line, 3};
         }},
        {"outside the reporting period",
         [](Pack& p, std::mt19937& r) -> std::optional<Place> {
             RecordPlace* rec = AnyRecord(p, r, [](const RecordPlace& x) { return !x.work.empty(); });
             if (rec == nullptr)
                 return std::nullopt;
             const WorkPlace& work = rec->work.back();
             // Ends the last period one day after the reporting period ends.
             Set(p, work.line, 4, Date(NextDay(rec->periodEnd)));
             return Place{work.line, 4};
         }},
    };
    return faults;
}

std::string File(const Pack& pack)
{
    // Each line gets a CR LF, the last line too.
    std::string bytes;
    for (const std::string& line : pack.lines)
        bytes += line + "\r\n";
    return bytes;
}

// The column where field k of a code page 866 line starts.
int Column(const Pack& pack, const Place& place)
{
    // Field 1, or 0 for the whole line, starts at column 1.
    if (place.field <= 1)
        return 1;
    const std::string& line = pack.lines.at(static_cast<std::size_t>(place.line - 1));
    int field = 1;
    // One byte is one character in code page 866, so a byte index is a column. Field k starts two
    // columns past its (k-1)th comma, e.g. in A,BC,D field 3 is found at index 4 and starts at
    // column 6.
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == ',' && ++field == place.field)
            return static_cast<int>(i) + 2;
    // A line with fewer fields than place.field gives column 1.
    return 1;
}

std::string Shown(const Pack& pack, const CheckReport& report)
{
    // The failure message: the findings, then the pack in UTF-8 so its Cyrillic text reads in the
    // test log.
    std::string text = test::Describe(report) + "--- pack:\n";
    for (const std::string& line : pack.lines)
        text += Cp866ToUtf8(line) + "\n";
    return text;
}

TEST(GeneratedPacks, EveryLayoutChecksCleanAndOneFaultGivesItsErrorOnItsLine)
{
    constexpr int kSeeds = 40;
    int faulted = 0;
    for (const Layout layout : kLayouts) {
        for (int seed = 0; seed < kSeeds; ++seed) {
            SCOPED_TRACE(std::string(LayoutName(layout)) + ", seed " + std::to_string(seed));
            // Seeded per run so a failing layout and seed repeat exactly; the same generator goes
            // on to drive the fault's pick.
            std::mt19937 random(static_cast<unsigned>(seed));
            const Pack clean = Generate(layout, random);
            const CheckReport cleanReport = test::CheckBytes(File(clean));
            // A generated pack must be clean before a fault in it can mean anything; ASSERT stops
            // the test at the first unclean one.
            ASSERT_EQ(cleanReport.Errors() + cleanReport.Warnings(), 0) << Shown(clean, cleanReport);

            const Fault& fault = Faults()[static_cast<std::size_t>(seed) % Faults().size()];
            SCOPED_TRACE(fault.name);
            // The fault edits a copy, so clean stays as generated.
            Pack pack = clean;
            const auto place = fault.put(pack, random);
            if (!place)
                continue;  // nothing of the kind in this layout
            ++faulted;
            const CheckReport report = test::CheckBytes(File(pack));
            ASSERT_GT(report.Errors(), 0) << Shown(pack, report);
            bool atPlace = false;
            for (const Finding& f : report.Shown()) {
                // Warnings are ignored; only errors must stand on the fault's line.
                if (f.Level != Severity::Error)
                    continue;
                EXPECT_EQ(f.Line, place->line) << Shown(pack, report);
                // Other errors may stand anywhere on the line, but at least one must start at the
                // faulted field's column.
                atPlace = atPlace || (f.Line == place->line && f.Column == Column(pack, *place));
            }
            EXPECT_TRUE(atPlace) << "line " << place->line << ", field " << place->field << "\n" << Shown(pack, report);
        }
    }
    // Keeps skipped faults in check: all layouts over forty seeds must give more than 200 faulted
    // packs.
    EXPECT_GT(faulted, 200);
}

}  // namespace tovrin::generated_packs_test
