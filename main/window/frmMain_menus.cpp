// The main window's menu bar and toolbars, built from their tables, the captions by key and
// the recent-files entries of the File menu.
#include "window/frmMain.h"

#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "document/DocumentCommands.h"
#include "document/RecentFiles.h"
#include "drawcontrol/Draw2D.h"
#include "platform/settings/Settings.h"
#include "window/MenuTable.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <algorithm>
#include <vector>

using namespace mainwindow;

namespace {

const QString kApp = QStringLiteral("Quenby");
const QString kMRU = QStringLiteral("MRUFiles");

QString entryKey(const QString& name, int index)
{
    return index < 0 ? name : name + QLatin1Char(':') + QString::number(index);
}

// A path shown as a caption: "&" would mark an access key.
QString pathCaption(const QString& path)
{
    QString c = path;
    return c.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

void frmMain::createMenus()
{
    const auto entries = MenuEntries();
    std::vector<QMenu*> open; // the menu of each level being filled
    for (size_t n = 0; n < entries.size(); ++n) {
        const MenuEntryDef& e = entries[n];
        const QString name = QString::fromLatin1(e.name);
        const QString caption = QString::fromLatin1(e.caption);
        const bool hasChildren = n + 1 < entries.size() && entries[n + 1].level > e.level;
        open.resize(static_cast<size_t>(e.level));
        QAction* action = nullptr;
        if (e.level == 0) {
            QMenu* m = menuBar()->addMenu(caption);
            m->setObjectName(name);
            menus_.insert(name, m);
            open.push_back(m);
            action = m->menuAction();
        } else {
            QMenu* parent = open.back();
            if (caption == QLatin1String("-")) {
                action = parent->addSeparator();
            } else if (hasChildren) {
                QMenu* m = parent->addMenu(caption);
                m->setObjectName(name);
                menus_.insert(name, m);
                open.push_back(m);
                action = m->menuAction();
            } else {
                action = parent->addAction(caption);
            }
        }
        const QString id = entryKey(name, e.index);
        action->setObjectName(id);
        if (*e.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(e.shortcut)));
        if (e.hidden)
            action->setVisible(false);
        entries_.insert(id, action);
        designCaptions_.insert(id, caption);
    }
    fileMenu_ = Menu(QStringLiteral("mnuFile"));
    for (const char* plane : {"mnuScreenWPlaneXY", "mnuScreenWPlaneYZ", "mnuScreenWPlaneZX"})
        MenuEntry(QString::fromLatin1(plane))->setCheckable(true);
}

void frmMain::createToolbars()
{
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    addToolBarBreak();
    Toolbar2 = addToolBar(QStringLiteral("Toolbar2"));
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    const struct {
        QToolBar* bar;
        std::span<const ToolButtonDef> defs;
        int count;
    } bars[2] = {{Toolbar1, Toolbar1Buttons(), kToolbar1Count}, {Toolbar2, Toolbar2Buttons(), kToolbar2Count}};
    for (int t = 0; t < 2; ++t) {
        QToolBar* bar = bars[t].bar;
        bar->setIconSize(QSize(24, 24));
        bar->setMovable(false);
        for (int i = 1; i <= bars[t].count; ++i) {
            const ToolButtonDef* def = nullptr;
            for (const ToolButtonDef& d : bars[t].defs)
                if (d.index == i)
                    def = &d;
            if (!def) {
                bar->addSeparator();
                continue;
            }
            QAction* a = bar->addAction(QString::fromLatin1(def->tooltip));
            a->setToolTip(QString::fromLatin1(def->tooltip));
            a->setObjectName(QStringLiteral("Toolbar%1:%2").arg(t + 1).arg(i));
            a->setProperty("runs", QString::fromLatin1(def->runs));
            const int toolbar = t + 1;
            connect(a, &QAction::triggered, this, [this, toolbar, i] { toolbarClicked(toolbar, i); });
            toolButtons_[static_cast<size_t>(t)].insert(i, a);
        }
    }
    for (int i = 10; i <= 12; ++i)
        ToolbarButton(1, i)->setCheckable(true);
}

QAction* frmMain::MenuEntry(const QString& name, int index) const { return entries_.value(entryKey(name, index)); }

QMenu* frmMain::Menu(const QString& name) const { return menus_.value(name); }

QAction* frmMain::ToolbarButton(int toolbar, int index) const
{
    if (toolbar < 1 || toolbar > 2)
        return nullptr;
    return toolButtons_[static_cast<size_t>(toolbar - 1)].value(index);
}

void frmMain::toolbarClicked(int toolbar, int index)
{
    const auto defs = toolbar == 1 ? Toolbar1Buttons() : Toolbar2Buttons();
    for (const ToolButtonDef& d : defs) {
        if (d.index != index)
            continue;
        if (d.needsElements && draw2D1_->CountPSeq() == 0)
            return;
        if (d.idleOnly && core::MacroRunningFlag)
            return;
        runEntry(QString::fromLatin1(d.runs));
        // The work-plane buttons show the plane, not their own toggling.
        if (toolbar == 1 && index >= 10 && index <= 12)
            MarkWorkPlane(core::CurrentWorkPlane, false);
        return;
    }
}

// ---- Captions by key

void frmMain::StrLangMain()
{
    draw2D1_->SetBgrC(core::AppSettings.BackgroundC);
    dl_.LoadTable(core::ProgramFolder + QStringLiteral("c1.csv"), core::AppSettings.Language);

    for (const MenuEntryDef& e : MenuEntries()) {
        if (!*e.key)
            continue;
        const QString id = entryKey(QString::fromLatin1(e.name), e.index);
        if (QAction* a = entries_.value(id))
            a->setText(dl_.GetText(QString::fromLatin1(e.key), designCaptions_.value(id)));
    }
    for (const PanelCaptionDef& p : PanelCaptions()) {
        const QString text = dl_.GetText(QString::fromLatin1(p.key), QString::fromLatin1(p.caption));
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(p.control));
        if (auto* c = qobject_cast<QCheckBox*>(w))
            c->setText(text);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            g->setTitle(text);
        else if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(text);
    }
    // A dimension shown in the panels keeps its own two captions.
    if (draw2D1_->CountPSeq() > 0 && chkVisible->isChecked())
        ShowAppearanceFrames();
    DrawP(false);
}

