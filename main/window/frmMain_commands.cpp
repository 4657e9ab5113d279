// Dispatch of the menu entries. Entries whose windows come with later parts of the program
// stay disabled, so that none of them pretends to work.
#include "window/frmMain.h"

#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "platform/msgbox/MsgBox.h"
#include "window/frmInfo.h"
#include "window/frmPreferences.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QUrl>

#include <functional>
#include <vector>

void frmMain::connectCommands()
{
    struct Command {
        QString name;
        int index;
        std::function<void()> run;
    };
    std::vector<Command> commands = {
        {QStringLiteral("mnuFileExit"), -1, [this] { close(); }},
        {QStringLiteral("mnuEditPreferences"), -1, [this] { mnuEditPreferences_Click(); }},
        {QStringLiteral("mnuScreenWPlaneXY"), -1, [this] { mnuScreenWPlane_Click(QStringLiteral("XY")); }},
        {QStringLiteral("mnuScreenWPlaneYZ"), -1, [this] { mnuScreenWPlane_Click(QStringLiteral("YZ")); }},
        {QStringLiteral("mnuScreenWPlaneZX"), -1, [this] { mnuScreenWPlane_Click(QStringLiteral("ZX")); }},
        {QStringLiteral("mnuScreenSetScale"), -1, [this] { mnuScreenSetScale_Click(); }},
        {QStringLiteral("mnuScreenZoomExtents"), -1, [this] { mnuScreenZoomExtents_Click(); }},
        {QStringLiteral("mnuScreenZoomM"), -1, [this] { mnuScreenZoomM_Click(); }},
        {QStringLiteral("mnuScreenZoomP"), -1, [this] { mnuScreenZoomP_Click(); }},
        {QStringLiteral("mnuScreenZoomCurrent"), -1, [this] { mnuScreenZoomCurrent_Click(); }},
        {QStringLiteral("mnuScreenSetAllDims"), -1, [this] { mnuScreenSetAllDims_Click(); }},
        {QStringLiteral("mnuInfoA"), 0, [this] { mnuInfoAbout_Click(); }},
        {QStringLiteral("mnuInfoA"), 1,
         [] {
             // The help file is opened by the desktop's viewer for its type.
             if (QFileInfo::exists(core::HelpFile))
                 QDesktopServices::openUrl(QUrl::fromLocalFile(core::HelpFile));
             else
                 platform::MsgBox(QStringLiteral("The help file %1 was not found.").arg(core::HelpFile),
                                  platform::vbExclamation);
         }},
    };
    for (int i = 0; i <= 6; ++i) {
        commands.push_back({QStringLiteral("mnuScreenShAllele"), i, [this, i] { ShowHideAll(i, true); }});
        commands.push_back({QStringLiteral("mnuScreenHideAllELE"), i, [this, i] { ShowHideAll(i, false); }});
    }

    // Every leaf entry starts disabled; the commands of this window enable theirs.
    for (QAction* a : std::as_const(entries_))
        if (!a->menu() && !a->isSeparator())
            a->setEnabled(false);
    for (const Command& c : commands) {
        QAction* a = MenuEntry(c.name, c.index);
        if (!a)
            continue;
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, c.run);
    }
    // A toolbar button is usable when the entry it runs is.
    for (const auto& bar : toolButtons_)
        for (QAction* b : bar)
            if (const QAction* target = MenuEntry(b->property("runs").toString()))
                b->setEnabled(target->isEnabled());
}

void frmMain::runEntry(const QString& name, int index)
{
    QAction* a = MenuEntry(name, index);
    if (a && a->isEnabled())
        a->trigger();
}

void frmMain::recordBlock(const QString& name, const QStringList& args)
{
    if (!core::MacroRecordingFlag || !myMacro_)
        return;
    QStringList a = args;
    while (a.size() < 9)
        a << QString();
    myMacro_->AddCommand(name, QStringLiteral("Start"), a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
    myMacro_->AddCommand(name, QStringLiteral("End"));
}

void frmMain::mnuEditPreferences_Click()
{
    frmPreferences dialog(*this);
    dialog.exec();
}

void frmMain::mnuInfoAbout_Click()
{
    frmInfo box(this);
    box.exec();
}
