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
// verdict first, then the findings grouped by kind (groups with errors first), each group in
// the order of its lines, a finding too long for its column whole in its tooltip; choosing one
// shows its line (in UTF-8) with the field marked. «Сохранить список» writes NAME.check.txt
// beside the file; Enter in the list presses no button. The path is bytes, shown decoded.
class CheckWindow : public QDialog {
    Q_OBJECT

public:
    CheckWindow(std::string checkedPath, record_check::CheckReport report, QWidget* parent);

    QString Verdict() const;
    QString ShownLine() const;  // the line the chosen finding is on, as shown
    QPlainTextEdit* LineView() const { return lineView_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Fill();
    void AddGroup(record_check::FindingKind kind, long long count);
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
