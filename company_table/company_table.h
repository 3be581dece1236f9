#pragma once

#include "files/system_calls.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace tovrin {

// The error of the company-table layer: a table that cannot be opened or read, or a field
// it does not have; its text (from company_table_messages) names the table.
class CompanyTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One field of the company table's first record.
struct CompanyTableField {
    std::string name;      // as the header spells it
    bool numeric = false;  // dBASE types N and F
    // As stored (code page 866): trailing blanks and NUL padding removed, leading blanks
    // kept; empty for a table without records.
    std::string value;
};

// The first record of the companion program's company table (TABL/FIRMA.DBF, a
// Clipper-flavoured dBASE table), read once and kept in memory.
struct CompanyTable {
    std::string path;                       // the file it was read from
    std::vector<CompanyTableField> fields;  // in table order

    // The field of that name, matched without regard to letter case. Throws
    // CompanyTableError naming the file for a field the table does not have.
    const CompanyTableField& Field(const std::string& name) const;
};

// Reads the table at `path`: its fields with the values of its first record (in file order,
// even one marked deleted). Throws CompanyTableError naming the file when it is missing,
// damaged or cannot be read. The file is only read.
CompanyTable ReadFirstRecord(const std::string& path, const SystemCalls& sys = RealSystemCalls());

}  // namespace tovrin
