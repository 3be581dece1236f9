#include "widgets/message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>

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

// A reason built from pieces (a file error ends in its quoted path), ending as a sentence.
QString Sentence(const QString& reason)
{
    if (reason.endsWith(QLatin1Char('.')) || reason.endsWith(QLatin1Char('!')) || reason.endsWith(QLatin1Char('?')))
        return reason;
    return reason + QLatin1Char('.');
}

// A box's labels wrap long lines, and would break a path at any "/" or "-" in it: each label
// is made wide enough for its widest unbroken word (a path without blanks), as far as the
// screen allows, so that lines break only at blanks.
void KeepWordsWhole(QMessageBox& box)
{
    const QScreen* screen = box.screen();
    const int widest = screen != nullptr ? screen->availableGeometry().width() * 9 / 10 - 100 : 900;
    for (const char* name : {"qt_msgbox_label", "qt_msgbox_informativelabel"}) {
        auto* label = box.findChild<QLabel*>(QLatin1String(name));
        if (label == nullptr)
            continue;
        int needed = 0;
        const QFontMetrics metrics(label->font());
        for (const QString& word : label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            needed = std::max(needed, metrics.horizontalAdvance(word) + 2 * metrics.averageCharWidth());
        if (needed > label->minimumWidth())
            label->setMinimumWidth(std::min(needed, widest));
    }
}

int Run(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text, bool yesNo,
        const QString& reason = {})
{
    QMessageBox box(icon, caption, Lines(text), QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    // Reasons are often built from pieces (a file error inside a sentence of the caller's);
    // shown on their own they end as a sentence does.
    if (!reason.isEmpty())
        box.setInformativeText(Lines(Sentence(reason)));
    KeepWordsWhole(box);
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
