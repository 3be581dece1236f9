/*
 * Shows one person of a pack as a title label, a month table, a scrollable WorkBars strip and a
 * findings list. ShowPerson clears all three views, then fills them from the slices of
 * PackContents that the Person points to (FirstMonth and Months, FirstWork and Works) and from the
 * Findings whose Person equals the index. It keeps the person's first month and work index and the
 * table row of each month line. MarkMonth and MarkWork use these to turn contents-wide indexes
 * into a table row and a bar number, so they only make sense after ShowPerson with the same
 * contents.
 */
#include "pack_window/person_detail.h"

#include "pack_view/pack_view_texts.h"
#include "pack_window/pack_window_messages.h"
#include "pack_window/work_bars.h"
#include "record_check/finding.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tovrin {

namespace {

using pack_view::PackContents;
using pack_view::Person;

// Converts using the view's length, so the text needs no terminating null and is read as UTF-8.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The item has no editable flag, so it can be selected but not edited; the table that receives it
// through setItem owns it.
QTableWidgetItem* Cell(const QString& text, bool number)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace

// The table starts with no rows and three columns. FillMonths sets the rows on every ShowPerson.
PersonDetail::PersonDetail(QWidget* parent)
    : QWidget(parent), title_(new QLabel(this)), months_(new QTableWidget(0, 3, this)), bars_(new WorkBars(this)),
      findings_(new QListWidget(this))
{
    title_->setObjectName(QStringLiteral("PersonTitle"));
    title_->setWordWrap(true);
    months_->setObjectName(QStringLiteral("Months"));
    months_->setHorizontalHeaderLabels(
        {QStringLiteral("Месяц"), QStringLiteral("Начислено"), QStringLiteral("В т. ч. больничные")});
    months_->verticalHeader()->hide();
    // Rows are the font height plus 6 pixels, so the twelve month rows stay compact.
    months_->verticalHeader()->setDefaultSectionSize(months_->fontMetrics().height() + 6);
    months_->setSelectionBehavior(QAbstractItemView::SelectRows);
    months_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    months_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    findings_->setObjectName(QStringLiteral("PersonFindings"));
    findings_->setWordWrap(true);
    findings_->setTextElideMode(Qt::ElideNone);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title_);
    auto* row = new QHBoxLayout;
    row->addWidget(months_, 2);
    auto* right = new QVBoxLayout;
    // Many periods scroll rather than squeeze the bars.
    auto* barsArea = new QScrollArea(this);
    barsArea->setObjectName(QStringLiteral("WorkBarsArea"));
    barsArea->setWidgetResizable(true);
    barsArea->setWidget(bars_);
    // Before any bars are shown, sizeHint counts one row, so the area is at least one bar row high
    // plus the top and bottom frame.
    barsArea->setMinimumHeight(bars_->sizeHint().height() + 2 * barsArea->frameWidth());
    right->addWidget(barsArea, 1);
    right->addWidget(findings_, 1);
    // The month table takes two parts of the width and the bars and findings column three.
    row->addLayout(right, 3);
    layout->addLayout(row, 1);
    title_->setText(pack_window_messages::NoPerson());
}

QString PersonDetail::Title() const { return title_->text(); }

void PersonDetail::ShowPerson(const PackContents& contents, long long index)
{
    // Clearing comes before the index check, so an invalid index leaves all views empty rather
    // than showing the previous person.
    months_->setRowCount(0);
    findings_->clear();
    monthRows_.clear();
    // Covers -1, which means nobody, and any index past the end.
    if (index < 0 || index >= static_cast<long long>(contents.Persons.size())) {
        title_->setText(pack_window_messages::NoPerson());
        bars_->Show(0, 0, {});
        return;
    }
    const Person& person = contents.Persons[static_cast<std::size_t>(index)];
    // simplified() collapses the spaces left by empty name parts, so a missing patronymic gives
    // "Surname First" with no trailing space.
    const QString name = (Q(contents.Text(person.Surname)) + QLatin1Char(' ') + Q(contents.Text(person.FirstName))
                          + QLatin1Char(' ') + Q(contents.Text(person.Patronymic)))
                             .simplified();
    // The name and the Insured text are each added only when non-empty. When both are empty, the
    // title falls back to the head's kind.
    QStringList parts;
    for (const QString& part : {name, Q(contents.Text(person.Insured))})
        if (!part.isEmpty())
            parts << part;
    // A summary record names nobody: its kind stands instead.
    title_->setText(pack_window_messages::PersonTitle(
        parts.isEmpty() ? QStringLiteral("Запись ") + Q(contents.Head.Kind) : parts.join(QStringLiteral(", ")),
        person.Line));
    // These are stored before the fills because MarkMonth and MarkWork subtract them to get the
    // person-relative index.
    firstMonth_ = person.FirstMonth;
    firstWork_ = person.FirstWork;
    FillMonths(contents, person);
    FillBars(contents, person);
    FillFindings(contents, index);
}

