#pragma once

#include <QString>

#include <string>

// Every text of the preview that tells the user of a failure or its outcome (the window's
// own labels stay with the window).
namespace tovrin::preview::preview_messages {

std::string PrintNotStarted(const std::string& printer);
std::string SheetNotStarted(int sheet, const std::string& printer);
std::string PrintNotFinished(const std::string& printer);
QString NoPrinterSavePdf();
QString PdfSaved(const QString& path);
// The title of the box that says why the inventory is not shown.
QString InstallBesideVelta();
// The search found no (further) place with `text`.
QString NotFound(const QString& text);

}  // namespace tovrin::preview::preview_messages
