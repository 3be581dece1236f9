// Any bytes as the company table FIRMA.DBF: the reader either reads the fields or throws
// CompanyTableError; it never crashes or touches memory it does not own.
#include "company_table/company_table.h"
#include "fuzz/fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tovrin::fuzz::WriteFile("FIRMA.DBF", data, size);
    for (const bool translate : {false, true}) {
        tovrin::CompanyTable table;
        table.SetFolder(tovrin::fuzz::ProcessFolder());
        table.SetTranslate(translate);
        try {
            table.Open();
            for (const char* name : {"INN", "KOD_PRICH", "NAME"}) {
                try {
                    // A value is cut out of the file's own bytes.
                    if (table.ReadField(name).size() > size)
                        __builtin_trap();
                } catch (const tovrin::CompanyTableError&) {
                }
            }
            table.Refresh();
        } catch (const tovrin::CompanyTableError&) {
        }
    }
    return 0;
}
