/*
 * Describes, field by field, every line of a record file in the four format versions, and answers
 * lookups of those descriptions. F, Guess and operator+ assemble ordered lists of FieldLayout.
 * Make turns a list into a LineLayout, numbering fields by position and filling the CP866 forms
 * and the role index. Build makes every layout at once: head and body lines keyed by version and
 * LineKind, records keyed by version and kind name, and the ПАЧК of ИН41 and ИН42 packs apart. All
 * keeps them in a function-local static, and the lookups return references into it.
 */
#include "format_rules/line_layouts.h"

#include "record_text/record_format.h"
#include "record_text/text_encoding.h"

#include <algorithm>
#include <map>
#include <utility>

namespace tovrin::line_layouts {

namespace {

namespace format = record_format;

using T = FieldType;
using Fields = std::vector<FieldLayout>;

constexpr bool kReq = true;
constexpr bool kOpt = false;

// A field with no number yet: Make sets Number from its position and fills AllowedCp866. An empty
// allowed list and a maxLength of 0 are what a field given neither gets.
FieldLayout F(FieldType type, bool required, const char* meaning, Role role = Role::None,
              std::vector<std::string> allowed = {}, int maxLength = 0)
{
    FieldLayout field;
    field.Type = type;
    field.Required = required;
    field.Meaning = meaning;
    field.FieldRole = role;
    field.Allowed = std::move(allowed);
    field.MaxLength = maxLength;
    return field;
}

// A field whose rule is only an inference.
FieldLayout Guess(FieldLayout field)
{
    field.Guessed = true;
    return field;
}

// Appends second after first. Since Make numbers by position, the order of the operands is the
// field numbering: KindField() + PersonAndPeriod() puts the document number at field 2.
Fields operator+(Fields first, const Fields& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

LineLayout Make(Version version, LineKind kind, std::string name, Fields fields, bool guessed = false)
{
    LineLayout layout;
    layout.LayoutVersion = version;
    layout.Kind = kind;
    layout.Name = std::move(name);
    // The name quoted as record_format quotes it, in CP866. A line without a fixed name, such as
    // the work sub-line, keeps NameCp866 empty rather than quoted.
    layout.NameCp866 = layout.Name.empty() ? std::string() : Utf8ToCp866(format::Quoted(layout.Name));
    layout.Guessed = guessed;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i].Number = static_cast<int>(i + 1);
        fields[i].AllowedCp866.clear();
        for (const std::string& value : fields[i].Allowed)
            fields[i].AllowedCp866.push_back(Utf8ToCp866(value));
        // roleField is indexed by the role's enum value and holds a field number, 0 while no field
        // has the role. Only the first field with a role is recorded, and Role::None never is: in
        // ИН42 WorkStart lands on 12, after the 11 fields of Record41Head.
        auto& slot = layout.roleField[static_cast<std::size_t>(fields[i].FieldRole)];
        if (fields[i].FieldRole != Role::None && slot == 0)
            slot = fields[i].Number;
    }
    layout.FieldCount = static_cast<int>(fields.size());
    layout.Fields = std::move(fields);
    return layout;
}

// Field 1 of a line: its kind, checked against the layout's name by the reader of the line.
Fields KindField() { return {F(T::Text, kReq, "вид строки")}; }

// ИН20 and ИН30 fields 2 to 13 (ИН41 and ИН42 have their own order).
Fields PersonAndPeriod()
{
    // Fields 2 to 13 of ИН20 and ИН30. The last argument of F is the maximum length, so the
    // document number takes 3 characters, the period code 1 and the year 4.
    return {F(T::Number, kReq, "номер документа в пачке", Role::DocumentNumber, {}, 3),
            F(T::Text, kReq, "тип сведений", Role::FormType, {"ИСХД", "КОРР", "ОТМН", "ПЕНС"}),
            F(T::InsuranceNumber, kReq, "страховой номер", Role::Insured),
            F(T::Text, kOpt, "фамилия", Role::Surname),
            F(T::Text, kOpt, "имя", Role::FirstName),
            F(T::Text, kOpt, "отчество", Role::Patronymic),
            F(T::Number, kReq, "код отчётного периода", Role::PeriodCode, {}, 1),
            F(T::Number, kReq, "год отчётного периода", Role::PeriodYear, {}, 4),
            F(T::Text, kOpt, "номер договора"),
            F(T::OptionalDate, kOpt, "дата договора"),
            F(T::Text, kOpt, "вид выплаты"),
            F(T::Text, kReq, "код категории")};
}

// The two amounts the conversion totals, then the date and the counts of the lines below.
Fields AmountsDateCounts()
{
    // The last five fields: in ИН20 (21 fields) Accrued is field 17 and WorkLineCount 21; in ИН30,
    // one field longer, they are 18 and 22.
    return {F(T::Amount, kReq, "всего начислено", Role::Accrued),
            F(T::Amount, kReq, "в том числе больничные и стипендии", Role::SickLeave),
            F(T::Date, kReq, "дата заполнения"), F(T::Number, kReq, "число строк НЧСЛ", Role::EarningsLineCount),
            F(T::Number, kReq, "число строк стажа", Role::WorkLineCount)};
}

Fields Record20Fields()
{
    return KindField() + PersonAndPeriod()
        + Fields{F(T::Text, kReq, "валюта", Role::None, {"РУБ"}), F(T::Amount, kOpt, "взносы уплачено"),
                 F(T::Amount, kOpt, "взносы удержано")}
    + AmountsDateCounts();
}

Fields Record30Fields()
{
    // The guessed tariff code at field 14 is what makes ИН30 one field longer than ИН20 and moves
    // its currency to field 15.
    return KindField() + PersonAndPeriod()
        + Fields{Guess(F(T::Text, kOpt, "код дополнительного тарифа")), F(T::Text, kReq, "валюта", Role::None, {"РУБ"}),
                 F(T::Amount, kOpt, "заработок с начала года"), F(T::Amount, kOpt, "взносы с начала года")}
    + AmountsDateCounts();
}

// ИН41 fields 1 to 11; ИН42 shares them.
Fields Record41Head()
{
    // Eleven fields, with the three contributions at 9, 10 and 11, so whatever follows starts at
    // field 12.
    return KindField()
        + Fields{F(T::Number, kReq, "номер документа в пачке", Role::DocumentNumber, {}, 3),
                 F(T::InsuranceNumber, kReq, "страховой номер", Role::Insured),
                 F(T::Text, kOpt, "фамилия", Role::Surname),
                 F(T::Text, kOpt, "имя", Role::FirstName),
                 F(T::Text, kOpt, "отчество", Role::Patronymic),
                 F(T::Number, kReq, "год", Role::PeriodYear, {}, 4),
                 F(T::Text, kOpt, "адрес"),
                 F(T::Amount, kReq, "взносы на страховую часть", Role::Contribution1),
                 F(T::Amount, kReq, "взносы на накопительную часть", Role::Contribution2),
                 F(T::Amount, kReq, "взносы по дополнительному тарифу", Role::Contribution3)};
}

Fields MonthsAndDays()
{
    return {F(T::Number, kOpt, "месяцев временной нетрудоспособности"),
            F(T::Number, kOpt, "дней временной нетрудоспособности"), F(T::Number, kOpt, "месяцев отпуска"),
            F(T::Number, kOpt, "дней отпуска")};
}

Fields SummaryFields()
{
    // 15 fields in all: the period code is field 7, the year 8, Accrued 10 and SummaryLineCount
    // 15.
    return KindField()
        + Fields{F(T::Number, kReq, "номер документа в пачке", Role::DocumentNumber, {}, 3),
                 F(T::Number, kReq, "число пачек"),
                 F(T::Number, kReq, "число документов"),
                 Guess(F(T::Amount, kOpt, "сумма (всегда 0.00)")),
                 F(T::Text, kReq, "код категории"),
                 F(T::Number, kReq, "код отчётного периода", Role::PeriodCode, {}, 1),
                 F(T::Number, kReq, "год отчётного периода", Role::PeriodYear, {}, 4),
                 F(T::Text, kReq, "валюта", Role::None, {"РУБ"}),
                 F(T::Amount, kReq, "заработок всего", Role::Accrued),
                 F(T::Amount, kReq, "в том числе пособия", Role::SickLeave),
                 F(T::Amount, kOpt, "взносы начислено"),
                 F(T::Amount, kOpt, "взносы перечислено"),
                 F(T::Date, kReq, "дата заполнения"),
                 F(T::Number, kReq, "число строк ОБЩС", Role::SummaryLineCount)};
}

// A work line's fields after the dates (5 to 16 in 04.00), shared with its sub-lines.
Fields WorkConditions()
{
    // Indexed 0 to 11 by WorkLine and WorkSubLine. Index i stands at field i + 5 of a work line in
    // every version except 02.40.
    return {F(T::Text, kOpt, "особые условия труда", Role::None, {}, 8),
            F(T::Text, kOpt, "код позиции списка", Role::None, {}, 20),
            F(T::Text, kOpt, "основание исчисляемого стажа", Role::None, {}, 7),
            F(T::Number, kOpt, "первое число исчисляемого стажа"),
            F(T::Number, kOpt, "второе число исчисляемого стажа"),
            F(T::Text, kOpt, "дополнительные сведения"),
            F(T::Text, kOpt, "основание выслуги лет"),
            F(T::Number, kOpt, "первое число выслуги лет"),
            F(T::Number, kOpt, "второе число выслуги лет"),
            F(T::Amount, kOpt, "сумма"),
            F(T::Text, kOpt, "территориальные условия", Role::None, {"РКС", "МКС"}),
            F(T::Amount, kOpt, "районный коэффициент")};
}

Fields WorkNumberField() { return {F(T::Number, kReq, "номер периода стажа", Role::WorkNumber, {}, 2)}; }

Fields WorkDates()
{
    return {F(T::Date, kReq, "начало периода стажа", Role::WorkStart),
            F(T::Date, kReq, "конец периода стажа", Role::WorkEnd)};
}

Fields SubLineCount() { return {F(T::Number, kReq, "число льготных строк", Role::SubLineCount, {}, 2)}; }

// 02.40 (as its exporter writes it): the territorial conditions in field 5, the list position
// code after the long-service numbers, then the count of sub-lines and the district coefficient.
Fields WorkLine(Version version)
{
    const Fields c = WorkConditions();
    if (version != Version::V0240)
        return KindField() + WorkNumberField() + WorkDates() + c + SubLineCount();
    // Fields 5 to 16 of a 02.40 work line: territorial conditions (index 10) at 5 and special
    // conditions at 6. Computed-service basis and numbers follow at 7 to 9, additional information
    // at 10, the long-service basis and numbers at 11 to 13, the list position code at 14, the
    // sub-line count at 15 and the district coefficient at 16. The amount at index 9 has no place.
    return KindField() + WorkNumberField() + WorkDates()
        + Fields{c[10], c[0], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[1]} + SubLineCount() + Fields{c[11]};
}

// The 02.40 sub-line: kind, number, special conditions, two numbers, list position code.
Fields WorkSubLine(Version version)
{
    const Fields c = WorkConditions();
    // The first field is optional and of type Any, and Build gives this layout an empty name.
    Fields kind = {F(T::Any, kOpt, "вид льготной строки")};
    // In 02.40: six fields, with special conditions, the two computed-service numbers and the list
    // position code after kind and number. In other versions: all twelve conditions, fourteen
    // fields.
    return kind + WorkNumberField() + (version == Version::V0240 ? Fields{c[0], c[3], c[4], c[1]} : c);
}

Fields PackFields0400()
{
    // Fields 8 to 12 of the 04.00 ПАЧК, all optional text. The pack totals follow at 15 to 19, and
    // the two guessed zeros close the line at 20 and 21.
    const Fields empty5 = {F(T::Text, kOpt, "категория"), F(T::Text, kOpt, "дополнительный тариф"),
                           F(T::Text, kOpt, "территориальные условия"), F(T::Text, kOpt, "тип сведений"),
                           F(T::Text, kOpt, "корректировка")};
    return KindField()
        + Fields{F(T::Number, kReq, "номер пачки", Role::PackNumber),
                 F(T::Text, kReq, "вид описи", Role::None, {"ОПИСЬ"}),
                 F(T::Text, kReq, "форма описи", Role::None, {"ОП61"}),
                 F(T::Date, kReq, "дата составления описи"),
                 Guess(F(T::Number, kReq, "поле, всегда равное 1", Role::None, {"1"})),
                 Guess(F(T::Number, kReq, "год данных ИН41/ИН42", Role::DataYear, {}, 4))}
    + empty5
        + Fields{F(T::Number, kReq, "код отчётного периода", Role::PackPeriodCode, {}, 1),
                 F(T::Number, kReq, "год отчётного периода", Role::PackPeriodYear, {}, 4),
                 F(T::Amount, kReq, "итог «Всего начислено»", Role::PackAccrued),
                 F(T::Amount, kReq, "итог «в том числе больничные и стипендии»", Role::PackSickLeave),
                 F(T::Amount, kReq, "итог взносов на страховую часть", Role::PackContribution1),
                 F(T::Amount, kReq, "итог взносов на накопительную часть", Role::PackContribution2),
                 F(T::Amount, kReq, "итог взносов по дополнительному тарифу", Role::PackContribution3),
                 Guess(F(T::Number, kReq, "поле, всегда равное 0", Role::None, {"0"})),
                 Guess(F(T::Number, kReq, "поле, всегда равное 0", Role::None, {"0"}))};
}

// ПАЧК fields 8, 11 and 12 of an ИН41 or ИН42 pack: judged as the same codes in its records.
Fields PackCodes0400()
{
    // Indexes 7, 10 and 11 hold fields 8, 11 and 12. The category becomes required, the form type
    // is limited to ИСХД and ПЕНС, and the correction to КОРР and ОТМН. Replacing in place keeps
    // the count at 21.
    Fields codes = PackFields0400();
    codes[7] = F(T::Text, kReq, "категория");
    codes[10] = F(T::Text, kReq, "тип сведений", Role::None, {"ИСХД", "ПЕНС"});
    codes[11] = F(T::Text, kOpt, "корректировка", Role::None, {"КОРР", "ОТМН"});
    return codes;
}

// Record lines and work sub-lines have no single fixed kind, so they, and any value outside the
// switch, get an empty name.
std::string_view KindName(LineKind kind)
{
    switch (kind) {
    case LineKind::Header:
        return format::kHeaderKind;
    case LineKind::Insurer:
        return "РБТД";
    case LineKind::Pack:
        return "ПАЧК";
    case LineKind::PackType:
        return "ТИПД";
    case LineKind::Earnings:
        return "НЧСЛ";
    case LineKind::Work:
        return format::kWorkRecordKind;
    case LineKind::MonthTotal:
        return "ОБЩС";
    case LineKind::Record:
    case LineKind::WorkSub:
        break;
    }
    return {};
}

// 03.00 is neither v0400 nor v02. It gets the two-field header, the insurer line with ИНН and КПП,
// and the seven-field ПАЧК.
LineLayout Head(Version version, LineKind kind)
{
    const bool v0400 = version == Version::V0400;
    const bool v02 = version == Version::V0250 || version == Version::V0240;
    const std::string name(KindName(kind));
    // Fields 2 and 3 of every insurer line. 02.xx follows them with the short name at 4; the
    // others follow with ИНН, КПП and the short name at 4 to 6.
    const Fields insurerStart = {F(T::Text, kReq, "второе поле «РБТД»", Role::None, {"РБТД"}),
                                 Guess(F(T::Text, kReq, "регистрационный номер в ПФР", Role::RegistrationNumber))};
    const Fields shortName = {F(T::Text, kReq, "краткое наименование")};
    switch (kind) {
    case LineKind::Header:
        if (v0400)
            return Make(version, kind, name,
                        KindField()
                            + Fields{F(T::Text, kReq, "версия формата", Role::Version, {"04.00"}),
                                     F(T::Text, kOpt, "программа"), F(T::Text, kOpt, "версия программы")});
        return Make(version, kind, name, KindField() + Fields{F(T::Text, kReq, "версия формата", Role::Version)});
    case LineKind::Insurer:
        if (v02)
            return Make(version, kind, name, KindField() + insurerStart + shortName);
        return Make(version, kind, name,
                    KindField() + insurerStart
                        + Fields{F(T::Requisite, kReq, "ИНН", Role::Inn), F(T::Requisite, kReq, "КПП", Role::Kpp)}
                        + shortName);
    case LineKind::Pack:
        if (v0400)
            return Make(version, kind, name, PackFields0400());
        if (v02)
            return Make(version, kind, name,
                        KindField()
                            + Fields{F(T::Number, kReq, "номер пачки", Role::PackNumber),
                                     F(T::Date, kReq, "дата составления описи"),
                                     Guess(F(T::Number, kReq, "поле, всегда равное 1", Role::None, {"1"}))});
        return Make(version, kind, name,
                    KindField()
                        + Fields{F(T::Number, kReq, "номер пачки", Role::PackNumber),
                                 F(T::Text, kReq, "вид описи", Role::None, {"ОПИСЬ"}),
                                 F(T::Date, kReq, "дата составления описи"),
                                 Guess(F(T::Number, kReq, "поле, всегда равное 1", Role::None, {"1"})),
                                 Guess(F(T::Number, kReq, "поле, всегда равное 0", Role::None, {"0"})),
                                 Guess(F(T::Number, kReq, "поле, всегда равное 0", Role::None, {"0"}))});
    case LineKind::PackType: {
        // Allowed kinds come from PackKinds, so a 04.00 ТИПД accepts ИН20 to СВОД and older ones
        // accept only ИНДС and СВОД. In 03.00 a subtype field moves the count from field 3 to 4.
        const Fields kindField = {F(T::Text, kReq, "вид документов пачки", Role::TypeKind, PackKinds(version))};
        const Fields count = {F(T::Number, kReq, "число документов", Role::TypeCount)};
        if (version == Version::V0300)
            return Make(version, kind, name,
                        KindField() + kindField + Fields{F(T::Text, kOpt, "подвид документов")} + count);
        return Make(version, kind, name, KindField() + kindField + count);
    }
    default:
        break;
    }
    // Build asks Head only for the four head kinds; any other kind yields an empty layout.
    return {};
}

struct Tables {
    std::map<std::pair<Version, LineKind>, LineLayout> fixed;  // head and body lines
    std::map<std::pair<Version, std::string>, LineLayout> records;
    LineLayout packCodes;  // ПАЧК of an ИН41 or ИН42 pack (04.00)
};

// Each of the four versions gets eight fixed entries and a СВОД record: 32 fixed layouts. The ИН
// records exist for 04.00 only and ИНДС for the others, so records hold 11 layouts.
Tables Build()
{
    Tables tables;
    for (const Version version : {Version::V0400, Version::V0300, Version::V0250, Version::V0240}) {
        for (const LineKind kind : {LineKind::Header, LineKind::Insurer, LineKind::Pack, LineKind::PackType})
            tables.fixed[{version, kind}] = Head(version, kind);
        tables.fixed[{version, LineKind::Earnings}] =
            Make(version, LineKind::Earnings, "НЧСЛ",
                 KindField()
                     + Fields{F(T::Number, kReq, "месяц", Role::Month, {}, 2),
                              F(T::Amount, kReq, "начислено за месяц", Role::MonthAccrued),
                              F(T::Amount, kReq, "в том числе больничные и стипендии за месяц", Role::MonthSickLeave)});
        tables.fixed[{version, LineKind::Work}] =
            Make(version, LineKind::Work, std::string(format::kWorkRecordKind), WorkLine(version));
        tables.fixed[{version, LineKind::WorkSub}] = Make(version, LineKind::WorkSub, "", WorkSubLine(version));
        // The ОБЩС layout, like СВОД below, is marked as inferred in every version except 04.00.
        tables.fixed[{version, LineKind::MonthTotal}] =
            Make(version, LineKind::MonthTotal, "ОБЩС",
                 KindField()
                     + Fields{F(T::Number, kReq, "месяц", Role::Month, {}, 2),
                              F(T::Number, kOpt, "среднесписочная численность"),
                              F(T::Amount, kReq, "заработок", Role::MonthAccrued),
                              F(T::Amount, kReq, "в том числе пособия", Role::MonthSickLeave),
                              F(T::Text, kOpt, "признак тарифа", Role::None, {}, 1),
                              F(T::Amount, kOpt, "взносы начислено"), F(T::Amount, kOpt, "взносы перечислено")},
                 version != Version::V0400);
        const bool older = version != Version::V0400;
        tables.records[{version, "СВОД"}] = Make(version, LineKind::Record, "СВОД", SummaryFields(), older);
    }
    const Version v = Version::V0400;
    tables.packCodes = Make(v, LineKind::Pack, "ПАЧК", PackCodes0400());
    tables.records[{v, "ИН20"}] = Make(v, LineKind::Record, "ИН20", Record20Fields());
    tables.records[{v, "ИН30"}] = Make(v, LineKind::Record, "ИН30", Record30Fields());
    tables.records[{v, "ИН41"}] = Make(v, LineKind::Record, "ИН41",
                                       Record41Head() + MonthsAndDays()
                                           + Fields{F(T::Date, kReq, "дата заполнения"),
                                                    F(T::Number, kReq, "число строк стажа", Role::WorkLineCount)});
    tables.records[{v, "ИН42"}] = Make(v, LineKind::Record, "ИН42",
                                       Record41Head()
                                           + Fields{F(T::Date, kReq, "начало периода", Role::WorkStart),
                                                    F(T::Date, kReq, "конец периода", Role::WorkEnd)}
                                           + MonthsAndDays() + Fields{F(T::Date, kReq, "дата заполнения")});
    // 03.00 writes "ИНДС","ИС30" and then ИН30's fields 2 to 22: every number one higher.
    Fields fields0300 = Record30Fields();
    // Inserted after the kind and before Make numbers the list, so every ИН30 field from 2 on
    // moves up one: WorkLineCount goes from 22 to 23. Subkind is set after Make, which does not
    // touch it.
    fields0300.insert(fields0300.begin() + 1, F(T::Text, kReq, "подвид записи", Role::None, {"ИС30"}));
    LineLayout r0300 = Make(Version::V0300, LineKind::Record, "ИНДС", fields0300);
    r0300.Subkind = "ИС30";
    tables.records[{Version::V0300, "ИНДС"}] = r0300;
    // 02.xx writes "ИНДС" and then ИН20's fields 2 to 21.
    for (const Version older : {Version::V0250, Version::V0240})
        tables.records[{older, "ИНДС"}] = Make(older, LineKind::Record, "ИНДС", Record20Fields());
    return tables;
}

const Tables& All()
{
    // Built on the first call; the language runs this initialisation once even when several
    // threads call at the same time.
    static const Tables tables = Build();
    return tables;
}

}  // namespace

