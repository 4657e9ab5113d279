// Dispatch of the menu entries: each enabled entry runs its command behind the guard of its
// row in CommandTable.h and ends with the row's follow-up. Entries whose module registers the
// command itself (the macro manager, the fixed print pages) stay disabled until that module has
// set it, so that none of them pretends to work where the module is not installed.
#include "window/frmMain.h"

#include "airfoil/frmBladeEval.h"
#include "airfoil/frmMeanLine.h"
#include "profile/frmBladeAssignTols.h"
#include "profile/frmBladeClean.h"
#include "profile/frmBladeEdgeThck.h"
#include "profile/frmBladePathGen.h"
#include "profile/frmCamEval.h"
#include "profile/frmProfileEval.h"
#include "autoconstruct/frmAutoConstruct.h"
#include "autoconstruct/frmAutoCenter.h"
#include "autoconstruct/frmAutoCenterPattern.h"
#include "autoconstruct/frmLinesPattern.h"
#include "autoconstruct/frmPattern.h"
#include "autoconstruct/frmScale.h"
#include "autoconstruct/frmTanCirCir.h"
#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "core/modMath.h"
#include "drawcontrol/Draw2D.h"
#include "measuring/modMRD.h"
#include "measuring/frmExportMRD.h"
#include "measuring/frmLoadMRD.h"
#include "measuring/frmMeasureMRD.h"
#include "measuring/DirectCM1.h"
#include "measuring/frmMRDUtils.h"
#include "measuring/probe/frmSeparateOnTip.h"
#include "editors/EditorWindows.h"
#include "engine/frmACNO.h"
#include "engine/frmADJCYL.h"
#include "engine/frmBFIT2D.h"
#include "curveops/frmAlign.h"
#include "curveops/frmAssignTolBand.h"
#include "curveops/frmConvDevtoPoints.h"
#include "curveops/frmDeleteAll.h"
#include "curveops/frmADJCON.h"
#include "curveops/frmFilter.h"
#include "curveops/frmGENPTS.h"
#include "curveops/frmPointsOnCurve.h"
#include "curveops/frmSLCPTS.h"
#include "curveops/frmSortAngle.h"
#include "derived/frmBLDPNTE.h"
#include "derived/frmFGEX2D.h"
#include "derived/frmMIDPNT.h"
#include "derived/frmMidLine.h"
#include "derived/frmParLin.h"
#include "derived/frmPerPnt.h"
#include "derived/frmPerpLine.h"
#include "derived/frmTanPntCir.h"
#include "engine/frmCalcVectors.h"
#include "engine/frmRCOR2D.h"
#include "engine/frmRCORHelix.h"
#include "fit/frmBLDCIR1.h"
#include "fit/frmBLDCIR_L.h"
#include "fit/frmBLDLIN.h"
#include "fit/frmBLDLIN1.h"
#include "fit/frmCurveCollect.h"
#include "generate/frmGenAxi.h"
#include "generate/frmGenCir.h"
#include "gear/frmGearManual.h"
#include "gear/frmGenGear.h"
#include "rotor/frmSCRCOMPMain.h"
#include "gear/frmPitch.h"
#include "gear/frmPitchLinear.h"
#include "gear/frmRunout.h"
#include "generate/frmGenLIN.h"
#include "generate/frmGenPar.h"
#include "generate/frmGenRoder.h"
#include "generate/frmGenSpiral.h"
#include "generate/frmGenPNT.h"
#include "generate/GenerateSupport.h"
#include "generate/frmGenTeoCir.h"
#include "generate/frmINTPNT.h"
#include "generate/frmMirror1.h"
#include "generate/frmRotate.h"
#include "generate/frmShift.h"
#include "generate/frmShiftAndRotate.h"
#include "platform/meridel/MeridelConnect.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/frmPartData.h"
#include "reports/frmPrintSetup.h"
#include "window/frmInfo.h"
#include "window/frmPreferences.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QUrl>

#include <vector>

