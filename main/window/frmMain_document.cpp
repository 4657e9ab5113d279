// The main window's side of the document: what the document file and commands reach of it
// (caption, status, recent files, emptied panels), the File menu's document and import
// entries, and the readers the command line hands its files to.
#include "window/frmMain.h"

#include "document/DocumentCommands.h"
#include "document/DocumentHost.h"
#include "document/DocumentReader.h"
#include "document/DocumentState.h"
#include "document/DxfPointsReader.h"
#include "document/DxfReader.h"
#include "document/SpecialImportCommands.h"
#include "document/TravexReader.h"
#include "document/frmLoadAscii.h"
#include "document/frmLoadXYOnly.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "export/PointExportCommands.h"
#include "export/ResultExportCommands.h"

#include <QCheckBox>
#include <QLabel>
#include <QStatusBar>
#include <QTreeWidget>

namespace {

// A reader's failure as the file commands report it.
void reportRead(const QString& error)
{
    engine::ReportFailure(engine::KeyText(QStringLiteral("MERRM06"), QStringLiteral("Error while reading the file:"))
                          + QLatin1Char(' ') + error);
}

} // namespace

void frmMain::connectDocument()
{
    document::setDocumentHost(this);
    Services.LoadTVX = [this](const QString& path) {
        QString error, last;
        if (document::LoadTVX(path, &error, &last))
            activeName_ = last;
        else
            reportRead(error);
    };
    Services.LoadCRV = [](const QString& path) {
        QString error;
        if (!document::LoadCRV(path, false, &error))
            reportRead(error);
    };

    SetCommand(QStringLiteral("mnuFileNew"), [] { document::mnuFileNew_Click(); });
    SetCommand(QStringLiteral("mnuFileOpen"), [] { document::mnuFileOpen_Click(); });
    SetCommand(QStringLiteral("mnuFileSave"), [] { document::mnuFileSave_Click(); });
    SetCommand(QStringLiteral("mnuFileSaveAs"), [] { document::mnuFileSaveAs_Click(); });
    SetCommand(QStringLiteral("mnuImportGeneric"), [this] {
        document::frmLoadAscii dialog(this);
        dialog.exec();
    });
    SetCommand(QStringLiteral("mnuImportSpecialXYOnly"), [this] {
        document::frmLoadXYOnly dialog(this);
        dialog.exec();
    });
    SetCommand(QStringLiteral("mnuImportDXF"), [] { document::mnuImportDXF_Click(); });
    SetCommand(QStringLiteral("mnuImportTVX"), [] { document::mnuImportTVX_Click(); });
    SetCommand(QStringLiteral("mnuImportSpecialDXF"), [] { document::mnuImportSpecialDXF_Click(); });
    SetCommand(QStringLiteral("mnuImportKestrinMEA"), [this] { document::mnuImportKestrinMEA_Click(this); });
    SetCommand(QStringLiteral("mnuImportPRF"), [this] { document::mnuImportPRF_Click(this); });
    SetCommand(QStringLiteral("mnuImportSpecialPivora"), [this] { document::mnuImportSpecialPivora_Click(this); });
    SetCommand(QStringLiteral("mnuImportSpecialXMLExpDim"), [this] { document::mnuImportSpecialXMLExpDim_Click(this); });
    SetCommand(QStringLiteral("mnuImportSpecialMTC"), [this] { document::mnuImportSpecialMTC_Click(this); });
    SetCommand(QStringLiteral("mnuImportSpecialRAB"), [this] { document::mnuImportSpecialRAB_Click(this); });
    SetCommand(QStringLiteral("mnuFileExportPCL"), [this] { exports::mnuFileExportPCL_Click(this); });
    SetCommand(QStringLiteral("mnuFileExportXSTAT11"), [this] { exports::mnuFileExportXSTAT11_Click(this); });
    SetCommand(QStringLiteral("mnuFileExportFLR"), [this] { exports::mnuFileExportFLR_Click(this); });
    SetCommand(QStringLiteral("mnuFileExportQDAS"), [this] { exports::mnuFileExportQDAS_Click(this); });
    SetCommand(QStringLiteral("mnuFileExportTVX"), [this] { exports::mnuFileExportTVX_Click(this); });
    SetCommand(QStringLiteral("mnuFileExportCSV"), [this] { exports::mnuFileExportCSV_Click(this); });
    SetCommand(QStringLiteral("mnuFileExportDXF"), [this] { exports::mnuFileExportDXF_Click(this); });
    SetCommand(QStringLiteral("mnuFileExportG2"), [this] { exports::mnuFileExportG2_Click(this); });
}

void frmMain::ShowDocumentCaption() { RefreshChangedMark(); }

void frmMain::RefreshChangedMark()
{
    // The title names the file Save writes, whatever was last read into the document.
    QString caption = savedFName_.isEmpty() ? StartCaption() : StartCaption() + QStringLiteral(" - ") + savedFName_;
    if (document::IsDocumentChanged())
        caption += QStringLiteral(" *");
    if (caption != windowTitle())
        setWindowTitle(caption);
}

void frmMain::ClearElementPanels()
{
    TreeView1->clear();
    ShowNoElement();
}

void frmMain::ShowStatus(const QString& text)
{
    // Kept through redraws until the next menu command: the read-out would replace it at once.
    statusNote_ = text;
    ShowPanelText(1, text);
    // An older passing note (an engine's) would hide the panels, and with them this newer one.
    StatusBar1->clearMessage();
}
