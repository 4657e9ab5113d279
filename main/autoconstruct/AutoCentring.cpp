#include "autoconstruct/AutoCentring.h"

#include "autoconstruct/ConstructionDisplay.h"
#include "common/geometry/DegMath.h"
#include "core/AppSettings.h"
#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modMath.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "engine/modCurveIFC_elementfile.h"
#include "engine/modCurveIFC_parameters.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <QStringList>

#include <cmath>

namespace autoconstruct {
namespace {

struct CentredCircle {
    plotwerk::Point contact1, contact2, centre;
};

// The current element when it is a curve; otherwise the reason in `error`.
bool currentCurveName(plotwerk::Draw2D& d, QString& name, QString& error)
{
    name = d.GetPSeqName();
    if (name.isEmpty() || !d.HasPseqName(name)) {
        error = QStringLiteral("No curve is chosen to centre the circle in.");
        return false;
    }
    if (d.GetStringProp(QStringLiteral("EleType")) != QLatin1String("CRV")) {
        error = QStringLiteral("%1 is no curve: a circle is centred only into a curve.").arg(name);
        return false;
    }
    return true;
}

// One engine run of function 10 on the current curve; nothing of the document changes.
bool runCircleCentre(plotwerk::Draw2D& d, const plotwerk::Point& start, double diameter, double angle,
                     int centerType, CentredCircle& out, QString& error)
{
    const QString curve = d.GetPSeqName();
    const engine::InputWriter writeCurveAsA = [&d, curve](const QString& path, QString& why) {
        return d.LoadPseqName(curve) &&
               modCurveIFC::WriteElementFile(d, path, modCurveIFC::LayoutEngineBlock, QStringLiteral("A"), true, &why);
    };
    const engine::EngineResult run = engine::CallEngine(
        modCurveIFC::CurveCircleCenter(core::CurrentWorkPlane, start.x, start.y, start.z, diameter, angle, centerType),
        writeCurveAsA);
    if (!run.ok) {
        error = run.error;
        return false;
    }
    if (run.result.blocks.empty() || run.result.blocks[0].rows.size() < 3) {
        error = QStringLiteral("The engine gave no centred circle.");
        return false;
    }
    plotwerk::Point* targets[3] = {&out.contact1, &out.contact2, &out.centre};
    for (int k = 0; k < 3; ++k) {
        const engine::ResultRow& r = run.result.blocks[0].rows[static_cast<size_t>(k)];
        targets[k]->x = r[engine::ColX];
        targets[k]->y = r[engine::ColY];
        targets[k]->z = r[engine::ColZ];
    }
    return true;
}

void storeCentringPoint(plotwerk::Draw2D& d, const QString& name, const plotwerk::Point& at)
{
    d.InitPSeq();
    SetNewElementDisplay(d);
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("PNT"));
    d.SetDoubleProp(QStringLiteral("X"), at.x);
    d.SetDoubleProp(QStringLiteral("Y"), at.y);
    d.SetDoubleProp(QStringLiteral("Z"), at.z);
    d.SavePseq(name);
}

void storeCentredCircle(plotwerk::Draw2D& d, const QString& name, const plotwerk::Point& centre, double diameter)
{
    d.InitPSeq();
    SetNewElementDisplay(d);
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CIR"));
    plotwerk::Point at = centre;
    WorkPlaneNormal(core::CurrentWorkPlane, at.U, at.V, at.w);
    SetElementPosition(d, at);
    d.SetDoubleProp(QStringLiteral("A"), diameter);
    d.SetLongProp(QStringLiteral("Color"), core::AppSettings.DefColorCIR);
    d.SavePseq(name);
}

// The whole single-circle work without messages: false with the reason, document unchanged.
bool centreOneCircle(const QString& ResName, const plotwerk::Point& start, double diameter, double angle,
                     int CenterType, bool contactPoints, QString& error)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    QString curve;
    if (!currentCurveName(d, curve, error))
        return false;
    if (!plotwerk::planeAxes(core::CurrentWorkPlane)) {
        error = QStringLiteral("Unknown work plane \"%1\".").arg(core::CurrentWorkPlane);
        return false;
    }
    if (!(diameter > 0)) {
        error = QStringLiteral("The diameter of %1 must be greater than 0.").arg(ResName);
        return false;
    }
    CentredCircle found;
    if (!runCircleCentre(d, start, diameter, angle, CenterType, found, error)) {
        error = QStringLiteral("The circle %1 finds no rest position in %2 and stays as it was.\n%3")
                    .arg(ResName, curve, error);
        return false;
    }
    if (contactPoints) {
        storeCentringPoint(d, ResName + QStringLiteral("_1P"), found.contact1);
        storeCentringPoint(d, ResName + QStringLiteral("_2P"), found.contact2);
    }
    storeCentredCircle(d, ResName, found.centre, diameter);
    core::mainWindow()->ActiveName() = ResName;
    return true;
}

