// Draws the wizard's picture: old record sheets turning into a 4.00 one.
// Usage: tovrin-make-reclama OUTPUT.png

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

// Draws one sheet rotated by `angle` degrees about the centre of `box`. It has a coloured title
// band and grey text lines.
void Sheet(QPainter& painter, const QRectF& box, qreal angle, const QColor& band, const QString& title)
{
    // save/restore keeps the translate and rotate from reaching the next drawing.
    painter.save();
    painter.translate(box.center());
    painter.rotate(angle);
    const QRectF sheet(-box.width() / 2, -box.height() / 2, box.width(), box.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    // The shadow goes first, offset by (3, 4), so the sheet drawn next covers all of it but an
    // edge.
    painter.drawRect(sheet.translated(3, 4));
    painter.setBrush(QColor(250, 250, 245));
    painter.setPen(QPen(QColor(120, 130, 140), 1));
    painter.drawRect(sheet);
    painter.setPen(Qt::NoPen);
    painter.setBrush(band);
    // The band starts one pixel inside the frame, so the border line stays visible above it.
    painter.drawRect(QRectF(sheet.left() + 1, sheet.top() + 1, sheet.width() - 1, 20));
    painter.setPen(Qt::white);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(14);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(sheet.left(), sheet.top(), sheet.width(), 21), Qt::AlignCenter, title);
    painter.setPen(QPen(QColor(160, 170, 180), 2));
    for (qreal y = sheet.top() + 32; y < sheet.bottom() - 8; y += 10) {
        // Every third line is 14 pixels shorter. For a 98-high sheet, y runs -17, -7, 3, 13, 23,
        // 33. Integer division gives -1, 0, 0, 1, 2, 3, and only 0 and 3 have a remainder of 0 by
        // 3, so the lines at -7, 3 and 33 are short.
        const qreal end = (static_cast<int>(y) / 10) % 3 == 0 ? sheet.right() - 24 : sheet.right() - 10;
        painter.drawLine(QPointF(sheet.left() + 10, y), QPointF(end, y));
    }
    painter.restore();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tovrin-make-reclama OUTPUT.png\n");
        return 2;
    }
    // Text needs a font database, which needs an application; no display is used.
    int qtArgc = 3;
    // Qt takes argc by reference and may read argv for the application's whole life, so both live
    // in main. The list ends with nullptr after the three arguments.
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    char* qtArgv[] = {argv[0], platform, offscreen, nullptr};
    QGuiApplication application(qtArgc, qtArgv);

    // Has no alpha channel; the gradient at 631 covers every pixel.
    QImage image(209, 272, QImage::Format_RGB888);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor(24, 52, 104));
    sky.setColorAt(1, QColor(52, 140, 170));
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    // Six circles about one centre, each smaller and less transparent than the one before. For i =
    // 5 the radius is 40 and the alpha is 30, so the layers build up towards the centre.
    for (int i = 0; i < 6; ++i) {
        painter.setBrush(QColor(255, 255, 255, 10 + 4 * i));
        painter.drawEllipse(QPointF(180, 30), 160 - 24 * i, 160 - 24 * i);
    }

    // Painting order sets the stacking: each later drawing lies over the earlier ones.
    Sheet(painter, QRectF(12, 14, 78, 98), -9, QColor(150, 90, 60), QStringLiteral("2000"));
    Sheet(painter, QRectF(56, 44, 78, 98), 6, QColor(120, 100, 150), QStringLiteral("2001"));

    QPainterPath arrow;
    arrow.moveTo(62, 150);
    arrow.cubicTo(52, 180, 72, 196, 100, 198);
    // Without NoBrush, drawPath would also fill the region the curve encloses.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 200, 40), 7, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(arrow);
    // The arrowhead is filled only, with no outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 200, 40));
    painter.drawPolygon(QPolygonF({QPointF(98, 186), QPointF(120, 199), QPointF(97, 210)}));

    Sheet(painter, QRectF(114, 134, 84, 94), 0, QColor(40, 140, 80), QStringLiteral("4.00"));

    QFont title(QStringLiteral("Liberation Sans"));
    title.setPixelSize(28);
    title.setBold(true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    painter.setFont(title);
    // Drawn first, two pixels right and down and translucent black, it shows as a shadow under the
    // white text.
    painter.setPen(QColor(0, 0, 0, 90));
    painter.drawText(QRectF(2, 234, image.width(), 34), Qt::AlignCenter, QStringLiteral("TOVRIN"));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 232, image.width(), 34), Qt::AlignCenter, QStringLiteral("TOVRIN"));
    // Painting is ended before the image is written.
    painter.end();

    // The output name is decoded from the local encoding. Exit code 1 is for a failed write and 2
    // for wrong usage.
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "tovrin-make-reclama: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
