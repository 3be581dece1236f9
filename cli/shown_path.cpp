#include "cli/shown_path.h"

#include <QStringDecoder>

#include <cstdio>

namespace tovrin::cli {

namespace {

std::string ControlByteName(unsigned char byte)
{
    switch (byte) {
    case '\t':
        return "[TAB]";
    case '\r':
        return "[CR]";
    case '\n':
        return "[LF]";
    default:
        return "[" + std::to_string(byte) + "]";
    }
}

}  // namespace

bool IsUtf8(const std::string& text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return !decoder.hasError();
}

std::string ShownPath(const std::string& path)
{
    const bool utf8 = IsUtf8(path);
    std::string shown;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            shown += ControlByteName(byte);
        } else if (byte >= 0x80 && !utf8) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            shown += hex;
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace tovrin::cli
