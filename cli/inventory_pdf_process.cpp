#include "cli/inventory_pdf_process.h"

#include "conversion/conversion_job.h"

#include <QProcess>

#include <stdexcept>

namespace tovrin::cli {

void WriteInventoryPdfInProcess(const std::string& toolFolder, const ConversionJob& job, const std::string& pdfPath)
{
    const QString program = QString::fromStdString(toolFolder + "tovrin-inventory-pdf");
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, {QString::fromStdString(job.ProgramDir), QString::fromStdString(job.TargetDir),
                            QString::fromStdString(job.SourceName), QString::fromStdString(pdfPath)});
    if (!process.waitForStarted(-1))
        throw std::runtime_error("не удалось запустить " + program.toStdString() + ": "
                                 + process.errorString().toStdString());
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const std::string message = QString::fromUtf8(process.readAllStandardError()).trimmed().toStdString();
        throw std::runtime_error(message.empty() ? program.toStdString() + " завершилась с ошибкой" : message);
    }
}

}  // namespace tovrin::cli
