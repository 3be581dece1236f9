/*
 * Checks the members of one JSON object of a template, with one accessor for each expected kind of
 * value. Each accessor reads its member by key and returns a default where an absent member is
 * allowed. Otherwise it passes the key and a description of what was expected to Refuse, which
 * throws Refusal built from the stored object name, the key, the expectation and what was actually
 * written. OnlyKeys is a separate pass that throws for any present key not in its list.
 */
#include "report/template_members.h"

#include "report/json_value.h"
#include "report/report_messages.h"
#include "report/report_refusal.h"

#include <QJsonArray>

namespace tovrin::report {

TemplateMembers::TemplateMembers(QJsonObject object, QString where)
    : object_(std::move(object)), where_(std::move(where))
{
}

void TemplateMembers::Refuse(const char* key, const QString& expected) const
{
    // A missing member and a wrong one get different descriptions: "missing" versus the member's
    // JSON text as written.
    const QJsonValue value = object_.value(QLatin1String(key));
    const QString written =
        value.isUndefined() ? report_messages::MemberMissing() : report_messages::MemberWritten(JsonText(value));
    throw Refusal{report_messages::MemberRefused(where_, QLatin1String(key), expected, written)};
}

double TemplateMembers::Number(const char* key, double low, double high) const
{
    // NumberWithin yields nothing for a non-number or a value outside low..high; Refuse never
    // returns, so the dereference below only runs with a value.
    const std::optional<double> number = NumberWithin(object_.value(QLatin1String(key)), low, high);
    if (!number)
        Refuse(key, report_messages::ExpectedNumber(low, high));
    return *number;
}

QString TemplateMembers::Text(const char* key) const
{
    const QJsonValue value = object_.value(QLatin1String(key));
    // A string of length zero is refused just like a non-string.
    if (!value.isString() || value.toString().isEmpty())
        Refuse(key, report_messages::ExpectedNonEmptyText());
    return value.toString();
}

QString TemplateMembers::OptionalText(const char* key) const
{
    const QJsonValue value = object_.value(QLatin1String(key));
    // Only an absent member gives the empty default; a present null or number is refused.
    if (value.isUndefined())
        return {};
    if (!value.isString())
        Refuse(key, report_messages::ExpectedText());
    return value.toString();
}

bool TemplateMembers::OptionalFlag(const char* key) const
{
    const QJsonValue value = object_.value(QLatin1String(key));
    if (value.isUndefined())
        return false;
    if (!value.isBool())
        Refuse(key, report_messages::ExpectedFlag());
    return value.toBool();
}

QStringList TemplateMembers::Lines(const char* key) const
{
    const QJsonValue value = object_.value(QLatin1String(key));
    if (!value.isArray())
        Refuse(key, report_messages::ExpectedLines());
    QStringList lines;
    // One non-string element refuses the whole list with the same message as a non-array member.
    for (const auto& line : value.toArray()) {
        if (!line.isString())
            Refuse(key, report_messages::ExpectedLines());
        lines << line.toString();
    }
    return lines;
}

int TemplateMembers::Choice(const char* key, std::initializer_list<const char*> names, int fallback) const
{
    const QJsonValue value = object_.value(QLatin1String(key));
    // The fallback applies only to an absent member; a present member that matches no name throws
    // even when a fallback is given.
    if (value.isUndefined() && fallback >= 0)
        return fallback;
    int index = 0;
    QStringList quoted;
    for (const char* name : names) {
        // The result is the zero-based position in names, e.g. "Right" among {"Left", "Right"}
        // gives 1.
        if (value.toString() == QLatin1String(name))
            return index;
        // Every name is quoted into the list so the refusal shows all accepted values.
        quoted << QStringLiteral("\"%1\"").arg(QLatin1String(name));
        ++index;
    }
    Refuse(key, report_messages::ExpectedOneOf(quoted));
}

void TemplateMembers::OnlyKeys(std::initializer_list<const char*> keys) const
{
    // Reports only the first unknown key met in the object's key order.
    for (const QString& present : object_.keys()) {
        bool known = false;
        for (const char* key : keys)
            known = known || present == QLatin1String(key);
        if (!known)
            throw Refusal{report_messages::UnknownMember(where_, present)};
    }
}

}  // namespace tovrin::report
