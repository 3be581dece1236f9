#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tovrin {

struct DbfField;

// A company table that cannot be opened or read, or a field it does not have.
class CompanyTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Read-only access to the first record of the companion program's company table
// (TABL/FIRMA.DBF, a Clipper-flavoured dBASE table).
class CompanyTable {
public:
    CompanyTable();
    ~CompanyTable();
    CompanyTable(const CompanyTable&) = delete;
    CompanyTable& operator=(const CompanyTable&) = delete;

    // The folder that holds FIRMA.DBF (found without regard to letter case). Setting the
    // folder it already has changes nothing, even while the table is open; setting another
    // one closes an open table.
    void SetFolder(const std::string& folder);
    const std::string& Folder() const;

    // Opens the table for reading with its first record (in file order, even one marked
    // deleted) current; opening an open table does nothing. Throws CompanyTableError when the
    // table is missing, damaged or cannot be read.
    void Open();
    void Close();  // closing a closed table does nothing
    bool IsOpen() const;

    // Translation from code page 866 to 1251 (DosToWin) for text read afterwards.
    void SetTranslate(bool on);
    // Reads the current (first) record again from the file. Throws CompanyTableError when the
    // table is closed or can no longer be read; the table then stays as it was.
    void Refresh();

    // The field's value in the current record, as text, trailing blanks (and NUL padding)
    // removed and leading blanks kept; empty for a table without records. Field names match
    // without regard to letter case. Throws CompanyTableError for a field the table does not
    // have, or when the table is closed.
    std::string ReadField(const std::string& name) const;

    // True for a numeric field (dBASE types N and F). Throws like ReadField.
    bool IsNumericField(const std::string& name) const;

    // All field names, in table order (for tests and diagnostics).
    std::vector<std::string> FieldNames() const;

private:
    const DbfField& FindField(const std::string& name) const;

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tovrin
