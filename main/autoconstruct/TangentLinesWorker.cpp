#include "autoconstruct/TangentLinesWorker.h"

#include "autoconstruct/ConstructionDisplay.h"
#include "autoconstruct/TangentGeometry.h"
#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "engine/modCurveIFC_parameters.h"
#include "common/geometry/DegMath.h"
#include "platform/msgbox/MsgBox.h"

#include <cmath>

namespace autoconstruct {
namespace {

struct TangentSource {
    plotwerk::Point centre;     // X, Y, Z as stored
    double diameter = 0;
};

bool readTangentCircle(plotwerk::Draw2D& d, const QString& name, TangentSource& c)
{
    if (!d.LoadPseqName(name)) {
        engine::ReportFailure(engine::MissingElementText(name), platform::vbExclamation);
        return false;
    }
    // Only circles are listed; a point read as a circle of diameter 0 gave lines through it.
    if (!engine::ElementTypesListed(d, {name}, {QStringLiteral("CIR")},
                                    QStringLiteral("the tangent lines between two circles")))
        return false;
    c.centre.x = d.GetDoubleProp(QStringLiteral("X"));
    c.centre.y = d.GetDoubleProp(QStringLiteral("Y"));
    c.centre.z = d.GetDoubleProp(QStringLiteral("Z"));
    c.diameter = d.GetDoubleProp(QStringLiteral("A"));
    return true;
}

TangentCircle inPlane(const TangentSource& c, const plotwerk::PlaneAxes& ax)
{
    return TangentCircle{c.centre.*ax.p, c.centre.*ax.q, c.diameter};
}

// The engine's line through the two centres, first S then L: its direction (the whole fitted
// row, positions and components by the work plane). False when the run fails (reported).
bool fitCentreLine(plotwerk::Draw2D& d, const TangentSource& S, const TangentSource& L, plotwerk::Point& fitted)
{
    const QString temp = engine::FreeElementName(d, QStringLiteral("$$$TAN$$$"));
    d.InitPSeq();
    for (const TangentSource* c : {&S, &L})
        d.LoadLine(c->centre.x, c->centre.y, c->centre.z, 0, 0, 1, 0, 0, 0);
    SetSegmentCurveDisplay(d);
    d.SavePseq(temp);
    const engine::EngineResult run =
        engine::CallEngine(modCurveIFC::CurveLineFit(core::CurrentWorkPlane, true), QStringList{temp});
    d.DeletePseqName(temp);
    if (!run.ok) {
        engine::ReportFailure(run.error);
        return false;
    }
    if (run.result.blocks.size() < 2 || run.result.blocks[1].rows.empty()) {
        engine::ReportFailure(QStringLiteral("The engine gave no line through the centres of the circles."));
        return false;
    }
    const engine::ResultRow& row = run.result.blocks[1].rows.front();
    fitted.x = row[engine::ColX];
    fitted.y = row[engine::ColY];
    fitted.z = row[engine::ColZ];
    fitted.U = row[engine::ColU];
    fitted.V = row[engine::ColV];
    fitted.w = row[engine::ColW];
    return true;
}

void storeTangentLine(plotwerk::Draw2D& d, const plotwerk::PlaneAxes& ax, const plotwerk::Point& fitted,
                      const TangentLine& t, const QString& name)
{
    plotwerk::Point pos;   // position in X, Y, Z and direction in U, V, W by the plane
    pos.*ax.p = t.p;
    pos.*ax.q = t.q;
    pos.*ax.c = fitted.*ax.c;
    pos.*ax.m = t.a;
    pos.*ax.n = t.b;
    pos.*ax.o = fitted.*ax.o;
    // A line of that name is replaced by one at the end of the document.
    d.DeletePseqName(name);
    d.InitPSeq();
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("LIN"));
    SetElementPosition(d, pos);
    for (const char* key : {"D", "E", "F"})
        d.SetDoubleProp(QString::fromLatin1(key), 0);
    d.SetLongProp(QStringLiteral("Color"), core::AppSettings.DefColorLIN);
    SetConstructionDisplay(d);
    d.SavePseq(name);
}

} // namespace

