// tovrin-install-into: the launchers and the menu entries go in whole, through no link and over
// nobody's file, or nothing is written at all.
#include "cli/desktop_entry.h"
#include "cli/install_into.h"
#include "cli/install_into_command_line.h"
#include "cli/launcher_script.h"
#include "files/stale_temporaries.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace tovrin::cli {
namespace {

namespace fs = std::filesystem;
using test::ReadAll;
using test::TempFolder;

// What stands in a folder, by name: the kind and mode, and a link's aim or a file's bytes.
std::map<std::string, std::string> Snapshot(const std::string& folder)
{
    std::map<std::string, std::string> seen;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        struct stat st { };
        const std::string path = entry.path().string();
        ::lstat(path.c_str(), &st);
        std::string what = std::to_string(st.st_mode) + ":";
        if (S_ISLNK(st.st_mode))
            what += fs::read_symlink(path).string();
        else if (S_ISREG(st.st_mode))
            what += ReadAll(path);
        seen[entry.path().filename().string()] = what;
    }
    return seen;
}

unsigned ModeOf(const std::string& path)
{
    struct stat st { };
    ::lstat(path.c_str(), &st);
    return st.st_mode;
}

// What a shell command prints on its standard output.
std::string Output(const std::string& command)
{
    FILE* run = ::popen(command.c_str(), "r");
    if (run == nullptr)
        return "(popen failed)";
    std::string said;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, run)) > 0;)
        said.append(buffer, got);
    ::pclose(run);
    return said;
}

// The value of the line `key`= in a desktop entry, or "(no KEY)".
std::string ValueOf(const std::string& entry, const std::string& key)
{
    const auto at = entry.find("\n" + key + "=");
    if (at == std::string::npos)
        return "(no " + key + ")";
    const auto start = at + key.size() + 2;
    return entry.substr(start, entry.find('\n', start) - start);
}

// desktop-file-validate's complaints about the entry at `path`, or "" when it is valid or the
// tool is not installed (it is no dependency of the tests).
std::string ValidationProblems(const std::string& path)
{
    if (std::system("command -v desktop-file-validate > /dev/null 2>&1") != 0)
        return "";
    return Output("said=$(desktop-file-validate '" + path + "' 2>&1) || echo \"invalid: $said\"");
}

class InstallIntoTest : public testing::Test {
public:  // the table's cases prepare the folder through it
    void SetUp() override
    {
        root = fs::canonical(temp.Path()).string();
        places.libDir = root + "/usr/lib/tovrin";
        places.installerDir = root + "/usr/bin";
        home = root + "/home";
        places.home = home;
        fs::create_directories(home);
        fs::create_directories(places.installerDir);
        // The packaged programs: each says which program folder it was given.
        for (const char* name : kLauncherNames) {
            const std::string program =
                temp.Write(std::string("usr/lib/tovrin/") + name, "#!/bin/sh\necho \"$TOVRIN_PROGRAM_DIR\" \"$@\"\n");
            ::chmod(program.c_str(), 0755);
        }
        velta = MakeVelta("velta");
        victim = temp.Write("secret", "the administrator's own");
        ::chmod(victim.c_str(), 0600);
    }
    std::string MakeVelta(const std::string& name)
    {
        temp.Write(name + "/VELTA.INI", "[Main]\r\n");
        return root + "/" + name;
    }
    int Install(const std::string& folder) { return InstallInto(folder, places, out, err); }
    int Remove(const std::string& folder) { return RemoveFrom(folder, places, out, err); }
    // Where the entries would go, also in cases that take the home away from the installer.
    std::string Entries() const { return home + "/.local/share/applications"; }
    std::string EntryOf(const std::string& folder, MenuEntry which = MenuEntry::Wizard) const
    {
        return Entries() + "/" + EntryFileName(folder, which);
    }
    std::string PackEntryOf(const std::string& folder) const { return EntryOf(folder, MenuEntry::PackWindow); }
    // Whether the folder's wizard entry and pack window entry stand (as regular files).
    std::pair<bool, bool> EntriesOf(const std::string& folder) const
    {
        return {fs::is_regular_file(EntryOf(folder)), fs::is_regular_file(PackEntryOf(folder))};
    }

