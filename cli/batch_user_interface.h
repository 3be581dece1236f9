#pragma once

#include "conversion/user_interface.h"

#include <optional>
#include <ostream>
#include <string>

namespace tovrin::cli {

// Nobody to ask in a batch run: the requisites come from the command line or the
// conversion of that file fails, and a busy program folder is waited for.
class BatchUserInterface : public UserInterface {
public:
    BatchUserInterface(const std::optional<std::string>& inn, const std::optional<std::string>& kpp, std::ostream& out);

    void ShowMessage(const std::string& text) override;
    std::optional<ManualRequisites> AskRequisites(const std::string& tableProblem) override;
    bool WaitForProgramFolder(const std::string& programDir) override;

private:
    std::optional<std::string> innTyped_;  // UTF-8, as given
    std::optional<std::string> kppTyped_;
    std::optional<std::string> inn_;  // code page 1251, cut to 255 bytes
    std::optional<std::string> kpp_;
    std::ostream& out_;
    bool toldWaiting_ = false;
};

}  // namespace tovrin::cli
