#include "cli/shown_path.h"

#include "record_text/one_line.h"

#include <QStringDecoder>

#include <cstdio>

namespace tovrin::cli {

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
        if (byte >= 0x80 && !utf8) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            shown += hex;
        } else {
            shown += c;
        }
    }
    // The escapes are plain ASCII and the control bytes below 0x80, so the order does not matter.
    return OneLine(shown, ControlByteNames::TerminalAndTab);
}

}  // namespace tovrin::cli
