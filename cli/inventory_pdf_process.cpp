#include "cli/inventory_pdf_process.h"

#include <QProcess>

#include <stdexcept>

namespace tovrin::cli {

std::vector<std::string> WriteInventoryPdfInProcess(const std::string& toolFolder, const std::string& programDir,
                                                    const std::string& convertedFile, const std::string& pdfPath,
                                                    bool overwrite)
{
    const QString program = QString::fromStdString(toolFolder + "tovrin-inventory-pdf");
    QStringList arguments{QString::fromStdString(programDir), QString::fromStdString(convertedFile),
                          QString::fromStdString(pdfPath)};
    if (overwrite)
        arguments << QStringLiteral("--overwrite");
    QProcess process;
    // Its reason for failing comes on its standard output. Its standard error carries only
    // what Qt says by itself (a missing XDG_RUNTIME_DIR, fonts): read, and kept from the
    // user's terminal.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(-1))
        throw std::runtime_error("не удалось запустить " + program.toStdString()
                                 + " (нет такого файла, или он не исполняемый)");
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const std::string message = QString::fromUtf8(process.readAllStandardOutput()).trimmed().toStdString();
        throw std::runtime_error(message.empty() ? program.toStdString() + " завершилась с ошибкой" : message);
    }
    // What it could not print whole, one "Предупреждение: ..." line each.
    std::vector<std::string> warnings;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            warnings.push_back(line.trimmed().toStdString());
    }
    return warnings;
}

}  // namespace tovrin::cli
