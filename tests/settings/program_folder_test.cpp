/*
 * Tests how the program folder is chosen and when a folder may serve as the default. A non-empty
 * kProgramFolderVariable overrides the executable's folder, and ExecutableFolder ignores it.
 * DefaultProgramFolderRefusal accepts a folder that holds a settings file or that can be written.
 * It refuses a read-only folder without one. It always refuses /usr/lib/tovrin/, with a reason
 * that names it. Write access is denied through a SystemCalls override, because a folder's mode
 * bits alone do not stop root.
 */
#include "settings/program_folder.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace tovrin {
namespace {

// A launcher in a Велта folder names that folder; the programs themselves stay where they are.
TEST(ProgramFolder, TheLaunchersFolderWinsOverTheExecutablesOne)
{
    // Taken before the variable is set, so the later checks compare against the real fallback.
    const std::string own = ExecutableFolder();
    ::setenv(kProgramFolderVariable, "/home/buh/velta", 1);
    // The variable's value gains a trailing slash.
    EXPECT_EQ(ProgramFolder(), "/home/buh/velta/");
    EXPECT_EQ(ExecutableFolder(), own);
    ::setenv(kProgramFolderVariable, "", 1);
    EXPECT_EQ(ProgramFolder(), own);
    ::unsetenv(kProgramFolderVariable);
    EXPECT_EQ(ProgramFolder(), own);
}

// The system as a user who may not write into any folder.
class WithoutWriteAccess : public SystemCalls {
public:
    // Refuses any access check that includes W_OK with EACCES, and passes read and execute checks
    // to the real system.
    int Access(const char* path, int mode) const override
    {
        if ((mode & W_OK) != 0) {
            errno = EACCES;
            return -1;
        }
        return SystemCalls::Access(path, mode);
    }
};

struct FolderCase {
    std::string name;
    bool settingsFile;
    bool writable;
    bool usable;
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class DefaultProgramFolderTest : public testing::TestWithParam<FolderCase> { };

TEST_P(DefaultProgramFolderTest, OnlyAVeltaFolderOrAWritableOneServes)
{
    test::TempFolder folder;
    // Only the file's presence matters here; its one section holds no keys.
    if (GetParam().settingsFile)
        folder.Write("velta.ini", "[Main]\n");
    if (!GetParam().writable)
        std::filesystem::permissions(folder.Path(),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Root may write everywhere: the folder's mode alone would not refuse it.
    const WithoutWriteAccess denied;
    // Writable cases use the real calls; read-only cases also get write checks refused.
    const SystemCalls& sys = GetParam().writable ? RealSystemCalls() : denied;
    // No refusal means the folder is usable.
    EXPECT_EQ(!DefaultProgramFolderRefusal(folder.Path(), sys).has_value(), GetParam().usable);
    // Restores the owner permissions that the read-only cases took away.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all);
}

INSTANTIATE_TEST_SUITE_P(Folders, DefaultProgramFolderTest,
                         testing::Values(FolderCase{"VeltaFolder", true, true, true},
                                         FolderCase{"ReadOnlyVeltaFolder", true, false, true},
                                         FolderCase{"WritableOtherFolder", false, true, true},
                                         FolderCase{"ReadOnlyOtherFolder", false, false, false}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(DefaultProgramFolder, ThePackagesOwnFolderNeverServes)
{
    const auto refusal = DefaultProgramFolderRefusal("/usr/lib/tovrin/");
    ASSERT_TRUE(refusal.has_value());
    // The refusal's reason names the refused folder.
    EXPECT_NE(refusal->Reason.find("/usr/lib/tovrin/"), std::string::npos);
}

}  // namespace
}  // namespace tovrin
