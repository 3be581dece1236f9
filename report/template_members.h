#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace tovrin::report {

// The members of one object of a template document, each checked for its type and range.
// `where` names the object in messages ("objects[12] (Memo264)"). Optional members have the
// defaults given; a member that is present must be right; a wrong one throws Refusal
// ("where, key: expected").
class TemplateMembers {
public:
    TemplateMembers(QJsonObject object, QString where);

    double Number(const char* key, double low, double high) const;
    QString Text(const char* key) const;
    QString OptionalText(const char* key) const;
    bool OptionalFlag(const char* key) const;
    QStringList Lines(const char* key) const;
    // The position of the member's text in `names`; `fallback` when the member is absent
    // (-1: it is required).
    int Choice(const char* key, std::initializer_list<const char*> names, int fallback = -1) const;
    // Refuses members other than `keys`: a misspelt option would otherwise pass unnoticed.
    void OnlyKeys(std::initializer_list<const char*> keys) const;

    [[noreturn]] void Refuse(const char* key, const QString& expected) const;

private:
    QJsonObject object_;
    QString where_;
};

}  // namespace tovrin::report
