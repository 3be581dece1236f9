#include "preview/printer_icon.h"

#include <QPainter>
#include <QPixmap>

namespace tovrin::preview {

namespace {

// Drawn on a 16-unit grid, scaled to `side` pixels.
QPixmap DrawnPrinter(int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / 16.0, side / 16.0);
    QPen outline(QColor(40, 40, 40));
    outline.setWidthF(1.0);
    outline.setCosmetic(false);
    painter.setPen(outline);
    // The blank sheet standing in the printer's top.
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(4.5, 0.5, 7, 5));
    // The printer's body.
    painter.setBrush(QColor(150, 150, 150));
    painter.drawRoundedRect(QRectF(0.5, 5.5, 15, 6), 1.5, 1.5);
    // Its paper slot and its lamp.
    painter.drawLine(QPointF(3.5, 9.5), QPointF(12.5, 9.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 170, 60));
    painter.drawRect(QRectF(12, 6.8, 2, 1.4));
    // The printed sheet coming out, with its lines.
    painter.setPen(outline);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(3.5, 9.5, 9, 6));
    painter.drawLine(QPointF(5, 12), QPointF(11, 12));
    painter.drawLine(QPointF(5, 14), QPointF(9.5, 14));
    return pixmap;
}

}  // namespace

QIcon PrinterIcon()
{
    QIcon drawn;
    for (int side : {16, 24, 32, 48})
        drawn.addPixmap(DrawnPrinter(side));
    return QIcon::fromTheme(QStringLiteral("document-print"), drawn);
}

}  // namespace tovrin::preview
