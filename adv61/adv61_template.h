#pragma once

#include "report/report_template.h"

namespace tovrin::adv61 {

// The inventory form АДВ-6-1: one A4 page held in the program as the resource
// adv61_template.json (described in adv61/README.md); the user cannot change it. Read at the
// first call; throws ReportError naming the object and key when the resource is not a template.
const report::ReportTemplate& Adv61Template();

}  // namespace tovrin::adv61
