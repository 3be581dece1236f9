#pragma once

#include "files/system_calls.h"

#include <string>

class QAbstractItemModel;

namespace tovrin::pack_view {

// The rows of `table` as a spreadsheet opens them as they stand: UTF-8 with a byte-order mark,
// `;` between fields, the decimal comma, the column titles first, a field quoted where it
// holds a `;`, a quote or a line end. The cells' kExportRole is written, row by row in the
// table's order (a sorted and searched view writes what it shows).
std::string PersonsCsv(const QAbstractItemModel& table);

// Writes `text` to `path` through the safe writer: a file already there is replaced only when
// `replace` (the caller asked), else the write fails with TargetExistsError, also for one
// that appeared meanwhile. Throws IoError.
void WriteCsv(const std::string& path, const std::string& text, bool replace,
              const SystemCalls& sys = RealSystemCalls());

}  // namespace tovrin::pack_view