namespace {

QString entryKey(const QString& name, int index)
{
    return index < 0 ? name : name + QLatin1Char(':') + QString::number(index);
}

// A modeless dialog exists once: a second click brings the open one forward.
template <typename Dialog>
std::function<void()> once(const std::function<Dialog*()>& open)
{
    auto slot = std::make_shared<QPointer<Dialog>>();
    return [open, slot] {
        if (*slot) {
            (*slot)->show();
            (*slot)->raise();
            (*slot)->activateWindow();
            return;
        }
        *slot = open();
    };
}

// A modeless dialog of the main window that deletes itself when closed, once.
template <typename Dialog>
std::function<void()> onceModeless(QWidget* owner)
{
    return once<Dialog>([owner] { return generate::OpenDialog<Dialog>(owner, false); });
}

} // namespace

void frmMain::connectCommands()
{
    // Every leaf entry starts disabled; SetCommand enables the ones that have a command.
    for (QAction* a : std::as_const(entries_)) {
        if (!a->menu() && !a->isSeparator())
            a->setEnabled(false);
        connectEntry(a);
    }

    struct Command {
        const char* name;
        int index;
        std::function<void()> run;
    };
    const std::vector<Command> commands = {
        {"mnuFileExit", -1, [this] { mnuFileExit_Click(); }},
        {"mnuFileMacroMessage", -1, [this] { mnuFileMacroMessage_Click(); }},
        {"mnuFileMacroPDF", -1, [this] { frmPrintSetup(this).exec(); }},
        {"mnuEditPart", -1, [this] { frmPartData(this).exec(); }},
        {"mnuEditCopy", -1, [this] { mnuEditCopy_Click(); }},
        {"mnuEditDelete", -1, [this] { mnuEditDelete_Click(); }},
        {"mnuEditDelAll", -1,
         [this] {
             curveops::frmDeleteAll dlg(this);
             dlg.exec();
         }},
        {"mnuEditRename", -1, [this] { mnuEditRename_Click(); }},
        {"mnuEditObj", -1,
         [this] {
             // A dimension the store holds as current goes to the dimension editor.
             if (draw2D1_->GetStringProp(QStringLiteral("EleType")) == QLatin1String("DIM"))
                 EditDimension();
             else
                 editors::OpenEditObject(this);
         }},
        {"mnuEditPointsList", -1, [this] { editors::OpenEditPoints(this); }},
        {"mnuEditPreferences", -1, [this] { mnuEditPreferences_Click(); }},
        {"mnuScreenWPlaneXY", -1, [this] { mnuScreenWPlane_Click(QStringLiteral("XY")); }},
        {"mnuScreenWPlaneYZ", -1, [this] { mnuScreenWPlane_Click(QStringLiteral("YZ")); }},
        {"mnuScreenWPlaneZX", -1, [this] { mnuScreenWPlane_Click(QStringLiteral("ZX")); }},
        {"mnuScreenSetScale", -1, [this] { mnuScreenSetScale_Click(); }},
        {"mnuScreenZoomExtents", -1, [this] { mnuScreenZoomExtents_Click(); }},
        {"mnuScreenZoomM", -1, [this] { mnuScreenZoomM_Click(); }},
        {"mnuScreenZoomP", -1, [this] { mnuScreenZoomP_Click(); }},
        {"mnuScreenZoomCurrent", -1, [this] { mnuScreenZoomCurrent_Click(); }},
        {"mnuScreenAxis", -1, [this] { mnuScreenAxis_Click(); }},
        {"mnuScreenView", -1, [this] { mnuScreenView_Click(); }},
        {"mnuScreenSetAllDims", -1, [this] { mnuScreenSetAllDims_Click(); }},
        {"mnuCurveInvertVectors", -1, [this] { mnuCurveInvertVectors_Click(); }},
        {"mnuCurveInvertDevs", -1, [this] { mnuCurveInvertDevs_Click(); }},
        {"mnuCurveInvertSequence", -1, [this] { mnuCurveInvertSequence_Click(); }},
        {"mnuCurveAutoSep", -1, [this] { mnuCurveAutoSep_Click(); }},
        {"mnuCurveTipSep", -1, [this] { frmSeparateOnTip::Run(this); }},
        {"mnuCurveCalculateVectors", -1, once<frmCalcVectors>([this] { return frmCalcVectors::Open(this); })},
        {"mnuCurveBladeMeanLine", -1, once<frmMeanLine>([this] { return frmMeanLine::Open(this); })},
        {"mnuCurveBladeEdge", -1, once<frmBladeEdgeThck>([this] { return frmBladeEdgeThck::Open(this); })},
        {"mnuCurveBladeClean", -1, once<frmBladeClean>([this] { return frmBladeClean::Open(this); })},
        {"mnuCurveBaldeAssignTol", -1, once<frmBladeAssignTols>([this] { return frmBladeAssignTols::Open(this); })},
        {"mnuImportMRD", -1,
         [this] {
             frmLoadMRD dlg(this);
             dlg.exec();
         }},
        {"mnuFileExportMRD", -1,
         [this] {
             frmExportMRD dlg(this);
             dlg.exec();
         }},
        {"mnuMeasureBlade", -1,
         [this] {
             frmBladePathGen dlg(this);
             dlg.exec();
         }},
        {"mnuMeasureMRD", -1,
         [this] {
             frmMeasureMRD dlg(this);
             dlg.exec();
         }},
        {"mnuMeasureDirect", -1,
         [this] {
             // Modeless and single: the dialog writes into the document while it is open.
             static QPointer<DirectCM1> direct;
             if (!direct) {
                 direct = new DirectCM1(this);
                 direct->setAttribute(Qt::WA_DeleteOnClose);
                 direct->show();
                 direct->Form_Load();
             }
             direct->show();
             direct->raise();
         }},
        {"mnuMeridelUtils1", -1,
         [this] {
             frmMRDUtils1 dlg(this);
             dlg.exec();
         }},
        {"mnuMeridelUtils2", -1,
         [this] {
             frmMRDUtils2 dlg(this);
             dlg.exec();
         }},
        {"mnuUtilsAirfoil", -1,
         [this] {
             frmBladeEval dlg(this);
             dlg.exec();
         }},
        {"mnuUtilsProfile", -1,
         [this] {
             frmProfileEval dlg(this);
             dlg.exec();
         }},
        {"mnuUtilsCam", -1,
         [this] {
             frmCamEval dlg(this);
             dlg.exec();
         }},
        {"mnuCurveOffset", -1, once<frmRCOR2D>([this] { return frmRCOR2D::Open(this); })},
        {"mnuCurveACNO", -1, once<frmACNO>([this] { return frmACNO::Open(this); })},
        {"mnuCurveConvDevtoPoints", -1,
         [this] {
             curveops::frmConvDevtoPoints dlg(this);
             dlg.exec();
         }},
        {"mnuCurveFilter", -1,
         [this] {
             curveops::frmFilter dlg(this);
             dlg.exec();
         }},
        {"mnuCurveBFIT2D", -1, [this] { frmBFIT2D::Open(this); }},
        {"mnuCurveOffsetHelix", -1, [this] { frmRCORHelix::Open(this); }},
        {"mnuConstructSegCir", -1, once<frmBLDCIR_L>([this] { return frmBLDCIR_L::Open(this); })},
        {"mnuConstructSegLin", -1, once<frmBLDLIN>([this] { return frmBLDLIN::Open(this); })},
        {"mnuConstructPntLin", -1, once<frmBLDLIN1>([this] { return frmBLDLIN1::Open(this); })},
        {"mnuConstructPntCir", -1, once<frmBLDCIR1>([this] { return frmBLDCIR1::Open(this); })},
        {"mnuCurveCollect", -1, once<frmCurveCollect>([this] { return frmCurveCollect::Open(this); })},
        {"mnuConstructAuto", -1, once<frmAutoConstruct>([this] { return frmAutoConstruct::Open(this); })},
        {"mnuConstructTanLineCir", -1, onceModeless<frmTanCirCir>(this)},
        {"mnuConstructPERPNT", -1, onceModeless<frmPerPnt>(this)},
        {"mnuConstructMIDPNT", -1, onceModeless<frmMIDPNT>(this)},
        {"mnuConstructFGEX2D", -1, onceModeless<frmFGEX2D>(this)},
        {"mnuConstructPNTE", -1, onceModeless<frmBLDPNTE>(this)},
        {"mnuConstructParLin", -1, onceModeless<frmParLin>(this)},
        {"mnuConstructMidLine", -1, onceModeless<frmMidLine>(this)},
        {"mnuConstructPerpLine", -1, onceModeless<frmPerpLine>(this)},
        {"mnuConstructTanLine", -1, onceModeless<frmTanPntCir>(this)},
        {"mnuConstructAutoCen", -1, once<frmAutoCenter>([this] { return frmAutoCenter::Open(this); })},
        {"mnuConstructAutoCenPattern", -1,
         once<frmAutoCenterPattern>([this] { return frmAutoCenterPattern::Open(this); })},
        {"mnuUtilsLinePattern", -1, once<frmLinesPattern>([this] { return frmLinesPattern::Open(this); })},
        {"mnuUtilsPattern", -1, once<frmPattern>([this] { return frmPattern::Open(this); })},
        {"mnuTransformCurveScale", -1, [this] { frmScale::Open(this); }},
        {"mnuTransformADJCYL", -1, once<frmADJCYL>([this] { return frmADJCYL::Open(this); })},
        {"mnuTransformAlign", -1, once<curveops::frmAlign>([this] {
             auto* d = new curveops::frmAlign(this);
             d->setAttribute(Qt::WA_DeleteOnClose);
             d->show();
             return d;
         })},
        {"mnuTransformADJCON", -1,
         [this] {
             curveops::frmADJCON dlg(this);
             dlg.exec();
         }},
        {"mnuTransformSortToAngle", -1, once<curveops::frmSortAngle>([this] {
             auto* d = new curveops::frmSortAngle(this);
             d->setAttribute(Qt::WA_DeleteOnClose);
             d->show();
             return d;
         })},
        {"mnuTransformGENPTS", -1,
         [this] {
             // Modal; hidden by a cam law it stays loaded and comes back as it was.
             static QPointer<curveops::frmGENPTS> loaded;
             if (!loaded) {
                 loaded = new curveops::frmGENPTS(this);
                 loaded->setAttribute(Qt::WA_DeleteOnClose);
             }
             loaded->exec();
         }},
        {"mnuCurveGenerate", -1, once<curveops::frmPointsOnCurve>([this] {
             auto* d = new curveops::frmPointsOnCurve(this);
             d->setAttribute(Qt::WA_DeleteOnClose);
             d->show();
             return d;
         })},
        {"mnuCurveSelect", -1, once<curveops::frmSLCPTS>([this] {
             auto* d = new curveops::frmSLCPTS(this);
             d->setAttribute(Qt::WA_DeleteOnClose);
             d->show();
             return d;
         })},
        {"mnuCurveCopyTolBand", -1, [this] { curveops::frmAssignTolBand::Open(this); }},
        {"mnuTransformInvertAxis", -1, [this] { mnuTransformInvertAxis_Click(); }},
        {"mnuTransformCurveShift", -1, [this] { frmShift::Open(this); }},
        {"mnuTransformCurveRotate", -1, [this] { frmRotate::Open(this); }},
        {"mnuCurveGenAxi", -1, [this] { frmGenAxi::Open(this); }},
        {"mnuCurveGenCIR", -1, [this] { frmGenCir::Open(this); }},
        {"mnuCurveGenSpecialInvolute", -1, [this] { frmGenGear::Open(this); }},
        {"mnuUtilsGearManual", -1, [this] { frmGearManual::Open(this); }},
        {"mnuMeasureSCRCOMP", -1,
         [this] {
             frmSCRCOMPMain rotors(this);
             rotors.exec();
         }},
        {"mnuUtilsRunout", -1, once<frmRunout>([this] { return frmRunout::Open(this); })},
        {"mnuUtilsPitch", -1, once<frmPitch>([this] { return frmPitch::Open(this); })},
        {"mnuUtilsPitchLinear", -1, once<frmPitchLinear>([this] { return frmPitchLinear::Open(this); })},
        {"mnuCurveGenPar", -1, [this] { frmGenPar::Open(this); }},
        {"mnuCurveFenSpecialSpiral", -1, [this] { frmGenSpiral::Open(this); }},
        {"mnuCurveGenSpecialRoder", -1, [this] { frmGenRoder::Open(this); }},
        {"mnuConstructTeoPNT", -1, once<frmGenPNT>([this] { return frmGenPNT::Open(this); })},
        {"mnuConstructTeoCir", -1, once<frmGenTeoCir>([this] { return frmGenTeoCir::Open(this); })},
        {"mnuConstructTeoLIN", -1, once<frmGenLIN>([this] { return frmGenLIN::Open(this); })},
        {"mnuConstructINTPNT", -1, once<frmINTPNT>([this] { return frmINTPNT::Open(this); })},
        {"mnuTransformCurveMirror", -1, [this] { frmMirror1::Open(this); }},
        {"mnuTransformCurveShiftRotate", -1, [this] { frmShiftAndRotate::Open(this); }},
        {"mnuDimDirect", -1, [this] { mnuDimDirect_Click(); }},
        {"mnuInfoA", 0, [this] { mnuInfoAbout_Click(); }},
        {"mnuInfoA", 1,
         [this] {
             // The help pages are HTML, opened by the desktop's browser.
             if (QFileInfo::exists(core::HelpFile))
                 QDesktopServices::openUrl(QUrl::fromLocalFile(core::HelpFile));
             else
                 platform::MsgBox(dl_.GetText(QStringLiteral("HELP01"), QStringLiteral("The help file %1 was not found."))
                                      .arg(core::HelpFile),
                                  platform::vbExclamation);
         }},
    };
    for (const Command& c : commands)
        SetCommand(QString::fromLatin1(c.name), c.run, c.index);
    for (int i = 0; i <= 6; ++i) {
        SetCommand(QStringLiteral("mnuScreenShAllele"), [this, i] { ShowHideAll(i, true); }, i);
        SetCommand(QStringLiteral("mnuScreenHideAllELE"), [this, i] { ShowHideAll(i, false); }, i);
    }
    connectDimensionMenu();
}

