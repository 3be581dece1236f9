#include "company_table/company_table.h"

#include "company_table/company_table_messages.h"
#include "company_table/dbf_layout.h"
#include "files/ascii_case.h"
#include "files/file_descriptor.h"
#include "files/io_error.h"
#include "files/system_calls.h"

#include <shapefil.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovrin {

namespace {

// A header length is a 16-bit number, so the header never exceeds this.
constexpr std::size_t kMaxHeaderBytes = 0xFFFF;

struct DbfCloser {
    void operator()(DBFInfo* handle) const { DBFClose(handle); }
};
using DbfPointer = std::unique_ptr<DBFInfo, DbfCloser>;

// shapelib opens "<name>.dbf", then "<name>.DBF", whatever the given extension, and looks
// for a .cpg file beside it; FIRMA.DBF may be spelt in any case. So shapelib gets the very
// file that was checked: its first attempt at the table receives a duplicate of our
// descriptor, every other name it tries (the .cpg) is reported missing.
thread_local int tHandedOverFd = -1;

SAFile OpenHandedOver(const char* name, const char*)
{
    const std::string_view n(name);
    if (tHandedOverFd < 0 || n.size() < 4 || !EqualIgnoringAsciiCase(n.substr(n.size() - 4), ".dbf"))
        return nullptr;
    const int copy = ::fcntl(tHandedOverFd, F_DUPFD_CLOEXEC, 0);
    tHandedOverFd = -1;
    if (copy < 0)
        return nullptr;
    // shapelib reads the header without seeking first.
    if (::lseek(copy, 0, SEEK_SET) != 0) {
        ::close(copy);
        return nullptr;
    }
    FILE* file = ::fdopen(copy, "rb");
    if (!file)
        ::close(copy);
    return reinterpret_cast<SAFile>(file);
}

void IgnoreShapelibError(const char*) { }  // our own messages say what went wrong

DbfPointer OpenWithShapelib(int fd, const std::string& path)
{
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.FOpen = OpenHandedOver;
    hooks.Error = IgnoreShapelibError;
    tHandedOverFd = fd;
    DbfPointer handle(DBFOpenLL(path.c_str(), "rb", &hooks));
    tHandedOverFd = -1;
    return handle;
}

std::string ReadHeaderBytes(int fd, std::uint64_t fileSize, const std::string& path, const SystemCalls& sys)
{
    std::string bytes(static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, kMaxHeaderBytes)), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = sys.Pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int code = errno;
            throw CompanyTableError(company_table_messages::NotRead(path, company_table_messages::ReadFailed(code)));
        }
        if (n == 0)
            throw CompanyTableError(company_table_messages::NotRead(path, company_table_messages::Shrank()));
        done += static_cast<std::size_t>(n);
    }
    return bytes;
}

// One opened table: its layout, checked before shapelib sees the file, and its first record.
struct LoadedTable {
    std::string path;
    DbfLayout layout;
    std::string record;  // empty when the table has no records
    DbfPointer handle;
};

LoadedTable Load(const std::string& path, const SystemCalls& sys)
{
    // Non-blocking so that a FIFO in the table's place cannot hang the program; the regular
    // file checked below reads the same either way.
    const FileDescriptor file(sys.Open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0), sys);
    if (!file) {
        const int code = errno;
        if (code == ENOENT || code == ENOTDIR)
            throw CompanyTableError(company_table_messages::NotFound(path));
        throw CompanyTableError(company_table_messages::NotOpened(path, code));
    }
    struct stat st { };
    if (sys.Fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode))
        throw CompanyTableError(company_table_messages::NotAFile(path, st.st_mode));
    const auto fileSize = static_cast<std::uint64_t>(st.st_size);

    LoadedTable table;
    table.path = path;
    table.layout = ParseDbfLayout(ReadHeaderBytes(file.get(), fileSize, path, sys), fileSize, path);
    const DbfLayout& layout = table.layout;

    table.handle = OpenWithShapelib(file.get(), path);
    DBFInfo* h = table.handle.get();
    if (!h)
        throw CompanyTableError(company_table_messages::NotOpened(path));
    // shapelib read the same header on its own; it must have seen what we checked.
    if (DBFGetRecordCount(h) != static_cast<int>(layout.recordCount)
        || DBFGetFieldCount(h) != static_cast<int>(layout.fields.size())
        || h->nRecordLength != static_cast<int>(layout.recordLength)
        || h->nHeaderLength != static_cast<int>(layout.headerLength))
        throw CompanyTableError(company_table_messages::NotRead(path, company_table_messages::HeaderAmbiguous()));

    // The first record in file order is current, whether or not it is marked deleted: the
    // companion program's tables are read with deleted records visible, as xBase does by default.
    if (layout.recordCount > 0) {
        const char* raw = DBFReadTuple(h, 0);
        if (!raw)
            throw CompanyTableError(
                company_table_messages::NotRead(path, company_table_messages::FirstRecordUnavailable()));
        table.record.assign(raw, layout.recordLength);
        const char flag = table.record[0];
        if (flag != ' ' && flag != '*')
            throw CompanyTableError(
                company_table_messages::Damaged(path, company_table_messages::FirstRecordBadFlag()));
    }
    return table;
}

}  // namespace

const CompanyTableField& CompanyTable::Field(const std::string& name) const
{
    const auto field = std::find_if(fields.begin(), fields.end(),
                                    [&](const CompanyTableField& f) { return EqualIgnoringAsciiCase(f.name, name); });
    if (field == fields.end())
        throw CompanyTableError(company_table_messages::NoSuchField(path, name));
    return *field;
}

CompanyTable ReadFirstRecord(const std::string& path, const SystemCalls& sys)
{
    const LoadedTable loaded = Load(path, sys);
    CompanyTable table;
    table.path = path;
    for (const DbfField& field : loaded.layout.fields) {
        table.fields.push_back({field.name, field.type == 'N' || field.type == 'F',
                                loaded.record.empty() ? std::string() : CutDbfField(loaded.record, field)});
    }
    return table;
}

}  // namespace tovrin
