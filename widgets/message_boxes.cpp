#include "widgets/message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace tovrin::ui {

namespace {

const QString kApplicationTitle = QStringLiteral("Перевод ИС");

// The program's texts use CR as their line break.
QString Lines(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

int Run(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text, bool yesNo,
        const QString& reason = {})
{
    QMessageBox box(icon, caption, Lines(text), QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    if (!reason.isEmpty())
        box.setInformativeText(Lines(reason));
    if (yesNo) {
        QPushButton* yes = box.addButton(QStringLiteral("&Да"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("&Нет"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? QMessageBox::Yes : QMessageBox::No;
    }
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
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

bool AskWarningYesNo(QWidget* parent, const QString& text)
{
    return Run(parent, QMessageBox::Warning, QStringLiteral("Предупреждение"), text, true) == QMessageBox::Yes;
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