// Reads field 2 of the header, quotes included: exactly seven bytes. "02.40" is tested before the
// other "02." values, which all map to V0250. For example, "02.50" gives V0250, "03.10" gives
// V0300 and "04.01" gives false. On false, version is left unchanged.
bool VersionOf(std::string_view field2, Version& version)
{
    if (field2.size() != 7 || field2.front() != '"' || field2.back() != '"')
        return false;
    const std::string_view text = field2.substr(1, 5);
    if (text == "04.00")
        version = Version::V0400;
    else if (text.substr(0, 3) == "03.")
        version = Version::V0300;
    else if (text == "02.40")
        version = Version::V0240;
    else if (text.substr(0, 3) == "02.")
        version = Version::V0250;
    else
        return false;
    return true;
}

// V0250 stands for every 02 version but 02.40, hence "02.xx"; V0300 stands for any 03 version.
std::string_view VersionName(Version version)
{
    switch (version) {
    case Version::V0400:
        return "04.00";
    case Version::V0300:
        return "03.00";
    case Version::V0250:
        return "02.xx";
    case Version::V0240:
        return "02.40";
    }
    return {};
}

std::vector<std::string> PackKinds(Version version)
{
    if (version == Version::V0400)
        return {"ИН20", "ИН30", "ИН41", "ИН42", "СВОД"};
    return {"ИНДС", "СВОД"};
}

