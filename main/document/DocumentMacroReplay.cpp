#include "document/DocumentMacroReplay.h"

#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "document/CommonDialog.h"
#include "document/DocumentCommands.h"
#include "document/DocumentHost.h"
#include "document/DocumentWriter.h"
#include "document/DxfPointsReader.h"
#include "document/DxfReader.h"
#include "document/ImportSupport.h"
#include "document/SpecialImportReplay.h"
#include "document/TravexReader.h"
#include "document/XyOnlyReader.h"
#include "document/frmLoadAscii.h"
#include "document/frmLoadXYOnly.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "engine/ReplayValues.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/paths/Paths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <optional>

namespace document {
namespace {

using engine::ReplayOutcome;

ReplayOutcome docOutcome(bool ok) { return ok ? ReplayOutcome::Done : ReplayOutcome::Failed; }

// A file of the document or an import could not be read or written: reported at the line.
ReplayOutcome docFileFailure(const clsCommand& line, const QString& why)
{
    macro::ReportLineFailure(line, engine::KeyText(QStringLiteral("MERRM06"), QStringLiteral("Error reading the file!"))
                                       + QStringLiteral("\n\n(") + why + QLatin1Char(')'));
    return ReplayOutcome::Failed;
}

// The recorded ask flags count when their text reads as 1.
bool docAskFlag(const QString& text)
{
    const std::optional<double> v = macro::RecordedNumber(text);
    return v && *v == 1;
}

QWidget* docOwner()
{
    DocumentHost* host = documentHost();
    return host ? host->DialogOwner() : nullptr;
}

ReplayOutcome loadCrv(const clsCommand& start)
{
    QString file = start.Arg2.trimmed();
    if (file.isEmpty()) {
        // The operator picks the document; Cancel ends the run without a message.
        CommonDialog cd;
        cd.Filter = QStringLiteral("File CRV (*.CRV)|*.crv|All files (*.*)|*.*");
        if (!cd.ShowOpen(docOwner())) {
            core::MacroAbortFlag = true;
            return ReplayOutcome::Failed;
        }
        file = cd.FileName;
    }
    return docOutcome(FileOpenCRV(macro::RecordedPath(file), start.Arg3.trimmed() == QLatin1String("1")));
}

// The reader's notes go to the run: what was left out is told on standard error and in the log
// (nobody reads a box while a macro plays), a drawing of which nothing could be imported stops
// the run at its line with the reasons.
ReplayOutcome importDxf(const clsCommand& start, const QString& path)
{
    const DxfImportResult r = LoadDXF(path);
    if (!r.ok)
        return docFileFailure(start, r.error);
    if (r.elements == 0)
        return docFileFailure(start, r.notes.isEmpty()
                                         ? QStringLiteral("the drawing holds no entity that can be imported")
                                         : DxfNotesText(r.notes));
    if (!r.notes.isEmpty())
        ShowNote(QStringLiteral("%1: %2").arg(path, DxfNotesText(r.notes)), platform::vbInformation);
    return ReplayOutcome::Done;
}

ReplayOutcome loadXyOnly(const clsCommand& start)
{
    const QString path = macro::RecordedPath(start.Arg2);
    const std::optional<qint32> discard = macro::RecordedIntAt(start, start.Arg3);
    if (!discard)
        return ReplayOutcome::Failed;
    if (!docAskFlag(start.Arg4))
        return docOutcome(LoadXYOnly(path, *discard));
    frmLoadXYOnly window(docOwner()); // never shown
    window.CD1.InitDir = QFileInfo(path).path();
    if (!window.ChooseFile()) {
        core::MacroAbortFlag = true;
        return ReplayOutcome::Failed;
    }
    return docOutcome(LoadXYOnly(window.labFileName->text(), *discard));
}

// The separators and lists of the block come with "," written as the character 14.
QString asciiField(const QString& recorded)
{
    QString text = recorded;
    return text.replace(QChar(14), QLatin1Char(','));
}

void asciiInterpretSettings(frmLoadAscii& window, const clsCommand& c)
{
    window.Combo3->setCurrentText(asciiField(c.Arg4.trimmed()));
    window.Combo4->setCurrentText(asciiField(c.Arg5.trimmed()));
    window.Combo1->setCurrentText(asciiField(c.Arg6.trimmed()));
    QString separator = asciiField(c.Arg7.trimmed());
    // A blank separator cannot survive in the macro file, whose fields are trimmed.
    if (separator.isEmpty())
        separator = QStringLiteral(" ");
    window.Combo2->setCurrentText(separator);
    if (const std::optional<qint32> doubled = macro::RecordedInt(c.Arg8))
        window.chkDoubledLines->setChecked(*doubled != 0);
}

// Drives the ASCII import window as a user would. Its steps report their failures through the
// macro error flag, which they set only while a macro runs, so the replay runs them as one.
ReplayOutcome loadAscii(const std::vector<clsCommand>& block, const clsCommand& start)
{
    const bool wasRunning = core::MacroRunningFlag;
    core::MacroRunningFlag = true;
    core::MacroAbortFlag = false;
    frmLoadAscii window(docOwner());
    if (core::AppSettings.MacroRunIsVisible == 1 && wasRunning)
        window.show();
    const QString path = macro::RecordedPath(start.Arg2);
    window.Text1->setText(path);
    if (docAskFlag(start.Arg3)) {
        window.CD3.InitDir = QFileInfo(path).path();
        window.ChooseFile();
    }
    // A failure of a step shows at the next step that needs its result, as the window's
    // own error flag is read there.
    const clsCommand* failedAt = nullptr;
    for (const clsCommand& c : block) {
        const QString keyword = c.Arg1.trimmed();
        if (keyword != QLatin1String("Interpret") && keyword != QLatin1String("Created"))
            continue;
        if (!core::MacroAbortFlag) {
            if (keyword == QLatin1String("Interpret")) {
                asciiInterpretSettings(window, c);
                window.Command1_Click_Macro();
            } else {
                window.txtName->setText(c.Arg2.trimmed());
                window.butAccept_Click_macro();
            }
        }
        if (core::MacroAbortFlag) {
            failedAt = &c;
            break;
        }
    }
    if (!failedAt && core::MacroAbortFlag)
        failedAt = &start;
    core::MacroRunningFlag = wasRunning;
    core::MacroAbortFlag = false;
    if (!failedAt)
        return ReplayOutcome::Done;
    // A failed step stops the run at its line, with the window's reason (or the one its file
    // read left, when the file could not be read).
    QString why = window.FailureReason();
    if (why.isEmpty())
        why = engine::LastFailure();
    QString text = QStringLiteral("Error executing macro command LoadASCII\r\n(%1)").arg(window.Text1->text());
    if (!why.isEmpty())
        text += QStringLiteral(": ") + why;
    macro::ReportLineFailure(*failedAt, text);
    return ReplayOutcome::Failed;
}

} // namespace

ReplayOutcome ReplayDocumentBlock(const std::vector<clsCommand>& block)
{
    const clsCommand* start = engine::BlockLine(block, "Start");
    if (!start)
        return ReplayOutcome::NotEngineBlock;
    const QString name = start->CommandName.trimmed();
    // Names these commands pass on unchanged.
    const QString asRecorded = platform::normalizeSeparators(start->Arg2.trimmed());
    if (name == QLatin1String("New")) {
        CreateNew(false);
        return ReplayOutcome::Done;
    }
    if (name == QLatin1String("LoadCRV"))
        return loadCrv(*start);
    if (name == QLatin1String("SaveCRV")) {
        QString error;
        if (!FileSave(asRecorded, &error))
            return docFileFailure(*start, error);
        return ReplayOutcome::Done;
    }
    if (name == QLatin1String("LoadXYOnly"))
        return loadXyOnly(*start);
    if (name == QLatin1String("LoadASCII"))
        return loadAscii(block, *start);
    if (name == QLatin1String("ImportDXF"))
        return importDxf(*start, asRecorded);
    if (name == QLatin1String("ImportDXFPointsOnly")) {
        const std::optional<double> density = macro::RecordedNumberAt(*start, start->Arg3);
        if (!density)
            return ReplayOutcome::Failed;
        QString error;
        const qint64 count = LoadDXFPointsOnly(asRecorded, *density, &error);
        if (count < 0)
            return docFileFailure(*start, error);
        // A drawing without a point stops the run, as every import of nothing does.
        if (count == 0)
            return docFileFailure(*start, engine::KeyText(QStringLiteral("MERRM18"),
                                                          QStringLiteral("No points found in the file!")));
        return ReplayOutcome::Done;
    }
    if (name == QLatin1String("ImportTVX")) {
        QString error, last;
        if (!LoadTVX(asRecorded, &error, &last))
            return docFileFailure(*start, error);
        // The tree is rebuilt once, for the block's end.
        core::mainWindow()->ActiveName() = last;
        core::mainWindow()->List_UpDate();
        return ReplayOutcome::Done;
    }
    return ReplaySpecialImportBlock(block);
}

} // namespace document
