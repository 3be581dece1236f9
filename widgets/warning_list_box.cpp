#include "widgets/warning_list_box.h"

#include "widgets/fitted_message_box.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

namespace tovrin::ui {

namespace {

// Room for a dozen lines of the list at first; the user may make it larger or smaller.
const QSize kFirstSize(640, 480);
const QSize kSmallest(360, 260);

// The program's texts use CR as their line break.
QString Lines(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

// QMessageBox fixes its size to its contents whenever its layout changes; this one lets the
// user resize it within the screen, keeps the size the user chose, and the list takes what is
// gained. The button that would hide the list is kept hidden.
class ResizableBox : public FittedMessageBox {
public:
    using FittedMessageBox::FittedMessageBox;

    void SetFirstSize(const QSize& size) { wanted_ = size; }
    void KeepHidden(QAbstractButton* button) { hidden_ = button; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        FittedMessageBox::resizeEvent(event);
        if (!Fitting() && isVisible())
            wanted_ = size();
    }

    void FitToScreen() override
    {
        const QSize smallest = kSmallest.expandedTo(layout()->totalMinimumSize()).boundedTo(Room());
        if (minimumSize() != smallest)
            setMinimumSize(smallest);
        if (maximumSize() != Room())
            setMaximumSize(Room());
        if (auto* area = findChild<QTextEdit*>()) {
            if (area->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
                area->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            if (area->sizePolicy().verticalPolicy() != QSizePolicy::Expanding)
                area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        }
        if (hidden_ != nullptr && hidden_->isVisible())
            hidden_->hide();
        const QSize size = wanted_.expandedTo(smallest).boundedTo(Room());
        if (wanted_.isValid() && this->size() != size)
            resize(size);
    }

private:
    QSize wanted_;
    QAbstractButton* hidden_ = nullptr;
};

}  // namespace

void ShowWarningList(QWidget* parent, const QString& text, const QString& list, const QString& saveButton,
                     const std::function<bool(QWidget* box)>& save)
{
    ResizableBox box(QMessageBox::Warning, QStringLiteral("Предупреждение"), Lines(text), parent);
    box.setSizeGripEnabled(true);
    auto* saving = new QPushButton(saveButton, &box);
    auto* row = box.findChild<QDialogButtonBox*>();
    // Connected before the box hears of the click: when nothing was saved, the box does not
    // hear of it at all and stays open.
    QObject::connect(saving, &QPushButton::clicked, &box, [&box, row, &save] {
        if (save(&box) || row == nullptr)
            return;
        row->blockSignals(true);
        QTimer::singleShot(0, row, [row] { row->blockSignals(false); });
    });
    box.addButton(saving, QMessageBox::ActionRole);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setDetailedText(Lines(list));
    // The list is what the box is about: open, and no button to hide it.
    for (QAbstractButton* button : box.buttons()) {
        if (button != saving && box.buttonRole(button) == QMessageBox::ActionRole) {
            button->click();
            box.KeepHidden(button);
        }
    }
    QSize size = kFirstSize;
    if (const QScreen* screen = parent != nullptr ? parent->screen() : box.screen())
        size = size.boundedTo(screen->availableGeometry().size());
    box.SetFirstSize(size);
    box.exec();
}

}  // namespace tovrin::ui
