/*
 * Builds the Russian texts that tell a user why a folder cannot be the program folder, inserting
 * the folder name and, in the second, the settings file that is missing.
 */
#include "settings/settings_messages.h"

namespace tovrin::settings_messages {

std::string PackagedFolder(const std::string& folder)
{
    return "папка " + folder + " хранит программы пакета и не является папкой программы Велта";
}

std::string NotAVeltaFolder(const std::string& folder, const std::string& settingsFile)
{
    return "папка " + folder + " не является папкой программы Велта (в ней нет " + settingsFile
        + "), и писать в неё нельзя";
}

}  // namespace tovrin::settings_messages
