/*
 * Writes a prepared report as a PDF through an OutputDevice that is committed only after the
 * painter and the writer are finished with it. WritePdf refuses a report without pages and turns
 * the file layer's IoError into a ReportError that names the path. WritePages gives each page its
 * own sheet size before that page is opened, and paints it with PaintPage at the scale the writer
 * reports.
 */
#include "report/pdf_output.h"

#include "files/output_file.h"
#include "report/layout_units.h"
#include "report/page_painter.h"
#include "report/report_error.h"
#include "report/report_messages.h"

#include "files/io_error.h"
#include "files/output_device.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace tovrin::report {

namespace {
// Layout units are converted to points by way of inches. FuzzyMatch lets Qt snap a size that is
// close to a standard sheet to that standard size.
QPageSize SheetSize(const QSizeF& units)
{
    return QPageSize(
        QSizeF(units.width() / kUnitsPerInch * kPointsPerInch, units.height() / kUnitsPerInch * kPointsPerInch),
        QPageSize::Point, QString(), QPageSize::FuzzyMatch);
}

// Through the safe writer; throws IoError and ReportError.
void WritePages(const PreparedReport& report, const std::string& path, Existing existing, const std::string& title)
{
    OutputDevice file(path, existing);
    {
        QPdfWriter writer(&file);
        // PixelsPerUnit reads the scale back from the writer, so painting follows this resolution.
        writer.setResolution(1200);
        writer.setCreator(QStringLiteral("Tovrin"));
        writer.setTitle(QString::fromStdString(title));
        QPainter painter;
        for (std::size_t i = 0; i < report.pages.size(); ++i) {
            const PreparedPage& page = report.pages[i];
            // The layout is set before begin or newPage, so the page being opened gets this
            // sheet's size.
            writer.setPageLayout(QPageLayout(SheetSize(page.size), QPageLayout::Portrait, QMarginsF()));
            // Only the first page is opened by begin; each later page comes from newPage. Either
            // failing throws.
            if (i == 0 ? !painter.begin(&writer) : !writer.newPage())
                throw ReportError(report_messages::PdfNotWritten(path));
            PaintPage(painter, page, PixelsPerUnit(writer));
        }
        // The painter ends inside the block and the writer is destroyed there, so the PDF is
        // finished before Commit.
        if (painter.isActive())
            painter.end();
    }
    file.Commit();
}

}  // namespace

void WritePdf(const PreparedReport& report, const std::string& path, Existing existing, const std::string& title)
{
    // Checked here because with no pages the loop never calls begin, and nothing would be written.
    if (report.pages.empty())
        throw ReportError(report_messages::ReportWithoutPages(path));
    try {
        WritePages(report, path, existing, title);
    } catch (const IoError& error) {
        throw ReportError(report_messages::FileNotWritten(path, error.what()));
    }
}

}  // namespace tovrin::report
