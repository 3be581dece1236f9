/*
 * Builds and drives the pack window. The contents live on the heap; PersonsModel reads them in
 * place, and ShownPersons, a PersonsProxy that adds red and bold, stands between the model and the
 * table view. The search line refilters the proxy on each change, the table's current row feeds
 * PersonDetail, and a chosen finding selects its row and column through Select and marks its month
 * or work period. Export writes the proxy, so the saved rows are those shown, in the order shown.
 */
#include "pack_window/pack_window.h"

#include "files/io_error.h"
#include "files/target_exists_error.h"
#include "pack_view/pack_view_texts.h"
#include "pack_view/persons_csv.h"
#include "pack_view/persons_model.h"
#include "pack_window/head_panel.h"
#include "pack_window/pack_window_messages.h"
#include "pack_window/person_detail.h"
#include "pack_window/work_bars.h"
#include "widgets/message_boxes.h"

#include <QBrush>
#include <QColor>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace tovrin {

namespace {

using pack_view::PersonsModel;

// Takes a string_view and passes its size, so the text needs no terminating null.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The table as the window shows it: errors in red, the totals row in bold.
class ShownPersons : public pack_view::PersonsProxy {
public:
    using PersonsProxy::PersonsProxy;

    // The last column is the findings column in both layouts (11 of 12, 6 of 7), so only that cell
    // of a row with errors turns red; index.data comes back through this proxy for the other
    // roles.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::ForegroundRole && index.data(pack_view::kErrorsRole).toLongLong() > 0
            && index.column() == index.model()->columnCount() - 1)
            return QBrush(QColor(0xB0, 0x00, 0x20));
        // Bold for every cell of the totals row.
        if (role == Qt::FontRole && index.data(pack_view::kTotalsRole).toBool()) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return PersonsProxy::data(index, role);
    }
};

}  // namespace

