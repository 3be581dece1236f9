#pragma once

#include <QJsonParseError>
#include <QString>

namespace tovrin::report {

// Why a JSON document did not parse, in Russian, with the byte where the parser stopped
// (Qt's own texts are English).
QString JsonParseReason(const QJsonParseError& error, qsizetype documentSize);

}  // namespace tovrin::report
