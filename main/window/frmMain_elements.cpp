// Commands on whole elements: copy, delete, rename (by prompt or in the tree), the inversions
// of vectors, deviations, point order and line direction, the separation of a curve at its
// gaps, and the blade radius step the evaluations call.
#include "window/frmMain.h"

#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/CurveOperation.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "engine/modCurveIFC_parameters.h"
#include "engine/PointOrder.h"
#include "platform/msgbox/MsgBox.h"
#include "window/AutoSeparate.h"

#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

const QString kCRV = QStringLiteral("CRV");

QString withName(QString text, const QString& name) { return text.replace(QLatin1Char('%'), name); }

} // namespace

bool frmMain::elementExists(const QString& name)
{
    if (draw2D1_->HasPseqName(name))
        return true;
    if (!name.isEmpty())
        engine::ReportFailure(engine::MissingElementText(name));
    return false;
}

bool frmMain::mayReplace(const QStringList& names)
{
    if (names.isEmpty() || core::MacroRunningFlag)
        return true;
    const QString text = withName(
        dl_.GetText(QStringLiteral("REPL01"), QStringLiteral("These elements exist already and will be replaced: %. Go on?")),
        names.join(QStringLiteral(", ")));
    return platform::MsgBox(text, platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2) == platform::vbYes;
}

// ---- Copy

void frmMain::mnuEditCopy_Click()
{
    plotwerk::Draw2D& d = *draw2D1_;
    const QString source = d.GetPSeqName();
    if (!elementExists(source))
        return;
    const QString answer =
        platform::InputBox(withName(dl_.GetText(QStringLiteral("MERRM17"), QStringLiteral("Name of the copy of %:")), source));
    if (answer.isEmpty() || !engine::AcceptNewName(answer))
        return;
    if (d.HasPseqName(answer) && !mayReplace({answer}))
        return;
    RecordBlock(QStringLiteral("CopyObj"), {source, answer});
    d.LoadPseqName(source);
    CopyObject(answer, true);
}

bool frmMain::CopyObject(const QString& sBuf, bool UpdateList)
{
    plotwerk::Draw2D& d = *draw2D1_;
    const QString source = d.GetPSeqName();
    if (sBuf.isEmpty() || !d.HasPseqName(source) || !engine::AcceptNewName(sBuf))
        return false;
    // The source object stays alive while the copy is written, also when the copy replaces it.
    const std::shared_ptr<plotwerk::PSeq> from = d.GetPSeq();
    // Built apart and handed over: a new element handed out and then renamed by the copy makes
    // the store walk its names at the next lookups, once per copy of a pattern of thousands.
    plotwerk::PSeq to = *from;
    to.Color = 0;                     // a copy has the colour of a new element
    for (plotwerk::Point& p : to.points())
        p.a = 0;                      // and points as LoadLine makes them
    d.AdoptPSeq(std::move(to));
    d.SavePseq(sBuf);
    DocumentChanged();
    activeName_ = sBuf;
    if (UpdateList)
        List_UpDate();
    return true;
}

// ---- Delete

void frmMain::mnuEditDelete_Click()
{
    plotwerk::Draw2D& d = *draw2D1_;
    const QString name = activeName_;
    if (!elementExists(name))
        return;
    const QString question =
        dl_.GetText(QStringLiteral("G13"), QStringLiteral("Delete")) + QLatin1Char(' ') + name.toUpper() + QLatin1Char('?');
    if (platform::MsgBox(question, platform::vbYesNo | platform::vbQuestion) != platform::vbYes)
        return;
    RecordBlock(QStringLiteral("Delete"), {name});
    d.DeletePseqName(name);
    DocumentChanged();

    // The tree loses the element's node; the node it selects then becomes active when it
    // names an element.
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
        if ((*it)->parent() && (*it)->text(0) == name) {
            delete *it;
            break;
        }
    }
    // The panels then show the new current element, or nothing: they must never keep the
    // deleted element's values, which their next edit would write into another element.
    const QTreeWidgetItem* next = TreeView1->currentItem();
    activeName_ = next && next->parent() && d.HasPseqName(next->text(0)) ? next->text(0) : QString();
    if (activeName_.isEmpty())
        ShowNoElement();
    else
        SetCurveFlags(activeName_);
    MainStatusUpdate();
    DrawP(false);
}

// ---- Rename

void frmMain::mnuEditRename_Click()
{
    plotwerk::Draw2D& d = *draw2D1_;
    const QString name = activeName_;
    if (!elementExists(name))
        return;
    d.LoadPseqName(name);
    const QString answer = platform::InputBox(
        dl_.GetText(QStringLiteral("MERRM10"), QStringLiteral("New name for")) + QLatin1Char(' ') + name, QString(), name);
    if (answer.isEmpty() || !engine::AcceptNewName(answer))
        return;
    if (d.HasPseqName(answer)) {
        platform::MsgBox(dl_.GetText(QStringLiteral("MERRM11"), QStringLiteral("An element with this name already exists!")),
                         platform::vbExclamation);
        d.LoadPseqName(name);
        return;
    }
    d.LoadPseqName(name);
    d.RenamePseq(answer);
    activeName_ = answer;
    List_UpDate();
    RecordBlock(QStringLiteral("Rename"), {name, answer});
}

