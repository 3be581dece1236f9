/*
 * Turns a conversion's warning tally into words for people. Kinds are ordered so that those losing
 * data come first, and each kind gets a heading with its full count, its kept warnings under it
 * and a line for the rest. WarningReportLines is the one grouping. WarningListText formats it as
 * indented text, WarningReportText adds the file names, the total and the data-loss advice, and
 * SaveWarningReport writes that beside the target.
 */
#include "conversion/warning_report.h"

#include "files/output_file.h"
#include "record_text/russian_plural.h"

#include <algorithm>

namespace tovrin {

namespace {

// What each kind is about, as the heading of its group.
std::string KindTitle(WarningKind kind)
{
    switch (kind) {
    case WarningKind::RecordJoinedByLoneLf:
        return "Индивидуальные записи, оставшиеся частью предыдущей строки (LF без CR)";
    case WarningKind::HeadJoinedByLoneLf:
        return "Строки заголовка, слитые со следующей строкой (LF без CR)";
    case WarningKind::DataAfterByte26:
        return "Данные после символа конца файла (код 26)";
    case WarningKind::FieldsDropped:
        return "Отброшенные поля индивидуальных записей";
    case WarningKind::LfInInventoryLine:
        return "Символ перевода строки (LF) посреди новой строки описи";
    case WarningKind::LooksLikeRecord:
        return "Строки, похожие на индивидуальные записи";
    case WarningKind::StrayLineEnd:
        return "Лишние байты у концов строк (LF, CR, нулевой байт)";
    case WarningKind::BlankLine:
        return "Пустые строки внутри пачки";
    case WarningKind::PackCount:
        return "Число документов в строке пачки";
    case WarningKind::SecondHead:
        return "Второй заголовок внутри файла";
    case WarningKind::Requisites:
        return "Реквизиты страхователя (ИНН, КПП)";
    case WarningKind::InsuranceNumber:
        return "Страховые номера, которые не могут быть верными";
    }
    // This is the fallback for a kind that the switch does not list, so every kind still gets a
    // heading.
    return "Прочие предупреждения";
}

std::string Warnings(long long count)
{
    // CountedNoun picks among the three given noun forms by count; the header's example for 3 is
    // «3 предупреждения».
    return CountedNoun(count, "предупреждение", "предупреждения", "предупреждений");
}

// The kinds that occurred, those that lose data first, otherwise in their declared order.
std::vector<std::pair<WarningKind, long long>> Kinds(const WarningTally& warnings)
{
    // Counts is a std::map, so the copy starts in key order, and each count is the full count of
    // the kind, not only the kept ones.
    std::vector<std::pair<WarningKind, long long>> kinds(warnings.Counts.begin(), warnings.Counts.end());
    // The comparator puts a first only when a loses data and b does not. stable_sort keeps key
    // order inside each group, so with only FieldsDropped losing data, {BlankLine, FieldsDropped}
    // becomes {FieldsDropped, BlankLine}.
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const auto& a, const auto& b) { return LosesData(a.first) && !LosesData(b.first); });
    return kinds;
}

}  // namespace

std::string WarningCountText(long long count) { return Warnings(count); }

std::string DataLossText(const WarningTally& warnings)
{
    std::string lost;
    // Using Kinds here lists the quoted titles in the same order as the headings of the list.
    for (const auto& [kind, count] : Kinds(warnings)) {
        if (LosesData(kind))
            lost += (lost.empty() ? "«" : ", «") + KindTitle(kind) + "»";
    }
    // When no data-losing kind occurred, the advice is empty and WarningReportText adds no line
    // for it.
    if (lost.empty())
        return {};
    return "В новом файле нет части данных исходного файла (см. " + lost
        + "). Исправьте исходный файл и переведите его ещё раз.";
}

std::vector<WarningReportLine> WarningReportLines(const WarningTally& warnings)
{
    using Role = WarningReportLine::Role;
    std::vector<WarningReportLine> lines;
    for (const auto& [kind, count] : Kinds(warnings)) {
        lines.push_back({Role::Heading, 0,
                         KindTitle(kind) + (LosesData(kind) ? " (данные потеряны)" : "") + ": " + Warnings(count)});
        long long kept = 0;
        // Kept mixes the first warnings of every kind, so each heading scans the whole vector;
        // within a kind this keeps Kept's order.
        for (const ConversionWarning& warning : warnings.Kept) {
            if (warning.Kind == kind) {
                lines.push_back({Role::Warning, warning.Line, warning.Text});
                ++kept;
            }
        }
        // For example, 250 counted with 100 kept ends the group with a line for the 150 others.
        if (count > kept)
            lines.push_back({Role::Untold, 0, "и ещё " + Warnings(count - kept) + " этого вида (не перечислены)."});
    }
    return lines;
}

std::string WarningListText(const WarningTally& warnings)
{
    std::string text;
    for (const WarningReportLine& line : WarningReportLines(warnings)) {
        switch (line.What) {
        case WarningReportLine::Role::Heading:
            // A blank line separates groups, and the first heading gets none so that the text does
            // not start with a blank line.
            text += (text.empty() ? "" : "\n") + line.Text + "\n";
            break;
        case WarningReportLine::Role::Warning:
            // Each kept warning is indented two spaces and prefixed with its line number.
            text += "  строка " + std::to_string(line.Line) + ": " + line.Text + "\n";
            break;
        case WarningReportLine::Role::Untold:
            text += "  " + line.Text + "\n";
            break;
        }
    }
    return text;
}

std::string WarningReportText(const std::string& sourcePath, const std::string& targetPath,
                              const WarningTally& warnings)
{
    std::string text =
        "Перевод файла " + sourcePath + " в файл " + targetPath + ": " + Warnings(warnings.Count) + ".\n";
    // The advice line appears only when data was lost; a blank line always follows the summary
    // before the list.
    if (const std::string lost = DataLossText(warnings); !lost.empty())
        text += lost + "\n";
    return text + "\n" + WarningListText(warnings);
}

std::string WarningReportPath(const std::string& targetPath) { return targetPath + ".warnings.txt"; }

void SaveWarningReport(const std::string& sourcePath, const std::string& targetPath, const WarningTally& warnings)
{
    const std::string text = WarningReportText(sourcePath, targetPath, warnings);
    // Nothing is in place until Commit; per the header, an existing report is replaced only once
    // the new one is complete.
    OutputFile file(WarningReportPath(targetPath), true);
    file.Write(text.data(), text.size());
    file.Commit();
}

}  // namespace tovrin