bool centringNumber(const QString& text, const char* what, double& value, QString& error)
{
    if (engine::IsNumericText(text.trimmed(), &value) && std::isfinite(value))
        return true;
    error = QStringLiteral("The %1 \"%2\" is not a number.").arg(QLatin1String(what), text);
    return false;
}

} // namespace

bool AutoCenter(const QString& ResName, const QString& xstart, const QString& ystart, const QString& zstart,
                const QString& diameter, const QString& angle, int CenterType, const QString& ContactPoints,
                bool UpdateObjList)
{
    if (!engine::AcceptNewName(ResName))
        return false;
    QString error;
    plotwerk::Point start;
    double dia = 0, ang = 0, contacts = 0;
    const bool ok = centringNumber(xstart, "start X", start.x, error) &&
                    centringNumber(ystart, "start Y", start.y, error) &&
                    centringNumber(zstart, "start Z", start.z, error) &&
                    centringNumber(diameter, "diameter", dia, error) && centringNumber(angle, "angle", ang, error) &&
                    centreOneCircle(ResName, start, dia, ang, CenterType,
                                    engine::IsNumericText(ContactPoints.trimmed(), &contacts) && contacts == 1, error);
    if (!ok) {
        engine::ReportFailure(error, platform::vbExclamation);
        return false;
    }
    if (UpdateObjList)
        core::mainWindow()->List_UpDate();
    return true;
}

bool AutoCenter1(const QString& ResName, const QString& CirName, const QString& angle, int CenterType,
                 const QString& ContactPoints, bool UpdateObjList)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const auto circle = d.PeekPseqName(CirName);
    if (!circle) {
        engine::ReportFailure(engine::MissingElementText(CirName), platform::vbExclamation);
        return false;
    }
    QString values[4];
    const char* fields[4] = {".X", ".Y", ".Z", ".A"};
    for (int k = 0; k < 4; ++k) {
        const modOthers::ExpressionValue v = modOthers::EvaluateExpression(CirName + QLatin1String(fields[k]));
        if (v.isError()) {
            engine::ReportFailure(QStringLiteral("The circle %1 cannot be read.").arg(CirName));
            return false;
        }
        values[k] = v.text();
    }
    return AutoCenter(ResName, values[0], values[1], values[2], values[3], angle, CenterType, ContactPoints,
                      UpdateObjList);
}

