#include "conversion/target_and_source.h"

#include "files/same_file.h"

#include <filesystem>
#include <sys/stat.h>

namespace tovrin {

TargetIs WhatTheTargetIs(const std::string& sourcePath, const std::string& targetPath, const SystemCalls& sys)
{
    struct stat source { };
    struct stat target { };
    if (sys.Stat(sourcePath.c_str(), &source) != 0 || sys.Stat(targetPath.c_str(), &target) != 0
        || !SameFile(source, target))
        return TargetIs::Elsewhere;
    struct stat entry { };
    if (sys.Lstat(targetPath.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode))
        return TargetIs::LinkToSource;
    // The target's entry is no link, so its canonical path names that entry; the source's
    // names the entry its links lead to.
    std::error_code sourceError;
    std::error_code targetError;
    const auto sourceEntry = std::filesystem::canonical(sourcePath, sourceError);
    const auto targetEntry = std::filesystem::canonical(targetPath, targetError);
    if (!sourceError && !targetError && sourceEntry != targetEntry)
        return TargetIs::OtherNameOfSource;
    return TargetIs::TheSource;
}

}  // namespace tovrin
