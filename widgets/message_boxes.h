#pragma once

#include "widgets/widgets_messages.h"

#include <QString>
#include <QWidget>

#include <exception>
#include <utility>

namespace tovrin::ui {

// "Перевод ИС": the task-bar title and the caption of plain message boxes and error reports.
QString ApplicationTitle();

// The button Enter presses in a question.
enum class Answer { Yes, No };

// The program's four kinds of message box, all modal, each showing its whole text (broken at
// blanks) on the screen. "\r" or "\n" in a text starts a new line.
// A non-empty `reason` (why it happened: file, line, field) stands right under the text, in
// the same box, visible at once, ending in a full stop (added unless it ends in . ! or ?).
// "Перевод ИС", no icon, OK.
void ShowPlainMessage(QWidget* parent, const QString& text, const QString& reason = {});
void ShowWarning(QWidget* parent, const QString& text);  // "Предупреждение", warning icon, OK
// "Предупреждение", warning icon, &Да/&Нет; a question whose "yes" loses what cannot be had back
// answers "no" to Enter.
bool AskWarningYesNo(QWidget* parent, const QString& text, Answer byDefault = Answer::Yes);
bool AskConfirmation(QWidget* parent, const QString& text);  // "Подтверждение", question icon, &Да/&Нет
void ShowError(QWidget* parent, const QString& text, const QString& reason = {});  // "Ошибка", error icon, OK

// The general error report: error icon, caption "Перевод ИС", the error's text with a full
// stop added when its last character sorts after the full stop.
void ShowGeneralError(QWidget* parent, const QString& text);
QString WithFullStop(const QString& text);

// Runs an event handler's body; any exception ends it and is shown by the general error
// report, so none escapes into Qt's event loop.
template <class Body> void RunGuarded(QWidget* parent, Body&& body)
{
    try {
        std::forward<Body>(body)();
    } catch (const std::exception& error) {
        ShowGeneralError(parent, QString::fromUtf8(error.what()));
    } catch (...) {
        ShowGeneralError(parent, widgets_messages::UnknownError());
    }
}

}  // namespace tovrin::ui
