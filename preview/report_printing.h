#pragma once

#include "report/display_list.h"

class QWidget;

namespace tovrin::report {

// Whether any printer is installed.
bool PrinterInstalled();

// Shows the print dialog (1 copy, collated; all pages, the current page or a range) and
// prints the chosen pages on full sheets, positions from the sheet's corner. False when the
// dialog was cancelled.
bool PrintReport(QWidget* parent, const PreparedReport& report, int currentPage);

}  // namespace tovrin::report
