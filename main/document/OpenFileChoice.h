#pragma once
// The open-file dialog of the imports. Filters are written as the menus give them, pairs of
// "description|patterns" joined by "|" ("File MEA (*.MEA)|*.mea|Tutti file (*.*)|*.*"); the
// patterns match without regard to letter case. A hook lets tests and unattended runs give the
// answer instead of a person.
#include <QString>

#include <functional>

class QWidget;

namespace document {

// The chosen path; an empty text when the dialog was cancelled.
QString ChooseOpenFile(QWidget* owner, const QString& filter = QString(), const QString& folder = QString());

// Answers in place of the dialog: gets the filter, returns the path (empty: cancelled).
// An empty function removes the hook; the previous one is returned.
using OpenFileHook = std::function<QString(const QString& filter)>;
OpenFileHook setOpenFileHook(OpenFileHook hook);

// The filter in the file dialog's own form: "File MEA (*.mea *.MEA);;All files (*)".
QString DialogFilter(const QString& filter);

} // namespace document
