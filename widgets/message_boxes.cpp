/*
 * Each public function passes its icon, caption and buttons to Run. Run builds a FittedMessageBox
 * over the text with CR line breaks turned into "\n", adds a non-empty reason as informative text
 * ending as a sentence, runs the box modally and turns the clicked button into a QMessageBox
 * value.
 */
#include "widgets/message_boxes.h"

#include "widgets/fitted_message_box.h"

#include <QPushButton>

namespace tovrin::ui {

namespace {

// One caption shared by ApplicationTitle, plain messages and the general error report.
const QString kApplicationTitle = QStringLiteral("Перевод ИС");

// The program's texts use CR as their line break.
QString Lines(const QString& text)
{
    QString shown = text;
    // "\r\n" is replaced before the lone "\r"; in the other order "a\r\nb" would become "a\n\nb",
    // with an empty line between.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

// A reason built from pieces (a file error ends in its quoted path), ending as a sentence.
QString Sentence(const QString& reason)
{
    // Example: a reason ending in a quoted path such as «a.txt» gets "." added; one ending in "?"
    // is kept.
    if (reason.endsWith(QLatin1Char('.')) || reason.endsWith(QLatin1Char('!')) || reason.endsWith(QLatin1Char('?')))
        return reason;
    return reason + QLatin1Char('.');
}

int Run(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text, bool yesNo,
        const QString& reason = {}, Answer byDefault = Answer::Yes)
{
    FittedMessageBox box(icon, caption, Lines(text), parent);
    // Reasons are often built from pieces (a file error inside a sentence of the caller's);
    // shown on their own they end as a sentence does.
    if (!reason.isEmpty())
        box.setInformativeText(Lines(Sentence(reason)));
    if (yesNo) {
        // The "&" makes Д and Н the buttons' keyboard accelerators.
        QPushButton* yes = box.addButton(QStringLiteral("&Да"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("&Нет"), QMessageBox::NoRole);
        box.setDefaultButton(byDefault == Answer::Yes ? yes : no);
        // Escape and closing the window count as "no": anything but a click on yes returns
        // QMessageBox::No.
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? QMessageBox::Yes : QMessageBox::No;
    }
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    // An OK box ends the same way however it is closed, and always gives QMessageBox::Ok.
    box.setEscapeButton(ok);
    box.exec();
    return QMessageBox::Ok;
}

}  // namespace

QString ApplicationTitle() { return kApplicationTitle; }

void ShowPlainMessage(QWidget* parent, const QString& text, const QString& reason)
{
    Run(parent, QMessageBox::NoIcon, kApplicationTitle, text, false, reason);
}

void ShowWarning(QWidget* parent, const QString& text)
{
    Run(parent, QMessageBox::Warning, QStringLiteral("Предупреждение"), text, false);
}

bool AskWarningYesNo(QWidget* parent, const QString& text, Answer byDefault)
{
    return Run(parent, QMessageBox::Warning, QStringLiteral("Предупреждение"), text, true, {}, byDefault)
        == QMessageBox::Yes;
}

bool AskConfirmation(QWidget* parent, const QString& text)
{
    return Run(parent, QMessageBox::Question, QStringLiteral("Подтверждение"), text, true) == QMessageBox::Yes;
}

void ShowError(QWidget* parent, const QString& text, const QString& reason)
{
    Run(parent, QMessageBox::Critical, QStringLiteral("Ошибка"), text, false, reason);
}

QString WithFullStop(const QString& text)
{
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        return text + QLatin1Char('.');
    return text;
}

void ShowGeneralError(QWidget* parent, const QString& text)
{
    Run(parent, QMessageBox::Critical, kApplicationTitle, WithFullStop(text), false);
}

}  // namespace tovrin::ui
