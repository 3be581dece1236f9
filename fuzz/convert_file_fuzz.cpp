// Any bytes as a record file: what recognition accepts is converted. A success leaves the
// target, a failure leaves nothing in the target folder, and the source is never changed.
// The files are held in memory (no disk, no syncs) unless TOVRIN_FUZZ_REAL_FILES is defined:
// then they are real files in a private folder, as the program meets them.
#include "conversion/conversion_request.h"
#include "conversion/convert_file.h"
#include "conversion/recognize_source.h"
#include "conversion/user_interface.h"

#ifdef TOVRIN_FUZZ_REAL_FILES
#include "fuzz/fuzz_folder.h"

#include <filesystem>
#include <iterator>
#else
#include "fuzz/memory_conversion_folders.h"

#include <sys/stat.h>
#endif

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace {

class SilentUser : public tovrin::UserInterface {
public:
    void ShowMessage(const std::string&) override { }
    std::optional<tovrin::ManualRequisites> AskRequisites(const std::string&) override
    {
        return tovrin::ManualRequisites{"7701234567", "770101001"};
    }
};

// The folders of every input (the same for each, so named once): the program folder, the
// source and the target folder, which each input finds empty.
struct Layout {
    const tovrin::SystemCalls& sys;
    std::string programDir;
    std::string sourceName;
    std::string sourcePath;
    std::string targetDir;
};

#ifdef TOVRIN_FUZZ_REAL_FILES

const Layout& Seed(const std::uint8_t* data, std::size_t size)
{
    namespace fs = std::filesystem;
    static const Layout layout{tovrin::RealSystemCalls(), tovrin::fuzz::ProcessFolder(), "pfr00.01",
                               tovrin::fuzz::ProcessFolder() + "pfr00.01", tovrin::fuzz::ProcessFolder() + "out/"};
    tovrin::fuzz::WriteFile(layout.sourceName, data, size);
    fs::remove_all(layout.targetDir);
    fs::create_directories(layout.targetDir);
    return layout;
}

std::optional<std::string> Contents(const Layout&, const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool FolderEmpty(const Layout& layout) { return std::filesystem::is_empty(layout.targetDir); }

#else

// Under a root that no disk holds: a call that missed the memory system would find nothing
// there, and one that wrote would fail, so the conversion could not pass unnoticed.
const tovrin::fuzz::MemoryConversionFolders& Folders()
{
    static const tovrin::fuzz::MemoryConversionFolders folders{
        "/tovrin-memory-only/velta/", "/tovrin-memory-only/data/", "pfr00.01", "/tovrin-memory-only/data/out/"};
    return folders;
}

const tovrin::fuzz::MemorySystemCalls& Memory()
{
    static const tovrin::fuzz::MemorySystemCalls sys;
    return sys;
}

// The real disk holds nothing under the memory system's root, before and after each input.
void RequireUntouchedDisk()
{
    struct stat st { };
    if (::lstat("/tovrin-memory-only", &st) == 0)
        std::abort();
}

const Layout& Seed(const std::uint8_t* data, std::size_t size)
{
    static const Layout layout{Memory(), Folders().programDir, Folders().sourceName, Folders().SourcePath(),
                               Folders().targetDir};
    RequireUntouchedDisk();
    tovrin::fuzz::SeedConversion(Memory(), Folders(), data, size);
    return layout;
}

// Looked at in place: no copy of either file per input.
std::optional<std::string_view> Contents(const Layout&, const std::string& path) { return Memory().FileBytes(path); }

bool FolderEmpty(const Layout& layout) { return Memory().Entries(layout.targetDir).empty(); }

// An input leaves nothing behind: what it allocated is freed before it returns. libFuzzer runs
// an input a second time (and then looks for leaks) whenever it ends with more allocations than
// frees, as it would if its files stayed until the next input cleared them.
struct InputScope {
    InputScope() = default;
    ~InputScope()
    {
        Memory().Clear();
        RequireUntouchedDisk();
    }
    InputScope(const InputScope&) = delete;
    InputScope& operator=(const InputScope&) = delete;
};

#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
#ifndef TOVRIN_FUZZ_REAL_FILES
    const InputScope scope;
#endif
    const Layout& layout = Seed(data, size);
    const tovrin::RecognitionResult recognition = tovrin::RecognizeSource(layout.sourcePath, layout.sys);
    const auto* found = std::get_if<tovrin::SourceRecognition>(&recognition);
    if (found == nullptr)
        return 0;
    const tovrin::ConversionRequest request{
        layout.sourcePath, *found, layout.targetDir, layout.sourceName, layout.programDir, std::nullopt, false, true,
        layout.sys};
    SilentUser user;
    const tovrin::ConversionResult result = tovrin::ConvertFile(request, user);
    const auto* failed = std::get_if<tovrin::FailedConversion>(&result);
    const bool converted = failed == nullptr;
    const bool written = Contents(layout, request.TargetPath()).has_value();
    const bool folderEmpty = FolderEmpty(layout);
    const bool sourceKept =
        Contents(layout, layout.sourcePath) == std::string_view(reinterpret_cast<const char*>(data), size);
    if (converted != written || (!converted && !folderEmpty) || (!converted && failed->Reason.empty()) || !sourceKept)
        __builtin_trap();
    return 0;
}