void frmMain::treeItemChanged(QTreeWidgetItem* node)
{
    if (!node || !node->parent())
        return;
    const QString old = node->data(0, kTreeNameRole).toString();
    const QString label = node->text(0);
    if (old.isEmpty() || old == label)
        return;
    bool cancel = false;
    TreeView1_AfterLabelEdit(node, label, cancel);
    const QSignalBlocker block(TreeView1);
    if (cancel)
        node->setText(0, old);
    else
        node->setData(0, kTreeNameRole, label);
}

void frmMain::TreeView1_AfterLabelEdit(QTreeWidgetItem* node, const QString& newLabel, bool& cancel)
{
    plotwerk::Draw2D& d = *draw2D1_;
    // The label belongs to the element the node was made for, normally the active one.
    const QString old = node ? node->data(0, kTreeNameRole).toString() : activeName_;
    if (!elementExists(old)) {
        cancel = true;
        return;
    }
    if (!engine::AcceptNewName(newLabel)) {
        cancel = true;
        return;
    }
    const bool taken = d.HasPseqName(newLabel);
    if (!newLabel.isEmpty() && !taken) {
        d.LoadPseqName(old);
        d.RenamePseq(newLabel);
        activeName_ = newLabel;
        MainStatusUpdate();
        RecordBlock(QStringLiteral("Rename"), {old, newLabel});
        d.LoadPseqName(activeName_);
        return;
    }
    cancel = true;
    if (!newLabel.isEmpty()) {
        platform::MsgBox(withName(dl_.GetText(QStringLiteral("MERRM12"), QStringLiteral("An element named % already exists!")),
                                  newLabel),
                         platform::vbExclamation);
        activeName_ = prevActiveName_;
        d.LoadPseqName(activeName_);
    } else {
        platform::MsgBox(withName(dl_.GetText(QStringLiteral("MERRM13"), QStringLiteral("The name of % cannot be empty!")),
                                  prevActiveName_),
                         platform::vbExclamation);
    }
}

// ---- Inversions

void frmMain::mnuCurveInvertVectors_Click() { invertPoints(true); }

void frmMain::mnuCurveInvertDevs_Click() { invertPoints(false); }

void frmMain::invertPoints(bool normals)
{
    plotwerk::Draw2D& d = *draw2D1_;
    if (d.GetStringProp(QStringLiteral("EleType")) != kCRV || d.CountPSeq() == 0 || d.CountLines() == 0)
        return;
    const QString name = d.GetPSeqName();
    if (normals)
        d.InvertNormals();
    else
        d.InvertDeviations();
    RecordBlock(normals ? QStringLiteral("InvertNormals") : QStringLiteral("InvertDevs"), {name});
    DocumentChanged();
    DrawP(false);
}

void frmMain::mnuCurveInvertSequence_Click()
{
    plotwerk::Draw2D& d = *draw2D1_;
    if (d.GetStringProp(QStringLiteral("EleType")) != kCRV || d.CountPSeq() == 0)
        return;
    const QString name = d.GetPSeqName();
    // Recorded once it has worked: a macro does not repeat a failed engine run.
    if (InvertSequence())
        RecordBlock(QStringLiteral("InvertSequence"), {name});
    List_UpDate();
}

bool frmMain::InvertSequence()
{
    plotwerk::Draw2D& d = *draw2D1_;
    const QString name = d.GetPSeqName();
    if (!elementExists(name))
        return false;
    const QString keep = activeName_;
    const bool ok = engine::InvertPointOrder(name);
    activeName_ = keep;
    DocumentChanged();
    return ok;
}

void frmMain::mnuTransformInvertAxis_Click()
{
    plotwerk::Draw2D& d = *draw2D1_;
    if (d.GetStringProp(QStringLiteral("EleType")) != QLatin1String("LIN"))
        return;
    const QString name = d.GetPSeqName();
    d.InvertAxis();
    DrawP(false);
    RecordBlock(QStringLiteral("InvertAxis"), {name});
}

// ---- Separation

void frmMain::mnuCurveAutoSep_Click()
{
    plotwerk::Draw2D& d = *draw2D1_;
    const QString name = d.GetPSeqName();
    if (!elementExists(name))
        return;
    QStringList taken;
    for (const QString& piece : mainwindow::PlannedPieces(d, name))
        if (d.HasPseqName(piece))
            taken << piece;
    if (!mayReplace(taken))
        return;
    RecordBlock(QStringLiteral("AutoSeparate"), {name});
    AutoSeparate(name);
}

void frmMain::AutoSeparate(const QString& CRVName)
{
    bool found = false;
    const QStringList pieces = mainwindow::SeparateCurve(*draw2D1_, CRVName, &found);
    if (!found) {
        elementExists(CRVName);
        return;
    }
    if (!pieces.isEmpty())
        activeName_ = pieces.back();
    List_UpDate();
}

// ---- Blade radius

mainwindow::BladeFit frmMain::CreateBladeR(const QString& SourceName, double PX, double PY, double RefRad,
                                           double& ArcAng, double& xc, double& yc, double& RC)
{
    const mainwindow::BladeRadiusResult r =
        mainwindow::CreateBladeR(*draw2D1_, core::CurrentWorkPlane, SourceName, PX, PY, RefRad);
    xc = r.xc;
    yc = r.yc;
    RC = r.RC;
    if (r.fit == mainwindow::BladeFit::Fitted)
        ArcAng = r.ArcAng;
    return r.fit;
}
