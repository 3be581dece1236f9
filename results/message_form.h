#pragma once

#include "record_check/check_report.h"
#include "widgets/designed_dialog.h"

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;

namespace tovrin {

// The dialog shown after a successful conversion: names the written file and offers viewing
// it in UTF-8 ("Просмотр", by the desktop's viewer, watched without waiting) and running the
// checking program on it ("Проверка").
// Created for each showing, for the file at `targetPath` converted with the program folder
// `programDir`.
class TMessageForm : public ui::DesignedDialog {
    Q_OBJECT

public:
    TMessageForm(std::string targetPath, std::string programDir, QWidget* parent);

    // The label's text; "\r" starts a new line.
    void SetMessage(const QString& text);
    // The check's verdict on the written file, shown above the message in plain words, its
    // findings one click away (the report as the conversion made it: the file is not read again).
    void SetVerdict(record_check::CheckReport verdict);

public slots:
    void reject() override;  // the close box, like "Выход"
    void setVisible(bool visible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BSeeClick();
    void BCheckClick();
    void BExitClick();
    void BFindingsClick();
    // When the desktop has no viewer for the copy, or its opener failed.
    void ShowInOwnViewer(const QString& copyPath);
    // Shows the message with lines too long for the dialog elided, the written file's whole
    // path then in the tooltip.
    void ShowMessage();

    std::string targetPath_;
    std::string programDir_;
    QString message_;
    record_check::CheckReport verdict_;
    QLabel* LVerdict;
    QPushButton* BFindings;
    QPushButton* BTables;  // the pack as tables (read anew: the conversion keeps no persons)
    QLabel* LMessage;
    QPushButton* BSee;
    QPushButton* BCheck;
    QPushButton* BExit;
};

}  // namespace tovrin
