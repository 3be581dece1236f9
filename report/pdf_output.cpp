#include "report/pdf_output.h"

#include "report/layout_units.h"
#include "report/page_painter.h"
#include "report/report_error.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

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
    const QString fileName = QString::fromStdString(path);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw ReportError("Не удалось создать файл " + path + ": " + file.errorString().toStdString());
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
    if (!file.commit())
        throw ReportError("Не удалось записать файл " + path + ": " + file.errorString().toStdString());
}

}  // namespace tovrin::report
