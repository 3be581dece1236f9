#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace tovrin {

// A person's work periods drawn as bars across the reporting period, one row each in the
// file's order, so that overlaps and gaps show at once: the months marked below, each bar
// labelled with its number, dates and codes (its preferential lines among them).
class WorkBars : public QWidget {
    Q_OBJECT

public:
    struct Bar {
        int Start = 0, End = 0;  // YYYYMMDD; 0 when unreadable (the bar is then not drawn)
        QString Label;
    };

    explicit WorkBars(QWidget* parent = nullptr);

    // The span drawn (YYYYMMDD; 0: from the bars themselves) and the bars.
    void Show(int spanStart, int spanEnd, std::vector<Bar> bars);
    void Mark(int bar);  // -1: none
    QStringList Labels() const;
    int Marked() const { return marked_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double X(int date, int left, int width) const;

    int spanStart_ = 0, spanEnd_ = 0;
    std::vector<Bar> bars_;
    int marked_ = -1;
};

}  // namespace tovrin
