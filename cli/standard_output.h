#pragma once

#include <iostream>

namespace tovrin::cli {

// A command's exit status once its standard output is flushed: output that could not be
// written (a full disk, /dev/full) turns `status` into `failure`, said on standard error.
inline int StatusAfterOutput(const char* program, int status, int failure)
{
    if (std::cout.flush())
        return status;
    std::cerr << program << ": не удалось записать на стандартный вывод.\n";
    return failure;
}

}  // namespace tovrin::cli
