/*
 * Paints a person's work periods as horizontal bars, one row each, over a date span, with month
 * ticks along the bottom. Show stores the bars and the span, widening the span from the bars when
 * the given span has a 0 end, and sets the minimum height from sizeHint, which grows with the bar
 * count. paintEvent maps dates to x through X. Mark only records the highlighted row and repaints.
 */
#include "pack_window/work_bars.h"

#include <QDate>
#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace tovrin {

namespace {

constexpr int kRowHeight = 22;
constexpr int kScaleHeight = 18;
constexpr int kMargin = 6;

// Splits YYYYMMDD: 20240315 gives 2024, 3, 15. A 0 gives month 0, which is an invalid QDate.
QDate DateOf(int date) { return QDate(date / 10000, date / 100 % 100, date % 100); }

}  // namespace

WorkBars::WorkBars(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WorkBars"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
}

void WorkBars::Show(int spanStart, int spanEnd, std::vector<Bar> bars)
{
    bars_ = std::move(bars);
    // New bars drop any earlier mark, so a mark never refers to a previous person's row.
    marked_ = -1;
    spanStart_ = spanStart;
    spanEnd_ = spanEnd;
    // Without a reporting period the bars span themselves.
    for (const Bar& bar : bars_) {
        // Bars with an unreadable date do not widen the span.
        if (bar.Start == 0 || bar.End == 0)
            continue;
        // Example: span 0..0 with bars 20240201–20240430 and 20240101–20240315 gives the span
        // 20240101..20240430. A span with both ends set is never changed.
        if (spanStart == 0 || spanEnd == 0) {
            spanStart_ = spanStart_ == 0 ? bar.Start : std::min(spanStart_, bar.Start);
            spanEnd_ = std::max(spanEnd_, bar.End);
        }
    }
    // The minimum height tracks the bar count, so the enclosing scroll area scrolls instead of
    // squeezing the rows.
    setMinimumHeight(sizeHint().height());
    updateGeometry();
    update();
}

void WorkBars::Mark(int bar)
{
    marked_ = bar;
    update();
}

QStringList WorkBars::Labels() const
{
    QStringList labels;
    for (const Bar& bar : bars_)
        labels << bar.Label;
    return labels;
}

QSize WorkBars::sizeHint() const
{
    // Example: 3 bars give 18 + 12 + 66 = 96 pixels; no bars still reserve one row, 52 pixels.
    return {480, kScaleHeight + 2 * kMargin + kRowHeight * std::max<int>(1, static_cast<int>(bars_.size()))};
}

QSize WorkBars::minimumSizeHint() const { return {200, minimumHeight()}; }

// The span counts its days inclusively, at least 1, and the offset is clamped into 0..days.
// Example: a span of January 2024 is 31 days, so the 16th lies at width·15/31. Dates before the
// span go to the left edge and dates after it to the right edge.
double WorkBars::X(int date, int left, int width) const
{
    const QDate start = DateOf(spanStart_);
    const qint64 days = std::max<qint64>(1, start.daysTo(DateOf(spanEnd_)) + 1);
    const qint64 at = std::clamp<qint64>(start.daysTo(DateOf(date)), 0, days);
    return left + static_cast<double>(width) * static_cast<double>(at) / static_cast<double>(days);
}

void WorkBars::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.base());
    const int left = kMargin;
    const int width = std::max(1, this->width() - 2 * kMargin);
    // Without a usable, ordered span there are no ticks and no bar shapes; only the labels are
    // drawn.
    const bool span = spanStart_ != 0 && spanEnd_ != 0 && DateOf(spanStart_).isValid() && DateOf(spanEnd_).isValid()
        && spanStart_ <= spanEnd_;
    // The months of the span, marked at their first days.
    painter.setPen(colours.color(QPalette::Mid));
    // The first tick sits on the span's own start day, and the later ticks on first days of
    // months. Example: start 20240115 adds a month to Feb 15 and steps back 14 days to Feb 1.
    for (QDate month = span ? DateOf(spanStart_) : QDate(); span && month <= DateOf(spanEnd_);
         month = month.addMonths(1).addDays(1 - month.addMonths(1).day())) {
        const int x = static_cast<int>(X(month.year() * 10000 + month.month() * 100 + month.day(), left, width));
        painter.drawLine(x, kMargin, x, height() - kScaleHeight);
        painter.drawText(x + 2, height() - kMargin, QString::number(month.month()));
    }
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        const Bar& bar = bars_[i];
        const int top = kMargin + static_cast<int>(i) * kRowHeight;
        if (span && bar.Start != 0 && bar.End != 0) {
            const double x0 = X(bar.Start, left, width);
            const double x1 = X(bar.End, left, width);
            // The end day is worked too: the bar runs to the start of the next one.
            const double x1End = std::max(x0 + 2, x1 + static_cast<double>(width) / 366.0);
            const QRectF shape(x0, top + 2, x1End - x0, kRowHeight - 4);
            QColor fill = colours.color(static_cast<int>(i) == marked_ ? QPalette::Highlight : QPalette::Button);
            fill.setAlpha(static_cast<int>(i) == marked_ ? 120 : 255);  // the label stays readable over it
            painter.fillRect(shape, fill);
            painter.setPen(colours.color(QPalette::Dark));
            painter.drawRect(shape);
        }
        painter.setPen(colours.color(QPalette::Text));
        // The label is drawn in every row, even where no shape was drawn.
        painter.drawText(QRect(left + 4, top, width - 8, kRowHeight), Qt::AlignVCenter | Qt::AlignLeft, bar.Label);
    }
}

}  // namespace tovrin
