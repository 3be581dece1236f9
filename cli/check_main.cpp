#include "cli/check_run.h"
#include "cli/standard_output.h"

#include <iostream>

int main(int argc, char** argv)
{
    const int status = tovrin::cli::RunCheck(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
    // Findings that could not be written fail the run; a usage error stays one.
    return tovrin::cli::StatusAfterOutput("tovrin-check", status,
                                          status == tovrin::cli::kCheckUsage ? status : tovrin::cli::kCheckErrors);
}
