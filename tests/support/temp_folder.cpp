/*
 * Gives each test a private folder under the system temporary folder, made by mkdtemp and deleted
 * with its contents by the destructor. It also has helpers to write, read and list files there and
 * to turn UTF-8 source text into code page 866.
 */
#include "tests/support/temp_folder.h"

#include "record_text/text_encoding.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tovrin::test {

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tovrin-test-XXXXXX").string();
    // mkdtemp replaces XXXXXX in the buffer itself and creates the folder, so afterwards pattern
    // holds the real name.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern + "/";
}

TempFolder::~TempFolder()
{
    // The error_code overloads keep the destructor from throwing; a failure just stops the cleanup
    // early.
    std::error_code error;
    // Restore write bits that a test may have taken away, then remove everything.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     error);
    std::filesystem::remove_all(path_, error);
}

std::string TempFolder::Write(const std::string& relative, std::string_view bytes) const
{
    const std::filesystem::path full = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    // The stream state is checked once after the write, which also covers a failed open.
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + full.string());
    return full.string();
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Cp866(std::string_view utf8) { return Utf8ToCp866(utf8); }

}  // namespace tovrin::test
