#include "curveops/PointSelection.h"

#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ObjProps.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/EngineReport.h"
#include "common/geometry/DegMath.h"

#include <climits>
#include <cmath>
#include <functional>

namespace curveops {
namespace {

using SelPoint = plotwerk::Point;

plotwerk::Draw2D& selStore() { return core::mainWindow()->Draw2D1(); }

// The saved element that is current; false (reported) when there is none.
bool selSourceIsCurrent(QString& name)
{
    plotwerk::Draw2D& d = selStore();
    name = d.GetPSeqName();
    if (name.isEmpty() || !d.HasPseqName(name)) {
        engine::ReportFailure(QStringLiteral("No element is current: select a curve first."), 48);
        return false;
    }
    return true;
}

// Evaluates the limit texts in order; false (reported) at the first one that does not evaluate.
bool selEvaluateLimits(std::initializer_list<const QString*> texts, std::vector<double>& values)
{
    values.clear();
    for (const QString* t : texts) {
        const modOthers::ExpressionValue v = modOthers::EvaluateExpression(*t);
        if (v.isError()) {
            engine::ReportFailure(QStringLiteral("The value \"%1\" cannot be evaluated.").arg(*t), 48);
            return false;
        }
        values.push_back(v.toDouble());
    }
    return true;
}

const plotwerk::PlaneAxes& selPlane()
{
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(core::CurrentWorkPlane);
    return ax ? *ax : plotwerk::kPlaneXY;
}

// Saves the buffered points as the result: snapshot, new element, points, name, active.
void selStoreResult(const ObjProps& snapshot, const std::vector<SelPoint>& buffer, const QString& ResName)
{
    plotwerk::Draw2D& d = selStore();
    d.InitPSeq();
    for (const SelPoint& p : buffer)
        d.LoadLine(p.x, p.y, p.z, p.U, p.V, p.w, p.d, p.UT, p.LT);
    snapshot.WriteTo(d);
    d.SavePseq(ResName);
    core::mainWindow()->ActiveName() = ResName;
    d.LoadPseqName(ResName);
}

// The passing points of the current element, in point order; false (reported) when none pass.
bool selCopyPassing(const QString& ResName, const std::function<bool(const SelPoint&)>& passes)
{
    plotwerk::Draw2D& d = selStore();
    const std::vector<SelPoint>& pts = d.GetPSeq()->points();
    size_t count = 0;
    for (const SelPoint& p : pts)
        count += passes(p) ? 1 : 0;
    if (count == 0) {
        engine::ReportFailure(QStringLiteral("No point in this selection!"), 48);
        return false;
    }
    std::vector<SelPoint> buffer;
    buffer.reserve(count);
    for (const SelPoint& p : pts)
        if (passes(p))
            buffer.push_back(p);
    ObjProps snapshot;
    snapshot.ReadFrom(d);
    selStoreResult(snapshot, buffer, ResName);
    return true;
}

double selFieldValue(const SelPoint& p, int iType)
{
    switch (iType) {
    case FieldX: return p.x;
    case FieldY: return p.y;
    case FieldZ: return p.z;
    case FieldU: return p.U;
    case FieldV: return p.V;
    case FieldW: return p.w;
    case FieldD: return p.d;
    case FieldUT: return p.UT;
    case FieldLT: return p.LT;
    default: return 0.0;
    }
}

} // namespace

bool AngleInPolarWindow(double a, double m, double M)
{
    if (m >= 0 && M >= 0)
        return m < M ? (m <= a && a <= M) : (a < M || a > m);
    if (m < 0 && M >= 0)
        return a >= m + 360.0 || a <= M;
    if (m >= 0 && M < 0)
        return m < a && a < M + 360.0;
    return m < M ? (m + 360.0 <= a && a <= M + 360.0) : (a < M + 360.0 || a > m + 360.0);
}

bool SLCPTS0(const QString& ResName, const std::vector<int>& chosen)
{
    QString source;
    if (!selSourceIsCurrent(source))
        return false;
    plotwerk::Draw2D& d = selStore();
    const std::vector<SelPoint>& pts = d.GetPSeq()->points();
    std::vector<SelPoint> buffer;
    buffer.reserve(chosen.size());
    for (int n : chosen)
        if (n >= 1 && static_cast<size_t>(n) <= pts.size())
            buffer.push_back(pts[static_cast<size_t>(n - 1)]);
    ObjProps snapshot;
    snapshot.ReadFrom(d);
    selStoreResult(snapshot, buffer, ResName);
    return true;
}

bool SLCPTS1(const QString& ResName, const QString& Sxmin, const QString& Sxmax, const QString& Symin,
             const QString& Symax)
{
    QString source;
    std::vector<double> v;
    if (!selSourceIsCurrent(source) || !selEvaluateLimits({&Sxmin, &Sxmax, &Symin, &Symax}, v))
        return false;
    const plotwerk::PlaneAxes& ax = selPlane();
    return selCopyPassing(ResName, [&](const SelPoint& p) {
        const double c1 = p.*(ax.p), c2 = p.*(ax.q);
        return v[0] < c1 && c1 < v[1] && v[2] < c2 && c2 < v[3];
    });
}

bool SLCPTS2(const QString& ResName, const QString& sRadMin, const QString& sRadMax, const QString& sAngMin,
             const QString& sAngMax)
{
    QString source;
    std::vector<double> v;
    if (!selSourceIsCurrent(source) || !selEvaluateLimits({&sRadMin, &sRadMax, &sAngMin, &sAngMax}, v))
        return false;
    const plotwerk::PlaneAxes& ax = selPlane();
    return selCopyPassing(ResName, [&](const SelPoint& p) {
        const double c1 = p.*(ax.p), c2 = p.*(ax.q);
        const double r = geom::Hypot2(c1, c2);
        return v[0] < r && r < v[1] && AngleInPolarWindow(geom::VectorAngleDeg(c1, c2), v[2], v[3]);
    });
}

bool SLCPTS3(const QString& ResName, const QString& sTotalNew)
{
    QString source;
    std::vector<double> v;
    if (!selSourceIsCurrent(source) || !selEvaluateLimits({&sTotalNew}, v))
        return false;
    const double rounded = std::nearbyint(v[0]); // halves to the even number
    if (!(rounded >= 1)) {
        engine::ReportFailure(QStringLiteral("The number of curves must be 1 or more."), 48);
        return false;
    }
    if (rounded > INT_MAX) {
        engine::ReportFailure(QStringLiteral("The number of curves is too large."), 48);
        return false;
    }
    const int N = static_cast<int>(rounded);
    plotwerk::Draw2D& d = selStore();
    const std::vector<SelPoint> pts = d.GetPSeq()->points();  // a copy: a result may replace the source
    ObjProps snapshot;
    snapshot.ReadFrom(d);
    std::vector<SelPoint> buffer;
    buffer.reserve(pts.size() / static_cast<size_t>(N) + 1);
    for (int k = 1; k <= N; ++k) {
        buffer.clear();
        for (size_t p = static_cast<size_t>(k - 1); p < pts.size(); p += static_cast<size_t>(N))
            buffer.push_back(pts[p]);
        selStoreResult(snapshot, buffer, ResName + QLatin1Char('_') + QString::number(k));
    }
    return true;
}

bool SLCPTS4(const QString& ResName, int iType, const QString& Sxmin, const QString& Sxmax)
{
    QString source;
    std::vector<double> v;
    if (!selSourceIsCurrent(source) || !selEvaluateLimits({&Sxmin, &Sxmax}, v))
        return false;
    return selCopyPassing(ResName, [&](const SelPoint& p) {
        const double value = selFieldValue(p, iType);
        return v[0] <= value && value <= v[1];
    });
}

PointRange NearestPointRange(double x1, double y1, double z1, double x2, double y2, double z2,
                             const QString& wplane)
{
    plotwerk::Draw2D& d = selStore();
    if (d.CountLines() == 0)
        return {};
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(wplane);
    if (!ax)
        ax = &plotwerk::kPlaneXY;
    const SelPoint c1{x1, y1, z1}, c2{x2, y2, z2};
    const int i1 = d.FindNearestTo(c1.*(ax->p), c1.*(ax->q), wplane);
    const int i2 = d.FindNearestTo(c2.*(ax->p), c2.*(ax->q), wplane);
    return {std::min(i1, i2), std::max(i1, i2)};
}

} // namespace curveops
