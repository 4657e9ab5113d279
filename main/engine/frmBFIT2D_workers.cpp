// The public workers of the best-fit dialog: the fit itself, the movement's report and
// element, the tolerance-band fit and the reverse fit.
#include "engine/frmBFIT2D.h"

#include "core/MainWindowLink.h"
#include "core/ObjProps.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/Draw2D.h"
#include "engine/CurveOperation.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "engine/modCurveIFC_parameters.h"
#include "engine/modCurveIFC_readers.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <QWidget>

namespace {

plotwerk::Draw2D& store() { return core::mainWindow()->Draw2D1(); }

QString yes(int flag) { return flag == 1 ? QStringLiteral("Y") : QStringLiteral("N"); }

bool namesExist(const QStringList& names)
{
    for (const QString& name : names) {
        if (!store().HasPseqName(name)) {
            engine::ReportFailure(engine::MissingElementText(name));
            return false;
        }
    }
    return true;
}

// The point-to-point fit pairs the points by number.
bool countsMatch(const QString& initCurve, const QString& meaName)
{
    plotwerk::Draw2D& d = store();
    d.LoadPseqName(initCurve);
    const int a = d.CountLines();
    d.LoadPseqName(meaName);
    const int b = d.CountLines();
    if (a == b)
        return true;
    engine::ReportFailure(QStringLiteral("Point to point Best-fit requires same number of points (%1<>%2)!").arg(a).arg(b),
                          platform::vbExclamation);
    return false;
}

void setCaption(QWidget* progress, const QString& text)
{
    if (progress)
        progress->setWindowTitle(text);
}

// A copy of an element with all its points and properties, colour included.
void copyElement(const QString& from, const QString& to)
{
    plotwerk::Draw2D& d = store();
    d.LoadPseqName(from);
    const qint32 colour = d.GetLongProp(QStringLiteral("Color"));
    modOthers::CopyElementFromControl(from, to, d, d);
    d.LoadPseqName(to);
    d.SetLongProp(QStringLiteral("Color"), colour);
}

} // namespace

bool frmBFIT2D::showMovement(const QString& ResCurve, const engine::BestFitMove& move, bool reverse)
{
    const QString plane = core::CurrentWorkPlane;
    if (!core::MacroRunningFlag) {
        // The fit's own numbers as the engine wrote them; the reverse ones in the user's format.
        auto text = [reverse](double v) { return reverse ? engine::UserNumberText(v) : numtext::FormatFixed(v, 6); };
        // A rotation the data leave open is no result: say so instead of showing a number, and
        // name the least turn that fits where the part needs one to lie on the nominal at all.
        const QString rotation = move.rotationDetermined ? text(move.C)
            : move.C == 0 ? QStringLiteral("not determined by the data (fitted without rotation)")
                          : QStringLiteral("not determined by the data (fitted with the least turn that fits, %1)").arg(text(move.C));
        platform::MsgBox(plane.left(1) + QStringLiteral(" offset = ") + text(move.A) + QStringLiteral("    ")
                             + plane.right(1) + QStringLiteral(" offset = ") + text(move.B)
                             + QStringLiteral("    Rotation = ") + rotation,
                         platform::vbInformation, QStringLiteral("Best-fit shift & rotation"));
    }
    const QString name = ResCurve + QStringLiteral("_BF");
    if (!engine::WriteBestFitElement(store(), name, ResCurve, plane, move))
        return false;
    core::mainWindow()->ActiveName() = name;
    core::mainWindow()->List_UpDate();
    return true;
}

bool frmBFIT2D::BestFit(const QString& ResCurve, const QString& MeaName, const QString& InitCurve, int Closed,
                        int xshift, int yshift, int Rot, int Metod, QWidget* progress, engine::ResultFile* result)
{
    if (!engine::AcceptNewName(ResCurve) || !namesExist({InitCurve, MeaName})
        || (Metod == 1 && !countsMatch(InitCurve, MeaName)))
        return false;
    engine::CurveOperation op;
    op.source = InitCurve;
    op.otherInputs = {MeaName};
    op.result = ResCurve;
    op.parameters = modCurveIFC::CurveBestFit(core::CurrentWorkPlane, yes(Closed), yes(xshift), yes(yshift), yes(Rot), Metod);
    op.finish = [](plotwerk::ElementStore& s) {
        s.SetBoolProp(QStringLiteral("ShowDev"), false);
        s.SetBoolProp(QStringLiteral("ConnectDev"), false);
        s.SetBoolProp(QStringLiteral("ShowTols"), false);
    };
    setCaption(progress, QStringLiteral("Performing calculations..."));
    engine::EngineResult run;
    if (!engine::RunCurveOperation(op, &run))
        return false;
    ShowBFData(ResCurve, run.result);
    if (result)
        *result = run.result;
    core::mainWindow()->ActiveName() = ResCurve;
    store().LoadPseqName(ResCurve);
    return true;
}

