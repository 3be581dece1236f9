#include "app/byte_names.h"

#include "record_text/text_encoding.h"

#include <QStringDecoder>

#include <algorithm>
#include <filesystem>

namespace tovrin {

namespace {

// Letters of the Russian alphabet: a name decoded with the wrong code page shows box
// drawing or rarer Cyrillic letters in their place.
qsizetype Letters(const QString& text)
{
    return std::count_if(text.begin(), text.end(), [](QChar c) {
        return (c >= QChar(0x0410) && c <= QChar(0x044F)) || c == QChar(0x0401) || c == QChar(0x0451);
    });
}

}  // namespace

bool IsUtf8(std::string_view bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return !decoder.hasError();
}

QString ReadablePath(const std::string& path)
{
    if (IsUtf8(path))
        return QString::fromStdString(path);
    // Each part is decoded both ways; the code page that gives more Russian letters over all parts wins,
    // 1251 when even.
    QString as1251;
    QString as866;
    qsizetype letters1251 = 0;
    qsizetype letters866 = 0;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        const bool last = end == path.size();
        const QString slash = last ? QString() : QStringLiteral("/");
        if (IsUtf8(part)) {
            as1251 += QString::fromStdString(part) + slash;
            as866 += QString::fromStdString(part) + slash;
        } else {
            const QString win = QString::fromStdString(Cp1251ToUtf8(part));
            const QString dos = QString::fromStdString(Cp866ToUtf8(part));
            letters1251 += Letters(win);
            letters866 += Letters(dos);
            as1251 += win + slash;
            as866 += dos + slash;
        }
        start = end + 1;
    }
    if (letters866 > letters1251)
        return as866 + QStringLiteral(" (имя в кодировке DOS-866)");
    return as1251 + QStringLiteral(" (имя в кодировке Windows-1251)");
}

std::vector<FolderEntry> ReadFolderEntries(const std::string& folder)
{
    std::vector<FolderEntry> entries;
    std::error_code error;
    // std::filesystem keeps names as the bytes the system gave.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code kindError;
        entries.push_back({it->path().filename().string(), it->is_directory(kindError)});
    }
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return entries;
}

std::string ParentFolder(const std::string& path)
{
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    const std::size_t slash = trimmed.rfind('/');
    if (slash == std::string::npos)
        return "/";
    return trimmed.substr(0, slash + 1);
}

}  // namespace tovrin
