#pragma once

#include "report/display_list.h"

#include <QString>

class QPrinter;
class QWidget;

namespace tovrin::preview {

// Whether any printer is installed.
bool PrinterInstalled();

// Shows the print dialog (1 copy, collated; all pages, the current page or a range) and
// prints the chosen pages on full sheets, positions from the sheet's corner. False when the
// dialog was cancelled. Throws ReportError when the printer cannot be painted on.
bool PrintReport(QWidget* parent, const report::PreparedReport& report, int currentPage);

// Paints pages `first` to `last` (0-based) on the printer, one sheet each. Throws
// ReportError when the printer refuses the painting or a new sheet.
void PrintPages(QPrinter& printer, const report::PreparedReport& report, int first, int last);

// For a machine without a printer: asks whether to save the form as a PDF instead and, on
// "Да", asks for the file in a dialog that opens beside `documentPath` (the converted file)
// and writes the pages there with the painting the printer uses. True when a file was
// written, and then says where. Throws ReportError when it cannot be written.
// The converted file's path is its bytes: a name in code page 1251 names the PDF and its
// title as it names the file.
bool SavePdfInsteadOfPrinting(QWidget* parent, const report::PreparedReport& report, const std::string& documentPath);

}  // namespace tovrin::preview
