#pragma once

#include "pack_view/pack_contents.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QTableWidget;

namespace tovrin {

class WorkBars;

// One person of a pack: the twelve months (accrued, sick leave), the work periods as bars
// across the reporting period, and the findings on the person's lines with their line.
class PersonDetail : public QWidget {
    Q_OBJECT

public:
    explicit PersonDetail(QWidget* parent = nullptr);

    // Person `index` of `contents` (which outlives the showing); -1: nobody.
    void ShowPerson(const pack_view::PackContents& contents, long long index);
    // Marks month line `month`, work period `work` (indexes into the contents); -1: none.
    void MarkMonth(long long month);
    void MarkWork(long long work);

    QString Title() const;
    QTableWidget* Months() const { return months_; }
    WorkBars* Bars() const { return bars_; }
    QListWidget* Findings() const { return findings_; }

private:
    void FillMonths(const pack_view::PackContents& contents, const pack_view::Person& person);
    void FillBars(const pack_view::PackContents& contents, const pack_view::Person& person);
    void FillFindings(const pack_view::PackContents& contents, long long index);

    QLabel* title_;
    QTableWidget* months_;
    WorkBars* bars_;
    QListWidget* findings_;
    long long firstMonth_ = 0, firstWork_ = 0;  // of the person shown
    std::vector<int> monthRows_;                // the table row of each month line of the person
};

}  // namespace tovrin
