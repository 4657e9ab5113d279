#pragma once
// Which fields of a template are too small for what they must hold, measured on paper at the
// readable floors: a dimension table for the note that counts what it leaves out, its column
// heads and its numbers; a point table for its note; a text field for a line of its text; a
// part data table for a line in each row; a graphic field for its captions in the room the
// neighbouring fields and the sheet leave beside it. Noted when a template opens (the designer,
// a print), so that a field that could not say what it leaves out is mended before it prints.
//
//     const QStringList small = reports::TooSmallTemplateFields(t, [&](const QString& k) { return link.GetText(k); });
//     reports::NoteTooSmallFields(small, path);
#include "reports/GraphicField.h"
#include "reports/ReportTemplate.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace reports {

// "<field name> (<width> x <height> mm): <why>" for each field too small, in file order; `text`
// translates the column heads' keys.
QStringList TooSmallTemplateFields(const ReportTemplate& t, const std::function<QString(const QString&)>& text);

// The room above and below field `index` up to the nearest field beside it across and the
// sheet's edge (A4 of the template's layout).
CaptionRoom CaptionRoomOf(const ReportTemplate& t, size_t index);

// One message of the fields too small (TooSmallTemplateFields) and of the notes a printed page
// could not hold inside their fields ("<field>: <note> (why)"); empty when there are none.
QString TemplateRoomMessage(const QStringList& tooSmall, const QStringList& unprinted, const QString& fileName);

// The message of the fields too small: a box, or in an unattended run and while a macro plays
// standard error and the log; nothing when there are none.
void NoteTooSmallFields(const QStringList& fields, const QString& fileName);

} // namespace reports
