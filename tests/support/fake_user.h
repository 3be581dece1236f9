#pragma once

#include "conversion/user_interface.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tovrin::test {

// A person at the other end of the conversion, scripted by the test: what they type into the
// requisites dialog and whether they press OK, whether they wait for a busy program folder,
// and a record of what they were shown.
class FakeUser : public UserInterface {
public:
    FakeUser() = default;
    // Types these and presses OK, or closes the dialog without OK when there are none.
    explicit FakeUser(std::optional<std::pair<std::string, std::string>> typed);

    void ShowMessage(const std::string& text) override;
    std::optional<ManualRequisites> AskRequisites(const std::string& tableProblem) override;
    bool WaitForProgramFolder(const std::string& programDir) override;
    bool Progress(unsigned long long done, unsigned long long total) override;

    // How many times the requisites dialog was shown, and what it was last told about the table.
    int Asks() const { return static_cast<int>(tableProblems.size()); }
    std::string LastTableProblem() const { return tableProblems.empty() ? std::string() : tableProblems.back(); }

    std::string inn = "7707083893";
    std::string kpp = "770101001";
    bool pressOk = true;
    std::function<void(const std::string&)> onMessage;  // runs on every message, after it is recorded
    std::function<void()> onWait;                       // set: the user waits, and this runs first
    long long stopAfterProgress = -1;                   // >= 0: the user stops after so many progress reports

    std::vector<std::string> messages;       // every message shown
    std::vector<std::string> tableProblems;  // what the requisites dialog was told, once per showing
    int waits = 0;                           // how many times the program folder was busy
    std::vector<std::pair<unsigned long long, unsigned long long>> progress;  // every report: done, total
};

}  // namespace tovrin::test
