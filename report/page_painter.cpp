#include "report/page_painter.h"

#include "report/layout_units.h"
#include "report/report_font.h"

#include <QPaintDevice>
#include <QPainter>

namespace tovrin::report {

namespace {

QPen BlackPen(double width)
{
    QPen pen(Qt::black, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    return pen;
}

void Paint(QPainter& painter, const DrawnText& text, double scale)
{
    // The painter converts points with its device's resolution; ask for the size that comes
    // out as text.font.points on a page drawn at `scale`.
    const double dpi = painter.device() ? painter.device()->logicalDpiY() : 96.0;
    painter.setFont(ReportFont(text.font, text.font.points * kUnitsPerPoint * scale * 72.0 / dpi));
    painter.setPen(Qt::black);
    for (const TextSegment& segment : text.segments)
        painter.drawText(QPointF(segment.x * scale, text.baseline * scale), text.text.mid(segment.start, segment.length));
}

void Paint(QPainter& painter, const DrawnLine& line, double scale)
{
    QPen pen = BlackPen(line.width * scale);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(QLineF(line.line.p1() * scale, line.line.p2() * scale));
}

void Paint(QPainter& painter, const DrawnRectangle& rectangle, double scale)
{
    painter.setPen(BlackPen(rectangle.width * scale));
    painter.setBrush(Qt::NoBrush);
    const QRectF& r = rectangle.rect;
    painter.drawRect(QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale));
}

}  // namespace

double PixelsPerUnit(const QPaintDevice& device) { return device.logicalDpiX() / kUnitsPerInch; }

void PaintPage(QPainter& painter, const PreparedPage& page, double pixelsPerUnit)
{
    painter.save();
    // Crisp rules on screen; text keeps its own antialiasing.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const DisplayItem& item : page.items)
        std::visit([&](const auto& drawn) { Paint(painter, drawn, pixelsPerUnit); }, item);
    painter.restore();
}

}  // namespace tovrin::report
