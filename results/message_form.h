#pragma once

#include "widgets/designed_dialog.h"

#include <QDialog>
#include <QUrl>

#include <functional>

class QLabel;
class QPushButton;

namespace tovrin {

struct ConversionJob;

// The dialog shown after a successful conversion: names the written file and offers viewing
// it in UTF-8 ("Просмотр") and running the checking program on it ("Проверка").
// Created for each showing; reads job.TargetDir, job.TargetName and job.ProgramDir only.
class TMessageForm : public ui::DesignedDialog {
    Q_OBJECT

public:
    // Hands a file to the desktop's viewer without waiting; false when nothing took it.
    using UrlOpener = std::function<bool(const QUrl&)>;

    TMessageForm(const ConversionJob& job, QWidget* parent, UrlOpener openUrl = {});

    // The label's text; "\r" starts a new line.
    void SetMessage(const QString& text);

public slots:
    void reject() override;  // the close box, like "Выход"
    void setVisible(bool visible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BSeeClick();
    void BCheckClick();
    void BExitClick();
    // Shows the message with lines too long for the dialog elided, the written file's whole
    // path then in the tooltip.
    void ShowMessage();

    const ConversionJob& job_;
    UrlOpener openUrl_;
    QString message_;
    QLabel* LMessage;
    QPushButton* BSee;
    QPushButton* BCheck;
    QPushButton* BExit;
};

}  // namespace tovrin
