#include "app/chooser_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace tovrin {

namespace {

// QLineEdit keeps this many pixels free each side of its text.
constexpr int kInnerMargin = 2;

}  // namespace

ChooserBox::ChooserBox(QWidget* parent) : QWidget(parent), box_(new QLineEdit(this)), button_(new QToolButton(this))
{
    box_->setReadOnly(true);
    box_->setObjectName(QStringLiteral("box"));
    button_->setObjectName(QStringLiteral("browse"));
    button_->setText(QStringLiteral("…"));
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setCursor(Qt::ArrowCursor);
    // The button sits inside the box's right end, over its text margin.
    box_->setTextMargins(0, 0, 20, 0);
    setFocusProxy(box_);
    box_->installEventFilter(this);
    connect(button_, &QToolButton::clicked, this, [this] { Browse(); });
}

void ChooserBox::setText(const QString& text)
{
    text_ = text;
    // The tooltip shows all of a long path.
    box_->setToolTip(text);
    ShowText();
}

void ChooserBox::ShowText()
{
    // The room between the box's frame and its browse button, less the box's own inner margins.
    const int frame = box_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box_);
    const int room = box_->width() - box_->textMargins().right() - 2 * frame - 2 * kInnerMargin;
    box_->setText(box_->fontMetrics().elidedText(text_, Qt::ElideMiddle, std::max(room, 0)));
    box_->setCursorPosition(0);
}

bool ChooserBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Down && key->modifiers() == Qt::AltModifier) {
            Browse();
            return true;
        }
        // Only a button with the focus answers Enter: kept from the window, where the
        // dialog's default button would take it.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ChooserBox::resizeEvent(QResizeEvent*)
{
    box_->setGeometry(rect());
    const int side = height() - 4;
    button_->setGeometry(width() - side - 2, 2, side, side);
    ShowText();
}

}  // namespace tovrin
