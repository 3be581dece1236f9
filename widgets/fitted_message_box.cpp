/*
 * On first show FittedMessageBox puts plain, non-wrapping labels of its own in the grid cells of
 * Qt's text and informative-text labels. It then fits itself: LayOutTexts breaks both texts at
 * blanks to one shared width, FitToScreen fixes the box to its layout within Room(), and
 * FitIntoScreen moves it onto the screen. Later layout, font and style changes run the same fit
 * again while the box is visible. text() and informativeText() stay the source that each fit
 * breaks anew, and fitting_ keeps Fit from running inside itself.
 */
#include "widgets/fitted_message_box.h"

#include "widgets/blank_wrapping.h"
#include "widgets/screen_fit.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>

#include <algorithm>
#include <array>
#include <utility>

namespace tovrin::ui {

namespace {

// A comfortable line for reading, in average characters; longer texts wrap there.
constexpr int kReadingLine = 72;
// What a window manager's frame and a panel may take beyond the available geometry.
const QSize kFrame(24, 48);

// Our label in the place of one of Qt's, with the same looks; Qt's stays hidden, holding the
// text as it was given.
QLabel* Replace(QMessageBox& box, const char* qtName, const char* name)
{
    // A missing label, a layout that is not a grid or an empty text leaves Qt's label in place and
    // gives nullptr, so TakeOverLabels tries again on the next show.
    auto* qtLabel = box.findChild<QLabel*>(QLatin1String(qtName));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const int index = grid != nullptr && qtLabel != nullptr ? grid->indexOf(qtLabel) : -1;
    if (index < 0 || qtLabel->text().isEmpty())
        return nullptr;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    auto* label = new QLabel(qtLabel->text(), &box);
    label->setObjectName(QLatin1String(name));
    // No word wrap: the line breaks come only from WrapAtBlanks, so the label does not break a
    // line again at a width of its own.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setAlignment(qtLabel->alignment());
    label->setTextInteractionFlags(qtLabel->textInteractionFlags());
    label->setContentsMargins(qtLabel->contentsMargins());
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    qtLabel->hide();
    // Same row, column and spans as Qt's label, so the icon and the buttons keep their places.
    grid->addWidget(label, row, column, rows, columns);
    return label;
}

}  // namespace

FittedMessageBox::FittedMessageBox(Icon icon, const QString& caption, const QString& text, QWidget* parent)
    : QMessageBox(icon, caption, text, QMessageBox::NoButton, parent)
{
    setTextFormat(Qt::PlainText);
}

bool FittedMessageBox::event(QEvent* event)
{
    // The base class handles the event first, so a refit sees the layout and font that event left;
    // its result is returned unchanged.
    const bool handled = QMessageBox::event(event);
    switch (event->type()) {
    case QEvent::LayoutRequest:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        if (isVisible())
            Fit();
        break;
    default:
        break;
    }
    return handled;
}

void FittedMessageBox::showEvent(QShowEvent* event)
{
    // Before the base showEvent, so the box is first painted with our labels; Fit follows once Qt
    // has placed it.
    TakeOverLabels();
    QMessageBox::showEvent(event);
    Fit();
}

void FittedMessageBox::TakeOverLabels()
{
    if (text_ == nullptr)
        text_ = Replace(*this, "qt_msgbox_label", "tovrin_msgbox_text");
    if (reason_ == nullptr)
        reason_ = Replace(*this, "qt_msgbox_informativelabel", "tovrin_msgbox_reason");
}

QSize FittedMessageBox::Room() const
{
    const QScreen* shown = screen();
    // Without a screen an 800×600 area is assumed. Example: an available 1920×1040 gives 1896×992;
    // the result is never below 200×150.
    const QSize available = shown != nullptr ? shown->availableGeometry().size() : QSize(800, 600);
    return (available - kFrame).expandedTo(QSize(200, 150));
}

int FittedMessageBox::LayOutTexts(bool wholeRoom)
{
    const std::array<std::pair<QLabel*, QString>, 2> labels = {std::pair{text_, text()},
                                                               std::pair{reason_, informativeText()}};
    // Activated first, so label->x() and the margins below belong to the current layout.
    layout()->activate();
    int room = Room().width();
    int wanted = 0;
    for (const auto& [label, original] : labels) {
        if (label == nullptr)
            continue;
        const QFontMetrics metrics(label->font());
        const int margins = label->contentsMargins().left() + label->contentsMargins().right() + 2 * label->margin();
        // With both labels the narrower limit serves both, since they share one width.
        room = std::min(room, Room().width() - label->x() - margins - layout()->contentsMargins().right());
        int widestLine = 0;
        for (const QString& line : original.split(QLatin1Char('\n')))
            widestLine = std::max(widestLine, metrics.horizontalAdvance(line));
        // Example: with an average character of 7 pixels the reading line is 504; a widest line of
        // 900 and a widest word of 600 give 600, as a word is never broken.
        wanted = std::max(
            {wanted, WidestWord(original, metrics), std::min(widestLine, kReadingLine * metrics.averageCharWidth())});
    }
    const int width = std::max(1, wholeRoom ? room : std::min(wanted, room));
    for (const auto& [label, original] : labels) {
        if (label == nullptr)
            continue;
        const QString shown = WrapAtBlanks(original, QFontMetrics(label->font()), width).join(QLatin1Char('\n'));
        // An unchanged text is not set again, so a refit posts no layout request of its own and
        // repeated fits settle.
        if (label->text() != shown)
            label->setText(shown);
    }
    return width;
}

void FittedMessageBox::FitToScreen()
{
    layout()->activate();
    // Bounded to Room() and then fixed, so the user cannot resize the box.
    const QSize wanted = layout()->totalSizeHint().expandedTo(layout()->totalMinimumSize());
    const QSize size = wanted.boundedTo(Room());
    if (minimumSize() != size || maximumSize() != size)
        setFixedSize(size);
}

void FittedMessageBox::Fit()
{
    // A fit's own changes can come back through event(); while fitting_ is set they start no
    // second fit.
    if (fitting_)
        return;
    fitting_ = true;
    LayOutTexts(false);
    // A text too long for the screen's height takes the screen's width before anything is cut.
    if (layout()->totalSizeHint().height() > Room().height())
        LayOutTexts(true);
    FitToScreen();
    // Placed while it had Qt's size: kept on the screen with the size it has now.
    FitIntoScreen(*this);
    fitting_ = false;
}

}  // namespace tovrin::ui
