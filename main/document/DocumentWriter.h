#pragma once
// Writer of the ".CRV" document: the general block (work plane, view state, axes, part data,
// date and time), the saved views inside it, then one block of settings and point rows per
// element of the document's store, in store order.
//
// The file is written through a temporary file and a rename: a failed save leaves the old
// file whole. A name or text that holds a line break cannot stand on its key line (it would
// end the line and could fake a marker), so such a document is refused before anything is
// written. Part-data placeholders ("$W0$" .. "$W6$") in the path are replaced first; they can
// only name a file inside the folder they stand in.
#include "platform/progress/ProgressBox.h"

#include <QString>

namespace document {

// Writes the whole document to `FName`; the last element is the store's current one afterwards.
// False with the reason when the document cannot be written. `progress` hears the share of
// the points written now and then; when it answers false the save stops, the file keeps its
// former content and the result is false ("Saving cancelled.").
bool FileSave(const QString& FName, QString* error = nullptr, const platform::WorkProgress& progress = {});

// The path FileSave writes to: `FName` with the part-data placeholders replaced.
QString ExpandedDocumentPath(const QString& FName);

} // namespace document
