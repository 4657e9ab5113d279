#include "engine/Points.h"

#include "core/modMath.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "engine/modCurveIFC_elementfile.h"

#include <stdexcept>

namespace core {

Points::PointRef Points::Add(double X, double Y, double Z, double u, double v, double w, double d, double UT,
                             double LT, const QString& sKey)
{
    auto p = std::make_shared<Point>();
    p->X = X;
    p->Y = Y;
    p->Z = Z;
    p->u = u;
    p->v = v;
    p->w = w;
    p->d = d;
    p->UT = UT;
    p->LT = LT;
    if (!points_.Add(p, sKey))
        throw std::invalid_argument("the key is already in use in the point collection");
    return p;
}

void Points::Remove(int position) { points_.Remove(position); }

void Points::Remove(const QString& key)
{
    if (!points_.Remove(key))
        throw std::out_of_range("no point with this key in the collection");
}

bool Points::FGEX(double& xmin, double& xmax, double& ymin, double& ymax, double& zmin, double& zmax) const
{
    if (points_.isEmpty())
        return false;
    const Point& first = *points_.Item(1);
    xmin = xmax = first.X;
    ymin = ymax = first.Y;
    zmin = zmax = first.Z;
    for (const auto& e : points_) {
        const Point& p = *e.value;
        xmin = std::min(xmin, p.X);
        xmax = std::max(xmax, p.X);
        ymin = std::min(ymin, p.Y);
        ymax = std::max(ymax, p.Y);
        zmin = std::min(zmin, p.Z);
        zmax = std::max(zmax, p.Z);
    }
    return true;
}

void Points::InvertNormals()
{
    for (const auto& e : points_) {
        e.value->u = -e.value->u;
        e.value->v = -e.value->v;
        e.value->w = -e.value->w;
    }
}

void Points::Rotate(double RotAngle)
{
    for (const auto& e : points_) {
        Point& p = *e.value;
        double x = p.X, y = p.Y, u = p.u, v = p.v;
        modMath::Rot2D(p.X, p.Y, p.u, p.v, x, y, u, v, 0, 0, RotAngle);
        p.X = x;
        p.Y = y;
        p.u = u;
        p.v = v;
    }
}

bool Points::CreaTXT(const QString& FName, int FType, const QString& EleName, bool NewFile, QString* error) const
{
    QByteArray text;
    auto row = [&text](std::initializer_list<double> values) { modCurveIFC::AppendFixedRow(text, values); };
    if (FType == 0) {
        for (const auto& e : points_) {
            const Point& p = *e.value;
            row({p.X, p.Y, p.Z, p.u, p.v, p.w, p.d, p.UT, p.LT});
        }
    } else if (FType == 1) {
        text += "$ELE (NAM=" + EleName.toUtf8() + ",TYP=APT, FLD=(X,Y,Z))\r\n";
        for (const auto& e : points_)
            row({e.value->X, e.value->Y, e.value->Z});
        text += "$END\r\n";
    }
    return modCurveIFC::WriteTextFile(FName, text, NewFile, error);
}

namespace {

// One engine run over the caller's input file; the rows of the result's first block.
bool run(const engine::CurveParameters& parameters, const engine::ResultBlock*& rows, engine::EngineResult& answer)
{
    answer = engine::CallEngine(parameters, engine::InputWriter());
    if (!answer.ok) {
        engine::ReportFailure(answer.error);
        return false;
    }
    rows = &answer.result.blocks.front();
    return true;
}

engine::CurveParameters planeAndClosed(int function, const QString& plane, const QString& closed)
{
    engine::CurveParameters p(function);
    p.text(QStringLiteral("plane"), plane).text(QStringLiteral("closed"), closed);
    return p;
}

} // namespace

bool Points::CurveComp(const QString& Plane, const QString& Closed, const QString& DevToField)
{
    engine::EngineResult answer;
    const engine::ResultBlock* block = nullptr;
    if (!run(planeAndClosed(4, Plane, Closed), block, answer))
        return false;
    const int field = DevToField == QLatin1String("D") ? 0 : DevToField == QLatin1String("UT") ? 1
                    : DevToField == QLatin1String("LT") ? 2 : -1;
    if (field < 0)
        return true;
    using namespace engine;
    for (const ResultRow& r : block->rows) {
        const double value = r[ColValue];
        Add(r[ColX], r[ColY], r[ColZ], r[ColU], r[ColV], r[ColW], field == 0 ? value : 0, field == 1 ? value : 0,
            field == 2 ? value : 0);
    }
    return true;
}

bool Points::CurveCalcNor(const QString& Plane, const QString& Closed, double Threshold)
{
    engine::EngineResult answer;
    const engine::ResultBlock* block = nullptr;
    if (!run(planeAndClosed(1, Plane, Closed).real(QStringLiteral("threshold"), Threshold), block, answer))
        return false;
    using namespace engine;
    for (const ResultRow& r : block->rows)
        Add(r[ColX], r[ColY], 0, r[ColU], r[ColV], 0, 0, 0, 0);
    return true;
}

bool Points::CurveBF(const QString& Plane, const QString& Closed, const QString& xshift, const QString& yshift,
                     const QString& rotat)
{
    engine::CurveParameters p = planeAndClosed(6, Plane, Closed);
    p.text(QStringLiteral("xshift"), xshift).text(QStringLiteral("yshift"), yshift).text(QStringLiteral("rotation"), rotat);
    engine::EngineResult answer;
    const engine::ResultBlock* block = nullptr;
    if (!run(p, block, answer))
        return false;
    using namespace engine;
    for (const ResultRow& r : block->rows)
        Add(r[ColX], r[ColY], 0, r[ColU], r[ColV], 0, r[ColValue], 0, 0);
    return true;
}

} // namespace core
