#include "files/name_lookup.h"

#include "files/system_calls.h"

#include <QDir>
#include <QString>

#include <sys/stat.h>

namespace tovrin {

namespace {
bool Exists(const std::string& path, const SystemCalls& sys)
{
    struct stat st { };
    return sys.Lstat(path.c_str(), &st) == 0;
}
}  // namespace

std::string FindIgnoringCase(const std::string& folder, const std::string& name, const SystemCalls& sys)
{
    std::string exact = folder + name;
    if (name.empty() || Exists(exact, sys))
        return exact;
    const QString wanted = QString::fromStdString(name);
    const QDir dir(folder.empty() ? QStringLiteral(".") : QString::fromStdString(folder));
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return folder + entry.toStdString();
    }
    return exact;
}

std::string FindPathIgnoringCase(const std::string& folder, const std::string& relativePath, const SystemCalls& sys)
{
    std::string result = folder;
    std::size_t start = 0;
    while (start <= relativePath.size()) {
        const auto slash = relativePath.find('/', start);
        const std::string part =
            relativePath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (slash == std::string::npos)
            return FindIgnoringCase(result, part, sys);
        result = FindIgnoringCase(result, part, sys) + "/";
        start = slash + 1;
    }
    return result;
}

std::string ResolvePathIgnoringCase(const std::string& path, const SystemCalls& sys)
{
    if (path.empty() || Exists(path, sys))
        return path;
    if (path.front() == '/')
        return FindPathIgnoringCase("/", path.substr(1), sys);
    return FindPathIgnoringCase("", path, sys);
}

}  // namespace tovrin
