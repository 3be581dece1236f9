#pragma once

#include "report/display_list.h"
#include "report/field_reader.h"
#include "report/variable_store.h"

#include <QString>

#include <map>
#include <string>

namespace tovrin::test {

// The company record of the samples, as the table gives it after translation (UTF-8 here).
const std::map<QString, QString>& SampleCompany();
// Reads `company` as the component AdsFirma.
report::FieldReader CompanyFields(const std::map<QString, QString>& company);
// Reads SampleCompany() as the component AdsFirma.
report::FieldReader SampleFields();
// The variables as a converted file with quarter code 3 would set them.
report::VariableStore SampleVariables();
// The АДВ-6-1 page built from the samples.
report::PreparedReport SampleAdv61();

// Whether the PDF file at `path` carries `title` as its document title.
bool PdfHasTitle(const std::string& path, const QString& title);

// A converted record file whose line 3 has `fields` (number -> bytes, code page 866) and
// whose line 4 has field 3 `count`.
std::string ConvertedFile(const std::map<int, std::string>& fields, const std::string& count);

}  // namespace tovrin::test
