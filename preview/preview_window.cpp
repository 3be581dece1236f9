/*
 * A maximised dialog window that previews a PreparedReport, with a toolbar, the page area, the
 * warning note and a status strip. Relayout recomputes the page layout from the page sizes, the
 * view size and the shared PreviewSettings, resets the scroll bar ranges and hands the report and
 * layout to PageView. Scroll bar changes write the positions back into the settings, which the
 * next window starts from. restoredScroll_ holds those starting positions until the user acts,
 * because every guarded action and every scroll bar action resets it. navigating_ stops
 * OnVerticalScroll from recomputing the current page while the code itself moves the bar. Search
 * keeps its text, case and last hit, so F3 can go on.
 */
#include "preview/preview_window.h"

#include "preview/find_dialog.h"
#include "preview/help_file.h"
#include "preview/page_view.h"
#include "preview/preview_messages.h"
#include "preview/printer_icon.h"
#include "preview/report_printing.h"
#include "preview/zoom_menu.h"
#include "report/prepared_report_file.h"
#include "settings/program_folder_files.h"
#include "widgets/message_boxes.h"
#include "widgets/run_and_wait.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace tovrin::preview {

using namespace report;

namespace {

constexpr int kToolbarHeight = 23;
constexpr int kSeparator = 8;
constexpr int kSmallStep = 10;
constexpr int kLargeStep = 200;
constexpr int kPageMargin = 10;
// The filter used by both the open and the save file dialogs.
const QString kFileFilter = QStringLiteral("Файл отчета (*.frp)");

QScrollBar* NewScrollBar(Qt::Orientation orientation, const char* name)
{
    auto* bar = new QScrollBar(orientation);
    bar->setObjectName(QLatin1String(name));
    bar->setSingleStep(kSmallStep);
    bar->setPageStep(kLargeStep);
    bar->setFocusPolicy(Qt::NoFocus);
    return bar;
}

// Replaces the last extension with .frp: "b.txt" becomes "b.frp", "x.tar.gz" becomes "x.tar.frp",
// and "name" becomes "name.frp".
QString WithReportExtension(const QString& path)
{
    const QFileInfo info(path);
    const QString base = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
    return info.dir().filePath(base + QStringLiteral(".frp"));
}

}  // namespace

// settings is held by reference and must outlive the window. The help file name at opening is kept
// so deactivation can put it back.
PreviewWindow::PreviewWindow(PreparedReport report, PreviewSettings& settings, QString programDir, QWidget* parent)
    : QDialog(parent,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                  | Qt::WindowCloseButtonHint),
      report_(std::move(report)), settings_(settings), programDir_(std::move(programDir)),
      helpFileAtOpening_(HelpFile()), restoredScroll_(QPoint(settings.scrollX, settings.scrollY))
{
    setObjectName(QStringLiteral("frPreviewForm"));
    setWindowTitle(QStringLiteral("Предварительный просмотр"));
    QFont uiFont = font();
    uiFont.setPointSize(8);
    setFont(uiFont);

    zoomMenu_ = new ZoomMenu(this);
    auto* bevel = new QFrame;
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    bevel->setFixedHeight(2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bevel);
    layout->addWidget(BuildToolbar());
    layout->addLayout(BuildPageArea(), 1);
    layout->addWidget(BuildWarningNote());
    layout->addLayout(BuildStatusStrip());

    // The scroll bars exist only once the build steps above have run, so the connections come
    // after them.
    connect(verticalBar_, &QScrollBar::valueChanged, this, &PreviewWindow::OnVerticalScroll);
    connect(horizontalBar_, &QScrollBar::valueChanged, this, &PreviewWindow::OnHorizontalScroll);
    for (QScrollBar* bar : {verticalBar_, horizontalBar_})
        connect(bar, &QScrollBar::actionTriggered, this, [this] { restoredScroll_.reset(); });
    connect(zoomMenu_, &ZoomMenu::zoomChosen, this,
            [this](ZoomMode mode, double factor) { Guarded([=, this] { ChooseZoom(mode, factor); }); });
    // Resizes go through RunGuarded, not Guarded, so the relayouts that follow the first show and
    // maximising keep restoredScroll_.
    connect(pageView_, &PageView::resized, this, [this] { ui::RunGuarded(this, [this] { Relayout(); }); });
    // A click on a page makes it current without scrolling.
    connect(pageView_, &PageView::pagePressed, this, [this](int page) {
        Guarded([this, page] {
            currentPage_ = page;
            UpdatePageLabel();
        });
    });
    // The view is dragged with the mouse, so scrolling moves the opposite way.
    connect(pageView_, &PageView::dragged, this,
            [this](QPoint delta) { Guarded([this, delta] { ScrollBy(-delta.x(), -delta.y()); }); });
    connect(pageView_, &PageView::menuRequested, this, [this](QPoint at) { zoomMenu_->popup(at); });
    BindKeys();

    // The menu shows the zoom carried over from the previous window.
    zoomMenu_->Mark(settings_.zoomMode, settings_.zoomFactor);
    UpdatePageLabel();
    setWindowState(Qt::WindowMaximized);
}

