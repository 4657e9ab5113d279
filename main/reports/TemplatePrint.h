#pragma once
// Printing one page through a report template: the control switched to the current printer,
// the standard frame or the template's orientation, every field by its painter in file order
// (font and pen reset after each), the job ended, the active element made current again and the
// main window redrawn, which gives the screen back.
//
//     reports::DrawP_T(link, QString());          // "LastUsedTemplate.xml"
//     reports::DrawP_T(link, "/reports/a.xml");   // a named file; refused when missing
//
// A field whose painter fails is skipped and the page still printed; the failure is reported
// afterwards with the fields' names, and so are the fields that cannot be filled and why
// (TemplateFieldCheck.h). A printer that cannot start or send the job is reported.
// Under a macro run the reports set the abort flag instead of showing a box.
#include <QString>

namespace core {
class MainWindowLink;
}

namespace reports {

// False when the named template is missing or the page could not be sent (both reported).
bool DrawP_T(core::MainWindowLink& link, const QString& TFileName);

// The family of a dimension-table field's argument: "Error" and the empty text are family 0,
// the word "Family" is left out; false when the rest is no number.
bool TableFieldFamily(const QString& argument, double& family);

} // namespace reports