// map::at throws std::out_of_range for a pair Build never filled, such as LineKind::Record, whose
// layouts RecordLayout looks up instead.
const LineLayout& HeadLayout(Version version, LineKind kind) { return All().fixed.at({version, kind}); }

// Returns nullptr for a kind not built for the version, e.g. ИН20 under 03.00. A found pointer
// stays valid because the tables are never rebuilt.
const LineLayout* RecordLayout(Version version, std::string_view kind)
{
    const auto& records = All().records;
    const auto found = records.find({version, std::string(kind)});
    return found == records.end() ? nullptr : &found->second;
}

const LineLayout& BodyLayout(Version version, LineKind kind) { return All().fixed.at({version, kind}); }

// Only 04.00 packs of ИН41 or ИН42 get the layout with the stricter codes. Every other pack, ИН20
// included, uses the version's ordinary ПАЧК.
const LineLayout& PackLayout(Version version, std::string_view kind)
{
    if (version == Version::V0400 && (kind == "ИН41" || kind == "ИН42"))
        return All().packCodes;
    return HeadLayout(version, LineKind::Pack);
}

// ИН20, ИН30 and ИНДС may hold НЧСЛ and work lines. ИН41 may hold only work lines and their
// sub-lines, and СВОД only ОБЩС. ИН42 and unknown kinds hold none.
bool MayHoldLine(std::string_view recordKind, LineKind kind)
{
    const bool individual = recordKind == "ИН20" || recordKind == "ИН30" || recordKind == "ИНДС";
    switch (kind) {
    case LineKind::Earnings:
        return individual;
    case LineKind::Work:
    case LineKind::WorkSub:
        return individual || recordKind == "ИН41";
    case LineKind::MonthTotal:
        return recordKind == "СВОД";
    default:
        return false;
    }
}

}  // namespace tovrin::line_layouts
