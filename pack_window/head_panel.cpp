/*
 * Builds the head panel of the pack window: on the left two wrapping, mouse-selectable labels with
 * the insurer and the pack's particulars, on the right a read-only table of totals. InsurerText
 * and PackText turn the PackHead into text and leave out its empty fields. TotalsTable sets, for
 * each total, the pack line's amount, the sum over the records and their difference side by side,
 * or the sum alone when the pack line carries no totals. Every widget is parented to the returned
 * group box.
 */
#include "pack_window/head_panel.h"

#include "pack_view/pack_view_texts.h"

#include <QBrush>
#include <QColor>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace tovrin {

namespace {

using pack_view::Kopecks;
using pack_view::PackContents;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// «рег. № 060-055-023456, ИНН 7707083893, КПП 770101001, ООО РОМАШКА», the missing ones left out.
QString InsurerText(const pack_view::PackHead& head)
{
    // With every field empty the result is the prefix alone, «Страхователь: » followed by nothing.
    QStringList parts;
    if (!head.RegistrationNumber.empty())
        parts << QStringLiteral("рег. № ") + Q(head.RegistrationNumber);
    if (!head.Inn.empty())
        parts << QStringLiteral("ИНН ") + Q(head.Inn);
    if (!head.Kpp.empty())
        parts << QStringLiteral("КПП ") + Q(head.Kpp);
    if (!head.InsurerName.empty())
        parts << Q(head.InsurerName);
    return QStringLiteral("Страхователь: ") + parts.join(QStringLiteral(", "));
}

// The number, the format and the kind are always written, even when empty; the date, the count
// declared in the header and the period only when there is one.
QString PackText(const pack_view::PackHead& head)
{
    QString text = QStringLiteral("Пачка № ") + Q(head.PackNumber);
    if (!head.PackDate.empty())
        text += QStringLiteral(" от ") + Q(head.PackDate);
    text += QStringLiteral(", формат ") + Q(head.Version) + QStringLiteral(", вид документов ") + Q(head.Kind);
    if (head.DeclaredCount)
        text += QStringLiteral(" (в заголовке документов: %1)").arg(*head.DeclaredCount);
    if (const std::string period = pack_view::PeriodText(head.PeriodCode, head.PeriodYear); !period.empty())
        text += QStringLiteral(", период: ") + Q(period);
    return text;
}

// An amount cell is only enabled, so it can be neither selected nor edited, and it is
// right-aligned so the digits line up.
QTableWidgetItem* Cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QTableWidget* TotalsTable(const PackContents& contents, QWidget* parent)
{
    static const std::array<const char*, pack_view::kTotals> kNames = {
        "Всего начислено", "В т. ч. больничные", "Взносы на страховую часть", "Взносы на накопительную часть",
        "Взносы по доп. тарифу"};
    const bool packTotals = contents.Head.HasPackTotals;
    // Three columns when the pack line has its own totals (written, summed, difference), otherwise
    // the sum over the records alone.
    auto* table = new QTableWidget(0, packTotals ? 3 : 1, parent);
    table->setObjectName(QStringLiteral("Totals"));
    table->setHorizontalHeaderLabels(packTotals
                                         ? QStringList{QStringLiteral("В строке ПАЧК"),
                                                       QStringLiteral("Сумма по записям"), QStringLiteral("Разница")}
                                         : QStringList{QStringLiteral("Сумма по записям")});
    for (std::size_t t = 0; t < pack_view::kTotals; ++t) {
        // Kopecks may be empty: sum is empty when no record carries this total, and written is
        // empty when the pack line has none.
        const Kopecks sum = contents.RecordsSum(static_cast<pack_view::Total>(t));
        const Kopecks written = contents.Head.PackTotals[t];
        if (!sum && written.value_or(0) == 0)
            continue;  // the records do not have it, and the pack line has nothing there
        const int row = table->rowCount();
        table->insertRow(row);
        // kNames[t] labels total t, so the names follow the order of pack_view::Total.
        table->setVerticalHeaderItem(row, new QTableWidgetItem(QString::fromUtf8(kNames[t])));
        if (!packTotals) {
            table->setItem(row, 0, Cell(Q(pack_view::AmountText(sum))));
            continue;
        }
        table->setItem(row, 0, Cell(Q(pack_view::AmountText(written))));
        table->setItem(row, 1, Cell(Q(pack_view::AmountText(sum))));
        if (sum && written && *sum != *written) {
            auto* difference = Cell(QStringLiteral("≠ ") + Q(pack_view::AmountText(*written - *sum)));
            difference->setForeground(QBrush(QColor(0xB0, 0x00, 0x20)));
            table->setItem(row, 2, difference);
        } else {
            // «нет» (no difference) when both sides are there and equal; an empty cell when either
            // is missing, since there is nothing to compare.
            table->setItem(row, 2, Cell(sum && written ? QStringLiteral("нет") : QString()));
        }
    }
    // Sized to its rows and columns, with no scroll bars and a Maximum size policy, the table
    // takes only the room it needs and leaves the rest to the labels.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    return table;
}

}  // namespace

QGroupBox* MakeHeadPanel(const PackContents& contents, QWidget* parent)
{
    auto* box = new QGroupBox(QStringLiteral("Заголовок пачки"), parent);
    auto* layout = new QHBoxLayout(box);
    auto* texts = new QVBoxLayout;
    auto* insurer = new QLabel(InsurerText(contents.Head), box);
    insurer->setObjectName(QStringLiteral("Insurer"));
    insurer->setWordWrap(true);
    insurer->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* pack = new QLabel(PackText(contents.Head), box);
    pack->setObjectName(QStringLiteral("Pack"));
    pack->setWordWrap(true);
    pack->setTextInteractionFlags(Qt::TextSelectableByMouse);
    texts->addWidget(insurer);
    texts->addWidget(pack);
    texts->addStretch(1);
    // Stretch 1 gives the spare width to the labels, which wrap, rather than to the table.
    layout->addLayout(texts, 1);
    layout->addWidget(TotalsTable(contents, box));
    return box;
}

}  // namespace tovrin
