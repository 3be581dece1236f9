/*
 * Shows a record check report as a modal dialog. The window has a verdict line, a tree of findings
 * grouped by kind, and a pane that rereads the chosen finding's line from the checked file and
 * marks its field. The constructor builds the widgets, connects the buttons and the list's
 * current-item signal, then has Fill add one group per kind through AddGroup. Each finding row
 * keeps its index into report_.Shown(), which ShowFinding uses to find the finding again. SaveList
 * writes the list beside the file, asking first if that name exists, and ShowOwnCheck runs the
 * check and shows the window.
 */
#include "results/check_window.h"

#include "files/line_reader.h"
#include "files/system_calls.h"
#include "pack_window/open_pack_window.h"
#include "record_check/check_list.h"
#include "record_check/check_record_file.h"
#include "record_text/text_encoding.h"
#include "results/results_messages.h"
#include "widgets/message_boxes.h"
#include "widgets/readable_path.h"
#include "widgets/screen_fit.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>

#include <sys/stat.h>
#include <vector>

namespace tovrin {

namespace {

using record_check::Finding;
using record_check::FindingKind;
using record_check::Severity;

// Report texts and decoded lines are UTF-8, so they enter Qt through this.
QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Shown at the start and whenever the current row is a group heading or a remainder row rather
// than a finding.
const QString kChooseFinding = QStringLiteral("Выберите находку, чтобы увидеть её строку.");

// A text that may be wider than its column: the tooltip holds it whole.
void SetWholeText(QTreeWidgetItem* item, int column, const QString& text)
{
    item->setText(column, text);
    item->setToolTip(column, text);
}

constexpr int kFindingRole = Qt::UserRole;  // the finding's index in the report, on its item
// A shown line is cut here: a finding is about its first fields, and a broken file may hold
// one line of any length.
constexpr std::size_t kShownLineBytes = std::size_t{64} * 1024;

// Line `number` of `path` in code page 866, at most kShownLineBytes of it; false when the file
// has fewer lines.
bool ReadLineAt(const std::string& path, long long number, std::string& line)
{
    // The file is read anew from its start on each choice, so no reader stays open while the
    // window is shown.
    LineReader reader(path);
    while (!reader.AtEnd()) {
        // The match is on the reader's own count after each read, so `number` must follow
        // LineReader's numbering.
        reader.ReadLinePrefix(line, kShownLineBytes);
        if (reader.LineNumber() == number)
            return true;
    }
    // Reached when the finding names a line past the last one, such as a finding about the file's
    // end.
    return false;
}

}  // namespace

// The window holds its own report, so the indices stored on the rows stay valid for as long as the
// window lives.
CheckWindow::CheckWindow(std::string checkedPath, record_check::CheckReport report, QWidget* parent)
    : QDialog(parent), path_(std::move(checkedPath)), report_(std::move(report))
{
    setObjectName(QStringLiteral("CheckWindow"));
    // path_ stays in bytes for file access and is decoded only for display here and below.
    setWindowTitle(QStringLiteral("Проверка файла ") + ReadableFileName(path_));
    resize(760, 520);
    auto* layout = new QVBoxLayout(this);
    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("Verdict"));
    QFont bold = verdict_->font();
    bold.setBold(true);
    verdict_->setFont(bold);
    verdict_->setWordWrap(true);
    layout->addWidget(verdict_);
    auto* file = new QLabel(ReadablePath(path_), this);
    file->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(file);

    findings_ = new QTreeWidget(this);
    findings_->setObjectName(QStringLiteral("Findings"));
    findings_->setHeaderLabels({QStringLiteral("Строка"), QStringLiteral("Столбец"), QStringLiteral("Находка")});
    // The findings' column takes the rest of the width and wraps a long finding onto more lines.
    findings_->header()->setStretchLastSection(true);
    // The line and column numbers are sized to their contents, so all extra width goes to the
    // findings' text.
    findings_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    findings_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    findings_->setWordWrap(true);
    // With eliding off and word wrap on, a long finding wraps instead of ending in an ellipsis.
    findings_->setTextElideMode(Qt::ElideNone);
    // The stretch factors 3 and 1 give the list three quarters of any extra height and the line
    // pane one quarter.
    layout->addWidget(findings_, 3);