    TempFolder temp;
    std::string root;  // temp's path, canonical and without the final slash
    std::string home;
    InstallPlaces places;
    std::string velta;
    std::string victim;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(InstallIntoTest, WritesExecutableLaunchersOfThePackagedProgramsAndTheMenuEntry)
{
    ASSERT_EQ(Install(velta), kInstallDone) << err.str();
    for (const char* name : kLauncherNames) {
        const std::string launcher = velta + "/" + name;
        EXPECT_EQ(ReadAll(launcher), LauncherScript(name, places.libDir + "/" + name));
        EXPECT_TRUE(S_ISREG(ModeOf(launcher)));
        EXPECT_NE(ModeOf(launcher) & 0100, 0u) << name;
    }
    FILE* run = ::popen((velta + "/tovrin-convert").c_str(), "r");
    ASSERT_NE(run, nullptr);
    char said[4096] = {};
    const std::size_t got = std::fread(said, 1, sizeof said - 1, run);
    ::pclose(run);
    EXPECT_EQ(std::string(said, got), velta + "\n");

    const std::string entry = ReadAll(EntryOf(velta));
    EXPECT_NE(entry.find("\nName=Перевод ИС (" + velta + ")\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nExec=\"" + velta + "/tovrin\"\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nTryExec=" + places.libDir + "/tovrin\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=tovrin\n"), std::string::npos) << entry;
    EXPECT_EQ(out.str().find("Файлы запуска записаны в " + velta), 0u) << out.str();
    EXPECT_EQ(ValidationProblems(EntryOf(velta)), "");

    // Its own launchers are replaced by the next install.
    EXPECT_EQ(Install(velta), kInstallDone) << err.str();
    EXPECT_EQ(test::FolderEntries(velta), (std::vector<std::string>{"VELTA.INI", "tovrin", "tovrin-convert"}));
}

// The pack window's entry of the folder: named after it, starting its launcher with the file chosen.
TEST_F(InstallIntoTest, WritesThePackWindowsMenuEntryOfTheFolder)
{
    places.home = root;  // the folder shown as "~/velta"
    home = root;
    ASSERT_EQ(Install(velta), kInstallDone) << err.str();
    EXPECT_EQ(EntryFileName(velta, MenuEntry::PackWindow),
              "tovrin-pack-" + EntryFileName(velta).substr(std::string("tovrin-").size()));
    const std::string entry = ReadAll(PackEntryOf(velta));
    EXPECT_EQ(ValueOf(entry, "Name"), "Просмотр и проверка файла ИС (~/velta)");
    EXPECT_EQ(ValueOf(entry, "Exec"), "\"" + velta + "/tovrin\" --pack-window %f");
    EXPECT_EQ(ValueOf(entry, "TryExec"), places.libDir + "/tovrin");
    EXPECT_EQ(ValueOf(entry, "Icon"), "tovrin");
    EXPECT_EQ(ValidationProblems(PackEntryOf(velta)), "");
    EXPECT_NE(out.str().find("Пункт меню «Просмотр и проверка файла ИС (~/velta)»: " + PackEntryOf(velta) + "\n"),
              std::string::npos)
        << out.str();

    // The menu puts the file in for %f: the launcher hands it on to the packaged program, with
    // the folder as the program folder. (This folder's name needs no desktop-entry unquoting.)
    const std::string pack = temp.Write("ПФР/ind2001-00.01", "");
    std::string command = ValueOf(entry, "Exec");
    command.replace(command.find("%f"), 2, "'" + pack + "'");
    EXPECT_EQ(Output(command), velta + " --pack-window " + pack + "\n");
}

// A folder set up through a link names the link in both entries, so both go once the link is.
TEST_F(InstallIntoTest, BothEntriesRecordTheFolderGivenThroughALink)
{
    const std::string link = root + "/velta-link";
    fs::create_directory_symlink(velta, link);
    ASSERT_EQ(Install(link), kInstallDone) << err.str();
    for (const std::string& path : {EntryOf(velta), PackEntryOf(velta)})
        EXPECT_NE(ReadAll(path).find("\n" + GivenFolderLine(link)), std::string::npos) << path;
}

// The pack window's entry cannot be written: the launchers and the wizard's entry that this run
// created go again, and the error is named.
TEST_F(InstallIntoTest, AFailureOnTheSecondEntryLeavesNoHalfInstall)
{
    class NoPackEntry : public SystemCalls {
    public:
        static bool Refused(const char* path)
        {
            if (std::string(path).find("tovrin-pack-") == std::string::npos)
                return false;
            errno = EIO;
            return true;
        }
        int Open(const char* path, int flags, mode_t mode) const override
        {
            return Refused(path) ? -1 : SystemCalls::Open(path, flags, mode);
        }
        int Linkat(int fd, const char* path) const override
        {
            return Refused(path) ? -1 : SystemCalls::Linkat(fd, path);
        }
        int Rename(const char* from, const char* to) const override
        {
            return Refused(to) ? -1 : SystemCalls::Rename(from, to);
        }
        int RenameNoReplace(const char* from, const char* to) const override
        {
            return Refused(to) ? -1 : SystemCalls::RenameNoReplace(from, to);
        }
        int RenameExchange(const char* from, const char* to) const override
        {
            return Refused(to) ? -1 : SystemCalls::RenameExchange(from, to);
        }
        int Link(const char* from, const char* to) const override
        {
            return Refused(to) ? -1 : SystemCalls::Link(from, to);
        }
    } noPackEntry;
    EXPECT_EQ(InstallInto(velta, places, out, err, noPackEntry), kInstallRefused);
    EXPECT_NE(err.str().find("tovrin-pack-"), std::string::npos) << err.str();
    EXPECT_EQ(test::FolderEntries(velta), std::vector<std::string>{"VELTA.INI"});
    EXPECT_EQ(EntriesOf(velta), std::make_pair(false, false));
    EXPECT_EQ(out.str(), "");
}

TEST_F(InstallIntoTest, LinksPlantedAtTheTemporaryNamesAreNotWrittenThrough)
{
    for (const char* name : kLauncherNames) {
        fs::create_symlink(victim, velta + "/." + name + ".new");
        for (unsigned number = 0; number < kTemporaryNames; ++number)
            fs::create_symlink(victim, TemporaryNameFor(velta, name, number));
    }
    const int status = Install(velta);
    EXPECT_EQ(ReadAll(victim), "the administrator's own");
    EXPECT_EQ(ModeOf(victim) & 07777, 0600u);
    if (status == kInstallDone) {
        for (const char* name : kLauncherNames)
            EXPECT_TRUE(S_ISREG(ModeOf(velta + "/" + name))) << name;
    }
}

// Each case prepares a folder to install into and names what the refusal must say.
struct Refusal {
    const char* title;
    std::function<std::string(InstallIntoTest&)> prepare;
    const char* said;
};

class InstallRefusalTest : public InstallIntoTest, public testing::WithParamInterface<Refusal> { };

TEST_P(InstallRefusalTest, NamesTheProblemAndWritesNothing)
{
    const std::string folder = GetParam().prepare(*this);
    const auto before = Snapshot(folder);
    EXPECT_EQ(Install(folder), kInstallRefused) << out.str();
    EXPECT_NE(err.str().find(GetParam().said), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("ничего не записано"), std::string::npos) << err.str();
    EXPECT_EQ(Snapshot(folder), before);
    EXPECT_EQ(EntriesOf(folder), std::make_pair(false, false)) << "a menu entry written";
    EXPECT_EQ(ReadAll(victim), "the administrator's own");
    EXPECT_EQ(ModeOf(victim) & 07777, 0600u);
}

std::string NamedFolder(InstallIntoTest& t, const std::string& name) { return t.MakeVelta(name); }

const Refusal kRefusals[] = {
    {"LinkToAFileAtTheLaunchersName",
     [](InstallIntoTest& t) {
         fs::create_symlink(t.victim, t.velta + "/tovrin");
         return t.velta;
     },
     "символическая ссылка"},
    {"LinkToAFolderAtTheLaunchersName",
     [](InstallIntoTest& t) {
         fs::create_symlink(t.root + "/home", t.velta + "/tovrin-convert");
         return t.velta;
     },
     "символическая ссылка"},
    {"FolderAtTheLaunchersName",
     [](InstallIntoTest& t) {
         fs::create_directory(t.velta + "/tovrin");
         return t.velta;
     },
     "папка; файл запуска"},
    {"UsersOwnFileAtTheLaunchersName",
     [](InstallIntoTest& t) {
         t.temp.Write("velta/tovrin-convert", "#!/bin/sh\necho my own\n");
         return t.velta;
     },
     "/velta/tovrin-convert» - не файл запуска tovrin-install-into; он оставлен как есть"},
    {"ProgramsInstalledIntoTheFolder",
     [](InstallIntoTest& t) {
         t.temp.Write("velta/tovrin",
                      "\x7f"
                      "ELF...");
         return t.velta;
     },
     "программа, установленная в папку иначе"},
    {"HardLinkOfThePackagedProgram",
     [](InstallIntoTest& t) {
         fs::create_hard_link(t.places.libDir + "/tovrin", t.velta + "/tovrin");
         return t.velta;
     },
     "сама программа пакета"},
    {"ThePackagesOwnFolder", [](InstallIntoTest& t) { return t.places.libDir; }, "папка самих программ пакета"},
    {"TheInstallersOwnFolder", [](InstallIntoTest& t) { return t.places.installerDir; }, "папка самих программ пакета"},
    {"PercentSign", [](InstallIntoTest& t) { return NamedFolder(t, "100% velta"); }, "знак %"},
    {"Tab", [](InstallIntoTest& t) { return NamedFolder(t, "velta\tA"); }, "знак табуляции"},
    {"CarriageReturn", [](InstallIntoTest& t) { return NamedFolder(t, "velta\r"); }, "возврат каретки"},
    {"LineFeed", [](InstallIntoTest& t) { return NamedFolder(t, "velta\nB"); }, "перевод строки"},
    {"NotUtf8", [](InstallIntoTest& t) { return NamedFolder(t, "\x82\xa5\xab\xe2\xa0"); }, "не в кодировке UTF-8"},
    {"NoHome",
     [](InstallIntoTest& t) {
         t.places.home.reset();
         return t.velta;
     },
     "не задана переменная HOME"},
    {"RelativeDataHomeAndNoHome",
     [](InstallIntoTest& t) {
         t.places.home.reset();
         t.places.dataHome = "relative";
         return t.velta;
     },
     "не задана переменная HOME"},
    {"FolderAtTheMenuEntrysName",
     [](InstallIntoTest& t) {
         fs::create_directories(t.EntryOf(t.velta));
         return t.velta;
     },
     "пункт меню с этим именем"},
    {"FolderAtThePackWindowEntrysName",
     [](InstallIntoTest& t) {
         fs::create_directories(t.PackEntryOf(t.velta));
         return t.velta;
     },
     "/tovrin-pack-"},
};

INSTANTIATE_TEST_SUITE_P(Cases, InstallRefusalTest, testing::ValuesIn(kRefusals),
                         [](const auto& param) { return std::string(param.param.title); });

// The menu entry's folder exists in this one case; the table's check does not apply.
TEST_F(InstallIntoTest, AFileThatIsNotALauncherIsNamedEvenBesideAnotherProblem)
{
    temp.Write("velta/tovrin", "mine");
    fs::create_directory(velta + "/tovrin-convert");
    EXPECT_EQ(Install(velta), kInstallRefused);
    EXPECT_NE(err.str().find("/velta/tovrin» - не файл запуска"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("/velta/tovrin-convert» - папка"), std::string::npos) << err.str();
    EXPECT_EQ(ReadAll(velta + "/tovrin"), "mine");
}

// A folder its user cannot write: refused at the check, so not even the menu entry is written.
// Root may write anywhere, so the install runs in a child that gives up root.
TEST_F(InstallIntoTest, AReadOnlyFolderIsRefusedBeforeAnythingIsWritten)
{
    ::chmod(velta.c_str(), 0555);
    if (::geteuid() != 0) {
        EXPECT_EQ(Install(velta), kInstallRefused);
        EXPECT_NE(err.str().find("нельзя записывать"), std::string::npos) << err.str();
    } else {
        // The child is "nobody"; it needs to reach the folders, and a home of its own.
        ::chmod(root.c_str(), 0755);
        ::chown(places.home->c_str(), 65534, 65534);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(3);
            const int status = Install(velta);
            ::_exit(status == kInstallRefused && err.str().find("нельзя записывать") != std::string::npos ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 3)
            GTEST_SKIP() << "this system does not let root become nobody (65534)";
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    EXPECT_EQ(test::FolderEntries(velta), std::vector<std::string>{"VELTA.INI"});
    EXPECT_FALSE(fs::exists(Entries()));
}

TEST_F(InstallIntoTest, RemoveTakesItsOwnLaunchersAndLeavesTheUsersFiles)
{
    const std::string other = MakeVelta("other");
    ASSERT_EQ(Install(velta), kInstallDone) << err.str();
    ASSERT_EQ(Install(other), kInstallDone) << err.str();
    temp.Write("velta/tovrin", "my own script");
    EXPECT_EQ(Remove(velta), kInstallDone) << err.str();
    EXPECT_EQ(ReadAll(velta + "/tovrin"), "my own script");
    EXPECT_FALSE(fs::exists(velta + "/tovrin-convert"));
    EXPECT_NE(err.str().find("/velta/tovrin» - не файл запуска"), std::string::npos) << err.str();
    EXPECT_EQ(EntriesOf(velta), std::make_pair(false, false));
    EXPECT_NE(out.str().find("Удалён пункт меню " + PackEntryOf(velta)), std::string::npos) << out.str();
    EXPECT_EQ(EntriesOf(other), std::make_pair(true, true)) << "another folder's entries removed";
}

// A folder set up by an earlier version has the wizard's entry only: --remove takes it, and
// the next install adds the pack window's.
TEST_F(InstallIntoTest, AFolderWithTheWizardsEntryOnly)
{
    ASSERT_EQ(Install(velta), kInstallDone) << err.str();
    fs::remove(PackEntryOf(velta));
    ASSERT_EQ(Install(velta), kInstallDone) << err.str();
    EXPECT_EQ(EntriesOf(velta), std::make_pair(true, true));
    fs::remove(PackEntryOf(velta));
    EXPECT_EQ(Remove(velta), kInstallDone) << err.str();
    EXPECT_EQ(EntriesOf(velta), std::make_pair(false, false));
}

// What cannot be removed (root removes anything, so the system says no here) is named with
// its reason, stays, and the run counts as failed.
TEST_F(InstallIntoTest, RemoveNamesWhatItCannotTake)
{
    ASSERT_EQ(Install(velta), kInstallDone) << err.str();
    class Busy : public SystemCalls {
    public:
        int Unlink(const char*) const override
        {
            errno = EBUSY;
            return -1;
        }
    } busy;
    EXPECT_EQ(RemoveFrom(velta, places, out, err, busy), kInstallRefused);
    EXPECT_NE(err.str().find("удаление файла запуска"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("удаление пункта меню"), std::string::npos) << err.str();
    EXPECT_EQ(test::FolderEntries(velta), (std::vector<std::string>{"VELTA.INI", "tovrin", "tovrin-convert"}));
    EXPECT_EQ(EntriesOf(velta), std::make_pair(true, true));
}

TEST_F(InstallIntoTest, RemoveTakesTheMenuEntryOfAFolderThatIsGone)
{
    ASSERT_EQ(Install(velta), kInstallDone) << err.str();
    ASSERT_TRUE(fs::exists(EntryOf(velta)));
    fs::remove_all(velta);
    EXPECT_EQ(Remove(velta + "/"), kInstallDone) << err.str();
    EXPECT_EQ(EntriesOf(velta), std::make_pair(false, false));
    EXPECT_NE(out.str().find("Удалён пункт меню"), std::string::npos) << out.str();
}

// Nothing to remove is no success: a folder that never was, or one never set up.
TEST_F(InstallIntoTest, RemoveWithNothingToTakeFails)
{
    EXPECT_EQ(Remove(root + "/never"), kInstallRefused);
    EXPECT_EQ(Remove(velta), kInstallRefused);
    EXPECT_EQ(out.str(), "");
    const std::string said = err.str();
    EXPECT_NE(said.find("нет ни папки «" + root + "/never»"), std::string::npos) << said;
    EXPECT_NE(said.find("в папке «" + velta + "» нет файлов запуска"), std::string::npos) << said;
    EXPECT_EQ(test::FolderEntries(velta), std::vector<std::string>{"VELTA.INI"});
}

// Set up through a symbolic link that is gone since: the entry, named after the folder the
// link led to, is found by the name the install was given.
TEST_F(InstallIntoTest, RemoveThroughALinkThatIsGoneTakesTheEntry)
{
    const std::string link = root + "/velta-link";
    fs::create_directory_symlink(velta, link);
    const std::string other = MakeVelta("other");
    ASSERT_EQ(Install(link), kInstallDone) << err.str();
    ASSERT_EQ(Install(other), kInstallDone) << err.str();
    ASSERT_TRUE(fs::exists(EntryOf(velta)));
    fs::remove(link);
    EXPECT_EQ(Remove(link), kInstallDone) << err.str();
    EXPECT_EQ(EntriesOf(velta), std::make_pair(false, false));
    EXPECT_EQ(EntriesOf(other), std::make_pair(true, true)) << "another folder's entries removed";
}

// A folder whose launchers cannot be removed keeps its menu entry too: all is checked first.
TEST_F(InstallIntoTest, RemoveIsAllOrNothing)
{
    ASSERT_EQ(Install(velta), kInstallDone) << err.str();
    // Root may write anywhere, so the system's answer is given here.
    class ReadOnlyVelta : public SystemCalls {
    public:
        explicit ReadOnlyVelta(std::string folder) : folder_(std::move(folder)) { }
        int Access(const char* path, int mode) const override
        {
            if (path == folder_ && (mode & W_OK) != 0) {
                errno = EROFS;
                return -1;
            }
            return SystemCalls::Access(path, mode);
        }

    private:
        std::string folder_;
    } readOnly(velta);
    const auto before = Snapshot(velta);
    EXPECT_EQ(RemoveFrom(velta, places, out, err, readOnly), kInstallRefused);
    EXPECT_NE(err.str().find("только для чтения"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("Ничего не удалено."), std::string::npos) << err.str();
    EXPECT_EQ(Snapshot(velta), before);
    EXPECT_EQ(EntriesOf(velta), std::make_pair(true, true));
}

// A HOME that is the root folder or no folder gets no menu tree; nothing is written.
TEST_F(InstallIntoTest, AHomeThatIsRootOrMissingIsRefused)
{
    for (const std::string& badHome : {std::string("/"), root + "/gone"}) {
        SCOPED_TRACE(badHome);
        places.home = badHome;
        EXPECT_EQ(Install(velta), kInstallRefused);
        EXPECT_NE(err.str().find("HOME («" + badHome + "»)"), std::string::npos) << err.str();
        EXPECT_EQ(test::FolderEntries(velta), std::vector<std::string>{"VELTA.INI"});
        EXPECT_FALSE(fs::exists(badHome + "/.local"));
        EXPECT_EQ(Remove(velta), kInstallRefused);
    }
}

struct Arguments {
    std::vector<std::string> given;
    bool accepted = false;
    bool remove = false;
    std::string folder = {};
};

class InstallCommandLineTest : public testing::TestWithParam<Arguments> { };

TEST_P(InstallCommandLineTest, TakesAFolderAndRefusesWhatItDoesNotKnow)
{
    const Arguments& arguments = GetParam();
    if (!arguments.accepted) {
        EXPECT_THROW(ParseInstallCommandLine(arguments.given), std::invalid_argument);
        return;
    }
    const InstallOptions options = ParseInstallCommandLine(arguments.given);
    EXPECT_EQ(options.remove, arguments.remove);
    EXPECT_EQ(options.folder, arguments.folder);
}

INSTANTIATE_TEST_SUITE_P(Cases, InstallCommandLineTest,
                         testing::Values(Arguments{{"/srv/velta"}, true, false, "/srv/velta"},
                                         Arguments{{"--remove", "--", "/srv/velta"}, true, true, "/srv/velta"},
                                         Arguments{{"--", "-velta"}, true, false, "-velta"},
                                         Arguments{{"--bogus", "/srv"}, false, false, ""},
                                         Arguments{{"-x", "/srv"}, false, false, ""},
                                         Arguments{{"--remove"}, false, false, ""}, Arguments{{}, false, false, ""},
                                         Arguments{{"/a", "/b"}, false, false, ""}, Arguments{{""}, false, false, ""},
                                         Arguments{{"--remove=yes", "/srv"}, false, false, ""},
                                         Arguments{{"/srv/velta", "--remove"}, true, true, "/srv/velta"}));

TEST(InstallCommandLine, HelpAndVersionNeedNoFolder)
{
    EXPECT_TRUE(ParseInstallCommandLine({"--version"}).version);
    EXPECT_TRUE(ParseInstallCommandLine({"-h"}).help);
    EXPECT_TRUE(ParseInstallCommandLine({"--help"}).help);
}

}  // namespace
}  // namespace tovrin::cli
