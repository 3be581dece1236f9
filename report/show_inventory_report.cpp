#include "show_inventory_report.h"

// Placeholder until the report lands.
namespace tovrin {
void ShowInventoryReport(ConversionJob&, QWidget*) {}
}  // namespace tovrin
