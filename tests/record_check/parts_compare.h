#pragma once

#include "record_check/check_report.h"

#include <string>

namespace tovrin::test {

// Every finding of a report as one line each, and its counts: two reports alike print alike.
std::string DescribeWhole(const record_check::CheckReport& report);

// Checks `bytes` as a file in one part, then in two parts with the second looked for from
// every line start on; expects the same report each time. Returns how many of those checks
// were joined from two parts (the others fell back to one).
int ExpectSameInParts(const std::string& bytes, const std::string& name);

}  // namespace tovrin::test
