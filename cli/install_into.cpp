#include "cli/install_into.h"

#include "cli/cli_messages.h"
#include "cli/desktop_entry.h"
#include "cli/launcher_script.h"
#include "cli/shown_path.h"
#include "files/folder_creation.h"
#include "files/io_error.h"
#include "files/name_lookup.h"
#include "files/output_file.h"
#include "files/regular_file.h"
#include "files/same_file.h"
#include "files/system_calls.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tovrin::cli {

namespace {

constexpr char kPrefix[] = "tovrin-install-into: ";

// A launcher is created executable (as far as the umask lets it), so it is never in place
// without its execute bits; only its owner may change it.
constexpr OutputOptions kLauncherFile{.durable = true, .mode = 0755};

std::optional<std::string> Canonical(const std::string& path)
{
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr)
        return std::nullopt;
    return std::string(resolved);
}

std::string Quoted(const std::string& path) { return "«" + ShownPath(path) + "»"; }

// The system's reason for errno, in the words of IoError.
std::string Reason(int code, const std::string& path, const std::string& action)
{
    return IoError(code, path, action).what();
}

// What stands at a launcher's name before the install.
struct LauncherPlace {
    std::string path;
    bool exists = false;  // one of our launchers stands there (anything else is a problem)
};

// Reads the start of the regular file `path` without following a link; nothing when it
// cannot be read (the reason goes into `problem`).
std::optional<std::string> ReadStart(const std::string& path, std::string& problem, const SystemCalls& sys)
{
    try {
        const FileDescriptor fd =
            OpenRegularFile(path, O_RDONLY | O_NOFOLLOW | O_CLOEXEC, 0, sys, io_messages::Reading());
        std::string content(kLauncherMaxSize, '\0');
        std::size_t got = 0;
        while (got < content.size()) {
            const ssize_t n = sys.Read(fd.get(), content.data() + got, content.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                ThrowIoError(path, io_messages::Reading());
            if (n == 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        content.resize(got);
        return content;
    } catch (const IoError& error) {
        problem = error.what();
        return std::nullopt;
    }
}

// Checks a launcher's name in the folder: nothing there, or one of our own launchers, may
// be written; anything else is named in `problems` and stays as it is.
LauncherPlace CheckLauncherPlace(const std::string& folder, const std::string& name, const std::string& libDir,
                                 std::vector<std::string>& problems, const SystemCalls& sys)
{
    LauncherPlace place{folder + "/" + name};
    struct stat st { };
    if (sys.Lstat(place.path.c_str(), &st) != 0) {
        const int code = errno;
        if (code != ENOENT)
            problems.push_back(Reason(code, place.path, cli_messages::CheckingLauncher()));
        return place;
    }
    const std::string shown = Quoted(place.path);
    if (S_ISLNK(st.st_mode)) {
        problems.push_back(cli_messages::LauncherIsLink(shown));
        return place;
    }
    if (S_ISDIR(st.st_mode)) {
        problems.push_back(cli_messages::LauncherIsFolder(shown));
        return place;
    }
    if (!S_ISREG(st.st_mode)) {
        problems.push_back(cli_messages::LauncherIsOtherKind(shown, FileKindName(st.st_mode)));
        return place;
    }
    struct stat program { };
    if (sys.Stat((libDir + "/" + name).c_str(), &program) == 0 && SameFile(st, program)) {
        problems.push_back(cli_messages::LauncherIsPackageProgram(shown));
        return place;
    }
    std::string problem;
    const std::optional<std::string> content = ReadStart(place.path, problem, sys);
    if (!content) {
        problems.push_back(problem);
        return place;
    }
    if (!IsOwnLauncher(*content)) {
        const bool elf = content->starts_with("\x7f"
                                              "ELF");
        problems.push_back(cli_messages::LauncherIsForeign(shown, elf));
        return place;
    }
    place.exists = true;
    return place;
}

// The nearest folder of `path` (itself or above) that exists.
std::string NearestExisting(std::string path, const SystemCalls& sys)
{
    struct stat st { };
    while (sys.Lstat(path.c_str(), &st) != 0 && path != "/") {
        const auto slash = path.rfind('/');
        path = slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
    }
    return path;
}

void CheckWritableFolder(const std::string& folder, const std::string& what, std::vector<std::string>& problems,
                         const SystemCalls& sys)
{
    struct stat st { };
    if (sys.Stat(folder.c_str(), &st) != 0) {
        problems.push_back(Reason(errno, folder, what));
        return;
    }
    if (!S_ISDIR(st.st_mode)) {
        problems.push_back(cli_messages::NotAFolderFor(Quoted(folder), what));
        return;
    }
    if (sys.Access(folder.c_str(), W_OK | X_OK) != 0) {
        const bool readOnly = errno == EROFS;
        problems.push_back(cli_messages::FolderNotWritable(Quoted(folder), what, readOnly));
    }
}

// The menu entries' folder and files, checked; nothing when they cannot be written.
void CheckEntryPlaces(const std::string& entryFolder, const std::vector<std::string>& entries,
                      std::vector<std::string>& problems, const SystemCalls& sys)
{
    CheckWritableFolder(NearestExisting(entryFolder, sys), cli_messages::MenuEntryWhat(), problems, sys);
    for (const std::string& entry : entries) {
        struct stat st { };
        if (sys.Lstat(entry.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            problems.push_back(cli_messages::EntryIsFolder(Quoted(entry)));
    }
}

void Write(const std::string& path, const std::string& content, Existing existing, const SystemCalls& sys,
           OutputOptions options = {})
{
    OutputFile file(path, true, sys, existing, options);
    file.Write(content.data(), content.size());
    file.Commit();
}

bool Report(std::vector<std::string>& problems, std::ostream& err)
{
    if (problems.empty())
        return false;
    for (const std::string& problem : problems)
        err << kPrefix << problem << '\n';
    err << kPrefix << cli_messages::NothingWritten() << '\n';
    return true;
}

// The one entry that earlier versions wrote for every folder, when it names this one.
void RemoveOldSharedEntry(const std::string& entryFolder, const std::string& folder, const SystemCalls& sys)
{
    const std::string old = entryFolder + "/tovrin.desktop";
    std::string problem;
    const std::optional<std::string> content = ReadStart(old, problem, sys);
    const std::string line = "\nExec=" + ExecValue(folder + "/tovrin") + "\n";
    if (content && content->find(line) != std::string::npos)
        sys.Unlink(old.c_str());
}

// The folder as given, absolute: through its links when it exists, else as it was given
// (made absolute and plain), without a final slash.
std::string AbsoluteFolder(const std::string& folderArgument)
{
    std::error_code error;
    std::string folder =
        Canonical(folderArgument)
            .value_or(std::filesystem::weakly_canonical(std::filesystem::absolute(folderArgument), error)
                          .lexically_normal()
                          .string());
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

// The folder as it was typed, made absolute and plain but with its links kept: the name a
// menu entry records when it differs from the folder's own.
std::string GivenFolder(const std::string& folderArgument)
{
    std::error_code error;
    std::string given = std::filesystem::absolute(folderArgument, error).lexically_normal().string();
    while (given.size() > 1 && given.back() == '/')
        given.pop_back();
    return given;
}

// A HOME that is the root folder or no folder at all would get a menu tree of its own
// (root's /.local/...): refused as an unset one is. XDG_DATA_HOME, when set, is used instead.
std::optional<std::string> HomeProblem(const InstallPlaces& places, const SystemCalls& sys)
{
    if ((places.dataHome && places.dataHome->starts_with('/')) || !places.home)
        return std::nullopt;
    struct stat st { };
    if (*places.home == "/" || sys.Stat(places.home->c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return cli_messages::HomeUnfit(Quoted(*places.home));
    return std::nullopt;
}

// The menu entries in `entryFolder` written for a folder given as `given`.
std::vector<std::string> EntriesNaming(const std::string& entryFolder, const std::string& given, const SystemCalls& sys)
{
    std::vector<std::string> found;
    std::error_code error;
    const std::string line = "\n" + GivenFolderLine(given);
    for (const auto& item : std::filesystem::directory_iterator(entryFolder, error)) {
        const std::string name = item.path().filename().string();
        if (!name.starts_with("tovrin-") || !name.ends_with(".desktop"))
            continue;
        std::string problem;
        const std::optional<std::string> content = ReadStart(item.path().string(), problem, sys);
        if (content && content->find(line) != std::string::npos)
            found.push_back(item.path().string());
    }
    return found;
}

// What --remove takes: this program's launchers in the folder, and the menu entry named
// after the folder or, for a folder given through a link that is gone, the entries that
// recorded that name. Anything else at a launcher's name is named on `err` and stays.
struct RemovalPlan {
    std::vector<std::string> launchers;
    std::vector<std::string> entries;
};

RemovalPlan PlanRemoval(const std::string& folder, bool folderExists, const std::string& entryFolder, std::ostream& err,
                        const SystemCalls& sys)
{
    RemovalPlan plan;
    for (const char* name : kLauncherNames) {
        const std::string path = folder + "/" + name;
        struct stat launcher { };
        if (!folderExists || sys.Lstat(path.c_str(), &launcher) != 0)
            continue;
        std::string problem;
        const std::optional<std::string> content =
            S_ISREG(launcher.st_mode) ? ReadStart(path, problem, sys) : std::optional<std::string>();
        if (content && IsOwnLauncher(*content))
            plan.launchers.push_back(path);
        else
            err << kPrefix << cli_messages::NotOurLauncher(Quoted(path)) << '\n';
    }
    for (const MenuEntry which : kMenuEntries) {
        const std::string entry = entryFolder + "/" + EntryFileName(folder, which);
        struct stat st { };
        if (sys.Lstat(entry.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
            plan.entries.push_back(entry);
    }
    if (plan.entries.empty() && !folderExists)
        plan.entries = EntriesNaming(entryFolder, folder, sys);
    return plan;
}

// What an install writes, all checked: the launchers and the menu entries (in the order of
// kMenuEntries), each entry ending with `entryTail`.
struct InstallPlan {
    std::string folder;
    std::string libDir;
    std::string entryFolder;
    std::vector<LauncherPlace> launchers = {};
    std::vector<std::string> entries = {};
    std::string entryTail = {};
};

// Writes what `plan` holds. Launchers without their menu entries would be half an install, and
// entries without launchers start nothing: on a failure the files this run created go again
// (one it replaced stays, as good as the old one) and the error is thrown on.
void WriteInstall(const InstallPlan& plan, const std::optional<std::string>& home, const SystemCalls& sys)
{
    std::vector<std::string> created;
    try {
        for (std::size_t i = 0; i < plan.launchers.size(); ++i) {
            const LauncherPlace& launcher = plan.launchers[i];
            // A file that appears at the name meanwhile is kept: the rename refuses to replace it.
            Write(launcher.path, LauncherScript(kLauncherNames[i], plan.libDir + "/" + kLauncherNames[i]),
                  launcher.exists ? Existing::Replace : Existing::Keep, sys, kLauncherFile);
            if (!launcher.exists)
                created.push_back(launcher.path);
        }
        CreateFolders(plan.entryFolder, cli_messages::CreatingMenuFolder(), sys);
        for (std::size_t i = 0; i < plan.entries.size(); ++i) {
            struct stat st { };
            const bool existed = sys.Lstat(plan.entries[i].c_str(), &st) == 0;
            Write(plan.entries[i], DesktopEntry(plan.folder, plan.libDir, home, kMenuEntries[i]) + plan.entryTail,
                  Existing::Replace, sys);
            if (!existed)
                created.push_back(plan.entries[i]);
        }
    } catch (const std::exception&) {
        for (const std::string& path : created)
            sys.Unlink(path.c_str());
        throw;
    }
}

// Removes `path`, saying so on `out` after `done`, or why not on `err`; false when it stays.
bool Remove(const std::string& path, const std::string& action, const std::string& done, std::ostream& out,
            std::ostream& err, const SystemCalls& sys)
{
    if (sys.Unlink(path.c_str()) != 0) {
        const int code = errno;
        err << kPrefix << Reason(code, path, action) << ".\n";
        return false;
    }
    out << done << ShownPath(path) << '\n';
    return true;
}

}  // namespace

int InstallInto(const std::string& folderArgument, const InstallPlaces& places, std::ostream& out, std::ostream& err,
                const SystemCalls& sys)
{
    const std::optional<std::string> folder = Canonical(folderArgument);
    struct stat st { };
    if (!folder || sys.Stat(folder->c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        err << kPrefix << cli_messages::NoSuchFolder(Quoted(folderArgument)) << '\n';
        return kInstallRefused;
    }
    if (const auto problem = FolderNameProblem(*folder)) {
        err << kPrefix << cli_messages::FolderNameUnfit(Quoted(*folder), *problem) << '\n';
        return kInstallRefused;
    }
    const std::string libDir = Canonical(places.libDir).value_or(places.libDir);
    if (*folder == libDir || *folder == Canonical(places.installerDir)) {
        err << kPrefix << cli_messages::PackageFolder(Quoted(*folder)) << '\n';
        return kInstallRefused;
    }
    for (const char* name : kLauncherNames) {
        const std::string program = libDir + "/" + name;
        if (sys.Access(program.c_str(), X_OK) != 0) {
            err << kPrefix << cli_messages::PackageProgramMissing(Quoted(program)) << '\n';
            return kInstallRefused;
        }
    }

    std::vector<std::string> problems;
    const std::optional<std::string> entryFolder = EntryFolder(places.home, places.dataHome);
    InstallPlan plan{.folder = *folder, .libDir = libDir, .entryFolder = entryFolder.value_or("")};
    if (const auto problem = HomeProblem(places, sys)) {
        problems.push_back(*problem);
    } else if (entryFolder) {
        for (const MenuEntry which : kMenuEntries)
            plan.entries.push_back(*entryFolder + "/" + EntryFileName(*folder, which));
        CheckEntryPlaces(*entryFolder, plan.entries, problems, sys);
    } else {
        problems.push_back(cli_messages::NoHomeForEntry());
    }
    CheckWritableFolder(*folder, cli_messages::LaunchersWhat(), problems, sys);
    for (const char* name : kLauncherNames)
        plan.launchers.push_back(CheckLauncherPlace(*folder, name, libDir, problems, sys));
    if (Report(problems, err))
        return kInstallRefused;

    if (!EntryExists(FindIgnoringCase(*folder + "/", "VELTA.INI"), sys))
        err << kPrefix << cli_messages::NoSettingsFile(Quoted(*folder)) << '\n';

    // The name given, when it is another one that an entry can carry (one line of UTF-8).
    const std::string given = GivenFolder(folderArgument);
    if (given != *folder && !FolderNameProblem(given))
        plan.entryTail = GivenFolderLine(given);
    try {
        WriteInstall(plan, places.home, sys);
    } catch (const std::exception& error) {
        err << kPrefix << error.what() << ".\n";
        return kInstallRefused;
    }
    RemoveOldSharedEntry(*entryFolder, *folder, sys);

    out << "Файлы запуска записаны в " << *folder << ": tovrin tovrin-convert\n";
    for (std::size_t i = 0; i < plan.entries.size(); ++i)
        out << "Пункт меню «" << EntryName(kMenuEntries[i], *folder, places.home) << "»: " << plan.entries[i] << '\n';
    return kInstallDone;
}

int RemoveFrom(const std::string& folderArgument, const InstallPlaces& places, std::ostream& out, std::ostream& err,
               const SystemCalls& sys)
{
    const std::optional<std::string> entryFolder = EntryFolder(places.home, places.dataHome);
    if (!entryFolder) {
        err << kPrefix << cli_messages::NoHomeNothingRemoved() << '\n';
        return kInstallRefused;
    }
    if (const auto problem = HomeProblem(places, sys)) {
        err << kPrefix << *problem << ' ' << cli_messages::NothingRemoved() << '\n';
        return kInstallRefused;
    }
    const std::string folder = AbsoluteFolder(folderArgument);
    struct stat st { };
    const bool folderExists = sys.Stat(folder.c_str(), &st) == 0;
    if (folderExists && !S_ISDIR(st.st_mode)) {
        err << kPrefix << cli_messages::NotAFolderNothingRemoved(Quoted(folder)) << '\n';
        return kInstallRefused;
    }
    const RemovalPlan plan = PlanRemoval(folder, folderExists, *entryFolder, err, sys);
    if (plan.launchers.empty() && plan.entries.empty()) {
        const std::string entry = *entryFolder + "/" + EntryFileName(folder);
        err << kPrefix
            << (folderExists ? cli_messages::NothingToRemove(Quoted(folder), Quoted(entry))
                             : cli_messages::NeitherFolderNorEntry(Quoted(folder), Quoted(entry)))
            << '\n';
        return kInstallRefused;
    }
    // Checked before anything goes, as the install is: a folder that cannot be written
    // leaves the launchers and the menu entry both in place.
    std::vector<std::string> problems;
    if (!plan.launchers.empty())
        CheckWritableFolder(folder, cli_messages::LaunchersWhat(), problems, sys);
    if (!plan.entries.empty())
        CheckWritableFolder(*entryFolder, cli_messages::MenuEntryWhat(), problems, sys);
    if (!problems.empty()) {
        for (const std::string& problem : problems)
            err << kPrefix << problem << '\n';
        err << kPrefix << cli_messages::NothingRemoved() << '\n';
        return kInstallRefused;
    }
    int status = kInstallDone;
    for (const std::string& path : plan.launchers)
        if (!Remove(path, cli_messages::RemovingLauncher(), "Удалён ", out, err, sys))
            status = kInstallRefused;
    for (const std::string& path : plan.entries)
        if (!Remove(path, cli_messages::RemovingMenuEntry(), "Удалён пункт меню ", out, err, sys))
            status = kInstallRefused;
    return status;
}

}  // namespace tovrin::cli