// contents_ is declared before model_, so the contents are already on the heap when the model
// takes its reference to them, and the unique_ptr keeps them at one address for the window's life.
PackWindow::PackWindow(std::string path, pack_view::PackContents contents, QWidget* parent)
    : QWidget(parent, Qt::Window), path_(std::move(path)),
      contents_(std::make_unique<pack_view::PackContents>(std::move(contents))),
      model_(new PersonsModel(*contents_, this)), proxy_(new ShownPersons(this)), verdict_(new QLabel(this)),
      search_(new QLineEdit(this)), persons_(new QTableView(this)), detail_(new PersonDetail(this)),
      findings_(new QListWidget(this))
{
    setObjectName(QStringLiteral("PackWindow"));
    setWindowTitle(pack_window_messages::WindowTitle(QFileInfo(QString::fromStdString(path_)).fileName()));
    verdict_->setObjectName(QStringLiteral("Verdict"));
    verdict_->setText(Q(pack_view::VerdictText(contents_->Report)));
    QFont large = verdict_->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.2);
    verdict_->setFont(large);
    // Red when the check found errors or the file could not be read.
    if (contents_->Report.Errors() > 0 || !contents_->Report.Unreadable.empty())
        verdict_->setStyleSheet(QStringLiteral("color: #b00020;"));

    search_->setObjectName(QStringLiteral("Search"));
    search_->setPlaceholderText(pack_window_messages::SearchHint());
    search_->setClearButtonEnabled(true);
    proxy_->setSourceModel(model_);
    persons_->setObjectName(QStringLiteral("Persons"));
    persons_->setModel(proxy_);
    // The file's order until a column is chosen: no sort of every row as the window opens.
    persons_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    persons_->setSortingEnabled(true);
    persons_->setSelectionBehavior(QAbstractItemView::SelectRows);
    persons_->setSelectionMode(QAbstractItemView::SingleSelection);
    persons_->verticalHeader()->hide();
    // A fixed default row height from the font, so the rows need not be measured one by one.
    persons_->verticalHeader()->setDefaultSectionSize(persons_->fontMetrics().height() + 6);
    persons_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    persons_->resizeColumnsToContents();  // the header and the first rows: cheap for any size
    findings_->setObjectName(QStringLiteral("Findings"));
    findings_->setWordWrap(true);  // a finding is a sentence: it is read whole, not cut
    findings_->setTextElideMode(Qt::ElideNone);
    // List row i is contents_->Findings[i], the order ChooseFinding relies on.
    BuildFindings();

    auto* buttons = new QDialogButtonBox(this);
    auto* exportButton = buttons->addButton(pack_window_messages::ExportButton(), QDialogButtonBox::ActionRole);
    exportButton->setObjectName(QStringLiteral("ExportCsv"));
    auto* close = buttons->addButton(pack_window_messages::CloseButton(), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("Close"));

    auto* lower = new QSplitter(Qt::Horizontal, this);
    lower->addWidget(detail_);
    lower->addWidget(findings_);
    lower->setStretchFactor(0, 3);
    lower->setStretchFactor(1, 2);
    auto* split = new QSplitter(Qt::Vertical, this);
    auto* upper = new QWidget(split);
    auto* upperLayout = new QVBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    upperLayout->addWidget(search_);
    upperLayout->addWidget(persons_);
    split->addWidget(upper);
    split->addWidget(lower);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(verdict_);
    layout->addWidget(MakeHeadPanel(*contents_, this));
    layout->addWidget(split, 1);
    layout->addWidget(buttons);
    resize(1100, 800);

    connect(search_, &QLineEdit::textChanged, proxy_, &pack_view::PersonsProxy::Search);
    // currentChanged gives a proxy index; ShowCurrent maps it to the model.
    connect(persons_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { ShowCurrent(current); });
    connect(findings_, &QListWidget::currentRowChanged, this, &PackWindow::ChooseFinding);
    connect(exportButton, &QPushButton::clicked, this, [this] { AskAndExport(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    // A summary pack shows person 0 in the detail once (-1 when Persons is empty), and ShowCurrent
    // leaves it there.
    if (contents_->Summary())
        detail_->ShowPerson(*contents_, contents_->Persons.empty() ? -1 : 0);
}

PackWindow::~PackWindow() = default;

QString PackWindow::Verdict() const { return verdict_->text(); }

// Each item reads «строка N (where): severity: text», where being the person's surname and
// insurance number, or the pack head when the finding has no person; simplified() drops the space
// an empty surname leaves. The tooltip repeats the whole text; errors are red.
void PackWindow::BuildFindings()
{
    for (const auto& placed : contents_->Findings) {
        const auto& finding = placed.Finding;
        QString where = pack_window_messages::HeadFindings();
        if (placed.Person >= 0) {
            const auto& person = contents_->Persons[static_cast<std::size_t>(placed.Person)];
            where = (Q(contents_->Text(person.Surname)) + QLatin1Char(' ') + Q(contents_->Text(person.Insured)))
                        .simplified();
        }
        auto* item = new QListWidgetItem(QStringLiteral("строка %1 (%2): %3: %4")
                                             .arg(finding.Line)
                                             .arg(where, Q(record_check::SeverityName(finding.Level)), Q(finding.Text)),
                                         findings_);
        item->setToolTip(item->text());
        if (finding.Level == record_check::Severity::Error)
            item->setForeground(QBrush(QColor(0xB0, 0x00, 0x20)));
    }
    // The item for findings not kept is enabled but not selectable, and its row lies past the end
    // of Findings, so ChooseFinding ignores it.
    if (const long long unshown = contents_->Report.Unshown(); unshown > 0) {
        auto* more =
            new QListWidgetItem(QStringLiteral("… и ещё %1 того же вида (не показаны)").arg(unshown), findings_);
        more->setFlags(Qt::ItemIsEnabled);
    }
}

// Maps the view's current index back to the model, so a sorted or searched row still gives its
// record's index.
long long PackWindow::CurrentRow() const
{
    const QModelIndex current = proxy_->mapToSource(persons_->currentIndex());
    if (!current.isValid() || current.row() == model_->TotalsRow())
        return -1;
    return current.row();
}

void PackWindow::ShowCurrent(const QModelIndex& current)
{
    if (contents_->Summary())
        return;  // the summary record is shown throughout
    const QModelIndex source = proxy_->mapToSource(current);
    detail_->ShowPerson(*contents_, source.isValid() && source.row() != model_->TotalsRow() ? source.row() : -1);
}

// row is a model row. When the search hides it, clearing the box refilters the proxy at once
// through textChanged, before the second mapping.
void PackWindow::Select(long long row, int column)
{
    QModelIndex shown = proxy_->mapFromSource(model_->index(static_cast<int>(row), column));
    if (!shown.isValid()) {  // searched away: the search gives way
        search_->clear();
        shown = proxy_->mapFromSource(model_->index(static_cast<int>(row), column));
    }
    persons_->setCurrentIndex(shown);
    persons_->scrollTo(shown);
}

void PackWindow::ChooseFinding(int index)
{
    // Also turns away -1, which the list sends when it has no current row, and the «… и ещё» item
    // after the last finding.
    if (index < 0 || index >= static_cast<int>(contents_->Findings.size()))
        return;
    const auto& placed = contents_->Findings[static_cast<std::size_t>(index)];
    // In a summary pack the rows are the ОБЩС months, so the month alone picks the row, in the
    // first column.
    if (contents_->Summary()) {
        if (placed.Month >= 0)
            Select(placed.Month, 0);
        detail_->MarkMonth(placed.Month);
        return;
    }
    if (placed.Person < 0)
        return;
    // The field's own column first, then months, work periods, findings: a finding with no field
    // but month 3 selects kMonthsColumn, 9.
    const int column = placed.Field ? PersonsModel::ColumnOf(*placed.Field)
        : placed.Month >= 0         ? PersonsModel::kMonthsColumn
        : placed.Work >= 0          ? PersonsModel::kWorksColumn
                                    : PersonsModel::kFindingsColumn;
    Select(placed.Person, column);
    detail_->MarkMonth(placed.Month);
    detail_->MarkWork(placed.Work);
}

bool PackWindow::ExportTo(const std::string& path)
{
    const QString shown = QString::fromStdString(path);
    const QFileInfo target(shown);
    // QFileInfo::exists follows links, so a link whose target is missing counts through isSymLink;
    // replace also tells WriteCsv whether an existing file may be overwritten.
    const bool replace = target.exists() || target.isSymLink();
    if (replace && !ui::AskWarningYesNo(this, pack_window_messages::OverwriteQuestion(shown)))
        return false;
    try {
        pack_view::WriteCsv(path, pack_view::PersonsCsv(*proxy_), replace);
    } catch (const TargetExistsError&) {
        ui::ShowError(this, pack_window_messages::AppearedMeanwhile(shown));
        return false;
    } catch (const IoError& error) {
        ui::ShowError(this, pack_window_messages::NotExported(shown), QString::fromUtf8(error.what()));
        return false;
    }
    // The count is the proxy's rows, totals row included, so a search that leaves 3 persons
    // reports 4 rows.
    ui::ShowPlainMessage(this, pack_window_messages::Exported(shown, proxy_->rowCount()));
    return true;
}

void PackWindow::AskAndExport()
{
    ui::RunGuarded(this, [this] {
        // The dialog starts at the record file's own path with .csv added.
        const QString start = QString::fromStdString(path_) + QStringLiteral(".csv");
        // Qt's own dialog: it asks nothing itself about replacing, the window does.
        const QString chosen = QFileDialog::getSaveFileName(
            this, pack_window_messages::ExportTitle(), start, pack_window_messages::CsvFilter(), nullptr,
            QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
        // An empty name means the dialog was cancelled.
        if (!chosen.isEmpty())
            ExportTo(chosen.toStdString());
    });
}

}  // namespace tovrin