    lineTitle_ = new QLabel(kChooseFinding, this);
    layout->addWidget(lineTitle_);
    lineView_ = new QPlainTextEdit(this);
    lineView_->setObjectName(QStringLiteral("LineView"));
    lineView_->setReadOnly(true);
    lineView_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A fixed-width font keeps a column number in line with the character it points at.
    lineView_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(lineView_, 1);

    auto* buttons = new QDialogButtonBox(this);
    auto* save = buttons->addButton(QStringLiteral("Сохранить список"), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("SaveList"));
    auto* tables = buttons->addButton(QStringLiteral("Таблицы пачки…"), QDialogButtonBox::ActionRole);
    tables->setObjectName(QStringLiteral("PackTables"));
    auto* close = buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("Close"));
    layout->addWidget(buttons);
    // Enter in the list chooses a finding; it presses no button of the window.
    for (QPushButton* button : {save, tables, close})
        button->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, [this] { SaveList(); });
    connect(tables, &QPushButton::clicked, this, [this] { OpenPackWindow(this, path_); });
    // Close has the reject role, so it ends the dialog the same way Escape does.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(findings_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item, QTreeWidgetItem*) { ShowFinding(item); });
    // Runs only after every widget that Fill and ShowFinding use exists.
    Fill();
}

void CheckWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs on each showing, after the base handler, so the 760 by 520 start size is fitted to the
    // screen the window opens on.
    ui::FitIntoScreen(*this);
}

QString CheckWindow::Verdict() const { return verdict_->text(); }

QString CheckWindow::ShownLine() const { return lineView_->toPlainText(); }

void CheckWindow::Fill()
{
    verdict_->setText(Text(record_check::VerdictText(report_)));
    // Groups by kind; a group with errors comes before one with warnings only.
    std::array<long long, record_check::kFindingKinds> errors{};
    // Errors are counted among the shown findings only, while a group's size comes from CountOf.
    for (const Finding& finding : report_.Shown())
        errors[static_cast<std::size_t>(finding.Kind)] += finding.Level == Severity::Error ? 1 : 0;
    // Two passes put the kinds with errors first, and each pass keeps the kinds' numeric order.
    // For example, kind 0 with warnings only and kind 2 with one error give kind 2 first, then
    // kind 0.
    for (const bool withErrors : {true, false}) {
        for (int k = 0; k < record_check::kFindingKinds; ++k) {
            const auto kind = static_cast<FindingKind>(k);
            const long long count = report_.CountOf(kind);
            // The condition is either true or false, so each kind with findings is added in
            // exactly one pass. Kinds with none are skipped.
            if (count == 0 || (errors[static_cast<std::size_t>(k)] > 0) != withErrors)
                continue;
            AddGroup(kind, count);
        }
    }
}

// One kind's heading (spanning the row, so it stands in the first column) and its findings in
// the order of their lines.
void CheckWindow::AddGroup(FindingKind kind, long long count)
{
    auto* group = new QTreeWidgetItem(findings_);
    group->setFirstColumnSpanned(true);
    SetWholeText(group, 0,
                 Text(std::string(record_check::KindTitle(kind))) + QStringLiteral(": ") + QString::number(count));
    QFont bold = group->font(0);
    bold.setBold(true);
    group->setFont(0, bold);
    const auto& shown = report_.Shown();
    // The list holds indices into shown rather than copies, so each row can store its index for
    // ShowFinding.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i].Kind == kind)
            order.push_back(i);
    }
    // The stable sort keeps report order for findings at the same place. For example, (12,5),
    // (3,1), (12,5) becomes (3,1) and then the two (12,5) findings as reported.
    std::stable_sort(order.begin(), order.end(), [&shown](std::size_t a, std::size_t b) {
        return std::pair{shown[a].Line, shown[a].Column} < std::pair{shown[b].Line, shown[b].Column};
    });
    for (const std::size_t i : order) {
        const Finding& finding = shown[i];
        auto* item = new QTreeWidgetItem(group);
        item->setText(0, QString::number(finding.Line));
        item->setText(1, QString::number(finding.Column));
        SetWholeText(item, 2,
                     Text(std::string(record_check::SeverityName(finding.Level))) + QStringLiteral(": ")
                         + Text(finding.Text));
        // Only finding rows get this data, so ShowFinding tells them from headings and remainder
        // rows by isValid.
        item->setData(0, kFindingRole, static_cast<qulonglong>(i));
    }
    // A count of kShownPerKind + 7 adds a row reading «ещё 7 не показаны».
    if (count > record_check::CheckReport::kShownPerKind) {
        auto* more = new QTreeWidgetItem(group);
        more->setText(2,
                      QStringLiteral("ещё ") + QString::number(count - record_check::CheckReport::kShownPerKind)
                          + QStringLiteral(" не показаны"));
    }
    // Groups open expanded, so every shown finding is visible without a click.
    group->setExpanded(true);
}

