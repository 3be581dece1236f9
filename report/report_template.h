#pragma once

#include "report/template_object.h"

#include <QSizeF>
#include <QString>

#include <vector>

namespace tovrin::report {

// One page of fixed objects; positions count from the sheet's corner, so the margins are
// kept only as the page's description and move nothing.
struct ReportTemplate {
    QString name;     // the report's name, shown in the engine's error box
    QSizeF pageSize;  // layout units
    double marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
    std::vector<TemplateObject> objects;
};

}  // namespace tovrin::report
