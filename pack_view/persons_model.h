#pragma once

#include "pack_view/pack_contents.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <array>

namespace tovrin::pack_view {

// What the table's cells give beside their shown text.
enum PersonsRole {
    kSortRole = Qt::UserRole + 1,  // the value a column sorts by: a number or a text
    kExportRole,                   // the cell as a CSV file holds it (decimal comma, no grouping)
    kSearchRole,                   // the row's names and insurance number, for the search
    kTotalsRole,                   // true on the totals row
    kErrorsRole,                   // the row's errors (a number)
};

// The persons of a pack, one row each, and a totals row last: document number, type of form,
// insurance number, name, the amounts, the counts of months and work periods, the findings.
// A summary pack shows its ОБЩС months instead. Reads the contents as they are, nothing copied:
// a row costs nothing until it is shown.
class PersonsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    PersonsModel(const PackContents& contents, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The row of person (or, in a summary pack, ОБЩС line) `index`; the column of a field.
    int TotalsRow() const { return rowCount() - 1; }
    static int ColumnOf(PersonField field) { return static_cast<int>(field); }
    // Individual packs: the columns of the months, the work periods and the findings.
    static constexpr int kMonthsColumn = 9, kWorksColumn = 10, kFindingsColumn = 11, kColumns = 12;
    // Summary packs: the month's columns.
    static constexpr int kSummaryFindingsColumn = 6, kSummaryColumns = 7;

private:
    QVariant PersonData(const Person& person, int column, int role) const;
    QVariant MonthData(std::size_t row, int column, int role) const;
    QVariant TotalsData(int column, int role) const;
    int Rows() const;

    const PackContents& contents_;
    // The totals row: the amounts' sums (accrued, sick leave, contributions; in a summary
    // pack the four amounts of ОБЩС), the months and the work periods.
    std::array<Kopecks, 4> sums_{};
    long long months_ = 0, works_ = 0;
};

// The table as shown: sorted by any column, searched by name or insurance number, the totals
// row always last and always there.
class PersonsProxy : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit PersonsProxy(QObject* parent = nullptr);
    // Rows whose names or insurance number hold `text` (letter case and the dashes of the
    // number aside); all rows for an empty text.
    void Search(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString search_;
};

}  // namespace tovrin::pack_view
