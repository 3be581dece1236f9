#include "cli/check_run.h"
#include "cli/standard_output.h"

#include <iostream>

int main(int argc, char** argv)
{
    const int status = tovrin::cli::RunCheck(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
    // Findings that could not be written leave the files as good as not checked.
    return tovrin::cli::StatusAfterOutput("tovrin-check", status, tovrin::cli::kCheckNotChecked);
}
