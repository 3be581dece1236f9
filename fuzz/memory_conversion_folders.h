#pragma once

#include "fuzz/memory_system_calls.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace tovrin::fuzz {

// The folders of one conversion in a file system in memory: the program folder with its TMP
// folder (no company table: the requisites are asked for), the source and the target folder.
struct MemoryConversionFolders {
    std::string programDir = "/velta/";
    std::string sourceDir = "/data/";
    std::string sourceName = "pfr00.01";
    std::string targetDir = "/data/out/";

    std::string SourcePath() const { return sourceDir + sourceName; }
    std::string TargetPath() const { return targetDir + sourceName; }
};

// Empties `sys` and lays out `folders` in it, with the bytes `data` as the source file: the
// same start for every input, whatever the last one left behind.
void SeedConversion(const MemorySystemCalls& sys, const MemoryConversionFolders& folders, const std::uint8_t* data,
                    std::size_t size);

}  // namespace tovrin::fuzz
