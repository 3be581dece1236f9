#pragma once

#include "app/wizard_step.h"
#include "conversion/manual_requisites.h"
#include "conversion/source_recognition.h"
#include "files/file_identity.h"

#include <optional>
#include <string>

namespace tovrin {

// What the wizard has been told so far, step by step.
struct WizardState {
    WizardStep Step = WizardStep::Introduction;
    std::string SourcePath;                      // the chosen file
    std::string SourceName;                      // its name without folder
    SourceRecognition Source;                    // what recognition found in it at step 2
    std::optional<FileIdentity> SourceIdentity;  // the file recognition read, as it was then
    std::string TargetDir;                       // the chosen folder, ending in '/'
    std::string TargetName;                      // always the source's name
    bool OverwriteTarget = true;                 // set by the overwrite question
    std::optional<ManualRequisites> Requisites;  // typed in this run
    std::string FailureReason;                   // why the last recognition refused or conversion failed (UTF-8)

    std::string TargetPath() const { return TargetDir + TargetName; }
};

}  // namespace tovrin
