#include "fuzz/memory_conversion_folders.h"

#include <cstdlib>
#include <string_view>

namespace tovrin::fuzz {

void SeedConversion(const MemorySystemCalls& sys, const MemoryConversionFolders& folders, const std::uint8_t* data,
                    std::size_t size)
{
    sys.Clear();
    const bool laidOut = sys.MakeFolders(folders.programDir + "TMP") && sys.MakeFolders(folders.targetDir)
        && sys.WriteFile(folders.SourcePath(), std::string_view(reinterpret_cast<const char*>(data), size));
    if (!laidOut)
        std::abort();  // the folders above are fixed: this is a fault of the harness
}

}  // namespace tovrin::fuzz
