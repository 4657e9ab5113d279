#pragma once
// Filling a report template's fields for a print: every "Field" element whose name's key (the
// text before the first " & ", compared exactly) is one of `names` gets the name given there;
// the others stay. The result is written as "LastUsedTemplate.xml" (LastUsedTemplatePath),
// the chosen template itself is left as it was.
//
//   reports::FillTemplateFields(path, {{"GraphGlobal", "GraphGlobal & Global_S1"}}, &error);
#include <QList>
#include <QPair>
#include <QString>

namespace reports {

using TemplateFieldNames = QList<QPair<QString, QString>>;   // key, the name written

// False (with the reason in *error, nothing written) when the template is missing or not
// well-formed, or the file cannot be written: "Report <path> not found!" for a missing one.
bool FillTemplateFields(const QString& templatePath, const TemplateFieldNames& names, QString* error);

// The same on the text of a template: the filled text, or empty (with the reason) when it does
// not parse.
QByteArray FillTemplateText(const QByteArray& xml, const TemplateFieldNames& names, QString* error);

} // namespace reports
