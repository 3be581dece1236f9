#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovrin::test {

// A fresh folder under the system's temporary folder, removed with everything in it when
// the object goes. Path() ends in '/'.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }

    // Writes `bytes` to Path() + relative (creating folders) and returns the full path.
    std::string Write(const std::string& relative, std::string_view bytes) const;

private:
    std::string path_;
};

std::string ReadAll(const std::string& path);

// The names in a folder, sorted.
std::vector<std::string> FolderEntries(const std::string& folder);

// A text written in the source as UTF-8, as a record file stores it (code page 866).
std::string Cp866(std::string_view utf8);

}  // namespace tovrin::test
