#pragma once

#include <string>

namespace tovrin {

struct ConversionJob;

// What the core needs from a person. The wizard, the command-line tool and the tests
// each implement it.
class UserInterface {
public:
    virtual ~UserInterface() = default;

    // A plain message box (application title, no icon, "OK"); returns once acknowledged.
    // The text is UTF-8.
    virtual void ShowMessage(const std::string& text) = 0;

    // Shows the requisites dialog modally; `tableProblem` says why the company table could not
    // give them (UTF-8, naming the table). On OK it stores the typed INN and KPP, in code page
    // 1251 and cut to 255 bytes, in job.ManualInn and job.ManualKpp and returns true; closed
    // any other way it leaves them as they were and returns false.
    virtual bool AskRequisites(ConversionJob& job, const std::string& tableProblem) = 0;

    // Another conversion is using the program folder. True: this one waits for its turn
    // (the user has been told); false: it fails at once.
    virtual bool WaitForProgramFolder(const std::string& programDir)
    {
        (void)programDir;
        return false;
    }
};

}  // namespace tovrin
