#include "export/ResultExportCommands.h"

#include "document/CommonDialog.h"
#include "engine/DialogSupport.h"
#include "export/PointExportCommands.h"
#include "export/ResultExports.h"
#include "platform/paths/Paths.h"

namespace exports {
namespace {

// The save dialog; empty for Cancel.
QString chooseResultFile(QWidget* owner, const QString& filter, const QString& proposed = QString())
{
    document::CommonDialog dialog;
    dialog.Filter = filter;
    dialog.FileName = proposed;
    return dialog.ShowSave(owner) ? dialog.FileName : QString();
}

void recordResultBlock(const QString& command, const QString& path)
{
    engine::RecordMacro(command, QStringLiteral("Start"), path);
    engine::RecordMacro(command, QStringLiteral("End"));
}

template <typename Worker>
void exportThroughDialog(QWidget* owner, const QString& command, const QString& filter, const QString& proposed,
                         Worker worker)
{
    QString path = chooseResultFile(owner, filter, proposed);
    if (path.isEmpty())
        return;
    recordResultBlock(command, path);
    worker(path);
}

} // namespace

void mnuFileExportPCL_Click(QWidget* owner)
{
    exportThroughDialog(owner, QStringLiteral("SavePCL"), QStringLiteral("PCL (*.PCL)|*.pcl|Tutti file (*.*)|*.*"), QString(),
                        [](QString& p) { SavePCL(p); });
}

void mnuFileExportXSTAT11_Click(QWidget* owner)
{
    exportThroughDialog(owner, QStringLiteral("SaveXSTATS11"), QStringLiteral("TMP (*.tmp)|*.tmp|Tutti file (*.*)|*.*"),
                        QStringLiteral("XSTATS11.TMP"), [](QString& p) { SaveXSTAT11(p); });
}

void mnuFileExportFLR_Click(QWidget* owner)
{
    exportThroughDialog(owner, QStringLiteral("SaveFLR"), QStringLiteral("FLR (*.FLR)|*.flr|Tutti file (*.*)|*.*"), QString(),
                        [](QString& p) { SaveFLR(p); });
}

void mnuFileExportQDAS_Click(QWidget* owner)
{
    exportThroughDialog(owner, QStringLiteral("SaveQDAS"),
                        QStringLiteral("Q-DAS ASCII Exchange files DFD (*.DFD)|*.dfd|Tutti file (*.*)|*.*"), QString(),
                        [](QString& p) { SaveQDAS(p); });
}

engine::ReplayOutcome ReplayResultExportBlock(const std::vector<clsCommand>& block)
{
    const clsCommand* start = engine::BlockLine(block, "Start");
    if (!start)
        return engine::ReplayOutcome::NotEngineBlock;
    const QString name = start->CommandName.trimmed();
    QString path = platform::normalizeSeparators(start->Arg2.trimmed());
    bool ok = false;
    if (name == QLatin1String("SavePCL"))
        ok = SavePCL(path);
    else if (name == QLatin1String("SaveXSTATS11"))
        ok = SaveXSTAT11(path);
    else if (name == QLatin1String("SaveFLR"))
        ok = SaveFLR(path);
    else if (name == QLatin1String("SaveQDAS"))
        ok = SaveQDAS(path);
    else
        return ReplayPointExportBlock(block);
    return ok ? engine::ReplayOutcome::Done : engine::ReplayOutcome::Failed;
}

} // namespace exports
