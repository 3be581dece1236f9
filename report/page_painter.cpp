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

// Qt sets a font in whole device pixels, which at screen sizes makes a line several per cent
// wider or narrower than measured (found text would then be marked beside its letters). The
// text is therefore drawn in a large font and scaled down to its size, so that it covers
// exactly the width the layout gave it on every device and at every zoom.
constexpr int kDrawingPixels = 1000;

void Paint(QPainter& painter, const DrawnText& text, double scale)
{
    QFont font = ReportFont(text.font, text.font.points);
    font.setPixelSize(kDrawingPixels);
    const double shrink = text.font.points * kUnitsPerPoint * scale / kDrawingPixels;
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (const TextSegment& segment : text.segments) {
        painter.save();
        painter.translate(segment.x * scale, text.baseline * scale);
        painter.scale(shrink, shrink);
        painter.drawText(QPointF(0, 0), text.text.mid(segment.start, segment.length));
        painter.restore();
    }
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
