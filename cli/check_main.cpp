#include "cli/check_run.h"

#include <iostream>

int main(int argc, char** argv)
{
    const int status = tovrin::cli::RunCheck(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
    // Findings that could not be written (a full disk, /dev/full) make the run a failure.
    if (!std::cout.flush()) {
        std::cerr << "tovrin-check: не удалось записать на стандартный вывод.\n";
        return status == tovrin::cli::kCheckUsage ? status : tovrin::cli::kCheckErrors;
    }
    return status;
}
