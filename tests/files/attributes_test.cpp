#include "files/output_file.h"
#include "files/stale_temporaries.h"
#include "files/system_calls.h"
#include "tests/files/attribute_probe.h"
#include "tests/files/faulty_system_calls.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <iostream>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <tuple>
#include <vector>

namespace tovrin {
namespace {

using test::FaultySystemCalls;
using test::Keeps;
using test::TempFolder;

void WriteSafely(const std::string& path, const SystemCalls& sys, Existing existing)
{
    OutputFile file(path, true, sys, existing);
    file.Write("new", 3);
    file.Commit();
}

// The attribute's value, or "<none>" when the file has none of that name.
std::string Attribute(const std::string& path, const char* name)
{
    char value[256];
    const ssize_t size = ::lgetxattr(path.c_str(), name, value, sizeof value);
    return size < 0 ? "<none>" : std::string(value, static_cast<std::size_t>(size));
}

// An access ACL as the kernel stores it: the owner rw, user 65534 r, the owning group
// nothing, the mask r, others nothing.
std::string AccessAcl()
{
    std::string acl;
    const auto put = [&acl](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            acl.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    put(2, 4);  // version
    const std::uint32_t none = 0xffffffff;
    for (const auto& [tag, perm, id] : std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>>{
             {0x01, 6, none}, {0x02, 4, 65534}, {0x04, 0, none}, {0x10, 4, none}, {0x20, 0, none}}) {
        put(tag, 2);
        put(perm, 2);
        put(id, 4);
    }
    return acl;
}

// The mark tells a temporary from a finished file, so a finished file carries none.
TEST(Attributes, AFinishedFileCarriesNoMark)
{
    TempFolder folder;
    std::string why;
    if (!Keeps(folder, "user.probe", "", why))
        GTEST_SKIP() << why;
    for (const int tmpfileError : {0, EOPNOTSUPP}) {
        for (const Existing existing : {Existing::Replace, Existing::Keep}) {
            FaultySystemCalls sys;
            sys.tmpfileError = tmpfileError;
            const std::string target =
                folder.Path() + "target" + std::to_string(tmpfileError) + (existing == Existing::Keep ? "k" : "r");
            WriteSafely(target, sys, existing);
            EXPECT_EQ(Attribute(target, kTemporaryMark), "<none>") << target;
        }
    }
}

// A replaced file keeps its extended attributes and its ACL, as `cp -a` keeps them; a mark
// an older writer left on a finished file is not carried on.
TEST(Attributes, AReplacedFileKeepsItsAttributesAndAcl)
{
    TempFolder folder;
    std::string why;
    if (!Keeps(folder, "user.probe", "", why))
        GTEST_SKIP() << why;
    std::vector<std::pair<std::string, std::string>> attributes = {{"user.note", "the user's own"}, {"user.empty", ""}};
    if (Keeps(folder, "system.posix_acl_access", AccessAcl(), why))
        attributes.emplace_back("system.posix_acl_access", AccessAcl());
    else
        std::cout << "ACL not tried: " << why << "\n";
    for (const int tmpfileError : {0, EOPNOTSUPP}) {
        const std::string target = folder.Write("target" + std::to_string(tmpfileError), "old");
        for (const auto& [name, value] : attributes)
            ASSERT_EQ(::lsetxattr(target.c_str(), name.c_str(), value.data(), value.size(), 0), 0) << name;
        ASSERT_EQ(::lsetxattr(target.c_str(), kTemporaryMark, "", 0, 0), 0);
        struct stat before { };
        ASSERT_EQ(::stat(target.c_str(), &before), 0);
        FaultySystemCalls sys;
        sys.tmpfileError = tmpfileError;
        WriteSafely(target, sys, Existing::Replace);
        EXPECT_EQ(test::ReadAll(target), "new");
        for (const auto& [name, value] : attributes)
            EXPECT_EQ(Attribute(target, name.c_str()), value) << name;
        EXPECT_EQ(Attribute(target, kTemporaryMark), "<none>");
        struct stat after { };
        ASSERT_EQ(::stat(target.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
    }
}

}  // namespace
}  // namespace tovrin
