#pragma once

#include <QString>

#include <string>

// Every text of the wizard's program that tells of a refusal or a failure (the wizard's own
// refusals of a source or a target stay with the conversion's texts).
namespace tovrin::app_messages {

// The program folder nobody chose does not serve: the reason, then advice.
std::string NotInVeltaFolder(const std::string& reason);

// No graphical session: the reason, then advice (a whole message on standard error).
std::string NeedsSession(const std::string& reason);
std::string NoDisplayConnection();
std::string NoDisplaySet();

// Another conversion holds the program folder (shown as `folder`): the wizard waits.
QString WaitingForProgramFolder(const QString& folder);

// The file recognised at step 2 (shown as `path`) is no longer the one at its name.
QString SourceChangedSinceChosen(const QString& path);

// The command line.
std::string StandardOutputNotWritten();
QString UnknownOption(const QString& option);
QString BadOption(const QString& arguments);
QString ExtraArgument(const QString& argument);

}  // namespace tovrin::app_messages
