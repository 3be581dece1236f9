#pragma once

#include <string>

namespace tovrin {

// The insurer's INN and KPP as the user typed them into the requisites dialog or gave them on
// the command line: code page 1251, each cut to 255 bytes (code page 866 once in the file).
struct ManualRequisites {
    std::string Inn;
    std::string Kpp;
};

}  // namespace tovrin