void CheckWindow::ShowFinding(QTreeWidgetItem* item)
{
    // Clearing comes first, so a heading, or a line that cannot be found, leaves no mark from the
    // previous choice.
    lineView_->setExtraSelections({});
    if (item == nullptr || !item->data(0, kFindingRole).isValid()) {
        lineTitle_->setText(kChooseFinding);
        lineView_->clear();
        return;
    }
    // The index was stored by AddGroup from this same report, so it is in range for Shown().
    const Finding& finding = report_.Shown().at(static_cast<std::size_t>(item->data(0, kFindingRole).toULongLong()));
    ui::RunGuarded(this, [&] {
        std::string line;
        if (!ReadLineAt(path_, finding.Line, line)) {
            lineTitle_->setText(QStringLiteral("Строка ") + QString::number(finding.Line)
                                + QStringLiteral(": такой строки в файле нет (находка о конце файла)."));
            lineView_->clear();
            return;
        }
        lineTitle_->setText(QStringLiteral("Строка ") + QString::number(finding.Line) + QStringLiteral(", столбец ")
                            + QString::number(finding.Column) + QStringLiteral(":"));
        // One character a byte in code page 866, so the column is the place in the text.
        const QString text = Text(Cp866ToUtf8(line));
        lineView_->setPlainText(text);
        // Column is 1-based and the text position is 0-based. The start is clamped to the text's
        // length, so a column past a line cut at kShownLineBytes still lands in the text.
        const int start = std::min(finding.Column - 1, static_cast<int>(text.size()));
        // The field runs to the next comma at or after the start, or to the line's end if there is
        // none. For example, in "12,ABC,7" column 4 gives start 3 and end 6, marking "ABC".
        int end = static_cast<int>(text.indexOf(QLatin1Char(','), start));
        if (end < 0)
            end = static_cast<int>(text.size());
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(lineView_->document());
        mark.cursor.setPosition(start);
        // An empty field still gets one character marked. For example, in ",," column 2 gives
        // start 1 and end 1, so the mark covers the comma at 1. At the text's end the mark is
        // empty.
        mark.cursor.setPosition(std::max(end, std::min(start + 1, static_cast<int>(text.size()))),
                                QTextCursor::KeepAnchor);
        mark.format.setBackground(QColor(255, 220, 120));
        mark.format.setFontUnderline(true);
        lineView_->setExtraSelections({mark});
        // Making the mark the text cursor scrolls the view to it.
        lineView_->setTextCursor(mark.cursor);
    });
}

void CheckWindow::SaveList()
{
    ui::RunGuarded(this, [this] {
        // The list's name is the checked file's bytes with an ending; it is shown decoded only.
        const std::string target = record_check::CheckListPath(path_);
        struct stat seen { };
        // Lstat finds any entry of that name, a link included. A No answer returns without
        // writing.
        if (RealSystemCalls().Lstat(target.c_str(), &seen) == 0
            && !ui::AskWarningYesNo(this, results_messages::OverwriteQuestion(ReadablePath(target))))
            return;
        // The report is written as the window holds it; the checked file is not read again.
        record_check::SaveCheckList(path_, report_);
        ui::ShowPlainMessage(this, results_messages::CheckListSaved(ReadablePath(target)));
    });
}

void ShowOwnCheck(QWidget* parent, const std::string& path)
{
    // The check runs before the window exists. exec blocks until it closes, and the window is
    // destroyed when this returns.
    CheckWindow window(path, record_check::CheckRecordFile(path), parent);
    window.exec();
}

}  // namespace tovrin
