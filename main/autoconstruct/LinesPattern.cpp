#include "autoconstruct/LinesPattern.h"

#include "autoconstruct/ConstructionDisplay.h"
#include "common/geometry/DegMath.h"
#include "common/geometry/StepCount.h"
#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "engine/ExchangePaths.h"
#include "engine/modCurveIFC_parameters.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace autoconstruct {
namespace {

struct CheckedLinesPattern {
    double start = 0, end = 0, step = 0;
    qint32 angles = 0;   // polar: lines at start, start + step, ... up to the end angle
    plotwerk::Point centre, origin;
    double angle = 0, stepX = 0, stepY = 0;
    int count = 0;
    bool closed = false;   // of the element intersected with
};

bool linesPatternNumber(const QString& text, const char* field, double& value)
{
    if (engine::IsNumericText(text.trimmed(), &value) && std::isfinite(value))
        return true;
    engine::ReportFailure(QStringLiteral("Lines pattern: the %1 \"%2\" is not a number.").arg(QLatin1String(field), text),
                          platform::vbExclamation);
    return false;
}

bool checkLinesPattern(const LinesPatternFields& f, const plotwerk::PlaneAxes& ax, CheckedLinesPattern& c)
{
    double x = 0, y = 0, count = 0;
    if (!linesPatternNumber(f.startAng, "start angle", c.start) || !linesPatternNumber(f.endAng, "end angle", c.end) ||
        !linesPatternNumber(f.stepAng, "angle step", c.step) || !linesPatternNumber(f.ang, "angle", c.angle))
        return false;
    if (f.type == 1) {
        if (!linesPatternNumber(f.x1, "centre coordinate", x) || !linesPatternNumber(f.y1, "centre coordinate", y))
            return false;
        c.centre.*ax.p = x;
        c.centre.*ax.q = y;
        if (!(c.step > 0)) {
            engine::ReportFailure(QStringLiteral("Lines pattern: the angle step must be greater than 0."),
                                  platform::vbExclamation);
            return false;
        }
        const double angles = geom::StepCount(c.start, c.end, c.step);
        if (angles >= std::numeric_limits<qint32>::max()) {
            engine::ReportFailure(QStringLiteral("Lines pattern: these angles give too many lines."),
                                  platform::vbExclamation);
            return false;
        }
        c.angles = static_cast<qint32>(angles);
    } else if (f.type == 0) {
        if (!linesPatternNumber(f.x2, "origin coordinate", x) || !linesPatternNumber(f.y2, "origin coordinate", y) ||
            !linesPatternNumber(f.stepX, "step", c.stepX) || !linesPatternNumber(f.stepY, "step", c.stepY) ||
            !linesPatternNumber(f.num, "number of lines", count))
            return false;
        c.origin.*ax.p = x;
        c.origin.*ax.q = y;
        if (!numtext::RoundToInt32(count, &c.count)) {
            engine::ReportFailure(QStringLiteral("Lines pattern: the number of lines \"%1\" is too large.").arg(f.num),
                                  platform::vbExclamation);
            return false;
        }
    } else {
        engine::ReportFailure(QStringLiteral("Lines pattern: unknown pattern type %1.").arg(f.type));
        return false;
    }
    if (!engine::AcceptNamePrefix(f.prefix))
        return false;
    if (f.intersect && !f.intersectName.isEmpty()) {
        plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
        const auto element = d.PeekPseqName(f.intersectName);
        if (!element) {
            engine::ReportFailure(engine::MissingElementText(f.intersectName), platform::vbExclamation);
            return false;
        }
        if (!engine::ElementTypesListed(d, {f.intersectName},
                                        {QStringLiteral("CIR"), QStringLiteral("LIN"), QStringLiteral("CRV")},
                                        QStringLiteral("the crossings of a lines pattern")))
            return false;
        if (element->points().empty()) {
            engine::ReportFailure(QStringLiteral("%1 has no points: the lines cannot be intersected with it.")
                                      .arg(f.intersectName),
                                  platform::vbExclamation);
            return false;
        }
        c.closed = element->Closed;
    }
    return true;
}

void storePatternLine(plotwerk::Draw2D& d, const plotwerk::PlaneAxes& ax, const QString& name,
                      const plotwerk::Point& at, double angle, bool visible)
{
    plotwerk::Point line = at;
    line.*ax.m = geom::CosDeg(angle);
    line.*ax.n = geom::SinDeg(angle);
    d.InitPSeq();
    SetNewElementDisplay(d);
    d.SetBoolProp(QStringLiteral("Visible"), visible);
    d.SetBoolProp(QStringLiteral("ShowPoints"), false);
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("LIN"));
    SetElementPosition(d, line);
    d.SetLongProp(QStringLiteral("Color"), core::AppSettings.DefColorLIN);
    d.SavePseq(name);
}

