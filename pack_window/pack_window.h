#pragma once

#include "pack_view/pack_contents.h"

#include <QWidget>

#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QModelIndex;
class QTableView;

namespace tovrin {

namespace pack_view {
class PersonsModel;
class PersonsProxy;
}  // namespace pack_view
class PersonDetail;

// A record file at a glance: the verdict first, in the words of the result dialog; the head
// with the pack's totals beside the sums over its records; the persons (or a summary pack's
// ОБЩС months) in a table that sorts, searches and ends in a totals row; the chosen person's
// months and work periods; the findings, each leading to its person and field.
class PackWindow : public QWidget {
    Q_OBJECT

public:
    PackWindow(std::string path, pack_view::PackContents contents, QWidget* parent = nullptr);
    ~PackWindow() override;

    QString Verdict() const;
    QTableView* Persons() const { return persons_; }
    QLineEdit* SearchBox() const { return search_; }
    QListWidget* Findings() const { return findings_; }
    PersonDetail* Detail() const { return detail_; }
    const pack_view::PackContents& Contents() const { return *contents_; }

    // Shows finding `index` of the list: its person chosen, the field or line marked.
    void ChooseFinding(int index);
    // The person (or ОБЩС line) in the table's current row; -1 for none or the totals row.
    long long CurrentRow() const;
    // Writes the table as shown to `path` (CSV), asking before it replaces a file. True when
    // written.
    bool ExportTo(const std::string& path);

private:
    void BuildFindings();
    void ShowCurrent(const QModelIndex& current);
    void Select(long long row, int column);
    void AskAndExport();

    std::string path_;
    std::unique_ptr<pack_view::PackContents> contents_;  // the models read it in place
    pack_view::PersonsModel* model_;
    pack_view::PersonsProxy* proxy_;
    QLabel* verdict_;
    QLineEdit* search_;
    QTableView* persons_;
    PersonDetail* detail_;
    QListWidget* findings_;
};

}  // namespace tovrin
