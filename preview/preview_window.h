#pragma once

#include "preview/page_layout.h"
#include "preview/preview_settings.h"
#include "report/display_list.h"
#include "report/report_warning.h"
#include "report/text_measurer.h"
#include "report/text_search.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLayout;
class QScrollBar;
class QToolButton;

namespace tovrin::preview {

class PageView;
class ZoomMenu;

// The preview of prepared pages: paging, zoom, search, printing, the external editor and
// prepared-report files. Zoom and scroll positions are read from and written back to
// `settings`, which outlives the window, so the next preview of the run opens the same way.
class PreviewWindow : public QDialog {
    Q_OBJECT

public:
    PreviewWindow(report::PreparedReport report, PreviewSettings& settings, QString programDir, QWidget* parent);

    int CurrentPage() const { return currentPage_; }  // 0-based
    const report::PreparedReport& Report() const { return report_; }
    const PageLayout& Layout() const { return layout_; }
    std::optional<report::TextHit> LastHit() const { return lastHit_; }

    // Replaces the shown pages with a saved file's; a file that is not one is reported and
    // changes nothing. The save gives the name the extension ".frp".
    void OpenPreparedReportFile(const QString& path);
    void SavePreparedReportFile(const QString& path);

    // The converted file the form describes; without a printer its PDF is offered beside it.
    void SetDocumentPath(const std::string& path) { documentPath_ = path; }
    // Says in the status strip which texts of the shown pages were not printed whole;
    // nothing hides the note. Pages opened from a file clear it.
    void ShowWarnings(const std::vector<report::ReportWarning>& warnings);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildToolbar();
    QLayout* BuildPageArea();
    QLabel* BuildWarningNote();
    QLayout* BuildStatusStrip();
    void BindKeys();
    void Relayout();
    void ChooseZoom(ZoomMode mode, double factor);
    void GoToPage(int page);
    void ScrollToCurrentPage();
    void ScrollBy(int dx, int dy);
    void OnVerticalScroll(int value);
    void OnHorizontalScroll(int value);
    void UpdatePageLabel();
    void ShowZoomMenuBelowButton();
    void Find();
    void FindNext(bool fromStart);
    void Print();
    void RunEditor();
    void AskOpen();
    void AskSave();
    void OnActivated();
    void Guarded(const std::function<void()>& body);

    report::PreparedReport report_;
    PreviewSettings& settings_;
    QString programDir_;
    std::string documentPath_;  // bytes, as on disk
    QString helpFileAtOpening_;
    // The previous preview's scroll positions, applied at each layout until the user moves
    // the view: the window reaches its maximized size only after it has been shown.
    std::optional<QPoint> restoredScroll_;
    bool shownOnce_ = false;

    int currentPage_ = 0;
    PageLayout layout_;
    bool navigating_ = false;  // scrolling for navigation keeps the page it set

    report::TextMeasurer measurer_;
    QString searchText_;
    QString searchShown_;  // as typed, for the note that it was not found
    Qt::CaseSensitivity searchCase_ = Qt::CaseInsensitive;
    std::optional<report::TextHit> lastHit_;

    QToolButton* zoomButton_ = nullptr;
    ZoomMenu* zoomMenu_ = nullptr;
    PageView* pageView_ = nullptr;
    QScrollBar* verticalBar_ = nullptr;
    QScrollBar* horizontalBar_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QLabel* warningLabel_ = nullptr;
    QLabel* searchNote_ = nullptr;
};

}  // namespace tovrin::preview
