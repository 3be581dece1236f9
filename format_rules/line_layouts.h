#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The lines of a record file field by field, per format version and line kind: what each
// field holds, its form, whether it is required and which values it may take. The check
// reads every rule from here; the conversion's amount fields are the same numbers (a test
// holds them together).
namespace tovrin::line_layouts {

// The versions whose lines differ. 02.40 differs from the other 02.xx only in its work lines.
enum class Version { V0400, V0300, V0250, V0240 };

// The version a head line 1 names in its field 2 (`"04.00"`, quotes included); false when
// none of the known ones.
bool VersionOf(std::string_view field2, Version& version);
std::string_view VersionName(Version version);  // "04.00", "03.00", "02.xx", "02.40"

enum class FieldType {
    Any,              // not checked
    Text,             // "…" in quotes
    Date,             // "ДД.ММ.ГГГГ", a day that exists
    OptionalDate,     // "" or a date
    Number,           // digits, unquoted
    Amount,           // -?d{1,15} with an optional point and one or two decimals, unquoted
    Requisite,        // INN or KPP: digits or letters, with or without quotes
    InsuranceNumber,  // "NNN-NNN-NNN NN"
};

// What a field is for the rules that compare lines; most fields have no role.
enum class Role {
    None,
    Version,
    Inn,
    Kpp,
    RegistrationNumber,
    PackNumber,
    DataYear,  // ПАЧК: the year of ИН41/ИН42 data
    PackPeriodCode,
    PackPeriodYear,
    PackAccrued,  // ПАЧК fields 15 to 19: totals over the records
    PackSickLeave,
    PackContribution1,
    PackContribution2,
    PackContribution3,
    TypeKind,  // ТИПД
    TypeCount,
    DocumentNumber,
    FormType,
    Insured,  // the insurance number
    Surname,
    FirstName,
    Patronymic,
    PeriodCode,
    PeriodYear,
    Accrued,  // a record's two amounts, summed into ПАЧК 15 and 16
    SickLeave,
    Contribution1,  // ИН41/ИН42 fields 9 to 11, summed into ПАЧК 17 to 19
    Contribution2,
    Contribution3,
    EarningsLineCount,
    WorkLineCount,
    SummaryLineCount,
    Month,
    MonthAccrued,  // НЧСЛ fields 3 and 4, ОБЩС fields 4 and 5
    MonthSickLeave,
    WorkNumber,
    WorkStart,
    WorkEnd,
    SubLineCount,
    Count_,  // the number of roles
};

struct FieldLayout {
    int Number = 0;
    FieldType Type = FieldType::Any;
    bool Required = false;
    std::string Meaning;                    // "итог «Всего начислено»", UTF-8
    std::vector<std::string> Allowed;       // the only values a text may hold (UTF-8, no quotes); empty: any
    std::vector<std::string> AllowedCp866;  // the same as the file holds them
    int MaxLength = 0;                      // characters between the quotes; 0: any
    Role FieldRole = Role::None;
    // Only an inference (a value exporters always write, a shape they use): a warning, never an error.
    bool Guessed = false;
};

// What a line is in a pack.
enum class LineKind {
    Header,     // ЗГЛВ
    Insurer,    // РБТД
    Pack,       // ПАЧК
    PackType,   // ТИПД
    Record,     // ИН20, ИН30, ИН41, ИН42, СВОД; ИНДС in the older versions
    Earnings,   // НЧСЛ
    Work,       // СТАЖ
    WorkSub,    // a preferential sub-line under a work line
    MonthTotal  // ОБЩС
};

struct LineLayout {
    Version LayoutVersion = Version::V0400;
    LineKind Kind = LineKind::Header;
    std::string Name;       // the kind in field 1, UTF-8 without quotes ("ИН30"); empty for sub-lines
    std::string Subkind;    // field 2 of a 03.00 record ("ИС30"), else empty
    std::string NameCp866;  // `"ИН30"` as the file holds field 1
    int FieldCount = 0;
    // Only an inference from exporters: every finding about this line is a warning.
    bool Guessed = false;
    std::vector<FieldLayout> Fields;  // Fields[k - 1] is field k

    const FieldLayout& Field(int k) const { return Fields.at(static_cast<std::size_t>(k - 1)); }
    // The field that plays `role`; 0 when none does.
    int FieldOf(Role role) const { return roleField[static_cast<std::size_t>(role)]; }

    std::array<int, static_cast<std::size_t>(Role::Count_)> roleField{};  // filled with the fields
};

// The head lines of `version` in their order: ЗГЛВ, РБТД, ПАЧК, ТИПД.
const LineLayout& HeadLayout(Version version, LineKind kind);

// The record kinds a ТИПД line of `version` may name (UTF-8): ИН20 … СВОД, or ИНДС and СВОД.
std::vector<std::string> PackKinds(Version version);

// The ПАЧК line of a pack of `kind` (UTF-8): the head's, but in 04.00 for ИН41 and ИН42, whose
// category, type of data and correction (fields 8, 11 and 12) are judged as in their records.
const LineLayout& PackLayout(Version version, std::string_view kind);

// The layout of a record of the pack kind `kind` (UTF-8, as ТИПД names it) in `version`;
// nullptr for a kind the version does not have.
const LineLayout* RecordLayout(Version version, std::string_view kind);

// The lines under a record: НЧСЛ, СТАЖ, its sub-line, ОБЩС.
const LineLayout& BodyLayout(Version version, LineKind kind);

// Which lines may stand under a record of `recordKind` (UTF-8).
bool MayHoldLine(std::string_view recordKind, LineKind kind);

}  // namespace tovrin::line_layouts
