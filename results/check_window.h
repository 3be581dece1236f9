#pragma once

#include "record_check/check_report.h"

#include <QDialog>

#include <string>

class QLabel;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace tovrin {

// The program's own check of a record file, shown when the fund's checker cannot be run: the
// verdict first, then the findings grouped by kind, errors first; choosing one shows its line
// (in UTF-8) with the field marked. «Сохранить список» writes NAME.check.txt beside the file.
class CheckWindow : public QDialog {
    Q_OBJECT

public:
    CheckWindow(std::string checkedPath, record_check::CheckReport report, QWidget* parent);

    QString Verdict() const;
    QString ShownLine() const;  // the line the chosen finding is on, as shown
    QPlainTextEdit* LineView() const { return lineView_; }

private:
    void Fill();
    void ShowFinding(QTreeWidgetItem* item);
    void SaveList();

    std::string path_;
    record_check::CheckReport report_;
    QLabel* verdict_;
    QTreeWidget* findings_;
    QLabel* lineTitle_;
    QPlainTextEdit* lineView_;
};

// Checks `path` and shows the window, modally.
void ShowOwnCheck(QWidget* parent, const std::string& path);

}  // namespace tovrin
