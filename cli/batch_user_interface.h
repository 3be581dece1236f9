#pragma once

#include "conversion/user_interface.h"

#include <optional>
#include <string>
#include <vector>

namespace tovrin::cli {

// Nobody to ask in a batch run: messages are collected for the file's report line, and the
// requisites come from the command line or the conversion of that file fails.
class BatchUserInterface : public UserInterface {
public:
    BatchUserInterface(std::optional<std::string> inn, std::optional<std::string> kpp);

    void ShowMessage(const std::string& text) override;
    void AskRequisites(ConversionJob& job) override;

    std::vector<std::string> TakeMessages();

private:
    std::optional<std::string> inn_;  // code page 1251, cut to 255 bytes
    std::optional<std::string> kpp_;
    std::vector<std::string> messages_;
};

}  // namespace tovrin::cli