// One engine run on the input written before the loop; the crossings become points. False
// when the engine found none (the run failed).
bool intersectPatternLine(plotwerk::Draw2D& d, const plotwerk::PlaneAxes& ax, const plotwerk::Point& at,
                          double angle, bool closed, const QString& pointBase, QString& lastPoint, QString& error)
{
    plotwerk::Point dir;
    dir.*ax.m = geom::CosDeg(angle);
    dir.*ax.n = geom::SinDeg(angle);
    const double inPlane = geom::VectorAngleDeg(dir.*ax.m, dir.*ax.n);
    const engine::EngineResult run = engine::CallEngine(
        modCurveIFC::CurveIntersectLine(core::CurrentWorkPlane, closed ? QStringLiteral("Y") : QStringLiteral("N"),
                                        at.x, at.y, at.z, geom::DegToRad(inPlane)),
        engine::InputWriter{});
    if (!run.ok || run.result.blocks.empty()) {
        error = run.error;
        return false;
    }
    int k = 0;
    for (const engine::ResultRow& r : run.result.blocks[0].rows) {
        d.InitPSeq();
        SetNewElementDisplay(d);
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("PNT"));
        d.SetDoubleProp(QStringLiteral("X"), r[engine::ColX]);
        d.SetDoubleProp(QStringLiteral("Y"), r[engine::ColY]);
        d.SetDoubleProp(QStringLiteral("Z"), r[engine::ColZ]);
        lastPoint = pointBase + QString::number(++k);
        d.SavePseq(lastPoint);
    }
    return k > 0;
}

} // namespace

bool IsPatternCentreType(const QString& eleType)
{
    return eleType == QLatin1String("PNT") || eleType == QLatin1String("CIR");
}

bool IsPatternIntersectType(const QString& eleType)
{
    return eleType == QLatin1String("CIR") || eleType == QLatin1String("LIN") || eleType == QLatin1String("CRV");
}

bool BuildLinesPattern(const LinesPatternFields& f, const std::function<void(int)>& progress)
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    const plotwerk::PlaneAxes* ax = CurrentPlaneAxes();
    if (!ax)
        return false;
    CheckedLinesPattern c;
    if (!checkLinesPattern(f, *ax, c))
        return false;
    const bool crossings = f.intersect && !f.intersectName.isEmpty();
    if (crossings) {
        // The chosen element goes to the engine input once; every line's run reads it.
        engine::ExchangePaths paths;
        QString why;
        if (!engine::exchangePaths(paths, &why) ||
            !engine::ElementsInput(d, {f.intersectName})(paths.inputFile(), why)) {
            engine::ReportFailure(why);
            return false;
        }
    }
    QStringList missed;
    QString engineSaid;
    int n = 0;
    const auto lineWork = [&](const plotwerk::Point& at, double angle) {
        ++n;
        const QString name = f.prefix + QStringLiteral("_LIN_") + QString::number(n);
        storePatternLine(d, *ax, name, at, angle, f.visible);
        main->ActiveName() = name;
        if (crossings) {
            QString last;
            if (intersectPatternLine(d, *ax, at, angle, c.closed,
                                     f.prefix + QStringLiteral("_PNT(") + QString::number(n) + QStringLiteral(")_"),
                                     last, engineSaid))
                main->ActiveName() = last;
            else
                missed << name;
        }
        if (progress)
            progress(n);
    };
    if (f.type == 1) {
        for (qint32 k = 0; k < c.angles; ++k)
            lineWork(c.centre, geom::StepValue(c.start, c.step, k));
    } else {
        for (int k = 1; k <= c.count; ++k) {
            plotwerk::Point at = c.origin;
            at.*ax->p += (k - 1) * c.stepX;
            at.*ax->q += (k - 1) * c.stepY;
            lineWork(at, c.angle);
        }
    }
    main->List_UpDate();
    if (!missed.isEmpty() && !core::MacroRunningFlag) {
        const QString shown = missed.size() > 10 ? missed.mid(0, 10).join(QStringLiteral(", ")) + QStringLiteral(", ...")
                                                 : missed.join(QStringLiteral(", "));
        platform::MsgBox(QStringLiteral("The engine found no crossing with %1 for %2 of the %3 lines: %4.\n\n%5")
                             .arg(f.intersectName)
                             .arg(missed.size())
                             .arg(n)
                             .arg(shown, engineSaid),
                         platform::vbInformation);
    }
    return true;
}

} // namespace autoconstruct
