#include "app/chooser_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace tovrin {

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

QString ChooserBox::text() const { return box_->text(); }

void ChooserBox::setText(const QString& text)
{
    box_->setText(text);
    box_->setCursorPosition(0);
    // The box shows the start of a long path; its tooltip shows all of it.
    box_->setToolTip(text);
}

bool ChooserBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Down && key->modifiers() == Qt::AltModifier) {
            Browse();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ChooserBox::resizeEvent(QResizeEvent*)
{
    box_->setGeometry(rect());
    const int side = height() - 4;
    button_->setGeometry(width() - side - 2, 2, side, side);
}

}  // namespace tovrin
