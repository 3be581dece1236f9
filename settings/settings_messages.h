#pragma once

#include <string>

// Every text of the settings layer that a user can meet.
namespace tovrin::settings_messages {

// Why a folder nobody chose does not serve as the program folder.
std::string PackagedFolder(const std::string& folder);
std::string NotAVeltaFolder(const std::string& folder, const std::string& settingsFile);

}  // namespace tovrin::settings_messages
