#pragma once

#include "app/cformat_form.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/record_files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tovrin::test {

// Record files of each format, one person each, in the real layout with consistent sums.
std::string File2000();
// `firstAmount`, when given, stands in the record's first amount instead of the sum of its months.
std::string File2001(const std::string& firstAmount = {});
std::string FileSummary();
std::string File0400();

// A wizard over a fresh program folder, with its dialogs and the report replaced by the test's.
class WizardTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the wizard, runs its start-up and shows it.
    void Open();

    QWidget* Widget(const char* name) const;
    QString Text(const char* name) const;  // a label's, button's or chooser's text
    bool Shown(const char* name) const { return Widget(name)->isVisible(); }
    void Click(const char* name) const;

    // "Обзор..." with the dialog answering `path` (empty: cancelled).
    void ChooseFile(const std::string& path);
    void ChooseFolder(const std::string& path);
    // An existing empty target folder, without its trailing slash.
    std::string OutFolder() const;
    // From step 1 to step 4 with these choices.
    void GoToStep4(const std::string& source, const std::string& folder);

    struct FileDialogCall {
        QString title, start, filter;
    };

    // What the wizard holds so far, and its step as a number.
    const WizardState& State() const { return wizard->State(); }
    int Step() const { return static_cast<int>(wizard->State().Step); }

    TempFolder program;
    TempFolder data;
    std::unique_ptr<TCFormatForm> wizard;

    std::string nextFile;  // a path's bytes
    std::string nextFolder;
    std::vector<FileDialogCall> fileDialogs;
    // The conversion's system calls: the real ones unless a test counts or fails them.
    const SystemCalls* calls = &RealSystemCalls();
    int reports = 0;
    std::string reportError;  // non-empty: the report fails with this text
};

}  // namespace tovrin::test
