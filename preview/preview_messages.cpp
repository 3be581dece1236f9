/*
 * Holds the fixed Russian texts of the preview's failures and outcomes. The printer messages are
 * std::string, for the printing code; the rest are QString, for dialogs and labels.
 */
#include "preview/preview_messages.h"

namespace tovrin::preview::preview_messages {

std::string PrintNotStarted(const std::string& printer) { return "Не удалось начать печать на принтере " + printer; }
std::string SheetNotStarted(int sheet, const std::string& printer)
{
    return "Не удалось начать лист " + std::to_string(sheet) + " на принтере " + printer;
}
std::string PrintNotFinished(const std::string& printer)
{
    return "Не удалось закончить печать на принтере " + printer;
}
QString NoPrinterSavePdf() { return QStringLiteral("Принтер не установлен. Сохранить опись в файл PDF?"); }
QString PdfSaved(const QString& path)
{
    // A carriage return comes before the path.
    return QStringLiteral("Опись сохранена в файл\r") + path + QStringLiteral(".");
}
QString InstallBesideVelta() { return QStringLiteral("Установите программу Tovrin в папку с Велтой."); }
// The searched text is shown between guillemets.
QString NotFound(const QString& text) { return QStringLiteral("«") + text + QStringLiteral("» не найдено"); }

}  // namespace tovrin::preview::preview_messages