// The grey page area with the vertical scroll bar and the small page buttons at its right.
QLayout* PreviewWindow::BuildPageArea()
{
    pageView_ = new PageView(this);
    verticalBar_ = NewScrollBar(Qt::Vertical, "VScrollBar");
    auto* side = new QVBoxLayout;
    side->setSpacing(0);
    side->addWidget(verticalBar_);
    const int barWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Each button is a square as wide as the scroll bar and moves one page from the current one.
    // GoToPage ignores steps past either end.
    const auto pageButton = [&](const char* name, Qt::ArrowType arrow, int step) {
        auto* button = new QToolButton;
        button->setObjectName(QLatin1String(name));
        button->setArrowType(arrow);
        button->setFixedSize(barWidth, barWidth);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this,
                [this, step] { Guarded([=, this] { GoToPage(currentPage_ + step); }); });
        side->addWidget(button);
    };
    pageButton("PrevPageBtn", Qt::UpArrow, -1);
    pageButton("NextPageBtn", Qt::DownArrow, 1);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(pageView_, 1);
    row->addLayout(side);
    return row;
}

// The build's warnings, each whole on lines of its own across the window, above the status
// strip; shown only when there are some.
QLabel* PreviewWindow::BuildWarningNote()
{
    warningLabel_ = new QLabel;
    warningLabel_->setObjectName(QStringLiteral("WarningLabel"));
    warningLabel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    warningLabel_->setTextFormat(Qt::PlainText);
    warningLabel_->setWordWrap(true);
    warningLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    warningLabel_->setFocusPolicy(Qt::NoFocus);
    QPalette red = warningLabel_->palette();
    red.setColor(QPalette::WindowText, Qt::darkRed);
    warningLabel_->setPalette(red);
    warningLabel_->hide();
    return warningLabel_;
}

// The page label and the horizontal scroll bar.
QLayout* PreviewWindow::BuildStatusStrip()
{
    pageLabel_ = new QLabel;
    pageLabel_->setObjectName(QStringLiteral("PageLabel"));
    pageLabel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pageLabel_->setFixedWidth(77);
    horizontalBar_ = NewScrollBar(Qt::Horizontal, "HScrollBar");
    // Says that a search found nothing, until the next search or hit.
    searchNote_ = new QLabel;
    searchNote_->setObjectName(QStringLiteral("SearchNote"));
    searchNote_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    searchNote_->setTextFormat(Qt::PlainText);
    searchNote_->hide();
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(pageLabel_);
    row->addWidget(searchNote_);
    row->addWidget(horizontalBar_, 1);
    return row;
}

