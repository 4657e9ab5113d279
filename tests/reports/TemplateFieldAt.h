#pragma once
// A template field by its name and place, for the tests of template prints.
#include "reports/ReportTemplate.h"

inline reports::TemplateField TemplateFieldAt(const QString& name, double x, double y, double w, double h)
{
    reports::TemplateField f;
    f.name = name;
    f.xOffset = x;
    f.yOffset = y;
    f.xSize = w;
    f.ySize = h;
    return f;
}

// A portrait template without the page frame whose only field is a left-aligned 10 pt text
// field `name`, 40 x 10 mm at (x, y): the reference the tests look for on the page.
inline reports::ReportTemplate PortraitTemplateWithReference(const QString& name, double x, double y)
{
    reports::ReportTemplate t;
    t.layout = QStringLiteral("Portrait");
    t.stdFormat = false;
    reports::TemplateField ref = TemplateFieldAt(name, x, y, 40, 10);
    ref.alignment = QStringLiteral("left");
    ref.fontSize = 10;
    t.fields.push_back(ref);
    return t;
}
