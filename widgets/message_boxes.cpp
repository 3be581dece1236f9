#include "widgets/message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

namespace tovrin::ui {

namespace {

const QString kApplicationTitle = QStringLiteral("Перевод ИС");

// Qt ships the details button of a message box with English texts only; this gives it
// Russian ones. One instance lives as a child of the application object.
class DetailsButtonTexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(context, "QMessageBox") != 0)
            return {};
        if (qstrcmp(sourceText, "Show Details...") == 0)
            return QStringLiteral("Подробнее...");
        if (qstrcmp(sourceText, "Hide Details...") == 0)
            return QStringLiteral("Скрыть подробности");
        return {};
    }
};

void InstallDetailsButtonTexts()
{
    const QString name = QStringLiteral("tovrin-details-button-texts");
    if (!qApp || qApp->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* texts = new DetailsButtonTexts(qApp);
    texts->setObjectName(name);
    qApp->installTranslator(texts);
}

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

int Run(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text, bool yesNo,
        const QString& reason = {})
{
    QMessageBox box(icon, caption, Lines(text), QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    // Reasons are often built from pieces (a file error inside a sentence of the caller's);
    // shown on their own they end as a sentence does.
    if (!reason.isEmpty())
        box.setInformativeText(Lines(Sentence(reason)));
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

bool ShowWarningList(QWidget* parent, const QString& text, const QString& list, const QString& saveButton)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Предупреждение"), Lines(text), QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* save = box.addButton(saveButton, QMessageBox::ActionRole);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    InstallDetailsButtonTexts();
    box.setDetailedText(Lines(list));
    // The list is what the box is about: open, not behind a button.
    for (QAbstractButton* button : box.buttons()) {
        if (button != save && box.buttonRole(button) == QMessageBox::ActionRole)
            button->click();
    }
    box.exec();
    return box.clickedButton() == save;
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
