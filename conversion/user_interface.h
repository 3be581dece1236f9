#pragma once

#include "conversion/manual_requisites.h"

#include <optional>
#include <string>

namespace tovrin {

// What the core needs from a person. The wizard, the command-line tool and the tests
// each implement it.
class UserInterface {
public:
    virtual ~UserInterface() = default;

    // A plain message box (application title, no icon, "OK"); returns once acknowledged.
    // The text is UTF-8.
    virtual void ShowMessage(const std::string& text) = 0;

    // Shows the requisites dialog modally; `tableProblem` says why the company table could not
    // give them (UTF-8, naming the table). On OK it returns the typed INN and KPP, in code page
    // 1251 and cut to 255 bytes; closed any other way, nothing.
    virtual std::optional<ManualRequisites> AskRequisites(const std::string& tableProblem) = 0;

    // Another conversion is using the program folder. True: this one waits for its turn
    // (the user has been told); false: it fails at once.
    virtual bool WaitForProgramFolder(const std::string& programDir)
    {
        (void)programDir;
        return false;
    }

    // The conversion has done `done` of `total` units of its work (the source read, then the
    // new file written). False stops it: nothing is put in place and an old target stays as it
    // was. Asked every few megabytes, so that a small file is never asked about.
    virtual bool Progress(unsigned long long done, unsigned long long total)
    {
        (void)done;
        (void)total;
        return true;
    }
};

}  // namespace tovrin
