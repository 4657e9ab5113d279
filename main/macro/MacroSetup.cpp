#include "macro/MacroSetup.h"

#include "core/MacroRun.h"
#include "core/ProgramValues.h"
#include "macro/MacroPlayer.h"
#include "macro/frmExpressionBuilder.h"
#include "macro/frmInputVar.h"
#include "macro/frmLoadVars.h"
#include "macro/frmMacro.h"
#include "macro/frmShell.h"
#include "window/frmMain.h"

#include <QPointer>

namespace macro {
namespace {
QPointer<frmMacro> g_manager;
}

frmMacro& MacroManager(frmMain& main)
{
    if (!g_manager)
        g_manager = new frmMacro(&main);
    return *g_manager;
}

void InstallMacroPlayer(frmMain& main)
{
    // The command line's run: nobody watches it, and one that failed ends the program with 1
    // (one that played to its end leaves the window open, as does a Stop).
    main.Services.RunMacro = [](clsMacro& m) {
        RunOptions unattended;
        unattended.unattended = true;
        const RunReport r = Run(m, unattended);
        if (r.failed && !r.exited)
            EndProgram(1);
    };
    main.Services.EndProgram = [](int code) { EndProgram(code); };
    main.Services.SaveMacro = [&main](bool CloseMe) { return MacroManager(main).SaveMacro(CloseMe); };
    main.Services.MacroWindow = [&main]() -> core::MacroWindow* { return &MacroManager(main); };
    core::setMacroRunner([](clsMacro& m) { return !Run(m).stopped; });
    InstallExpressionBuilder();

    main.SetCommand(QStringLiteral("mnuFileMacroRec"), [&main] {
        if (core::MacroRunningFlag)
            return;
        frmMacro& manager = MacroManager(main);
        if (!manager.isVisible())
            manager.Form_Load();
        manager.show();
        manager.raise();
    });
    main.SetCommand(QStringLiteral("mnuFileMacroVar"), [&main] {
        frmInputVar dialog(&main);
        dialog.exec();
    });
    main.SetCommand(QStringLiteral("mnuFileMacroVarReadFile"), [&main] {
        frmLoadVars dialog(&main);
        dialog.exec();
    });
    main.SetCommand(QStringLiteral("mnuFileMacroShell"), [&main] {
        frmShell dialog(&main);
        dialog.exec();
    });
}

} // namespace macro
