// The element tree (one root per element type, the elements below it in store order) and the
// visibility of elements: the Visible box, a node's double click and Screen > Show/Hide All.
#include "window/frmMain.h"

#include "drawcontrol/ColorCodes.h"

#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "core/modOthers_pick.h"
#include "drawcontrol/Draw2D.h"
#include "window/ElementVisibility.h"
#include "window/ProgramIcons.h"

#include <QCheckBox>
#include <QCursor>
#include <QMenu>
#include <QSignalBlocker>
#include <QTreeWidget>

using namespace mainwindow;

namespace {

struct Root {
    const char* code;
    int image;
};
constexpr Root kRoots[] = {{"CRV", 1}, {"PNT", 2}, {"LIN", 3}, {"CIR", 4}, {"DIM", 5}, {"TXT", 8}};
const char* const kShowCodes[] = {"CRV", "PNT", "LIN", "CIR", "DIM", "TXT", "ANY"};
using plotwerk::colorcode::kRed;

QIcon elementIcon()
{
    QIcon icon;
    icon.addPixmap(TreeIcon(7).pixmap(16, 16), QIcon::Normal);
    icon.addPixmap(TreeIcon(6).pixmap(16, 16), QIcon::Selected);
    return icon;
}

} // namespace

void frmMain::connectTree()
{
    connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { TreeView1_NodeClick(item); });
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, [this] { TreeView1_DblClick(); });
    connect(TreeView1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { treeItemChanged(item); });
    // A click on the selected node, or F2, edits its label; a double click shows or hides.
    TreeView1->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    // The user's click; code that sets the box calls the handler itself where it should run.
    connect(chkVisible, &QCheckBox::clicked, this, [this] { chkVisible_Click(); });
}

void frmMain::SetTreeEnabled(bool enabled)
{
    if (TreeView1)
        TreeView1->setEnabled(enabled);
}

void frmMain::List_UpDate()
{
    plotwerk::Draw2D& d = *draw2D1_;
    const QString keep = activeName_;
    if (!core::MacroRunningFlag || core::MacroSingleStepFlag) {
        const int n = d.CountPSeq();
        TreeView1->setUpdatesEnabled(false);
        TreeView1->clear();
        QHash<QString, QTreeWidgetItem*> roots;
        for (const Root& r : kRoots) {
            auto* node = new QTreeWidgetItem(TreeView1, QStringList(QString::fromLatin1(r.code)));
            node->setData(0, Qt::UserRole, QString::fromLatin1(r.code)); // the node's key
            node->setIcon(0, TreeIcon(r.image));
            node->setExpanded(true);
            roots.insert(QString::fromLatin1(r.code), node);
        }
        const QIcon icon = elementIcon();
        QTreeWidgetItem* selected = nullptr;
        for (int i = 1; i <= n; ++i) {
            const auto e = d.PeekPseq(i);
            QTreeWidgetItem* root = roots.value(e->EleType);
            if (root) {
                auto* node = new QTreeWidgetItem(root, QStringList(e->PSeqName));
                node->setIcon(0, icon);
                node->setData(0, kTreeNameRole, e->PSeqName);
                node->setToolTip(0, e->PSeqName);
                node->setFlags(node->flags() | Qt::ItemIsEditable); // renamed by editing its label
                if (e->PSeqName == keep)
                    selected = node;
            }
        }
        TreeView1->setCurrentItem(selected);
        if (!selected)
            TreeView1->clearSelection();
        TreeView1->setUpdatesEnabled(true);
        DocumentChanged();
        DrawP(false);
    }
    activeName_ = keep;
    d.LoadPseqName(activeName_);
    SetCurveFlags(activeName_);
    MainStatusUpdate();
}

bool frmMain::CheckSel(const QString& PSeqName)
{
    // A name the store lacks leaves no element current: the answer is false.
    return draw2D1_->LoadPseqName(PSeqName) && draw2D1_->GetBoolProp(QStringLiteral("Visible"));
}

void frmMain::chkVisible_Macro(int n)
{
    const bool want = n != 0;
    if (chkVisible->isChecked() == want)
        return;
    {
        const QSignalBlocker block(chkVisible);
        chkVisible->setChecked(want);
    }
    chkVisible_Click();
}

void frmMain::TreeView1_NodeClick(QTreeWidgetItem* node)
{
    // A root node stands for a type, not an element: it changes nothing.
    if (!node || !node->parent())
        return;
    prevActiveName_ = activeName_;
    activeName_ = node->text(0);
    draw2D1_->LoadPseqName(activeName_);
    SetCurveFlags(activeName_);
    DrawP(false);
    if (core::AppSettings.HighLAllways == 1)
        modOthers::DrawElementHighlight(kRed);
}

void frmMain::TreeView1_DblClick()
{
    const QTreeWidgetItem* node = TreeView1->currentItem();
    if (!node || !node->parent() || node->text(0) != activeName_)
        return;
    {
        const QSignalBlocker block(chkVisible);
        chkVisible->setChecked(!chkVisible->isChecked());
    }
    chkVisible_Click();
    if (core::AppSettings.HighLAllways == 1)
        modOthers::DrawElementHighlight(kRed);
    SetCurveFlags(activeName_);
}

void frmMain::chkVisible_Click()
{
    plotwerk::Draw2D& d = *draw2D1_;
    if (d.CountPSeq() == 0)
        return;
    const QString name = d.GetPSeqName();
    if (name.isEmpty() || !d.HasPseqName(name))
        return; // no saved element is current: nothing to show or hide
    d.SetBoolProp(QStringLiteral("Visible"), chkVisible->isChecked());
    SetCurveFlags(name);
    update();
    ShowAppearanceFrames();
    if (!core::MacroRunningFlag || core::MacroSingleStepFlag)
        DrawP(false);
    RecordBlock(QStringLiteral("Visible"),
                {name, chkVisible->isChecked() ? QStringLiteral("1") : QStringLiteral("0")});
}

void frmMain::ShowHideAll(int index, bool visible)
{
    if (index < 0 || index > 6)
        return;
    plotwerk::Draw2D& d = *draw2D1_;
    const QString code = QString::fromLatin1(kShowCodes[index]);
    RecordBlock(visible ? QStringLiteral("ShowAll") : QStringLiteral("HideAll"), {code});
    const QString keep = d.GetPSeqName();
    mainwindow::SetVisibleByType(d, code, visible);
    activeName_ = keep;
    SetCurveFlags(activeName_);
    DrawP(false);
}

void frmMain::treeContextMenu()
{
    if (draw2D1_->CountPSeq() == 0)
        return;
    if (QMenu* m = Menu(QStringLiteral("mnuEdit")))
        m->popup(QCursor::pos());
}