void PersonDetail::FillMonths(const PackContents& contents, const Person& person)
{
    // Twelve rows, a month each; a month told twice or unreadable gets a row of its own below.
    months_->setRowCount(12);
    // Slots 1 to 12 record that a month already has its row; slot 0 stands for an unreadable
    // month.
    std::array<bool, 13> filled{};
    for (int m = 1; m <= 12; ++m)
        months_->setItem(m - 1, 0, Cell(Q(pack_view::MonthName(m)), false));
    for (std::uint32_t i = 0; i < person.Months; ++i) {
        const auto& month = contents.Months[person.FirstMonth + i];
        int row = month.Month - 1;
        // An unreadable month, or a month already filled, gets an appended row. Example: lines for
        // months 1, 2, 2 put the second February in row 12 (the thirteenth), labelled with
        // February's name. A month 0 is always appended and labelled "?".
        if (month.Month == 0 || filled[static_cast<std::size_t>(month.Month)]) {
            row = months_->rowCount();
            months_->insertRow(row);
            months_->setItem(
                row, 0, Cell(month.Month == 0 ? QStringLiteral("?") : Q(pack_view::MonthName(month.Month)), false));
        }
        filled[static_cast<std::size_t>(month.Month)] = true;
        months_->setItem(row, 1, Cell(Q(pack_view::AmountText(month.Accrued())), true));
        months_->setItem(row, 2, Cell(Q(pack_view::AmountText(month.SickLeave())), true));
        // monthRows_[i] is the row of month line FirstMonth + i, kept in file order for MarkMonth.
        monthRows_.push_back(row);
    }
}

void PersonDetail::FillBars(const PackContents& contents, const Person& person)
{
    std::vector<WorkBars::Bar> bars;
    for (std::uint32_t i = 0; i < person.Works; ++i) {
        const auto& work = contents.Works[person.FirstWork + i];
        // Example label: "3: start — end", followed by two spaces and the codes when there are
        // any. An empty Number shows as "?".
        QString label = (work.Number ? QString::number(*work.Number) : QStringLiteral("?")) + QStringLiteral(": ")
            + Q(pack_view::DateText(work.Start)) + QStringLiteral(" — ") + Q(pack_view::DateText(work.End));
        if (work.Codes.Size > 0)
            label += QStringLiteral("  ") + Q(contents.Text(work.Codes));
        bars.push_back({work.Start, work.End, label});
    }
    // The person's period is passed as the span. WorkBars widens it from the bars only when one of
    // its ends is 0.
    bars_->Show(person.PeriodStart, person.PeriodEnd, std::move(bars));
}

void PersonDetail::FillFindings(const PackContents& contents, long long index)
{
    // Every finding of the pack is scanned on each show; only those placed on this person are
    // listed.
    for (const auto& placed : contents.Findings) {
        if (placed.Person != index)
            continue;
        const auto& finding = placed.Finding;
        // The text reads "строка N: severity: text". The tooltip repeats the whole of it.
        auto* item = new QListWidgetItem(QStringLiteral("строка %1: %2: %3")
                                             .arg(finding.Line)
                                             .arg(Q(record_check::SeverityName(finding.Level)), Q(finding.Text)),
                                         findings_);
        item->setToolTip(item->text());
    }
}

void PersonDetail::MarkMonth(long long month)
{
    const long long i = month - firstMonth_;
    // A negative index, or a month line of another person, clears the selection instead of
    // selecting a wrong row.
    if (month < 0 || i < 0 || i >= static_cast<long long>(monthRows_.size())) {
        months_->clearSelection();
        return;
    }
    months_->selectRow(monthRows_[static_cast<std::size_t>(i)]);
    months_->scrollToItem(months_->item(monthRows_[static_cast<std::size_t>(i)], 0));
}

// Converts to a bar number of this person. Example: with firstWork_ 10, work 11 marks bar 1. A
// work of another person gives a number that matches no row, so no bar is highlighted.
void PersonDetail::MarkWork(long long work) { bars_->Mark(work < 0 ? -1 : static_cast<int>(work - firstWork_)); }

}  // namespace tovrin
