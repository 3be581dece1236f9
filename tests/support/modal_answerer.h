#pragma once

#include <QMessageBox>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

class QWidget;

namespace tovrin::test {

// One QApplication (offscreen) for the whole test program, made on first use.
void EnsureApplication();

// A modal window as it was when it was answered.
struct SeenModal {
    QString className;
    QString caption;
    QString text;         // message boxes only
    QString informative;  // message boxes only: the reason under the text
    QString details;      // message boxes only
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;    // message boxes only, in the box's order
    QString defaultButton;  // message boxes only: the one Enter presses
    QWidget* parent = nullptr;
};

// Answers the modal windows that the code under test opens, in order of appearance: each
// expected answer runs on the next modal window, from the event loop that window runs, so
// windows opened by an answer are answered too. A window still open after its answer gets
// the next one. A window nobody expected fails the test and is closed.
class ModalAnswerer : public QObject {
public:
    using Answer = std::function<void(QWidget* modal)>;

    ModalAnswerer();
    ~ModalAnswerer() override;  // fails the test when answers were left over

    ModalAnswerer& Then(Answer answer);
    const std::vector<SeenModal>& Seen() const { return seen_; }

private:
    void Poll();

    QTimer timer_;
    std::deque<Answer> answers_;
    std::vector<SeenModal> seen_;
    QSet<QWidget*> busy_;  // windows whose answer has not finished yet
};

// The kinds of message box the program shows, each a caption with an icon.
enum class BoxKind {
    Warning,      // "Предупреждение" with the warning sign
    Error,        // "Ошибка" with the error sign
    Question,     // "Подтверждение" with the question mark
    TitledError,  // the program's title with the error sign
    TitledNote,   // the program's title without a sign
};

// Whether `seen` is a message box of `kind`; when not, says what it was instead.
testing::AssertionResult HasBoxKind(const SeenModal& seen, BoxKind kind);

// Clicks the button (a QAbstractButton child) whose text is `text`.
ModalAnswerer::Answer Press(const QString& text);
// The window's close box.
ModalAnswerer::Answer CloseBox();

}  // namespace tovrin::test
