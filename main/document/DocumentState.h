#pragma once
// Whether the document differs from its file. The document's state is summed up in a
// fingerprint of what the document file keeps of the user's work: every element of the store
// (points, type, parameters, references, display settings, order), the saved views, the part
// data, the work plane and the axis settings. Zoom and pan are not work and are left out.
// The fingerprint is taken when the document was read, saved or emptied (MarkDocumentClean);
// a change through the store, a command or an import changes it, and so does undoing nothing.
//
// Tracking starts at the host's first MarkDocumentClean: the main window marks its empty
// document at start-up. The points of an element are hashed once per revision, so asking
// often costs a walk over the element settings only.
//
//     if (!document::MayDiscardDocument())   // "Save changes to <name>?" Yes/No/Cancel
//         return;                            // Cancel, or the save failed: nothing changes
#include <QString>
#include <QtGlobal>

namespace document {

// The fingerprint of the registered host's document (0 without a host or main window).
quint64 DocumentFingerprint();

// The document now equals its file (or is a new empty one).
void MarkDocumentClean();
// True when the document has changed since the last MarkDocumentClean of its host.
bool IsDocumentChanged();

// The name the question uses: the document file's name, or "Untitled".
QString DocumentDisplayName();

// When the document has changed: asks "Save changes to <name>?" with Yes, No and Cancel. Yes
// saves (Save as for a new document); true when the document may be discarded: unchanged, an
// unattended run (started with /MACRO, nobody to answer), No, or Yes with the document saved.
// False on Cancel and when the save was cancelled or failed; nothing has changed then. A run
// the operator started asks too: the macro manager asks once, before the run's first line.
bool MayDiscardDocument();

} // namespace document