bool frmBFIT2D::ShowBFData(const QString& ResCurve, const engine::ResultFile& result)
{
    engine::BestFitMove move;
    return engine::BestFitOf(result, move) && showMovement(ResCurve, move, false);
}

bool frmBFIT2D::ShowBFData1(const QString& ResCurve, const engine::ResultFile& result)
{
    engine::BestFitMove move;
    if (!engine::BestFitOf(result, move))
        return false;
    return showMovement(ResCurve, engine::BestFitMove{-move.A, -move.B, -move.C, move.rotationDetermined}, true);
}

bool frmBFIT2D::GetBFData(const engine::ResultFile& result, double& Xoff, double& Yoff, double& rotat)
{
    engine::BestFitMove move;
    if (!engine::BestFitOf(result, move))
        return false;
    Xoff = move.A;
    Yoff = move.B;
    rotat = move.C;
    return true;
}

bool frmBFIT2D::BestFitTB(const QString& ResCurve, const QString& MeaName, const QString& InitCurve, int Closed,
                          int xshift, int yshift, int Rot, QWidget* progress)
{
    if (!engine::AcceptNewName(ResCurve) || !namesExist({InitCurve, MeaName}))
        return false;
    plotwerk::Draw2D& d = store();
    const QString plane = core::CurrentWorkPlane;
    // The band's edges as temporary elements under names no element of the document bears.
    QString edges[2];
    for (int k = 0; k < 2; ++k) {
        edges[k] = engine::FreeElementName(d, k == 0 ? QStringLiteral("$Upper") : QStringLiteral("$Lower"), {ResCurve});
        modOthers::CopyElementFromControl(MeaName, edges[k], d, d);
        d.LoadPseqName(edges[k]);
        d.ConvertTolsToPoints(plane, k == 0);
    }
    engine::BestFitMove fits[2];
    QString why;
    for (int k = 0; k < 2 && why.isEmpty(); ++k) {
        setCaption(progress, QStringLiteral("Performing calculations %1 ...").arg(k + 1));
        const engine::EngineResult run = engine::CallEngine(
            modCurveIFC::CurveBestFit(plane, yes(Closed), yes(xshift), yes(yshift), yes(Rot), 0), {InitCurve, edges[k]});
        if (!run.ok)
            why = run.error;
        else if (!engine::BestFitOf(run.result, fits[k]))
            why = modCurveIFC::ReadErrorText(QStringLiteral("the result holds no best-fit movement"));
    }
    for (const QString& edge : edges)
        d.DeletePseqName(edge);
    if (!why.isEmpty()) {
        engine::ReportFailure(why);
        return false;
    }
    const engine::BestFitMove mean{(fits[0].A + fits[1].A) / 2, (fits[0].B + fits[1].B) / 2, (fits[0].C + fits[1].C) / 2};
    const QString bestFit = ResCurve + QStringLiteral("_BF");
    engine::WriteBestFitElement(d, bestFit, ResCurve, plane, mean);
    copyElement(InitCurve, ResCurve);
    engine::MoveByBestFit(d, ResCurve, plane, mean);
    core::mainWindow()->ActiveName() = ResCurve;
    d.LoadPseqName(ResCurve);
    core::mainWindow()->List_UpDate();
    return true;
}

bool frmBFIT2D::BestFit1(const QString& ResCurve, const QString& MeaName, const QString& InitCurve, int Closed,
                         int xshift, int yshift, int Rot, int Metod, QWidget* progress)
{
    if (!engine::AcceptNewName(ResCurve) || !namesExist({InitCurve, MeaName})
        || (Metod == 1 && !countsMatch(InitCurve, MeaName)))
        return false;
    plotwerk::Draw2D& d = store();
    ObjProps props;
    d.LoadPseqName(InitCurve);
    props.ReadFrom(d);
    setCaption(progress, QStringLiteral("Performing calculations..."));
    const engine::EngineResult run = engine::CallEngine(
        modCurveIFC::CurveBestFit(core::CurrentWorkPlane, yes(Closed), yes(xshift), yes(yshift), yes(Rot), Metod),
        {MeaName, InitCurve});
    engine::BestFitMove move;
    if (!run.ok || !engine::BestFitOf(run.result, move)) {
        engine::ReportFailure(run.ok ? modCurveIFC::ReadErrorText(QStringLiteral("the result holds no best-fit movement"))
                                     : run.error);
        return false;
    }
    showMovement(ResCurve, move, false);
    copyElement(InitCurve, ResCurve);
    engine::MoveByBestFit(d, ResCurve, core::CurrentWorkPlane, move);
    props.WriteTo(d);
    d.SetBoolProp(QStringLiteral("ShowDev"), false);
    d.SetBoolProp(QStringLiteral("ConnectDev"), false);
    d.SetBoolProp(QStringLiteral("ShowTols"), false);
    d.SavePseq(ResCurve);
    d.LoadPseqName(ResCurve);
    core::mainWindow()->ActiveName() = ResCurve;
    return true;
}