bool TanCirCir(const QString& List1Text, const QString& List2Text, const QString& txtResNameText)
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    const plotwerk::PlaneAxes* ax = CurrentPlaneAxes();
    if (!ax || !engine::AcceptNamePrefix(txtResNameText))
        return false;
    TangentSource first, second;
    if (!readTangentCircle(d, List1Text, first) || !readTangentCircle(d, List2Text, second))
        return false;
    const TangentCircle c1 = inPlane(first, *ax), c2 = inPlane(second, *ax);
    if (List1Text == List2Text || !(geom::Hypot2(c1.p - c2.p, c1.q - c2.q) > kTouchingCircles)) {
        engine::ReportFailure(QStringLiteral("The circles %1 and %2 have the same centre: they have no common tangent.")
                                  .arg(List1Text, List2Text),
                              platform::vbExclamation);
        return false;
    }
    // The outer pair takes the second circle as the smaller one on a tie, the inner pair the
    // first: with equal diameters the outer lines touch the second circle, the inner the first.
    const bool outerFirstIsS = c1.diameter < c2.diameter;
    const bool innerFirstIsS = c1.diameter <= c2.diameter;
    const TangentSource& outerS = outerFirstIsS ? first : second;
    const TangentSource& outerL = outerFirstIsS ? second : first;

    plotwerk::Point fitted;
    if (!fitCentreLine(d, outerS, outerL, fitted))
        return false;
    // The fitted direction turned to point from the outer pair's S towards its L.
    const TangentCircle oS = inPlane(outerS, *ax), oL = inPlane(outerL, *ax);
    double a = fitted.*ax->m, b = fitted.*ax->n;
    if (a * (oL.p - oS.p) + b * (oL.q - oS.q) < 0) {
        a = -a;
        b = -b;
    }
    const double theta = geom::VectorAngleDeg(a, b);
    const TangentPair outer = OuterTangents(oS, oL, theta);
    // The inner pair's S is the outer pair's L on a tie: then its centre line points back.
    const bool innerSameOrder = innerFirstIsS == outerFirstIsS;
    const TangentCircle iS = innerSameOrder ? oS : oL, iL = innerSameOrder ? oL : oS;
    const TangentPair inner = InnerTangents(iS, iL, innerSameOrder ? theta : theta + 180);

    QString last;
    if (outer.exists) {
        storeTangentLine(d, *ax, fitted, outer.first, txtResNameText + QStringLiteral("_1"));
        storeTangentLine(d, *ax, fitted, outer.second, txtResNameText + QStringLiteral("_2"));
        last = txtResNameText + QStringLiteral("_2");
    }
    if (inner.exists) {
        storeTangentLine(d, *ax, fitted, inner.first, txtResNameText + QStringLiteral("_3"));
        storeTangentLine(d, *ax, fitted, inner.second, txtResNameText + QStringLiteral("_4"));
        last = txtResNameText + QStringLiteral("_4");
    }
    if (!last.isEmpty()) {
        d.LoadPseqName(last);
        main->ActiveName() = last;
        main->List_UpDate();
    }
    if (outer.exists && inner.exists)
        return true;
    if (!outer.exists && !inner.exists)
        engine::ReportFailure(QStringLiteral("One of the circles %1 and %2 lies inside the other: they have no common "
                                             "tangent.").arg(List1Text, List2Text),
                              platform::vbExclamation);
    else
        engine::ReportFailure(QStringLiteral("The circles %1 and %2 overlap: they have no inner tangents, only the "
                                             "outer lines %3 and %4 were made.")
                                  .arg(List1Text, List2Text, txtResNameText + QStringLiteral("_1"),
                                       txtResNameText + QStringLiteral("_2")),
                              platform::vbExclamation);
    return false;
}

} // namespace autoconstruct
