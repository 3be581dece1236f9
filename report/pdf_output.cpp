#include "report/pdf_output.h"

#include "conversion/output_file.h"
#include "report/layout_units.h"
#include "report/page_painter.h"
#include "report/report_error.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace tovrin::report {

namespace {
QPageSize SheetSize(const QSizeF& units)
{
    return QPageSize(QSizeF(units.width() / kUnitsPerInch * 72.0, units.height() / kUnitsPerInch * 72.0),
                     QPageSize::Point, QString(), QPageSize::FuzzyMatch);
}
}  // namespace

void WritePdf(const PreparedReport& report, const std::string& path)
{
    if (report.pages.empty())
        throw ReportError("Отчет без страниц не записан в файл " + path);
    // Painted into memory, then written by the safe writer under the name's own bytes: a
    // name that is not UTF-8 has no QString that gives it back.
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        writer.setCreator(QStringLiteral("Tovrin"));
        QPainter painter;
        for (std::size_t i = 0; i < report.pages.size(); ++i) {
            const PreparedPage& page = report.pages[i];
            writer.setPageLayout(QPageLayout(SheetSize(page.size), QPageLayout::Portrait, QMarginsF()));
            if (i == 0 ? !painter.begin(&writer) : !writer.newPage())
                throw ReportError("Не удалось записать PDF в файл " + path);
            PaintPage(painter, page, PixelsPerUnit(writer));
        }
        if (painter.isActive())
            painter.end();
    }
    OutputFile output(path, true);
    output.Write(file.data().constData(), static_cast<std::size_t>(file.data().size()));
    output.Commit();
}

}  // namespace tovrin::report
