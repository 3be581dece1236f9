#pragma once

#include <string>

namespace tovrin {

// The record format's texts as the file holds them, in code page 866.
struct RecordConstants {
    std::string header;       // the new head line 1
    std::string inventory;    // the inventory's kind, quoted
    std::string op61;         // the inventory form's kind, quoted
    std::string kind2000;     // the 2000 rules' new record kind, quoted
    std::string kind2001;     // the 2001 rules' new record kind, quoted
    std::string kindSummary;  // the summary's kind, quoted
    std::string individual;   // the individual record's kind, unquoted (characters 2 to 5)
    std::string head;         // the head's kind, quoted
};

// Built once, on first use.
const RecordConstants& Constants();

}  // namespace tovrin
