#include "export/PointExportCommands.h"

#include "core/MainWindowLink.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "engine/ReplayValues.h"
#include "export/frmExportCSV.h"
#include "export/frmExportDXF.h"
#include "export/frmExportG2.h"
#include "export/frmExportTVX.h"
#include "platform/paths/Paths.h"

#include <optional>

namespace exports {
namespace {

// Makes the recorded element current. Only scope 0 acts on it: there a missing element is an
// error, never a silent export of another one.
bool loadRecordedElement(const QString& name, int scope)
{
    plotwerk::Draw2D& draw = core::mainWindow()->Draw2D1();
    if (name.isEmpty() || draw.LoadPseqName(name) || scope != ScopeCurrent)
        return true;
    engine::ReportFailure(QStringLiteral("The element %1 is not in the document.").arg(name));
    return false;
}

} // namespace

void mnuFileExportTVX_Click(QWidget* owner)
{
    frmExportTVX dialog(owner);
    dialog.exec();
}

void mnuFileExportCSV_Click(QWidget* owner)
{
    frmExportCSV dialog(owner);
    dialog.exec();
}

void mnuFileExportDXF_Click(QWidget* owner)
{
    frmExportDXF dialog(owner);
    dialog.exec();
}

void mnuFileExportG2_Click(QWidget* owner)
{
    frmExportG2 dialog(owner);
    dialog.exec();
}

engine::ReplayOutcome ReplayPointExportBlock(const std::vector<clsCommand>& block)
{
    const clsCommand* start = engine::BlockLine(block, "Start");
    if (!start)
        return engine::ReplayOutcome::NotEngineBlock;
    const QString command = start->CommandName.trimmed();
    const bool chosen = command == QLatin1String("ExportCSV1");
    if (!chosen && command != QLatin1String("ExportCSV"))
        return engine::ReplayOutcome::NotEngineBlock;
    const QString path = platform::normalizeSeparators(start->Arg2.trimmed());
    const std::optional<qint32> scope = macro::RecordedIntAt(*start, start->Arg3);
    if (!scope || !loadRecordedElement(start->Arg4.trimmed(), *scope))
        return engine::ReplayOutcome::Failed;
    if (!chosen)
        return frmExportCSV::ExportCSV(path, *scope) ? engine::ReplayOutcome::Done : engine::ReplayOutcome::Failed;

    // A column without its line is not written.
    CsvColumns columns;
    for (CsvColumn& c : columns)
        c = {false, QString()};
    for (const clsCommand& line : block)
        for (int k = 0; k < kCsvColumnCount; ++k)
            if (line.Arg1.trimmed() == CsvColumnKeyword(k)) {
                const std::optional<qint32> flag = macro::RecordedIntAt(line, line.Arg2);
                if (!flag)
                    return engine::ReplayOutcome::Failed;
                columns[size_t(k)] = {*flag != 0, line.Arg3.trimmed()};
            }
    // Blocks of older versions end before the date flag.
    const std::optional<qint32> date = start->Arg5.trimmed().isEmpty() ? 0 : macro::RecordedIntAt(*start, start->Arg5);
    if (!date)
        return engine::ReplayOutcome::Failed;
    return frmExportCSV::ExportCSV1(path, *scope, columns, *date == 1) ? engine::ReplayOutcome::Done
                                                                   : engine::ReplayOutcome::Failed;
}

} // namespace exports
