#include "preview/report_printing.h"

#include "report/page_painter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace tovrin::report {

bool PrinterInstalled() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

bool PrintReport(QWidget* parent, const PreparedReport& report, int currentPage)
{
    const int count = int(report.pages.size());
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    printer.setCopyCount(1);
    printer.setCollateCopies(true);
    printer.setFromTo(1, count);

    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCurrentPage
                      | QAbstractPrintDialog::PrintCollateCopies);
    dialog.setMinMax(1, count);
    if (dialog.exec() != QDialog::Accepted)
        return false;

    int first = 0, last = count - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(1, printer.fromPage()) - 1;
        last = std::min(count, printer.toPage()) - 1;
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        first = last = currentPage;
    }
    QPainter painter;
    for (int page = first; page <= last; ++page) {
        if (page == first ? !painter.begin(&printer) : !printer.newPage())
            break;
        PaintPage(painter, report.pages[std::size_t(page)], PixelsPerUnit(printer));
    }
    return true;
}

}  // namespace tovrin::report
