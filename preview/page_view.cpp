/*
 * Paints the preview pages without owning them: the report and the layout are held by pointer, and
 * the window must call Show again whenever either changes or the offset moves. Each visible page
 * is drawn white with a frame and a shadow, and the report's content is painted clipped to the
 * sheet. The highlight is drawn last by XOR. Mouse presses, left drags, right clicks and resizes
 * are passed on as signals for the window to act on.
 */
#include "preview/page_view.h"

#include "report/page_painter.h"

#include <QMouseEvent>
#include <QPainter>

namespace tovrin::preview {

using namespace report;

PageView::PageView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PageArea"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, Qt::gray);
    setPalette(grey);
}

// Only pointers are kept, so both objects must outlive the showing.
void PageView::Show(const PreparedReport* report, const PageLayout* layout, QPoint offset)
{
    report_ = report;
    layout_ = layout;
    offset_ = offset;
    update();
}

void PageView::SetHighlight(std::optional<std::pair<int, QRectF>> highlight)
{
    highlight_ = std::move(highlight);
    update();
}

int PageView::PageAt(QPoint point) const
{
    if (!layout_)
        return -1;
    for (std::size_t i = 0; i < layout_->pages.size(); ++i) {
        // Hit testing is in widget coordinates, so the scroll offset is taken off the page
        // rectangles. When pages overlap, the first page wins.
        if (layout_->pages[i].translated(-offset_).contains(point))
            return int(i);
    }
    return -1;
}

// Needs a layout and a valid page, because at() is used. Example: factor 2, a page at (10,10),
// offset (0,0) and units (5,5,10,4) give (20,20,20,8).
QRect PageView::MapFromPage(int page, const QRectF& units) const
{
    const QPoint corner = layout_->pages.at(std::size_t(page)).topLeft() - offset_;
    const double f = layout_->factor;
    return QRectF(corner.x() + units.x() * f, corner.y() + units.y() * f, units.width() * f, units.height() * f)
        .toAlignedRect();
}

void PageView::paintEvent(QPaintEvent*)
{
    if (!report_ || !layout_)
        return;
    QPainter painter(this);
    for (std::size_t i = 0; i < layout_->pages.size() && i < report_->pages.size(); ++i) {
        const QRect sheet = layout_->pages[i].translated(-offset_);
        // Pages wholly outside the widget are skipped. The extra pixel keeps the shadow line in
        // the test.
        if (!sheet.adjusted(0, 0, 1, 1).intersects(rect()))
            continue;
        painter.fillRect(sheet, Qt::white);
        painter.setPen(Qt::black);
        painter.drawRect(sheet.adjusted(0, 0, -1, -1));
        // The shadow along the right and bottom edges.
        painter.drawLine(sheet.topRight() + QPoint(1, 1), sheet.bottomRight() + QPoint(1, 1));
        painter.drawLine(sheet.bottomLeft() + QPoint(1, 1), sheet.bottomRight() + QPoint(1, 1));
        painter.save();
        painter.translate(sheet.topLeft());
        // The clip keeps page content from spilling over the sheet's edges.
        painter.setClipRect(QRect(QPoint(0, 0), sheet.size()));
        PaintPage(painter, report_->pages[i], layout_->factor);
        painter.restore();
    }
    // A highlight on a page the layout lacks is not drawn.
    if (highlight_ && highlight_->first < int(layout_->pages.size())) {
        // XOR with white inverts the pixels under the hit. Because it comes after the pages, the
        // found text shows inverted.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.fillRect(MapFromPage(highlight_->first, highlight_->second), Qt::white);
    }
}

void PageView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // The press sets the drag origin, so the first move measures from where the button went
        // down.
        dragFrom_ = event->position().toPoint();
        const int page = PageAt(dragFrom_);
        if (page >= 0)
            emit pagePressed(page);
    } else if (event->button() == Qt::RightButton) {
        emit menuRequested(event->globalPosition().toPoint());
    }
}

void PageView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint now = event->position().toPoint();
    // The origin advances with every move, so each delta is incremental, not the total since the
    // press.
    const QPoint delta = now - dragFrom_;
    dragFrom_ = now;
    if (!delta.isNull())
        emit dragged(delta);
}

void PageView::resizeEvent(QResizeEvent*) { emit resized(); }

}  // namespace tovrin::preview
