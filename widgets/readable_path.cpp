/*
 * Decode turns a path's bytes into text. A path that is UTF-8 throughout is taken as it is.
 * Otherwise each '/'-separated part that is not UTF-8 is decoded both as code page 1251 and as
 * 866, and the reading with more Russian letters over the whole path wins. DecodedPath gives that
 * text, ReadablePath adds a note naming the code page, and ReadableFileName does the same for the
 * last part.
 */
#include "widgets/readable_path.h"

#include "record_text/text_encoding.h"

#include <QStringDecoder>

#include <algorithm>

namespace tovrin {

namespace {

// Letters of the Russian alphabet: a name decoded with the wrong code page shows box
// drawing or rarer Cyrillic letters in their place.
qsizetype Letters(const QString& text)
{
    return std::count_if(text.begin(), text.end(), [](QChar c) {
        // The range А to я plus the two letters Ё and ё.
        return (c >= QChar(0x0410) && c <= QChar(0x044F)) || c == QChar(0x0401) || c == QChar(0x0451);
    });
}

enum class CodePage { Utf8, Windows1251, Dos866 };

struct Decoded {
    QString text;
    CodePage page = CodePage::Utf8;
};

// Each part is decoded both ways; the code page that gives more Russian letters over all
// parts wins, 1251 when even.
Decoded Decode(const std::string& path)
{
    // An empty path is valid UTF-8 and returns here.
    if (IsUtf8(path))
        return {QString::fromStdString(path), CodePage::Utf8};
    QString as1251;
    QString as866;
    qsizetype letters1251 = 0;
    qsizetype letters866 = 0;
    std::size_t start = 0;
    // "<=" lets the part after the last '/' be read, which is empty when the path ends in '/'.
    // Example: "a/b" gives "a" with "/", then "b" without, and start becomes 4, which ends the
    // loop.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        const QString slash = end == path.size() ? QString() : QStringLiteral("/");
        // UTF-8 parts go into both readings unchanged and add no letters, so only the other parts
        // decide.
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
    // Even counts, zero on both sides included, give 1251.
    if (letters866 > letters1251)
        return {as866, CodePage::Dos866};
    return {as1251, CodePage::Windows1251};
}

}  // namespace

bool IsUtf8(std::string_view bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return !decoder.hasError();
}

QString DecodedPath(const std::string& path) { return Decode(path).text; }

QString ReadablePath(const std::string& path)
{
    const Decoded decoded = Decode(path);
    switch (decoded.page) {
    case CodePage::Utf8:
        break;
    case CodePage::Windows1251:
        return decoded.text + QStringLiteral(" (имя в кодировке Windows-1251)");
    case CodePage::Dos866:
        return decoded.text + QStringLiteral(" (имя в кодировке DOS-866)");
    }
    return decoded.text;
}

QString ReadableFileName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return ReadablePath(slash == std::string::npos ? path : path.substr(slash + 1));
}

}  // namespace tovrin
