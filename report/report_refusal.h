#pragma once

#include <QString>

namespace tovrin::report {

// Why a document (a template or a prepared report) is wrong, without the file's name: thrown
// inside the engine only, and turned into ReportError where the file is known.
struct Refusal {
    QString reason;
};

}  // namespace tovrin::report
