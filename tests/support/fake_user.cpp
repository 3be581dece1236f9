/*
 * A scripted UserInterface: each call records its inputs and answers from the public fields that
 * the test set.
 */
#include "tests/support/fake_user.h"

namespace tovrin::test {

// With a typed pair, those values are used and OK is pressed; without one, both are empty and the
// dialog is closed.
FakeUser::FakeUser(std::optional<std::pair<std::string, std::string>> typed)
    : inn(typed ? std::move(typed->first) : std::string()), kpp(typed ? std::move(typed->second) : std::string()),
      pressOk(typed.has_value())
{
}

void FakeUser::ShowMessage(const std::string& text)
{
    messages.push_back(text);
    if (onMessage)
        onMessage(text);
}

std::optional<ManualRequisites> FakeUser::AskRequisites(const std::string& tableProblem)
{
    tableProblems.push_back(tableProblem);
    if (!pressOk)
        return std::nullopt;
    return ManualRequisites{inn, kpp};
}

bool FakeUser::WaitForProgramFolder(const std::string& programDir)
{
    (void)programDir;
    ++waits;
    if (onWait)
        onWait();
    // The user waits only when onWait is set.
    return static_cast<bool>(onWait);
}

bool FakeUser::Progress(unsigned long long done, unsigned long long total)
{
    progress.emplace_back(done, total);
    // With stopAfterProgress 2, the first two reports continue and the third returns false.
    return stopAfterProgress < 0 || static_cast<long long>(progress.size()) <= stopAfterProgress;
}

}  // namespace tovrin::test
