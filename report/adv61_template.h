#pragma once

#include "report/report_template.h"

namespace tovrin::report {

// The inventory form АДВ-6-1: one A4 page held in the program; the user cannot change it.
const ReportTemplate& Adv61Template();

}  // namespace tovrin::report
