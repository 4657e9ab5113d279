#pragma once
// The File menu's document commands (New, Open, Save, Save as, the recent-files entries) and
// the operations other parts of the program call: CreateNew, FileOpenCRV and
// SaveDocumentDialog. They work on the main window through core::MainWindowLink and
// document::DocumentHost.
//
// A document is only emptied once the file to open has been chosen and read whole: Cancel or
// an unreadable file leaves the document as it was. The file any of them reads (Open, a
// recent-files entry, FileOpenCRV for a macro's load) becomes the document's path, also when it
// is merged into the document: the title names that file and Save writes it, never the file the
// document was before. A merged document is marked as changed until it is saved. The command
// line reads a file without making it the path. A failed save says so; the old file stays whole.
#include <QString>

namespace document {

// File > New: CreateNew with the question, then records "New" while recording.
void mnuFileNew_Click();
// File > Open...: asks whether to remove the elements first (when there are any), then for
// the file; loads, rebuilds the tree; records "LoadCRV" once the file was read.
void mnuFileOpen_Click();
// File > Save and File > Save as...
void mnuFileSave_Click();
void mnuFileSaveAs_Click();
// A recent-files entry (0 the top).
void mnuMRU_Click(int index);

// Empties the document (elements, views, tree, part data, caption, work plane "XY", axis
// defaults) and redraws; with AskConfirm it asks first and does nothing on No (false).
bool CreateNew(bool AskConfirm);
// Opens a document: RemoveOld deletes the elements first (the views stay) and takes the file's
// part data; otherwise the file is merged and the part data stays. Reports its own failures
// ("MERRM06"; the macro error flag is set). Records nothing; the file becomes SavedFName.
bool FileOpenCRV(const QString& FName, bool RemoveOld);
// Saves the document, asking for a path for Save as or when there is none yet. True when
// the document was saved.
bool SaveDocumentDialog(bool saveAs);

// The recent-files list: filled from the settings at the main window's load, written back at
// its unload; the menu follows every change.
void LoadMRU();
void SaveMRU();

} // namespace document
