/*
 * Stores a folder and a translate flag behind a State held by unique_ptr. Open always throws
 * CompanyTableError, so IsOpen stays false, FieldNames is empty and ReadField throws.
 */
#include "company_table.h"
// Placeholder until the DBF reader lands.
namespace tovrin {
struct CompanyTable::State { std::string folder; bool translate = false; };
CompanyTable::CompanyTable() : state_(std::make_unique<State>()) {}
CompanyTable::~CompanyTable() = default;
void CompanyTable::SetFolder(const std::string& folder) { state_->folder = folder; }
const std::string& CompanyTable::Folder() const { return state_->folder; }
void CompanyTable::Open() { throw CompanyTableError("not implemented"); }
void CompanyTable::Close() {}
bool CompanyTable::IsOpen() const { return false; }
void CompanyTable::SetTranslate(bool on) { state_->translate = on; }
void CompanyTable::Refresh() {}
std::string CompanyTable::ReadField(const std::string&) const { throw CompanyTableError("not open"); }
std::vector<std::string> CompanyTable::FieldNames() const { return {}; }
// This is plain concatenation, so programDir must already end in '/': "/opt/p/" gives
// "/opt/p/TABL/FIRMA.DBF".
std::string CompanyTablePath(const std::string& programDir) { return programDir + "TABL/FIRMA.DBF"; }
std::string CompanyTableFolder(const std::string& programDir) { return programDir + "TABL/"; }
}  // namespace tovrin
