/*
 * Drives modal windows in Qt widget tests. A 5 ms timer polls for the active modal widget, records
 * what it shows as a SeenModal and hands it the next Answer queued with Then. Each answer runs
 * later from a zero-delay single shot, so it executes inside the modal window's own event loop.
 * The busy_ set keeps a window from being answered twice while its answer is still pending, and a
 * window left open afterwards takes the next answer. Press and CloseBox build answers, and
 * HasBoxKind checks a recorded box against a caption and an icon.
 */
#include "tests/support/modal_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tovrin::test {

void EnsureApplication()
{
    // A QApplication made elsewhere is kept, so every test may call this.
    if (qApp)
        return;
    // Offscreen is only a default; a platform already set in the environment is left as it is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // These have static storage because QApplication keeps references to argc and argv for as long
    // as it lives.
    static int argc = 1;
    static char name[] = "tovrin-tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives as long as the test program
}

ModalAnswerer::ModalAnswerer()
{
    EnsureApplication();
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::Poll);
    timer_.start();
}

ModalAnswerer::~ModalAnswerer()
{
    // This runs when the answerer's scope ends; each queued answer that no window took counts as
    // one missing window.
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " expected modal window(s) never appeared";
}

ModalAnswerer& ModalAnswerer::Then(Answer answer)
{
    answers_.push_back(std::move(answer));
    return *this;
}

void ModalAnswerer::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    // Nothing happens this tick if there is no modal window, or if the window's queued answer has
    // not run yet.
    if (!modal || busy_.contains(modal))
        return;

    SeenModal seen;
    seen.className = QString::fromLatin1(modal->metaObject()->className());
    seen.caption = modal->windowTitle();
    seen.parent = modal->parentWidget();
    if (const auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.text = box->text();
        seen.informative = box->informativeText();
        seen.details = box->detailedText();
        seen.icon = box->icon();
        if (const QPushButton* byDefault = box->defaultButton())
            seen.defaultButton = byDefault->text();
        for (const QAbstractButton* button : box->buttons()) {
            // Buttons with ActionRole are left out of the list; buttonRole takes a non-const
            // pointer, hence the cast.
            if (box->buttonRole(const_cast<QAbstractButton*>(button)) != QMessageBox::ActionRole)
                seen.buttons << button->text();
        }
    }
    seen_.push_back(seen);

    Answer answer;
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected modal window " << seen.className.toStdString() << " \""
                      << seen.caption.toStdString() << "\": " << seen.text.toStdString();
        // An unexpected window is still closed so that its modal loop ends and the test goes on.
        answer = CloseBox();
    } else {
        answer = std::move(answers_.front());
        answers_.pop_front();
    }
    // Run the answer from the event loop, not from this timer slot: Qt does not fire a
    // timer again while its slot runs, and an answer may open the next modal window.
    busy_.insert(modal);
    // The QPointer turns null if the window is deleted before the answer runs, while the raw
    // pointer still keys the removal from busy_.
    QPointer<QWidget> target(modal);
    QTimer::singleShot(0, this, [this, target, modal, answer] {
        if (target)
            answer(target);
        busy_.remove(modal);
    });
}

ModalAnswerer::Answer Press(const QString& text)
{
    return [text](QWidget* modal) {
        // Searches every descendant button and clicks the first visible one whose text matches
        // exactly; hidden buttons with the same text are passed over.
        for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
            if (button->text() == text && button->isVisible()) {
                button->click();
                return;
            }
        }
        const auto* box = qobject_cast<QMessageBox*>(modal);
        ADD_FAILURE() << "no button \"" << text.toStdString() << "\" in " << modal->windowTitle().toStdString()
                      << (box ? ": " + box->text().toStdString() + " " + box->detailedText().toStdString() : "");
        // Closing after the failure ends the window's modal loop instead of leaving the test
        // waiting on it.
        modal->close();
    };
}

ModalAnswerer::Answer CloseBox()
{
    return [](QWidget* modal) { modal->close(); };
}

namespace {
struct BoxLook {
    QString caption;
    QMessageBox::Icon icon;
};

BoxLook LookOf(BoxKind kind)
{
    const QString title = QStringLiteral("Перевод ИС");
    switch (kind) {
    case BoxKind::Warning:
        return {QStringLiteral("Предупреждение"), QMessageBox::Warning};
    case BoxKind::Error:
        return {QStringLiteral("Ошибка"), QMessageBox::Critical};
    case BoxKind::Question:
        return {QStringLiteral("Подтверждение"), QMessageBox::Question};
    case BoxKind::TitledError:
        return {title, QMessageBox::Critical};
    case BoxKind::TitledNote:
        return {title, QMessageBox::NoIcon};
    }
    return {};
}

const char* IconName(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::NoIcon:
        return "no icon";
    case QMessageBox::Information:
        return "Information";
    case QMessageBox::Warning:
        return "Warning";
    case QMessageBox::Critical:
        return "Critical";
    case QMessageBox::Question:
        return "Question";
    }
    return "unknown icon";
}
}  // namespace

testing::AssertionResult HasBoxKind(const SeenModal& seen, BoxKind kind)
{
    const BoxLook wanted = LookOf(kind);
    // Both caption and icon must match; the text goes into the failure message only to identify
    // the box.
    if (seen.caption == wanted.caption && seen.icon == wanted.icon)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the box was \"" << seen.caption.toStdString() << "\" with "
                                       << IconName(seen.icon) << ", expected \"" << wanted.caption.toStdString()
                                       << "\" with " << IconName(wanted.icon) << " (text: \"" << seen.text.toStdString()
                                       << "\")";
}

}  // namespace tovrin::test
