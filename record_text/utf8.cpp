/*
 * Checks UTF-8 validity with Qt's stateless decoder; the decoded text is discarded and only the
 * decoder's error flag is returned.
 */
#include "record_text/utf8.h"

#include <QStringDecoder>

namespace tovrin {

bool IsUtf8(std::string_view text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return !decoder.hasError();
}

}  // namespace tovrin
