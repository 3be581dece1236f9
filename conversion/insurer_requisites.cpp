#include "conversion/program_folder_files.h"
#include "conversion/insurer_requisites.h"

#include "conversion/company_table.h"
#include "conversion/conversion_job.h"
#include "conversion/user_interface.h"

namespace tovrin {

std::string GetInsurerRequisites(ConversionJob& job, UserInterface& ui)
{
    try {
        CompanyTable table;
        table.SetFolder(CompanyTableFolder(job.ProgramDir));
        table.Open();
        std::string inn = table.ReadField("INN");
        std::string kpp = table.ReadField("KOD_PRICH");
        table.Close();
        return (inn.empty() ? "0" : inn) + "," + (kpp.empty() ? "0" : kpp) + ",";
    } catch (...) {
        // Nothing read from the table is used: the user types the requisites instead.
    }
    ui.AskRequisites(job);
    return job.ManualInn + "," + job.ManualKpp + ",";
}

}  // namespace tovrin
