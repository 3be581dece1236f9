/*
 * Shows a pack's contents as a flat table: one row per person in an individual pack, or one per
 * month line in a summary pack, then a totals row last. Each cell answers the display, export,
 * sort and alignment roles and the module's own roles through small cell helpers. The totals are
 * summed once, when the model is built. PersonsProxy sorts by kSortRole and filters on kSearchRole
 * text; it keeps the totals row through any search and last in either sort order.
 */
#include "pack_view/persons_model.h"

#include "pack_view/pack_view_texts.h"

#include <array>
#include <limits>

namespace tovrin::pack_view {

namespace {

// Passes the size along, so a view that does not end in a null converts correctly.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A number to sort by; nothing sorts before every number.
QVariant SortNumber(std::optional<long long> value)
{
    // Nothing becomes the smallest qlonglong, so an ascending sort gives nothing, then -5, then 0.
    return QVariant::fromValue<qlonglong>(value ? *value : std::numeric_limits<qlonglong>::min());
}

QVariant AmountCell(Kopecks amount, int role)
{
    switch (role) {
    case Qt::DisplayRole:
    case kExportRole:
        return Q(AmountText(amount));
    case kSortRole:
        return SortNumber(amount ? std::optional<long long>(*amount) : std::nullopt);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue<int>(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant CountCell(std::optional<long long> count, int role)
{
    switch (role) {
    case Qt::DisplayRole:
    case kExportRole:
        return count ? QString::number(*count) : QString();
    case kSortRole:
        return SortNumber(count);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue<int>(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant TextCell(const QString& text, int role)
{
    return role == Qt::DisplayRole || role == kExportRole || role == kSortRole ? QVariant(text) : QVariant();
}

QVariant FindingsCell(std::uint32_t errors, std::uint32_t warnings, int role)
{
    switch (role) {
    case Qt::DisplayRole:
    case kExportRole:
        return Q(FindingsText(errors, warnings));
    case kSortRole:  // errors first, then warnings
        // Errors fill the upper 32 bits and warnings the lower: 1 error with 5 warnings is 2^32 +
        // 5, which sorts above 0 errors with any number of warnings.
        return QVariant::fromValue<qlonglong>(static_cast<qlonglong>(errors) * (1LL << 32) + warnings);
    case kErrorsRole:
        return QVariant::fromValue<qlonglong>(errors);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue<int>(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

}  // namespace

PersonsModel::PersonsModel(const PackContents& contents, QObject* parent)
    : QAbstractTableModel(parent), contents_(contents)
{
    // The totals row is shown and compared often; the sums are made once.
    if (contents.Summary()) {
        // A summary pack sums four month fields into sums_[0] to sums_[3]: accrued, sick leave,
        // charged and paid. The month and work counts stay 0, since a summary table has no columns
        // for them.
        for (int f = 0; f < 4; ++f)
            sums_[static_cast<std::size_t>(f)] = contents.MonthsSum(f);
        return;
    }
    // The contributions total is nothing when any one of the three sums is nothing.
    sums_ = {contents.RecordsSum(Total::Accrued), contents.RecordsSum(Total::SickLeave),
             Plus(contents.RecordsSum(Total::Contribution1),
                  Plus(contents.RecordsSum(Total::Contribution2), contents.RecordsSum(Total::Contribution3)))};
    for (const Person& person : contents.Persons) {
        months_ += person.Months;
        works_ += person.Works;
    }
}

int PersonsModel::Rows() const
{
    return static_cast<int>(contents_.Summary() ? contents_.Months.size() : contents_.Persons.size());
}

// One extra row for the totals; a valid parent has no children, because the table is flat.
int PersonsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Rows() + 1; }

int PersonsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : contents_.Summary() ? kSummaryColumns : kColumns;
}

QVariant PersonsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const std::array<const char*, kColumns> kPersons = {
        "№ док.", "Тип сведений", "Страховой номер", "Фамилия",  "Имя", "Отчество", "Начислено", "В т. ч. больничные",
        "Взносы", "Месяцев",      "Периодов стажа",  "Замечания"};
    static const std::array<const char*, kSummaryColumns> kSummary = {
        "Месяц", "Численность", "Заработок", "В т. ч. пособия", "Взносы начислено", "Взносы перечислено", "Замечания"};
    const bool summary = contents_.Summary();
    if (section < 0 || section >= (summary ? kSummaryColumns : kColumns))
        return {};
    return QString::fromUtf8(summary ? kSummary[static_cast<std::size_t>(section)]
                                     : kPersons[static_cast<std::size_t>(section)]);
}

QVariant PersonsModel::data(const QModelIndex& index, int role) const
{
    // The row is checked against the count that includes the totals row.
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    if (index.row() == TotalsRow())
        return TotalsData(index.column(), role);
    // Any row but the totals row says false here; the proxy's filter reads this role.
    if (role == kTotalsRole)
        return false;
    const auto row = static_cast<std::size_t>(index.row());
    // In a summary pack the row indexes Months; otherwise it indexes Persons.
    return contents_.Summary() ? MonthData(row, index.column(), role)
                               : PersonData(contents_.Persons[row], index.column(), role);
}

QVariant PersonsModel::PersonData(const Person& person, int column, int role) const
{
    if (role == kSearchRole) {
        const QString insured = Q(contents_.Text(person.Insured));
        // The insured number appears both as shown and with its hyphens and spaces removed, so
        // "123-456-789 00" is also found by "12345678900". The names follow, one space apart.
        return insured + QLatin1Char(' ') + QString(insured).remove(QLatin1Char('-')).remove(QLatin1Char(' '))
            + QLatin1Char(' ') + Q(contents_.Text(person.Surname)) + QLatin1Char(' ')
            + Q(contents_.Text(person.FirstName)) + QLatin1Char(' ') + Q(contents_.Text(person.Patronymic));
    }
    if (role == kErrorsRole)
        return QVariant::fromValue<qlonglong>(person.Errors);
    switch (column) {
    case 0:
        return CountCell(person.Document, role);
    case 1:
        return TextCell(Q(contents_.Text(person.FormType)), role);
    case 2:
        return TextCell(Q(contents_.Text(person.Insured)), role);
    case 3:
        return TextCell(Q(contents_.Text(person.Surname)), role);
    case 4:
        return TextCell(Q(contents_.Text(person.FirstName)), role);
    case 5:
        return TextCell(Q(contents_.Text(person.Patronymic)), role);
    case 6:
        return AmountCell(person.Amounts[static_cast<std::size_t>(Total::Accrued)], role);
    case 7:
        return AmountCell(person.Amounts[static_cast<std::size_t>(Total::SickLeave)], role);
    case 8:
        return AmountCell(person.Contributions, role);
    case kMonthsColumn:
        return CountCell(person.Months, role);
    case kWorksColumn:
        return CountCell(person.Works, role);
    case kFindingsColumn:
        return FindingsCell(person.Errors, person.Warnings, role);
    default:
        return {};
    }
}

QVariant PersonsModel::MonthData(std::size_t row, int column, int role) const
{
    const MonthLine& month = contents_.Months[row];
    static const MonthTotalExtra kNone;
    // A month with no summary-total line of its own gets the empty extra: no headcount, no
    // amounts, no findings.
    const MonthTotalExtra& extra = row < contents_.MonthTotals.size() ? contents_.MonthTotals[row] : kNone;
    if (role == kSearchRole)
        return Q(MonthName(month.Month));
    if (role == kErrorsRole)
        return QVariant::fromValue<qlonglong>(extra.Errors);
    switch (column) {
    case 0:
        // The month column sorts by number, not by name, so an unreadable month, stored as 0,
        // comes first.
        if (role == kSortRole)
            return QVariant::fromValue<qlonglong>(month.Month);
        return TextCell(Q(MonthName(month.Month)), role);
    case 1:
        return CountCell(extra.Headcount, role);
    case 2:
        return AmountCell(month.Accrued(), role);
    case 3:
        return AmountCell(month.SickLeave(), role);
    case 4:
        return AmountCell(extra.Charged, role);
    case 5:
        return AmountCell(extra.Paid, role);
    case kSummaryFindingsColumn:
        return FindingsCell(extra.Errors, extra.Warnings, role);
    default:
        return {};
    }
}

QVariant PersonsModel::TotalsData(int column, int role) const
{
    if (role == kTotalsRole)
        return true;
    if (role == kSearchRole)
        return {};
    const QString title = QStringLiteral("Итого");
    if (column == 0)
        return TextCell(title, role);
    if (contents_.Summary())
        return column >= 2 && column <= 5 ? AmountCell(sums_[static_cast<std::size_t>(column - 2)], role) : QVariant();
    switch (column) {
    case 6:
    case 7:
    case 8:
        // Columns 6 to 8 show sums_[0] to sums_[2].
        return AmountCell(sums_[static_cast<std::size_t>(column - 6)], role);
    case kMonthsColumn:
        return CountCell(months_, role);
    case kWorksColumn:
        return CountCell(works_, role);
    default:
        return {};
    }
}

PersonsProxy::PersonsProxy(QObject* parent) : QSortFilterProxyModel(parent)
{
    setSortRole(kSortRole);
    // Text cells sort by the user's locale and ignore case.
    setSortLocaleAware(true);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void PersonsProxy::Search(const QString& text)
{
    // Trimming and collapsing spaces makes "  Иванов   Иван " search for "Иванов Иван", which fits
    // the single spaces of the search text.
    search_ = text.simplified();
    invalidateFilter();
}

bool PersonsProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (search_.isEmpty())
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    // The totals row stays through any search, though its sums cover every row.
    if (index.data(kTotalsRole).toBool())
        return true;
    return index.data(kSearchRole).toString().contains(search_, Qt::CaseInsensitive);
}

bool PersonsProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // The totals row, the model's last, stays last in either order.
    const int totals = sourceModel()->rowCount() - 1;
    if (left.row() == totals)
        return sortOrder() == Qt::DescendingOrder;
    if (right.row() == totals)
        return sortOrder() == Qt::AscendingOrder;
    return QSortFilterProxyModel::lessThan(left, right);
}

}  // namespace tovrin::pack_view
