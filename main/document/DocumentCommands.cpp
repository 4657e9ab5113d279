#include "document/DocumentCommands.h"

#include "core/MainWindowLink.h"
#include "core/PartData.h"
#include "platform/progress/ProgressBox.h"
#include "core/ProgramValues.h"
#include "document/CommonDialog.h"
#include "document/DocumentHost.h"
#include "document/DocumentReader.h"
#include "document/DocumentState.h"
#include "document/DocumentWriter.h"
#include "document/ImportSupport.h"
#include "document/RecentFiles.h"
#include "document/ViewStore.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"

namespace document {
namespace {

const QString kFilter = QStringLiteral("File Zolvane (*.CRV)|*.crv|Tutti file (*.*)|*.*");

plotwerk::Draw2D& store() { return core::mainWindow()->Draw2D1(); }

void deleteAllElements()
{
    plotwerk::Draw2D& d = store();
    for (int i = d.CountPSeq(); i >= 1; --i)
        d.DeletePseq(i);
}

void addToRecentFiles(const QString& path)
{
    recentFiles().AddToMRU(path);
    if (DocumentHost* host = documentHost())
        host->ShowRecentFiles(recentFiles().Entries());
}

void recordLoad(const QString& path, bool removed)
{
    engine::RecordMacro(QStringLiteral("LoadCRV"), QStringLiteral("Start"), path,
                        removed ? QStringLiteral("1") : QStringLiteral("0"));
    engine::RecordMacro(QStringLiteral("LoadCRV"), QStringLiteral("End"));
}

// "MERRM05": whether to remove the elements of the document before opening another.
bool askRemoveElements()
{
    const QString text = engine::KeyText(
        QStringLiteral("MERRM05"),
        QStringLiteral("Remove the elements of the current document before opening the file?\n"
                       "(No adds the file's elements to the document.)"));
    return platform::MsgBox(text, platform::vbYesNo | platform::vbQuestion) == platform::vbYes;
}

// A cancelled open or save: noted in the status line, and a macro run stops there.
void noteCancelled(const QString& key, const QString& fallback)
{
    if (DocumentHost* host = documentHost())
        host->ShowStatus(engine::KeyText(key, fallback));
    if (core::MacroRunningFlag)
        core::MacroAbortFlag = true;
}

platform::ProgressBox documentProgressBox()
{
    return platform::ProgressBox(engine::KeyText(QStringLiteral("WAI01"), QStringLiteral("Please wait...")));
}

// Reads the file with the box of long work; false when it cannot be read (reported) or the
// user cancelled (noted). The document is not touched either way.
bool readWithProgress(const QString& FName, DocumentContent& content, const QString& separator)
{
    platform::ProgressBox box = documentProgressBox();
    QString error;
    if (ReadDocument(FName, content, &error, box.callback()))
        return true;
    if (box.cancelled())
        noteCancelled(QStringLiteral("DOCCAN01"), QStringLiteral("Opening cancelled; the document is as it was."));
    else
        ReportFileFailure(error, separator);
    return false;
}

// How a file is read into the document: by Open, a recent-files entry or FileOpenCRV.
struct OpenWay {
    bool removeElements = false;   // the store is emptied first
    bool removeViews = false;      // the saved views too (Open and recent entries answered Yes)
    bool keepPartData = true;
    QString separator;             // between the failure's text and its description
};

// Reads the file whole, then removes what the way says and merges the file in. The file read
// becomes the document's path, replacing or merged: the title names it and Save writes it,
// never the file the document was before. The document equals its file only when nothing of
// the former one stayed; a file that cannot be read leaves the document and its path.
bool openDocument(const QString& FName, const OpenWay& way)
{
    addToRecentFiles(FName);
    DocumentContent content;
    if (!readWithProgress(FName, content, way.separator))
        return false;
    DocumentHost* host = documentHost();
    const bool elementsGone = way.removeElements || store().CountPSeq() == 0;
    const bool viewsGone = way.removeViews || !host || host->Views().ViewCount() == 0;
    if (way.removeViews && host)
        host->Views().RemoveAllViews();
    if (way.removeElements && store().CountPSeq() > 0) {
        deleteAllElements();
        core::mainWindow()->DrawP(false);
    }
    if (host)
        host->SavedFName() = FName;
    ApplyDocument(std::move(content), way.keepPartData);
    core::mainWindow()->List_UpDate();
    if (elementsGone && viewsGone)
        MarkDocumentClean();
    else if (host)
        host->ShowDocumentCaption();
    return true;
}

} // namespace

bool CreateNew(bool AskConfirm)
{
    // A changed document asks whether to save it instead of whether to empty it.
    if (AskConfirm && IsDocumentChanged()) {
        if (!MayDiscardDocument())
            return false;
    } else if (AskConfirm) {
        const QString text = engine::KeyText(QStringLiteral("MERRM14"),
                                             QStringLiteral("Remove every element and view and start a new document?"));
        if (platform::MsgBox(text, platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2)
            != platform::vbYes)
            return false;
    }
    DocumentHost* host = documentHost();
    if (host)
        host->SavedFName().clear();
    deleteAllElements();
    if (host) {
        host->Views().RemoveAllViews();
        host->ClearElementPanels();
    }
    core::PartData = core::PartDataTexts();
    if (host)
        host->ShowDocumentCaption();
    core::CurrentWorkPlane = QStringLiteral("XY");
    if (host)
        host->ShowWorkPlane(core::CurrentWorkPlane);
    core::ShowAxis = true;
    core::AutoAxis = true;
    core::ShowGrid = false;
    core::AxisXOri = core::AxisYOri = 0.0;
    core::AxisXDiv = core::AxisYDiv = 10.0;
    core::YAmp = 1.0;
    core::mainWindow()->DrawP(false);
    MarkDocumentClean();
    return true;
}

void mnuFileNew_Click()
{
    // Recorded once the document was emptied: a New the user cancels is no step of the macro.
    if (!CreateNew(true))
        return;
    engine::RecordMacro(QStringLiteral("New"), QStringLiteral("Start"));
    engine::RecordMacro(QStringLiteral("New"), QStringLiteral("End"));
}

void mnuFileOpen_Click()
{
    DocumentHost* host = documentHost();
    const bool hadElements = store().CountPSeq() > 0;
    const bool removeOld = hadElements && askRemoveElements();
    const bool merge = hadElements && !removeOld;
    // The document is replaced unless the file is merged into it.
    if (!merge && !MayDiscardDocument())
        return;

    CommonDialog cd;
    cd.Filter = kFilter;
    if (!cd.ShowOpen(host ? host->DialogOwner() : nullptr))
        return;
    const QString FName = cd.FileName;
    // Answered Yes, the document starts from no views; into an empty store the file's part data
    // is taken, merged the current one stays. Recorded once read: a file that could not be read,
    // or a reading the user cancelled, is no step of the macro.
    if (openDocument(FName, {removeOld, removeOld, merge, QStringLiteral("\n\n")}))
        recordLoad(FName, removeOld);
}

void mnuMRU_Click(int index)
{
    const QStringList& entries = recentFiles().Entries();
    if (index < 0 || index >= entries.size())
        return;
    const QString FName = entries.at(index);
    const bool hadElements = store().CountPSeq() > 0;
    const bool removeOld = hadElements && askRemoveElements();
    if ((removeOld || !hadElements) && !MayDiscardDocument())
        return;
    // Answered Yes, the entry starts from no views, like Open; otherwise the part data stays.
    if (openDocument(FName, {removeOld, removeOld, !removeOld, QStringLiteral("\n")}))
        recordLoad(FName, removeOld);
}

bool FileOpenCRV(const QString& FName, bool RemoveOld)
{
    // The saved views stay; the part data is the file's when the elements were removed.
    return openDocument(FName, {RemoveOld, false, !RemoveOld, QStringLiteral("\n")});
}

bool SaveDocumentDialog(bool saveAs)
{
    DocumentHost* host = documentHost();
    if (!host)
        return false;
    QString path = host->SavedFName();
    if (saveAs || path.isEmpty()) {
        CommonDialog cd;
        cd.FileName = host->SavedFName();
        cd.Filter = kFilter;
        if (!cd.ShowSave(host->DialogOwner()))
            return false;
        path = cd.FileName;
    }
    QString error;
    platform::ProgressBox box = documentProgressBox();
    if (!FileSave(path, &error, box.callback())) {
        if (box.cancelled()) {
            noteCancelled(QStringLiteral("DOCCAN02"), QStringLiteral("Saving cancelled; the file keeps its former content."));
            return false;
        }
        const QString text = engine::KeyText(QStringLiteral("DOCERR01"),
                                             QStringLiteral("The document was not saved; the file keeps its "
                                                            "former content."))
            + QStringLiteral("\n\n(") + error + QLatin1Char(')');
        ShowNote(text, platform::vbCritical);
        if (core::MacroRunningFlag)
            core::MacroAbortFlag = true;
        return false;
    }
    host->SavedFName() = ExpandedDocumentPath(path);
    MarkDocumentClean();
    addToRecentFiles(host->SavedFName());
    host->ShowDocumentCaption();
    engine::RecordMacro(QStringLiteral("SaveCRV"), QStringLiteral("Start"), path);
    engine::RecordMacro(QStringLiteral("SaveCRV"), QStringLiteral("End"));
    host->ShowStatus(QStringLiteral("Saved!"));
    return true;
}

void mnuFileSave_Click() { SaveDocumentDialog(false); }
void mnuFileSaveAs_Click() { SaveDocumentDialog(true); }

void LoadMRU()
{
    recentFiles().Clear();
    recentFiles().LoadMRU();
    if (DocumentHost* host = documentHost())
        host->ShowRecentFiles(recentFiles().Entries());
}

void SaveMRU() { recentFiles().SaveMRU(); }

} // namespace document
