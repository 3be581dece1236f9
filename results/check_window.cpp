#include "results/check_window.h"

#include "files/line_reader.h"
#include "record_check/check_list.h"
#include "record_check/check_record_file.h"
#include "record_text/text_encoding.h"
#include "results/results_messages.h"
#include "widgets/message_boxes.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace tovrin {

namespace {

using record_check::Finding;
using record_check::FindingKind;
using record_check::Severity;

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

constexpr int kFindingRole = Qt::UserRole;  // the finding's index in the report, on its item
// A shown line is cut here: a finding is about its first fields, and a broken file may hold
// one line of any length.
constexpr std::size_t kShownLineBytes = std::size_t{64} * 1024;

// Line `number` of `path` in code page 866, at most kShownLineBytes of it; false when the file
// has fewer lines.
bool ReadLineAt(const std::string& path, long long number, std::string& line)
{
    LineReader reader(path);
    while (!reader.AtEnd()) {
        reader.ReadLinePrefix(line, kShownLineBytes);
        if (reader.LineNumber() == number)
            return true;
    }
    return false;
}

}  // namespace

CheckWindow::CheckWindow(std::string checkedPath, record_check::CheckReport report, QWidget* parent)
    : QDialog(parent), path_(std::move(checkedPath)), report_(std::move(report))
{
    setObjectName(QStringLiteral("CheckWindow"));
    setWindowTitle(QStringLiteral("Проверка файла ") + QFileInfo(Text(path_)).fileName());
    resize(760, 520);
    auto* layout = new QVBoxLayout(this);
    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("Verdict"));
    QFont bold = verdict_->font();
    bold.setBold(true);
    verdict_->setFont(bold);
    verdict_->setWordWrap(true);
    layout->addWidget(verdict_);
    auto* file = new QLabel(Text(path_), this);
    file->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(file);

    findings_ = new QTreeWidget(this);
    findings_->setObjectName(QStringLiteral("Findings"));
    findings_->setHeaderLabels({QStringLiteral("Строка"), QStringLiteral("Столбец"), QStringLiteral("Находка")});
    findings_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    findings_->setWordWrap(true);
    layout->addWidget(findings_, 3);

    lineTitle_ = new QLabel(QStringLiteral("Выберите находку, чтобы увидеть её строку."), this);
    layout->addWidget(lineTitle_);
    lineView_ = new QPlainTextEdit(this);
    lineView_->setObjectName(QStringLiteral("LineView"));
    lineView_->setReadOnly(true);
    lineView_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    lineView_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(lineView_, 1);

    auto* buttons = new QDialogButtonBox(this);
    auto* save = buttons->addButton(QStringLiteral("Сохранить список"), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("SaveList"));
    auto* close = buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("Close"));
    layout->addWidget(buttons);
    connect(save, &QPushButton::clicked, this, [this] { SaveList(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(findings_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item, QTreeWidgetItem*) { ShowFinding(item); });
    Fill();
}

QString CheckWindow::Verdict() const { return verdict_->text(); }

QString CheckWindow::ShownLine() const { return lineView_->toPlainText(); }

void CheckWindow::Fill()
{
    verdict_->setText(Text(record_check::VerdictText(report_)));
    // Groups by kind; a group with errors comes before one with warnings only, and inside a
    // group errors come first, each in line order (the report keeps them so).
    std::array<long long, record_check::kFindingKinds> errors{};
    for (const Finding& finding : report_.Shown())
        errors[static_cast<std::size_t>(finding.Kind)] += finding.Level == Severity::Error ? 1 : 0;
    for (const bool withErrors : {true, false}) {
        for (int k = 0; k < record_check::kFindingKinds; ++k) {
            const auto kind = static_cast<FindingKind>(k);
            const long long count = report_.CountOf(kind);
            if (count == 0 || (errors[static_cast<std::size_t>(k)] > 0) != withErrors)
                continue;
            auto* group = new QTreeWidgetItem(findings_);
            group->setText(
                2, Text(std::string(record_check::KindTitle(kind))) + QStringLiteral(": ") + QString::number(count));
            group->setFirstColumnSpanned(true);
            for (const Severity level : {Severity::Error, Severity::Warning}) {
                const auto& shown = report_.Shown();
                for (std::size_t i = 0; i < shown.size(); ++i) {
                    const Finding& finding = shown[i];
                    if (finding.Kind != kind || finding.Level != level)
                        continue;
                    auto* item = new QTreeWidgetItem(group);
                    item->setText(0, QString::number(finding.Line));
                    item->setText(1, QString::number(finding.Column));
                    item->setText(2,
                                  Text(std::string(record_check::SeverityName(level))) + QStringLiteral(": ")
                                      + Text(finding.Text));
                    item->setData(0, kFindingRole, static_cast<qulonglong>(i));
                }
            }
            if (count > record_check::CheckReport::kShownPerKind) {
                auto* more = new QTreeWidgetItem(group);
                more->setText(2,
                              QStringLiteral("ещё ") + QString::number(count - record_check::CheckReport::kShownPerKind)
                                  + QStringLiteral(" не показаны"));
            }
            group->setExpanded(true);
        }
    }
}

void CheckWindow::ShowFinding(QTreeWidgetItem* item)
{
    lineView_->setExtraSelections({});
    if (item == nullptr || !item->data(0, kFindingRole).isValid()) {
        lineView_->clear();
        return;
    }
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
        const int start = std::min(finding.Column - 1, static_cast<int>(text.size()));
        int end = static_cast<int>(text.indexOf(QLatin1Char(','), start));
        if (end < 0)
            end = static_cast<int>(text.size());
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(lineView_->document());
        mark.cursor.setPosition(start);
        mark.cursor.setPosition(std::max(end, std::min(start + 1, static_cast<int>(text.size()))),
                                QTextCursor::KeepAnchor);
        mark.format.setBackground(QColor(255, 220, 120));
        mark.format.setFontUnderline(true);
        lineView_->setExtraSelections({mark});
        lineView_->setTextCursor(mark.cursor);
    });
}

void CheckWindow::SaveList()
{
    ui::RunGuarded(this, [this] {
        const QString target = Text(record_check::CheckListPath(path_));
        if ((QFileInfo(target).isFile() || QFileInfo(target).isSymLink())
            && !ui::AskWarningYesNo(this, results_messages::OverwriteQuestion(target)))
            return;
        record_check::SaveCheckList(path_, report_);
        ui::ShowPlainMessage(this, results_messages::CheckListSaved(target));
    });
}

void ShowOwnCheck(QWidget* parent, const std::string& path)
{
    CheckWindow window(path, record_check::CheckRecordFile(path), parent);
    window.exec();
}

}  // namespace tovrin
