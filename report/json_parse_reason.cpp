/*
 * Turns a Qt JSON parse error into a Russian message for the user, naming what went wrong and the
 * byte offset where the parser stopped.
 */
#include "report/json_parse_reason.h"

namespace tovrin::report {

namespace {
QString What(QJsonParseError::ParseError error)
{
    // Each listed code maps to its own Russian text; any other value reaches the generic message
    // after the switch, which prints the code as a number.
    switch (error) {
    case QJsonParseError::NoError:
        return QStringLiteral("ошибки нет");
    case QJsonParseError::UnterminatedObject:
        return QStringLiteral("объект не закрыт знаком \"}\"");
    case QJsonParseError::MissingNameSeparator:
        return QStringLiteral("после имени элемента нет двоеточия");
    case QJsonParseError::UnterminatedArray:
        return QStringLiteral("массив не закрыт знаком \"]\"");
    case QJsonParseError::MissingValueSeparator:
        return QStringLiteral("между значениями нет запятой");
    case QJsonParseError::IllegalValue:
        return QStringLiteral("недопустимое значение");
    case QJsonParseError::TerminationByNumber:
        return QStringLiteral("файл обрывается на числе");
    case QJsonParseError::IllegalNumber:
        return QStringLiteral("недопустимое число");
    case QJsonParseError::IllegalEscapeSequence:
        return QStringLiteral("недопустимый знак после обратной косой черты");
    case QJsonParseError::IllegalUTF8String:
        return QStringLiteral("текст не в кодировке UTF-8");
    case QJsonParseError::UnterminatedString:
        return QStringLiteral("текст не закрыт кавычкой");
    case QJsonParseError::MissingObject:
        return QStringLiteral("файл не начинается с объекта");
    case QJsonParseError::DeepNesting:
        return QStringLiteral("слишком глубокая вложенность");
    case QJsonParseError::DocumentTooLarge:
        return QStringLiteral("файл слишком велик");
    case QJsonParseError::GarbageAtEnd:
        return QStringLiteral("после конца данных есть лишний текст");
    }
    return QStringLiteral("ошибка разбора %1").arg(int(error));
}
}  // namespace

QString JsonParseReason(const QJsonParseError& error, qsizetype documentSize)
{
    // An empty document is reported as an empty file whatever code the parser gave, since an
    // offset into nothing tells the user nothing.
    if (documentSize == 0)
        return QStringLiteral("файл пуст");
    // Example: a missing comma found at byte 17 gives the text for MissingValueSeparator followed
    // by "(байт 17 от начала файла)".
    return QStringLiteral("%1 (байт %2 от начала файла)").arg(What(error.error)).arg(error.offset);
}

}  // namespace tovrin::report
