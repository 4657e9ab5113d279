#pragma once
// A report template: one printed page as a layout, the standard-frame flag and a list of
// rectangular fields, kept as XML. The writer's output is fixed to the byte (no declaration, no
// whitespace, attributes in a set order); the reader takes the root's and each field's first
// attributes by position whatever their names, and any item it cannot read keeps its default.
//
//     reports::ReportTemplate t = reports::ReadTemplateFile(path);
//     if (!t.readable) { /* printer: landscape with frame; designer: portrait with frame */ }
//     for (const reports::TemplateField& f : t.fields) ...
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace reports {

// The kind of a field, from the first three characters of its key.
enum class FieldKind { None, Graphic, DimTable, PartTable, PointTable, Text, Image, Box };

struct TemplateField {
    QString name;                   // the key, or the key, " & " and the argument
    // Millimetres on the sheet: left edge, bottom edge upwards, width, height. The writer takes
    // each to the nearest whole number (halves to even); the reader gives whole numbers.
    double xOffset = 0, yOffset = 0, xSize = 0, ySize = 0;
    QString alignment;              // text: "left", "center" or "right"
    QString backgroundColor;        // text: "" for none
    double fontSize = 0;            // text and dimension table; 0 fits a text automatically
    int labelStyle = 0;             // graphic and dimension table
    bool autoSize = false;          // graphic

    bool operator==(const TemplateField&) const = default;
};

struct ReportTemplate {
    // False when the file was missing, empty, not well-formed, had no "ReportTemplate" or a
    // root without attributes: each caller then applies its own page defaults.
    bool readable = false;
    QString layout;                 // the root's first attribute as it stands ("Portrait", ...)
    bool stdFormat = true;          // the second attribute is exactly "Yes", or missing
    std::vector<TemplateField> fields;
    // Values the reader found outside their range and took as the nearest value inside it, or
    // as the item's default when they are no number ("nan", "abc", an AutoSize that is no
    // yes/no value), each as "field: item value as written -> value taken" (see kTemplate...
    // below). Missing or empty items are not named.
    QStringList outOfRange;

    bool isPortrait() const { return layout == QLatin1String("Portrait"); }
    bool operator==(const ReportTemplate&) const = default;
};

// The ranges a read template keeps: a field's offsets and sizes lie within +/-1000 mm (an A4
// sheet is 297 mm; a negative size is kept as older files hold it), whatever number is written
// (2147483648 and 1e999 read as 1000); a font size is 0 (fitted to the field) or 0.1 to 400
// points. A negative font size reads as 0; a label style is a 32-bit whole number.
inline constexpr double kTemplatePlaceLimit = 1000;
inline constexpr double kTemplateMinFontSize = 0.1;
inline constexpr double kTemplateMaxFontSize = 400;

// One message naming the values of `outOfRange`: a box, or in an unattended run and while a
// macro plays standard error and the log (the page is printed with the values taken); nothing
// when there are none. Printing, its replay and the designer's opening all call it.
void NoteTemplateRanges(const ReportTemplate& t, const QString& fileName);

// The part of a field name before the first " & " (the whole name without one).
QString FieldKey(const QString& name);
// The trimmed text after the first "&"; "Error" for a name without "&".
QString FieldArgument(const QString& name);
FieldKind FieldKindOf(const QString& name);
// Tables and texts: fields whose content is laid out in lines inside them.
bool FieldHoldsText(FieldKind kind);

// The template as the file's bytes; `layout` empty writes "Landscape".
QByteArray WriteTemplate(const ReportTemplate& t);
// Reads the bytes; nothing is reported, unreadable items keep their defaults.
ReportTemplate ReadTemplate(const QByteArray& xml);

// Through a temporary file and a rename: a failed save leaves the old file whole. False with
// the reason in *error.
bool WriteTemplateFile(const QString& path, const ReportTemplate& t, QString* error);
// A missing or unreadable file reads as an unreadable template.
ReportTemplate ReadTemplateFile(const QString& path);

// "LastUsedTemplate.xml" in the private per-user folder: the hand-over file of every template
// print. Empty (with the reason) when the folder cannot be made.
QString LastUsedTemplatePath(QString* error = nullptr);

} // namespace reports
