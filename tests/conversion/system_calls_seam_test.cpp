/*
 * Checks that recognition and conversion reach files only through the SystemCalls object they are
 * handed. NotingSystemCalls forwards to the real calls and records each path opened and each name
 * linked or renamed to, so a test can ask whether a folder was reached. MemoryConversionTest seeds
 * fuzz::MemorySystemCalls under a root absent from the disk, then recognises and converts through
 * it. It checks the outcome in memory and that the root never appears on the disk.
 */
#include "conversion/conversion_request.h"
#include "conversion/convert_file.h"
#include "conversion/recognize_source.h"
#include "files/system_calls.h"
#include "fuzz/memory_conversion_folders.h"
#include "fuzz/memory_system_calls.h"
#include "tests/support/convert_for_test.h"
#include "tests/support/fake_user.h"
#include "tests/support/record_files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <variant>
#include <vector>

namespace tovrin {
namespace {

// The real system, noting every path opened and every name given.
class NotingSystemCalls : public SystemCalls {
public:
    // The path is recorded before the call is forwarded, so failed opens are noted too.
    int Open(const char* path, int flags, mode_t mode) const override
    {
        paths.emplace_back(path);
        return SystemCalls::Open(path, flags, mode);
    }
    // Only the new name is recorded: the source of the link is a descriptor, not a path.
    int Linkat(int fd, const char* newPath) const override
    {
        paths.emplace_back(newPath);
        return SystemCalls::Linkat(fd, newPath);
    }
    // Only the destination is recorded, since that is the name the conversion gives.
    int Rename(const char* from, const char* to) const override
    {
        paths.emplace_back(to);
        return SystemCalls::Rename(from, to);
    }
    int RenameNoReplace(const char* from, const char* to) const override
    {
        paths.emplace_back(to);
        return SystemCalls::RenameNoReplace(from, to);
    }

    // rfind with position 0 is a prefix test: p starts with prefix.
    bool Touched(const std::string& prefix) const
    {
        return std::any_of(paths.begin(), paths.end(), [&](const std::string& p) { return p.rfind(prefix, 0) == 0; });
    }

    // mutable because the overridden calls are const but must still record.
    mutable std::vector<std::string> paths;
};

// Recognition and the conversion reach the source, the program folder's temporary file and
// the target through the system calls they are given, so that another file system can stand
// in for the real one.
TEST(SystemCallsSeam, RecognitionAndConversionGoThroughTheCallsGiven)
{
    test::TempFolder program;
    test::TempFolder data;
    const std::string bytes = test::RecordFile(test::File2000({test::Record2000("1", "2"), "\"СТАЖ\""}));
    const std::string source = data.Write("pfr00.01", bytes);

    // Recognition and conversion get separate recorders, so each one's paths are checked on their
    // own.
    NotingSystemCalls recognising;
    EXPECT_TRUE(std::holds_alternative<SourceRecognition>(RecognizeSource(source, recognising)));
    EXPECT_TRUE(recognising.Touched(source));

    NotingSystemCalls converting;
    test::ConversionRun job;
    job.ProgramDir = program.Path();
    ASSERT_TRUE(test::RecogniseForTest(job, data, bytes)) << job.FailureReason;
    // Set after RecogniseForTest, so this recorder holds only the conversion's calls. That the
    // source shows up in it means the conversion opens the source again itself.
    job.Calls = &converting;
    test::FakeUser user;
    ASSERT_TRUE(test::Convert(job, user)) << job.FailureReason;
    EXPECT_TRUE(converting.Touched(source));
    EXPECT_TRUE(converting.Touched(program.Path() + "TMP/"));
    EXPECT_TRUE(converting.Touched(job.TargetDir));
}

struct MemoryCase {
    std::string name;
    std::string bytes;
    // The folder that TMP is renamed to before recognition; "tmp" checks that a temporary folder
    // named in another case is used as it is.
    std::string temporaryFolder;  // as the program folder already holds it
    // True when the bytes go on after byte 26, so the conversion is expected to warn.
    bool warnsOfDataAfterByte26 = false;
};

void PrintTo(const MemoryCase& c, std::ostream* os) { *os << c.name; }

class MemoryConversionTest : public testing::TestWithParam<MemoryCase> { };

// Recognised and converted through a file system held in memory, under a root that the disk
// does not hold: every file the conversion reads, makes or looks for (the temporary folder,
// the company table, the tail after a byte 26) is found in memory, and nothing reaches the disk.
TEST_P(MemoryConversionTest, NeverReachesTheDisk)
{
    const MemoryCase& c = GetParam();
    const std::string root = "/tovrin-memory-only";
    struct stat st { };
    ASSERT_NE(::lstat(root.c_str(), &st), 0) << root << " stands on the disk";
    const fuzz::MemoryConversionFolders folders{root + "/velta/", root + "/data/", "pfr00.01", root + "/data/out/"};
    const fuzz::MemorySystemCalls sys;
    fuzz::SeedConversion(sys, folders, reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size());
    // Renaming "TMP" to "TMP" is a no-op that must still succeed; only the "tmp" case changes the
    // folder's name.
    ASSERT_EQ(sys.Rename((folders.programDir + "TMP").c_str(), (folders.programDir + c.temporaryFolder).c_str()), 0);

    const RecognitionResult recognition = RecognizeSource(folders.SourcePath(), sys);
    const auto* found = std::get_if<SourceRecognition>(&recognition);
    ASSERT_NE(found, nullptr) << std::get<SourceRefusal>(recognition).Reason;
    const ConversionRequest request{folders.SourcePath(),
                                    *found,
                                    folders.targetDir,
                                    folders.sourceName,
                                    folders.programDir,
                                    std::nullopt,
                                    false,
                                    true,
                                    sys};
    test::FakeUser user;
    const ConversionResult result = ConvertFile(request, user);
    const auto* outcome = std::get_if<ConversionOutcome>(&result);
    ASSERT_NE(outcome, nullptr) << std::get<FailedConversion>(result).Reason;

    // The target exists in memory and the source bytes are unchanged.
    EXPECT_TRUE(sys.ReadFile(folders.TargetPath()).has_value());
    EXPECT_EQ(sys.ReadFile(folders.SourcePath()), c.bytes);
    // The program folder still holds only the temporary folder under the name the case gave it, so
    // no second folder was made and nothing was left beside it.
    EXPECT_EQ(sys.Entries(folders.programDir), std::vector<std::string>{c.temporaryFolder});
    // count() == 1 turns the warning map into a yes or no, which is compared with the case's flag.
    EXPECT_EQ(outcome->Warnings.Counts.count(WarningKind::DataAfterByte26) == 1, c.warnsOfDataAfterByte26);
    EXPECT_NE(::lstat(root.c_str(), &st), 0) << root << " was made on the disk";
}

const std::string kFile2000 = test::RecordFile(test::File2000({test::Record2000("1", "2"), "\"СТАЖ\""}));

INSTANTIATE_TEST_SUITE_P(Files, MemoryConversionTest,
                         testing::Values(MemoryCase{"Plain", kFile2000, "TMP", false},
                                         MemoryCase{"TemporaryFolderInOtherCase", kFile2000, "tmp", false},
                                         MemoryCase{"DataAfterByte26", kFile2000 + "\x1A" + "more data", "TMP", true}),
                         [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace tovrin
