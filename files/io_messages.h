#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>

// Every text of the files layer that a user can meet: the system's error codes in words,
// the form of an IoError's message, and what was being done when a file operation failed.
// Throw sites call these rather than assembling words, so the words stay in one place.
namespace tovrin {

// The system's error `code` (an errno value) said in Russian: "нет такого файла или папки";
// a code without words of its own is named by its number. Never the system's English text.
std::string SystemErrorText(int code);

// The kind of a file that is not a regular one, in words ("канал", "устройство", "папка", ...).
std::string FileKindName(mode_t mode);

namespace io_messages {

// The message of an IoError: the code in words (or the reason given), the action, the file.
std::string IoFailure(int code, const std::string& path, const std::string& action);
std::string IoFailure(const std::string& reason, const std::string& path, const std::string& action);

// Reasons said instead of the code's own words.
std::string NotRegularFile(const std::string& kindName);
std::string InSharedFolder(const std::string& folder);
std::string ForeignFile(unsigned long long owner);

// Whole messages.
std::string LineTooLong(const std::string& path, long long line, std::size_t limit);
std::string TemporaryIsLink(const std::string& path);
// The program's scratch folder is a shared one (`folderIsLink`: a link to one); it cannot be
// chosen, so the advice is to close it to others or to replace the link.
std::string TemporaryInSharedFolder(const std::string& path, const std::string& folder, bool folderIsLink);

// What was being done.
std::string CreatingFolder();
std::string OpeningForReading();
std::string OpeningForWriting();
std::string ReadingProperties();
std::string Reading();
std::string ReadingClosed();
std::string Closing();
std::string WritingIntoFolder();
std::string WritingReadOnly();
std::string Writing();
std::string WritingClosed();
std::string WritingFile();
std::string TargetExists();
std::string Creating();
std::string CreatingTemporary();
std::string LockingTemporary();
std::string OpeningTemporary();
std::string ReadingTemporaryProperties();
std::string ReplacingLinkedTemporary();
std::string Replacing();
std::string ReplacingLinkedFile();
std::string CopyingFrom(const std::string& sourcePath);
std::string SettingOwner();
std::string SettingMode();
std::string ReadingAttributes();
std::string ReadingAttribute(const std::string& name);
std::string CarryingAttribute(const std::string& name);
std::string FinishingClosed();
std::string Truncating();
std::string SettingTime();
std::string Syncing();
std::string SyncingFolder(const std::string& writtenPath);

}  // namespace io_messages
}  // namespace tovrin
