#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace tovrin::fuzz {

// A private folder for the whole fuzzing process (fuzz targets get bytes, our code reads files).
inline const std::string& ProcessFolder()
{
    static const std::string folder = [] {
        std::string pattern = "/tmp/tovrin-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return pattern + "/";
    }();
    return folder;
}

inline std::string WriteFile(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    const std::string path = ProcessFolder() + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    if (!out)
        std::abort();
    return path;
}

}  // namespace tovrin::fuzz