// Each warning gets the "Предупреждение: " prefix on a line of its own; an empty list hides the
// label.
void PreviewWindow::ShowWarnings(const std::vector<ReportWarning>& warnings)
{
    QStringList texts;
    for (const ReportWarning& warning : warnings)
        texts << QStringLiteral("Предупреждение: ") + warning.Text();
    warningLabel_->setText(texts.join(QLatin1Char('\n')));
    warningLabel_->setToolTip(texts.join(QLatin1Char('\n')));
    warningLabel_->setVisible(!texts.isEmpty());
}

QWidget* PreviewWindow::BuildToolbar()
{
    auto* toolbar = new QWidget;
    toolbar->setFixedHeight(kToolbarHeight);
    auto* row = new QHBoxLayout(toolbar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // A caption replaces the icon. Every click runs its action through Guarded, so errors are
    // handled and the restored scroll is dropped.
    const auto button = [&](const char* name, int width, const QString& caption, const QString& hint, const QIcon& icon,
                            const std::function<void()>& action) {
        auto* b = new QToolButton;
        b->setObjectName(QLatin1String(name));
        b->setFixedSize(width, kToolbarHeight);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(true);
        b->setToolTip(hint);
        if (caption.isEmpty())
            b->setIcon(icon);
        else
            b->setText(caption);
        connect(b, &QToolButton::clicked, this, [this, action] { Guarded(action); });
        row->addWidget(b);
        return b;
    };
    const auto icon = [this](const char* theme, QStyle::StandardPixmap fallback) {
        return QIcon::fromTheme(QLatin1String(theme), style()->standardIcon(fallback));
    };
    const QString zoom = QStringLiteral("Масштаб");
    zoomButton_ = button("ZoomBtn", 57, zoom, zoom, {}, [this] { ShowZoomMenuBelowButton(); });
    row->addSpacing(kSeparator);
    button("frTBButton1", 24, {}, QStringLiteral("Печать"), PrinterIcon(), [this] { Print(); });
    button("FindBtn", 24, {}, QStringLiteral("Поиск"), icon("edit-find", QStyle::SP_FileDialogContentsView),
           [this] { Find(); });
    row->addSpacing(kSeparator);
    button("frTBButton3", 26, {}, QStringLiteral("На первую страницу"), icon("go-first", QStyle::SP_MediaSkipBackward),
           [this] { GoToPage(0); });
    button("frTBButton6", 24, {}, QStringLiteral("На предыдущую страницу"), icon("go-previous", QStyle::SP_ArrowLeft),
           [this] { GoToPage(currentPage_ - 1); });
    button("frTBButton5", 24, {}, QStringLiteral("На следующую страницу"), icon("go-next", QStyle::SP_ArrowRight),
           [this] { GoToPage(currentPage_ + 1); });
    button("frTBButton4", 24, {}, QStringLiteral("На последнюю страницу"), icon("go-last", QStyle::SP_MediaSkipForward),
           [this] { GoToPage(int(report_.pages.size()) - 1); });
    row->addSpacing(kSeparator);
    const QString editor = QStringLiteral("Редактор");
    button("frTBButton7", 57, editor, editor, {}, [this] { RunEditor(); });
    row->addSpacing(kSeparator);
    const QString help = QStringLiteral("Помощь");
    // The help button only clears the application's help file name.
    button("frTBButton2", 57, help, help, {}, [] { SetHelpFile(QString()); });
    row->addSpacing(kSeparator);
    const QString exit = QStringLiteral("Выход");
    button("ExitBtn", 55, exit, exit, {}, [this] { reject(); });
    row->addStretch(1);
    return toolbar;
}

void PreviewWindow::BindKeys()
{
    // Ctrl+Home only moves the vertical bar. OnVerticalScroll then makes the top page current,
    // because navigating_ is false there.
    const std::pair<QKeySequence, std::function<void()>> keys[] = {
        {QKeySequence(Qt::Key_Up), [this] { ScrollBy(0, -kSmallStep); }},
        {QKeySequence(Qt::Key_Down), [this] { ScrollBy(0, kSmallStep); }},
        {QKeySequence(Qt::Key_Left), [this] { ScrollBy(-kSmallStep, 0); }},
        {QKeySequence(Qt::Key_Right), [this] { ScrollBy(kSmallStep, 0); }},
        {QKeySequence(Qt::Key_PageUp), [this] { ScrollBy(0, -kLargeStep); }},
        {QKeySequence(Qt::Key_PageDown), [this] { ScrollBy(0, kLargeStep); }},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), [this] { GoToPage(currentPage_ - 1); }},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), [this] { GoToPage(currentPage_ + 1); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { verticalBar_->setValue(0); }},
        {QKeySequence(Qt::CTRL | Qt::Key_End), [this] { GoToPage(int(report_.pages.size()) - 1); }},
        {QKeySequence(Qt::Key_Space), [this] { ShowZoomMenuBelowButton(); }},
        {QKeySequence(Qt::Key_F3),
         [this] {
             // F3 does nothing before the first accepted search.
             if (!searchText_.isEmpty())
                 FindNext(false);
         }},
        {QKeySequence(Qt::CTRL | Qt::Key_F), [this] { Find(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_P), [this] { Print(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_O), [this] { AskOpen(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_S), [this] { AskSave(); }},
    };
    for (const auto& key : keys) {
        auto* shortcut = new QShortcut(key.first, this);
        // Holding a scroll key keeps scrolling.
        shortcut->setAutoRepeat(true);
        connect(shortcut, &QShortcut::activated, this, [this, action = key.second] { Guarded(action); });
    }
}

// Every user action through here ends the restored scroll position before its body runs.
void PreviewWindow::Guarded(const std::function<void()>& body)
{
    restoredScroll_.reset();
    ui::RunGuarded(this, body);
}

void PreviewWindow::Relayout()
{
    std::vector<QSizeF> sizes;
    for (const PreparedPage& page : report_.pages)
        sizes.push_back(page.size);
    // The layout is measured against the page view's current size. Writing back the factor carries
    // a fitted zoom to the menu and to the next window.
    layout_ = LayOutPages(sizes, pageView_->size(), settings_.zoomMode, settings_.zoomFactor, currentPage_);
    settings_.zoomFactor = layout_.factor;
    zoomButton_->setText(QStringLiteral("Масштаб"));
    if (settings_.zoomMode == ZoomMode::Percent)
        zoomMenu_->Mark(ZoomMode::Percent, layout_.factor);

    // setRange can clamp a bar's value and emit valueChanged. With navigating_ set, that does not
    // recompute the current page.
    navigating_ = true;
    horizontalBar_->setRange(0, layout_.horizontalRange);
    horizontalBar_->setEnabled(layout_.horizontalRange > 0);
    verticalBar_->setRange(0, layout_.verticalRange);
    verticalBar_->setEnabled(layout_.verticalRange > 0);
    navigating_ = false;
    // The offset is read after the ranges, so it uses the clamped values.
    pageView_->Show(&report_, &layout_, QPoint(horizontalBar_->value(), verticalBar_->value()));
    ScrollToCurrentPage();
    // The restored position overrides the scroll to the current page, but only once the window is
    // visible; showEvent makes the first visible relayout.
    if (restoredScroll_ && isVisible()) {
        horizontalBar_->setValue(restoredScroll_->x());
        verticalBar_->setValue(restoredScroll_->y());
    }
}

void PreviewWindow::ChooseZoom(ZoomMode mode, double factor)
{
    settings_.zoomMode = mode;
    if (mode == ZoomMode::Percent)
        settings_.zoomFactor = factor;
    zoomMenu_->Mark(mode, factor);
    // A zoom change starts at the left edge.
    horizontalBar_->setValue(0);
    Relayout();
}

void PreviewWindow::GoToPage(int page)
{
    // Steps past either end, and any page of an empty report, are ignored.
    if (report_.pages.empty() || page < 0 || page >= int(report_.pages.size()))
        return;
    currentPage_ = page;
    UpdatePageLabel();
    ScrollToCurrentPage();
}

void PreviewWindow::ScrollToCurrentPage()
{
    if (currentPage_ >= int(layout_.pages.size()))
        return;
    navigating_ = true;
    // Example: a page whose top is 1210 puts the bar at 1200, so a 10-pixel margin shows above the
    // page. The bar clamps the value to its range.
    verticalBar_->setValue(layout_.pages[std::size_t(currentPage_)].top() - kPageMargin);
    navigating_ = false;
}

void PreviewWindow::ScrollBy(int dx, int dy)
{
    horizontalBar_->setValue(horizontalBar_->value() + dx);
    // The vertical change reaches OnVerticalScroll, so the current page follows the new position.
    verticalBar_->setValue(verticalBar_->value() + dy);
}

void PreviewWindow::OnVerticalScroll(int value)
{
    settings_.scrollY = value;
    pageView_->Show(&report_, &layout_, QPoint(horizontalBar_->value(), value));
    if (navigating_)
        return;
    // The page under the line 11 pixels below the top of the area becomes current.
    const int line = value + kPageMargin + 1;
    for (std::size_t i = 0; i < layout_.pages.size(); ++i) {
        if (layout_.pages[i].top() <= line && line <= layout_.pages[i].bottom()) {
            currentPage_ = int(i);
            break;
        }
    }
    UpdatePageLabel();
}

void PreviewWindow::OnHorizontalScroll(int value)
{
    settings_.scrollX = value;
    pageView_->Show(&report_, &layout_, QPoint(value, verticalBar_->value()));
}

void PreviewWindow::UpdatePageLabel()
{
    // Example: "Стр. 3/12" for the third of twelve pages.
    pageLabel_->setText(QStringLiteral("Стр. %1/%2").arg(currentPage_ + 1).arg(report_.pages.size()));
}

void PreviewWindow::ShowZoomMenuBelowButton()
{
    zoomMenu_->popup(zoomButton_->mapToGlobal(QPoint(0, zoomButton_->height())));
}

void PreviewWindow::Find()
{
    FindDialog dialog(this);
    const int answer = dialog.exec();
    // Where the dialog was, the pages are painted afresh, so that no trace of it stays on them
    // whatever the search finds.
    pageView_->update();
    if (answer != QDialog::Accepted)
        return;
    // Without the case option the text is kept in upper case and compared ignoring case.
    searchCase_ = dialog.CaseSensitive() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // searchShown_ keeps the text as typed, so the not-found note quotes the user's words, not the
    // upper-cased copy.
    searchText_ = dialog.CaseSensitive() ? dialog.Text() : dialog.Text().toUpper();
    searchShown_ = dialog.Text();
    FindNext(dialog.FromStart());
}

void PreviewWindow::FindNext(bool fromStart)
{
    // By default the search starts at the current page. It goes on just past the last hit only
    // when that hit is on the current page. Example: a hit at item 4, character 7, length 3
    // resumes at item 4, character 10.
    TextPosition from{currentPage_, 0, 0};
    if (fromStart)
        from = TextPosition{};
    else if (lastHit_ && lastHit_->at.page == currentPage_)
        from = TextPosition{lastHit_->at.page, lastHit_->at.item, lastHit_->at.character + lastHit_->length};
    const std::optional<TextHit> hit = FindText(report_, searchText_, searchCase_, from);
    // Nothing more found: the old hit is no longer what the search shows, and the note says so;
    // the next F3 goes on from the same place.
    searchNote_->setText(hit ? QString() : preview_messages::NotFound(searchShown_));
    searchNote_->setToolTip(searchNote_->text());
    searchNote_->setVisible(!hit);
    if (!hit) {
        pageView_->SetHighlight(std::nullopt);
        return;
    }
    lastHit_ = hit;
    currentPage_ = hit->at.page;
    const QRectF units = HitRectangle(report_, *hit, measurer_);
    pageView_->SetHighlight(std::pair{hit->at.page, units});

    // Bring the found text into view; the page it is on stays current.
    const QRect shown = pageView_->MapFromPage(hit->at.page, units);
    // The page is scrolled by the code, so the hit's page is kept current and not taken from the
    // scroll position.
    navigating_ = true;
    // The bars move only when the hit lies partly outside the area, and then put it 10 pixels from
    // the top or left edge.
    if (shown.top() < 0 || shown.bottom() > pageView_->height())
        verticalBar_->setValue(verticalBar_->value() + shown.top() - kPageMargin);
    if (shown.left() < 0 || shown.right() > pageView_->width())
        horizontalBar_->setValue(horizontalBar_->value() + shown.left() - kPageMargin);
    navigating_ = false;
    UpdatePageLabel();
}

void PreviewWindow::Print()
{
    ui::RunGuarded(this, [this] {
        if (!PrinterInstalled()) {
            // Without a printer the form can still leave the machine, as a PDF.
            if (!report_.pages.empty())
                SavePdfInsteadOfPrinting(this, report_, documentPath_);
            return;
        }
        // After a print that reports true, the layout is rebuilt.
        if (PrintReport(this, report_, currentPage_))
            Relayout();
    });
}

void PreviewWindow::RunEditor()
{
    // The editor is not started for a report without pages.
    if (report_.pages.empty())
        return;
    const std::string folder = programDir_.toStdString();
    RunAndWait(this, QString::fromStdString(ReportEditorPath(folder)),
               {QString::fromLatin1(program_files::kReportEditorArgument)}, programDir_);
}

void PreviewWindow::AskOpen()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Открыть"), QString(), kFileFilter);
    if (!path.isEmpty())
        OpenPreparedReportFile(path);
}

