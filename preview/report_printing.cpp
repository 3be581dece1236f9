/*
 * Sends prepared pages to a printer or, when none is installed, to a PDF. PrintReport sets up a
 * full-sheet A4 portrait printer, lets the dialog choose the pages, turns its 1-based choice into
 * 0-based indices and passes them to PrintPages. PrintPages begins the painter on the first page,
 * starts a new sheet before each later one and ends the painter, throwing ReportError named after
 * the printer or PDF file at any refusal. SavePdfInsteadOfPrinting suggests a name beside the
 * converted file and maps the chosen name back to bytes.
 */
#include "preview/report_printing.h"

#include "preview/preview_messages.h"

#include "adv61/adv61_messages.h"
#include "report/page_painter.h"
#include "report/pdf_output.h"
#include "report/report_error.h"
#include "widgets/message_boxes.h"
#include "widgets/readable_path.h"
#include "widgets/russian_file_details.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace tovrin::preview {

using namespace report;

namespace {

std::string PrinterName(const QPrinter& printer)
{
    // For PDF output the error messages name the file being written rather than a printer.
    const QString name =
        printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : printer.printerName();
    return name.toStdString();
}

}  // namespace

bool PrinterInstalled() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

bool PrintReport(QWidget* parent, const PreparedReport& report, int currentPage)
{
    const int count = int(report.pages.size());
    QPrinter printer(QPrinter::HighResolution);
    // Full page with empty margins puts the origin at the sheet's corner rather than the printable
    // area's.
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    printer.setCopyCount(1);
    printer.setCollateCopies(true);
    printer.setFromTo(1, count);

    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCurrentPage
                      | QAbstractPrintDialog::PrintCollateCopies);
    dialog.setMinMax(1, count);
    // A cancelled dialog returns before anything is painted.
    if (dialog.exec() != QDialog::Accepted)
        return false;

    int first = 0, last = count - 1;
    // A fromPage of 0 means no range was given; a range past the end is clamped, so 3 to 9 of 5
    // pages gives indices 2 to 4.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(1, printer.fromPage()) - 1;
        last = std::min(count, printer.toPage()) - 1;
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        // currentPage arrives 0-based, as the window keeps it.
        first = last = currentPage;
    }
    PrintPages(printer, report, first, last);
    return true;
}

void PrintPages(QPrinter& printer, const PreparedReport& report, int first, int last)
{
    QPainter painter;
    // With first greater than last the loop never runs, the painter is never begun, and nothing is
    // printed or thrown.
    for (int page = first; page <= last; ++page) {
        if (page == first && !painter.begin(&printer))
            throw ReportError(preview_messages::PrintNotStarted(PrinterName(printer)));
        // Messages count sheets from 1, hence page + 1.
        if (page != first && !printer.newPage())
            throw ReportError(preview_messages::SheetNotStarted(page + 1, PrinterName(printer)));
        PaintPage(painter, report.pages[std::size_t(page)], PixelsPerUnit(printer));
    }
    // A painter that was never begun is not ended.
    if (painter.isActive() && !painter.end())
        throw ReportError(preview_messages::PrintNotFinished(PrinterName(printer)));
}

namespace {

// The chosen file as bytes: the suggested name, or a name in the suggested folder, as their
// bytes when the user kept them as shown; anything typed anew in the file system's encoding.
std::string ChosenBytes(const QString& chosen, const std::string& suggested)
{
    // A name equal to the decoded suggestion is written by the suggestion's own bytes, which need
    // not survive decoding and encoding again.
    if (!suggested.empty() && chosen == DecodedPath(suggested))
        return suggested;
    // Without a slash rfind gives npos and npos + 1 wraps to 0, so the folder is empty and this
    // case is skipped.
    const std::string folder = suggested.substr(0, suggested.rfind('/') + 1);
    const QFileInfo file(chosen);
    if (!folder.empty() && file.absolutePath() + QLatin1Char('/') == DecodedPath(folder))
        return folder + QFile::encodeName(file.fileName()).toStdString();
    return QFile::encodeName(chosen).toStdString();
}

// The title names the converted file as the user reads it.
std::string PdfTitle(const std::string& documentPath)
{
    const std::size_t slash = documentPath.rfind('/');
    // A path without a slash is taken whole as the name.
    const std::string name = slash == std::string::npos ? documentPath : documentPath.substr(slash + 1);
    return adv61::adv61_messages::PdfTitle(DecodedPath(name).toStdString());
}

}  // namespace

bool SavePdfInsteadOfPrinting(QWidget* parent, const PreparedReport& report, const std::string& documentPath)
{
    if (!ui::AskConfirmation(parent, preview_messages::NoPrinterSavePdf()))
        return false;
    // The same name that tovrin-convert --inventory-pdf gives, beside the converted file; the
    // dialog shows it decoded, and the name kept as shown is written by its bytes.
    const std::string suggestedBytes = documentPath.empty() ? std::string() : documentPath + ".adv61.pdf";
    const QString suggested = DecodedPath(suggestedBytes);
    QFileDialog dialog(parent, QStringLiteral("Сохранить опись в файл PDF"), suggested,
                       QStringLiteral("Файлы PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    ui::ShowRussianFileDetails(dialog);
    // An accepted dialog with no selected file counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    QString chosen = dialog.selectedFiles().constFirst();
    // Not every dialog adds the default suffix; a PDF without it is not opened as one.
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".pdf");
    const std::string path = ChosenBytes(chosen, suggestedBytes);
    // The PDF's title comes from the converted file's name, not from the chosen PDF's.
    WritePdf(report, path, Existing::Replace, PdfTitle(documentPath));
    ui::ShowPlainMessage(parent, preview_messages::PdfSaved(ReadablePath(path)));
    return true;
}

}  // namespace tovrin::preview
