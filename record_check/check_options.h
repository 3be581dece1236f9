#pragma once

namespace tovrin::record_check {

class PackObserver;

// How a file is read. A large file is checked in two parts at once, on two processors, with
// the findings of one pass through it: where the parts cannot be joined exactly (a person in
// both, a document numbered out of turn at the join), the file is checked again in one.
struct CheckOptions {
    unsigned long long PartsFrom = 8ULL << 20;  // files of this size or more are read in two parts
    unsigned long long SecondPartFrom = 0;      // where the second part's first record is looked for; 0: the middle
    // Told every line of the pack and every finding as the check reads them (the file is then
    // read in one part, in its order). Not owned; may be null.
    PackObserver* Observer = nullptr;
};

}  // namespace tovrin::record_check
