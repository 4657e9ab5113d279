#include "export/CamPathExport.h"

#include "core/AppSettings.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/EngineCall.h"
#include "engine/modCurveIFC_parameters.h"
#include "engine/modCurveIFC_readers.h"
#include "export/ResultFileSupport.h"
#include "fit/SegmentFit.h"
#include "platform/numtext/NumText.h"
#include "platform/paths/Paths.h"

#include <cmath>

namespace exports {
namespace {

const plotwerk::PlaneAxes& camAxes(const QString& plane)
{
    const plotwerk::PlaneAxes* axes = plotwerk::planeAxes(plane);
    return axes ? *axes : plotwerk::kPlaneXY;
}

double camAngleDeg(double dp, double dq)
{
    double a = std::atan2(dq, dp) * 180 / M_PI;
    if (a < 0)
        a += 360;
    return a >= 360 ? a - 360 : a;
}

QByteArray camArcNumber(double v) { return numtext::Format(v, u"####0.000000").toLatin1(); }

void camLine(QByteArray& out, const QByteArray& text)
{
    out += text;
    out += "\r\n";
}

// One ARC (counter-clockwise from its start angle to its end angle), closed by its "  0" line.
void appendCamArc(QByteArray& dxf, const CamCircle& c, double startDeg, double endDeg)
{
    camLine(dxf, "ARC");
    camLine(dxf, "  8");
    camLine(dxf, "Default");
    camLine(dxf, " 62");
    camLine(dxf, "     7");
    camLine(dxf, " 10");
    camLine(dxf, camArcNumber(c.p));
    camLine(dxf, " 20");
    camLine(dxf, camArcNumber(c.q));
    camLine(dxf, " 30");
    camLine(dxf, "0.0");
    camLine(dxf, " 40");
    camLine(dxf, camArcNumber(c.r));
    camLine(dxf, " 50");
    camLine(dxf, camArcNumber(startDeg));
    camLine(dxf, " 51");
    camLine(dxf, camArcNumber(endDeg));
    camLine(dxf, "  0");
}

QString camBesideChosen(const QString& chosen, const char* suffix)
{
    const QString path = platform::normalizeSeparators(chosen);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    QString base = path.mid(slash + 1);
    const qsizetype dot = base.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        base.truncate(dot);
    return path.left(slash + 1) + base + QLatin1String(suffix);
}

} // namespace

CamCircleFit EngineCircleFit(const QString& workPlane)
{
    return [workPlane](const std::vector<plotwerk::Point>& pts, CamCircle* circle, QString* error) {
        const engine::EngineResult run = engine::CallEngine(
            modCurveIFC::CurveFitCircle(workPlane, QStringLiteral("Gauss"), modCurveIFC::kNotGiven, modCurveIFC::kNotGiven,
                                        modCurveIFC::kNotGiven, modCurveIFC::kNotGiven, false),
            fit::PointsInput(QStringLiteral("CAM_ARC"), pts));
        if (!run.ok) {
            *error = run.error;
            return false;
        }
        double x = 0, y = 0, z = 0, r = 0;
        if (!modCurveIFC::CircleFitResult(run.result, x, y, z, r) || !(r > 0) || !std::isfinite(r + x + y + z)) {
            *error = QStringLiteral("The fit gives no circle: the points of the arc do not lie on one.");
            return false;
        }
        plotwerk::Point centre;
        centre.x = x, centre.y = y, centre.z = z;
        const plotwerk::PlaneAxes& axes = camAxes(workPlane);
        *circle = {centre.*axes.p, centre.*axes.q, r};
        return true;
    };
}

QString CamPathProblem(int count, const CamPathChoice& c)
{
    if (c.perCircle < 3)
        return QStringLiteral("A circle needs 3 points or more.");
    if (c.step < 2 || c.step > c.perCircle)
        return QStringLiteral("The step must be 2 or more and not above the points of a circle.");
    if (c.closed && c.perCircle > count)
        return QStringLiteral("A closed path needs at least as many points as a circle uses.");
    return QString();
}

QString CamTextPath(const QString& chosen) { return camBesideChosen(chosen, "_CAM.txt"); }
QString CamDxfPath(const QString& chosen) { return camBesideChosen(chosen, "_CAM.dxf"); }

double CamTurnDegrees(const std::vector<plotwerk::Point>& pts, size_t first, size_t last, double p, double q,
                      const QString& workPlane)
{
    const plotwerk::PlaneAxes& axes = camAxes(workPlane);
    double turn = 0;
    for (size_t k = first; k < last; ++k) {
        const plotwerk::Point& a = pts[k];
        const plotwerk::Point& b = pts[k + 1];
        double d = camAngleDeg(b.*axes.p - p, b.*axes.q - q) - camAngleDeg(a.*axes.p - p, a.*axes.q - q);
        if (d > 180)
            d -= 360;
        else if (d <= -180)
            d += 360;
        turn += d;
    }
    return turn;
}

int CamArcEstimate(int count, const CamPathChoice& c)
{
    if (c.step < 2 || count < c.perCircle)
        return c.closed ? 1 : 0;
    return (count - c.perCircle) / (c.step - 1) + 1 + (c.closed ? 1 : 0);
}

CamPathOutcome ExportCamPath(const std::vector<plotwerk::Point>& points, const QString& chosen,
                             const CamPathChoice& choice, const CamCircleFit& fit, const std::function<bool(int)>& progress)
{
    CamPathOutcome out;
    const int n = int(points.size());
    out.error = CamPathProblem(n, choice);
    if (!out.error.isEmpty())
        return out;
    const plotwerk::PlaneAxes& axes = camAxes(choice.workPlane);
    const int decimals = core::AppSettings.Decimals;
    QByteArray text;
    QByteArray dxf = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\n";
    std::vector<plotwerk::Point> group(size_t(choice.perCircle));
    for (int start = 1;; start += choice.step - 1) {
        const int last = start + choice.perCircle - 1;
        if (last > n && !choice.closed)
            break;
        if (progress && !progress(out.arcs)) {
            out.cancelled = true;
            out.error = QStringLiteral("The export was cancelled; no file was written.");
            return out;
        }
        // A closed path wraps once over its end.
        for (int k = 0; k < choice.perCircle; ++k) {
            const int index = start + k;
            group[size_t(k)] = points[size_t(index > n ? index - n - 1 : index - 1)];
        }
        ++out.arcs;
        CamCircle c;
        QString why;
        if (!fit(group, &c, &why)) {
            out.error = QStringLiteral("Arc %1 (points %2 to %3): %4").arg(out.arcs).arg(start).arg(last).arg(why);
            return out;
        }
        const plotwerk::Point& pl = group.back();
        const double turnToLast = CamTurnDegrees(group, 0, group.size() - 1, c.p, c.q, choice.workPlane);
        QString word = (turnToLast > 0 ? QStringLiteral("G03") : QStringLiteral("G02")) + QLatin1Char('X')
                       + ResultNumber(pl.*axes.p, decimals) + QLatin1Char('Y') + ResultNumber(pl.*axes.q, decimals)
                       + QLatin1Char('R') + ResultNumber(c.r, decimals);
        if (choice.withCentre)
            word += QLatin1Char('I') + ResultNumber(c.p, decimals) + QLatin1Char('J') + ResultNumber(c.q, decimals);
        AppendLine(text, word);

        // The ARC runs from the first point to the step point, counter-clockwise in the file.
        const plotwerk::Point& p1 = group.front();
        const double a1 = camAngleDeg(p1.*axes.p - c.p, p1.*axes.q - c.q);
        const double turnToStep = CamTurnDegrees(group, 0, size_t(choice.step - 1), c.p, c.q, choice.workPlane);
        const double from = turnToStep >= 0 ? a1 : a1 + turnToStep;
        appendCamArc(dxf, c, from, from + std::abs(turnToStep));
        if (last > n)
            break; // the closing group of a closed path
    }
    dxf += "ENDSEC\r\n  0\r\nEOF\r\n";
    const QString dxfPath = CamDxfPath(chosen);
    if (!WriteWholeFileThen(CamTextPath(chosen), text,
                            [&](QString* why) { return WriteWholeFile(dxfPath, dxf, why); }, &out.error))
        return out;
    out.ok = true;
    return out;
}

} // namespace exports