// ---- Recent documents

int frmMain::MRUCount() const
{
    int n = 0;
    while (QAction* a = MenuEntry(QStringLiteral("mnuMRU"), n)) {
        if (!a->isVisible())
            break;
        ++n;
    }
    return n;
}

void frmMain::ShowRecentFiles(const QStringList& paths)
{
    const int shown = static_cast<int>(std::min<qsizetype>(paths.size(), document::RecentFiles::kMaxEntries));
    for (int i = 0; i < shown; ++i) {
        QAction* a = MenuEntry(QStringLiteral("mnuMRU"), i);
        if (!a) {
            a = fileMenu_->addAction(QString());
            const QString id = entryKey(QStringLiteral("mnuMRU"), i);
            a->setObjectName(id);
            entries_.insert(id, a);
            connectEntry(a);
        }
        a->setText(pathCaption(paths[i]));
        a->setData(paths[i]);
        a->setVisible(true);
        SetCommand(QStringLiteral("mnuMRU"), [i] { document::mnuMRU_Click(i); }, i);
    }
    for (int i = shown; QAction* a = MenuEntry(QStringLiteral("mnuMRU"), i); ++i) {
        a->setVisible(false);
        a->setData(QString());
    }
}

void frmMain::LoadMRU() { document::LoadMRU(); }

void frmMain::SaveMRU()
{
    document::SaveMRU();
    // The list is read up to the first missing key: an older, longer list must not show again.
    platform::DeleteSetting(kApp, kMRU, QString::number(MRUCount()));
}
