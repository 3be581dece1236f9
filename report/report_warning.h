#pragma once

#include <QString>

namespace tovrin::report {

// Part of a value could not be printed even in the smallest font size: the form is
// incomplete, so the build says which of its values lost what, in the form's own words where
// the template gives them.
struct ReportWarning {
    QString object;  // the template object's name
    QString value;   // its whole text as it should have printed
    QString label;  // what the form calls the value ("Должность руководителя (DOLJ_DIR)"), if known

    QString Text() const
    {
        const QString what = label.isEmpty() ? QStringLiteral("объект ") + object : label;
        return QStringLiteral("%1: текст \"%2\" не поместился и напечатан не полностью").arg(what, value);
    }

    friend bool operator==(const ReportWarning&, const ReportWarning&) = default;
};

}  // namespace tovrin::report
