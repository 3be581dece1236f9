#pragma once

#include <string>

namespace tovrin {

// The record format's texts as the file holds them, in code page 866.
struct RecordConstants {
    std::string header;
    std::string inventory;
    std::string op61;
    std::string kind2000;
    std::string kind2001;
    std::string kindSummary;
    std::string individual;
    std::string head;
};

// Built once, on first use.
const RecordConstants& Constants();

}  // namespace tovrin