void PreviewWindow::AskSave()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить"), QString(), kFileFilter);
    if (!path.isEmpty())
        SavePreparedReportFile(path);
}

void PreviewWindow::OpenPreparedReportFile(const QString& path)
{
    PreparedReport opened;
    try {
        // The file is loaded into a separate object, so a failed load keeps the report that is
        // shown.
        opened = LoadPreparedReport(path);
    } catch (const std::exception& error) {
        ui::ShowError(this, QString::fromUtf8(error.what()));
        return;
    }
    report_ = std::move(opened);
    // The warnings, the last hit and the highlight belonged to the previous report, so they are
    // cleared before the first page is shown.
    ShowWarnings({});
    currentPage_ = 0;
    lastHit_.reset();
    pageView_->SetHighlight(std::nullopt);
    UpdatePageLabel();
    Relayout();
}

void PreviewWindow::SavePreparedReportFile(const QString& path)
{
    try {
        // The saved file always ends in .frp, whatever extension was typed.
        SavePreparedReport(report_, WithReportExtension(path));
    } catch (const std::exception& error) {
        ui::ShowError(this, QString::fromUtf8(error.what()));
    }
}

bool PreviewWindow::event(QEvent* event)
{
    // While this window is active, the help file name is its own. On deactivation, the name from
    // opening is put back.
    if (event->type() == QEvent::WindowActivate)
        OnActivated();
    else if (event->type() == QEvent::WindowDeactivate)
        SetHelpFile(helpFileAtOpening_);
    return QDialog::event(event);
}

void PreviewWindow::OnActivated()
{
    SetHelpFile(QStringLiteral("FRuser.hlp"));
    pageView_->setFocus();
    move(x(), -5);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void PreviewWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show makes a relayout. The window is then visible, so the scroll restored
    // from the settings is applied.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    Relayout();
    move(x(), -5);
}

}  // namespace tovrin::preview