void frmMain::connectEntry(QAction* a)
{
    const QString key = a->objectName();
    connect(a, &QAction::triggered, this, [this, key] {
        const qsizetype colon = key.indexOf(QLatin1Char(':'));
        if (colon < 0)
            dispatch(key, -1);
        else
            dispatch(key.left(colon), key.mid(colon + 1).toInt());
    });
}

void frmMain::SetCommand(const QString& name, std::function<void()> run, int index)
{
    QAction* a = MenuEntry(name, index);
    if (!a)
        return;
    commands_.insert(entryKey(name, index), std::move(run));
    a->setEnabled(true);
    updateToolbarStates();
}

void frmMain::updateToolbarStates()
{
    // A toolbar button is usable when the entry it runs is.
    for (const auto& bar : toolButtons_)
        for (QAction* b : bar)
            if (const QAction* target = MenuEntry(b->property("runs").toString()))
                b->setEnabled(target->isEnabled());
}

void frmMain::RunEntry(const QString& name, int index)
{
    QAction* a = MenuEntry(name, index);
    if (a && a->isEnabled())
        a->trigger();
}

void frmMain::dispatch(const QString& name, int index)
{
    const auto run = commands_.constFind(entryKey(name, index));
    if (run == commands_.constEnd())
        return;
    const mainwindow::CommandDef* def = index < 0 ? mainwindow::FindCommandDef(name) : nullptr;
    if (def && !PassGuard(def->guard))
        return;
    // A copy: the command may set commands itself.
    const std::function<void()> command = run.value();
    // A note of the last command (saved, printed, a stopped run) gives way to the read-out.
    statusNote_.clear();
    command();
    if (!def)
        return;
    if (def->then == mainwindow::FollowUp::Redraw)
        DrawP(false);
    else if (def->then == mainwindow::FollowUp::Tree)
        List_UpDate();
}

bool frmMain::PassGuard(mainwindow::Guard guard)
{
    mainwindow::GuardFacts facts;
    facts.plane = core::CurrentWorkPlane;
    facts.recording = core::MacroRecordingFlag;
    if (guard == mainwindow::Guard::MeasuringSoftware || guard == mainwindow::Guard::PartProgram) {
        const meridel::MeridelPresence presence = meridel::CheckPresence();
        facts.measuringSoftware = presence.running();
        if (presence.state != meridel::MeridelState::NotRunning)
            facts.measuringSoftwareFault = presence.message();
    }
    if (guard == mainwindow::Guard::PartProgram && facts.measuringSoftware)
        facts.partPrograms = modMRD::CountPartPrograms();
    const mainwindow::GuardAnswer answer = mainwindow::CheckGuard(guard, *draw2D1_, facts);
    if (answer.pass)
        return true;
    const QString text = answer.key.isEmpty() ? answer.text : GetText(answer.key);
    if (!answer.key.isEmpty() || !answer.text.isEmpty())
        platform::MsgBox(text.isEmpty() ? answer.key : text, platform::vbExclamation);
    return false;
}

void frmMain::RecordBlock(const QString& name, const QStringList& args)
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