bool AutoCenterPattern(const QString& Prefix, double Diam, double StartX, double StartY, bool Internal,
                       const std::function<void(int, int)>& progress)
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    QString curve, error;
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(core::CurrentWorkPlane);
    if (!currentCurveName(d, curve, error) || !ax) {
        engine::ReportFailure(ax ? error : QStringLiteral("Unknown work plane \"%1\".").arg(core::CurrentWorkPlane),
                              platform::vbExclamation);
        return false;
    }
    if (!engine::AcceptNamePrefix(Prefix))
        return false;
    if (!(Diam > 0)) {
        engine::ReportFailure(QStringLiteral("The diameter of the circles must be greater than 0."),
                              platform::vbExclamation);
        return false;
    }
    const bool closed = d.GetBoolProp(QStringLiteral("Closed"));
    // The fitted circle: its centre is the centre of the toothing.
    const engine::EngineResult fit = engine::CallEngine(
        modCurveIFC::CurveFitCircle(core::CurrentWorkPlane, QStringLiteral("Gauss"), modCurveIFC::kNotGiven,
                                    modCurveIFC::kNotGiven, modCurveIFC::kNotGiven, modCurveIFC::kNotGiven, false),
        QStringList{curve});
    if (!fit.ok || fit.result.blocks.size() < 2 || fit.result.blocks[1].rows.empty()) {
        engine::ReportFailure(fit.ok ? QStringLiteral("The engine gave no circle fitted to %1.").arg(curve) : fit.error);
        return false;
    }
    const engine::ResultRow& f = fit.result.blocks[1].rows.front();
    plotwerk::Point centre;
    centre.x = f[engine::ColX];
    centre.y = f[engine::ColY];
    centre.z = f[engine::ColZ];
    const double radius = f[engine::ColValue];
    const engine::EngineResult cross = engine::CallEngine(
        modCurveIFC::CurveIntersectCircle(core::CurrentWorkPlane, closed ? QStringLiteral("Y") : QStringLiteral("N"),
                                          centre.x, centre.y, centre.z, 2 * radius),
        QStringList{curve});
    if (!cross.ok) {
        engine::ReportFailure(cross.error);
        return false;
    }
    const int crossings = cross.result.blocks.empty() ? 0 : static_cast<int>(cross.result.blocks[0].rows.size());
    // The teeth are counted by the crossings with the fitted circle, two per tooth: a count of
    // 0 or an odd count means the curve is no whole toothed outline about that circle.
    const QString fitted = QStringLiteral("its fitted circle (diameter %1)").arg(2 * radius, 0, 'f', 4);
    if (crossings == 0) {
        engine::ReportFailure(QStringLiteral("No teeth found: %1 does not cross %2, so it has no teeth and no gaps to "
                                             "centre circles in. No circle was made.")
                                  .arg(curve, fitted),
                              platform::vbExclamation);
        return false;
    }
    if (crossings % 2 != 0) {
        engine::ReportFailure(QStringLiteral("Odd number of teeth found!\n\n%1 crosses %2 %3 times; a toothed curve "
                                             "crosses it twice per tooth, so the teeth cannot be counted. Is %1 a whole "
                                             "toothed outline, marked closed when it goes round? No circle was made.")
                                  .arg(curve, fitted)
                                  .arg(crossings),
                              platform::vbExclamation);
        return false;
    }
    const int n = crossings / 2;
    const double cp = centre.*ax->p, cq = centre.*ax->q;
    QStringList empty;
    for (int i = 1; i <= n; ++i) {
        const double phi = (i - 1) * 360.0 / n;
        double p = 0, q = 0, u = 0, v = 0;
        modMath::Rot2D(StartX - cp, StartY - cq, 0, 1, p, q, u, v, 0, 0, phi);
        p += cp;
        q += cq;
        plotwerk::Point start;
        start.*ax->p = p;
        start.*ax->q = q;
        double theta = geom::VectorAngleDeg(p - cp, q - cq);
        if (!Internal) {
            theta += 180;
            if (theta > 360)
                theta -= 360;
        }
        const QString name = Prefix + QStringLiteral("CIR") + QString::number(i);
        d.LoadPseqName(curve);
        QString why;
        if (!centreOneCircle(name, start, Diam, theta, 0, false, why))
            empty << name;
        if (progress)
            progress(i, n);
    }
    d.LoadPseqName(curve);
    main->List_UpDate();
    if (!empty.isEmpty()) {
        engine::ReportFailure(QStringLiteral("No rest position in %1 of the %2 gaps of %3; not made: %4.")
                                  .arg(empty.size())
                                  .arg(n)
                                  .arg(curve, empty.join(QStringLiteral(", "))),
                              platform::vbExclamation);
        return false;
    }
    return true;
}

} // namespace autoconstruct
