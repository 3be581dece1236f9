// Any bytes as the company table FIRMA.DBF: the reader either reads the fields or throws
// CompanyTableError; it never crashes or touches memory it does not own.
#include "company_table/company_table.h"
#include "fuzz/fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tovrin::fuzz::WriteFile("FIRMA.DBF", data, size);
    try {
        const tovrin::CompanyTable table = tovrin::ReadFirstRecord(tovrin::fuzz::ProcessFolder() + "FIRMA.DBF");
        for (const char* name : {"INN", "KOD_PRICH", "NAME"}) {
            try {
                // A value is cut out of the file's own bytes.
                if (table.Field(name).value.size() > size)
                    __builtin_trap();
            } catch (const tovrin::CompanyTableError&) {
            }
        }
    } catch (const tovrin::CompanyTableError&) {
    }
    return 0;
}
