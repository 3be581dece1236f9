#pragma once

#include <QString>

namespace tovrin::report {

// Part of a value could not be printed even in the smallest font size: the form is
// incomplete, so the build says which object lost what.
struct ReportWarning {
    QString object;  // the template object's name
    QString value;   // its whole text as it should have printed

    QString Text() const
    {
        return QStringLiteral("объект %1: текст \"%2\" не поместился и напечатан не полностью").arg(object, value);
    }

    friend bool operator==(const ReportWarning&, const ReportWarning&) = default;
};

}  // namespace tovrin::report
