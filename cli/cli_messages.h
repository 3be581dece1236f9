#pragma once

#include <string>

// Every text of the command-line programs that tells of a refusal or a failure.
namespace tovrin::cli::cli_messages {

// The command line of every command.
std::string WholeHelp(const std::string& program);
std::string BadCommandLine();
std::string TakesNoValue(const std::string& option);
std::string UnknownOption(const std::string& option);
std::string ValueNeeded(const std::string& option);
std::string InnAndKppTogether();
std::string SourcesAndTargetNeeded();
std::string TargetEmpty();
std::string ValueEmpty(const std::string& option);
// The program's own folder does not serve as the program folder: the reason, then advice.
std::string DefaultFolderRefused(const std::string& problem);

// tovrin-convert's requisites.
std::string OptionValue(const std::string& option);
std::string RequisitesNotGiven(const std::string& tableProblem);
std::string WaitingForProgramFolder(const std::string& programDir);

// tovrin-inventory-pdf, started by tovrin-convert.
std::string NotStarted(const std::string& program, int code);
std::string NotStartedMissing(const std::string& program);
std::string EndedWithError(const std::string& program);

// tovrin-install-into's command line.
std::string NoFolder();
std::string MoreThanOneFolder();
std::string EmptyFolderName();

// tovrin-install-into: why a folder name cannot go into a menu entry.
std::string NameHasTab();
std::string NameHasCarriageReturn();
std::string NameHasLineFeed();
std::string NameHasPercent();
std::string NameHasControlCharacter();
std::string NameNotUtf8();

// tovrin-install-into: the menu entries' names, before the folder's.
std::string WizardMenuTitle();
std::string PackWindowMenuTitle();
// tovrin-install-into: what stands in the way (each with the path as shown, in «»).
std::string LauncherIsLink(const std::string& shown);
std::string LauncherIsFolder(const std::string& shown);
std::string LauncherIsOtherKind(const std::string& shown, const std::string& kind);
std::string LauncherIsPackageProgram(const std::string& shown);
std::string LauncherIsForeign(const std::string& shown, bool program);
std::string NotAFolderFor(const std::string& shown, const std::string& what);
std::string FolderNotWritable(const std::string& shown, const std::string& what, bool readOnlyFileSystem);
std::string EntryIsFolder(const std::string& shown);
std::string NoHomeForEntry();
std::string NothingWritten();
std::string NoSuchFolder(const std::string& shown);
std::string FolderNameUnfit(const std::string& shown, const std::string& reason);
std::string PackageFolder(const std::string& shown);
std::string PackageProgramMissing(const std::string& shown);
std::string NoSettingsFile(const std::string& shown);
// What is checked or done (the actions of the files layer's errors).
std::string CheckingLauncher();
std::string LaunchersWhat();
std::string MenuEntryWhat();
std::string CreatingMenuFolder();
std::string RemovingLauncher();
std::string RemovingMenuEntry();
// tovrin-install-into --remove.
std::string NoHomeNothingRemoved();
std::string NotAFolderNothingRemoved(const std::string& shown);
std::string NotOurLauncher(const std::string& shown);
std::string NeitherFolderNorEntry(const std::string& shownFolder, const std::string& shownEntry);
std::string NothingToRemove(const std::string& shownFolder, const std::string& shownEntry);
std::string NothingRemoved();
// HOME (as shown) is the root folder or no folder: no menu tree is made there.
std::string HomeUnfit(const std::string& shown);

// tovrin-check.
std::string CheckNoFile();
std::string CheckUnreadable(const std::string& reason);

}  // namespace tovrin::cli::cli_messages
