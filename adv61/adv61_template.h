#pragma once

#include "report/report_template.h"

namespace tovrin::adv61 {

// The inventory form АДВ-6-1: one A4 page held in the program; the user cannot change it.
const report::ReportTemplate& Adv61Template();

}  // namespace tovrin::adv61
