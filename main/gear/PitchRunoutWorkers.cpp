#include "gear/PitchRunoutWorkers.h"

#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/modOthers_text.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "gear/PitchRunoutCurves.h"
#include "platform/msgbox/MsgBox.h"

namespace gearpitch {

namespace {

void pitchRunoutRefuse(bool report, const QString& text)
{
    if (report)
        engine::ReportFailure(text, platform::vbExclamation);
}

// A result name is refused when it is empty or a result would replace the source it is computed
// from; `suffixes` make the result names of the base `res`.
bool pitchRunoutResultNameAccepted(const QString& source, const QString& res, const QStringList& suffixes)
{
    if (res.trimmed().isEmpty()) {
        pitchRunoutRefuse(true, QStringLiteral("Give the result a name."));
        return false;
    }
    for (const QString& suffix : suffixes) {
        const QString r = res + suffix;
        if (!engine::AcceptNewName(r))
            return false;
        if (r.compare(source, Qt::CaseInsensitive) == 0) {
            pitchRunoutRefuse(true, QStringLiteral("The result \"%1\" would replace its own source.").arg(r));
            return false;
        }
    }
    return true;
}

// The element becomes one of the document's, replacing one of that name.
void pitchRunoutStore(plotwerk::Draw2D& d, plotwerk::PSeq&& e, const QString& name)
{
    d.AdoptPSeq(std::move(e));
    d.SavePseq(name);
}

std::vector<pitchmath::PlaneSample> pitchRunoutSamples(const std::vector<plotwerk::Point>& source,
                                                       const plotwerk::PlaneAxes& axes)
{
    std::vector<pitchmath::PlaneSample> s;
    s.reserve(source.size());
    for (const plotwerk::Point& p : source)
        s.push_back({p.*axes.p, p.*axes.q, p.d});
    return s;
}

PitchCurves pitchCurvesOf(pitchmath::PitchOutcome&& values, double baseline, double amp, bool cumulativeShowsDev)
{
    PitchCurves c;
    const std::vector<double> sums = pitchmath::RunningSums(values.fp);
    c.fp = StepCurve(values.start, values.end, values.fp, baseline, plotwerk::kPlaneXY);
    c.Fp = StepCurve(values.start, values.end, sums, baseline, plotwerk::kPlaneXY);
    ApplyEvaluationLook(c.fp, false, amp, true);
    ApplyEvaluationLook(c.Fp, false, amp, cumulativeShowsDev);
    c.values = std::move(values);
    return c;
}

// Both pitch results into the document with the amplification 100.
void storePitchResults(PitchCurves&& c, const QString& Source, const QString& Res)
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    pitchRunoutStore(d, std::move(c.fp), Res + QStringLiteral("_fp"));
    pitchRunoutStore(d, std::move(c.Fp), Res + QStringLiteral("_Fp"));
    main->List_UpDate();
    d.LoadPseqName(Source);
}

} // namespace

QString OnlyXYPlaneText() { return QStringLiteral("This function works only XY plane!"); }

std::optional<std::vector<plotwerk::Point>> ReadEvaluationSource(const QString& name, int fewest, bool report)
{
    if (name.trimmed().isEmpty()) {
        pitchRunoutRefuse(report, QStringLiteral("Choose the source points."));
        return std::nullopt;
    }
    const auto e = core::mainWindow()->Draw2D1().PeekPseqName(name);
    if (!e) {
        pitchRunoutRefuse(report, QStringLiteral("The element \"%1\" is not in the document.").arg(name));
        return std::nullopt;
    }
    if (e->EleType != QLatin1String("CRV")) {
        pitchRunoutRefuse(report, QStringLiteral("The element \"%1\" is not a curve.").arg(name));
        return std::nullopt;
    }
    if (e->Count() < fewest) {
        pitchRunoutRefuse(report, QStringLiteral("The curve \"%1\" has too few points (at least %2).")
                                      .arg(name)
                                      .arg(fewest));
        return std::nullopt;
    }
    return e->points();
}

std::optional<RunoutCurves> BuildRunoutCurves(const std::vector<plotwerk::Point>& source, double ref1, double ref2,
                                              const QString& plane, double amp)
{
    const plotwerk::PlaneAxes* axes = plotwerk::planeAxes(plane);
    if (!axes || source.size() < static_cast<size_t>(kFewestRunoutPoints))
        return std::nullopt;
    RunoutCurves c;
    c.values = pitchmath::EvaluateRunout(pitchRunoutSamples(source, *axes), ref1, ref2);
    c.polar = PolarRunoutCurve(source, c.values, *axes);
    std::vector<double> start(source.size()), end(source.size()), values(source.size());
    for (size_t i = 0; i < source.size(); ++i) {
        start[i] = static_cast<double>(i);
        end[i] = static_cast<double>(i + 1);
        values[i] = c.values.points[i].value;
    }
    c.stepped = StepCurve(start, end, values, 0, *axes, &source);
    ApplyEvaluationLook(c.polar, true, amp, true);
    ApplyEvaluationLook(c.stepped, false, amp, true);
    return c;
}

bool CalculateRunout(const QString& Source, double Ref1, double Ref2, const QString& Res, int Hystogram,
                     const QString& plane)
{
    const auto source = ReadEvaluationSource(Source, kFewestRunoutPoints, true);
    if (!source || !pitchRunoutResultNameAccepted(Source, Res, {QString()}))
        return false;
    auto curves = BuildRunoutCurves(*source, Ref1, Ref2, plane, 100);
    if (!curves) {
        pitchRunoutRefuse(true, QStringLiteral("Not a work plane: \"%1\".").arg(plane));
        return false;
    }
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    pitchRunoutStore(d, Hystogram != 0 ? std::move(curves->stepped) : std::move(curves->polar), Res);
    main->ActiveName() = Res;
    main->List_UpDate();
    d.LoadPseqName(Res);
    return true;
}

std::optional<PitchCurves> BuildCircularPitchCurves(const std::vector<plotwerk::Point>& source, double ref1,
                                                    double ref2, int Mode, double divisionDeg, double amp,
                                                    bool cumulativeShowsDev)
{
    if (source.size() < static_cast<size_t>(kFewestCircularPitchPoints))
        return std::nullopt;
    pitchmath::PitchOutcome values =
        pitchmath::CircularPitch(pitchRunoutSamples(source, plotwerk::kPlaneXY), ref1, ref2, Mode == 0, divisionDeg);
    return pitchCurvesOf(std::move(values), 0, amp, cumulativeShowsDev);
}

std::optional<PitchCurves> BuildLinearPitchCurves(const std::vector<plotwerk::Point>& source, double nominalPitch,
                                                  double amp, bool cumulativeShowsDev)
{
    if (source.size() < 2)
        return std::nullopt;
    std::vector<double> x(source.size());
    for (size_t i = 0; i < source.size(); ++i)
        x[i] = source[i].x;
    const double baseline = source[source.size() - 2].y;
    PitchCurves c = pitchCurvesOf(pitchmath::LinearPitch(x, nominalPitch), baseline, amp, cumulativeShowsDev);

    const std::vector<double>& fp = c.values.fp;
    const std::vector<double> sums = pitchmath::RunningSums(fp);
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(2 * fp.size() + 2));
    lines << QStringLiteral("===> Single pitch fpi <===");
    for (size_t k = 0; k < fp.size(); ++k)
        lines << QStringLiteral("%1-%2: %3 fp:%4")
                     .arg(k + 1)
                     .arg(k + 2)
                     .arg(modOthers::ShownNumber(fp[k] + nominalPitch), modOthers::ShownNumber(fp[k]));
    lines << QStringLiteral("===> Cumulative pitch Fpi <===");
    for (size_t k = 0; k < sums.size(); ++k)
        lines << QStringLiteral("1-%1 Fpi: %2").arg(k + 2).arg(modOthers::ShownNumber(sums[k]));
    c.listing = lines.join(QStringLiteral("\r\n"));
    return c;
}

bool CalculatePitch(const QString& Source, double Ref1, double Ref2, const QString& Res, int Mode,
                    const QString& NomPitch, const QString& plane)
{
    if (plane != QLatin1String("XY")) {
        pitchRunoutRefuse(true, OnlyXYPlaneText());
        return false;
    }
    const auto source = ReadEvaluationSource(Source, kFewestCircularPitchPoints, true);
    if (!source || !pitchRunoutResultNameAccepted(Source, Res, {QStringLiteral("_fp"), QStringLiteral("_Fp")}))
        return false;
    double division = 0;
    if (Mode != 0 && !engine::IsNumericText(NomPitch.trimmed(), &division)) {
        pitchRunoutRefuse(true, QStringLiteral("The nominal division is not a number: \"%1\".").arg(NomPitch));
        return false;
    }
    auto curves = BuildCircularPitchCurves(*source, Ref1, Ref2, Mode, division, 100, true);
    storePitchResults(std::move(*curves), Source, Res);
    return true;
}

bool CalculatePitchLinear(const QString& Source, const QString& Res, const QString& NomPitch, const QString& plane)
{
    if (plane != QLatin1String("XY")) {
        pitchRunoutRefuse(true, OnlyXYPlaneText());
        return false;
    }
    const auto source = ReadEvaluationSource(Source, 2, true);
    if (!source || !pitchRunoutResultNameAccepted(Source, Res, {QStringLiteral("_fp"), QStringLiteral("_Fp")}))
        return false;
    const modOthers::ExpressionValue nominal = modOthers::EvaluateExpression(NomPitch);
    if (nominal.isError()) {
        pitchRunoutRefuse(true, QStringLiteral("The nominal pitch is not a valid expression: \"%1\".").arg(NomPitch));
        return false;
    }
    auto curves = BuildLinearPitchCurves(*source, nominal.toDouble(), 100, true);
    storePitchResults(std::move(*curves), Source, Res);
    return true;
}

std::optional<double> PitchActual(const QString& Source, const QString& plane, bool report)
{
    const auto source = ReadEvaluationSource(Source, 1, report);
    if (!source)
        return std::nullopt;
    if (plane != QLatin1String("XY"))
        return 0.0;
    std::vector<double> x(source->size());
    for (size_t i = 0; i < source->size(); ++i)
        x[i] = (*source)[i].x;
    const std::optional<double> pitch = pitchmath::ActualPitch(x);
    if (!pitch)
        pitchRunoutRefuse(report, QStringLiteral("The curve \"%1\" has one point: it has no pitch.").arg(Source));
    return pitch;
}

} // namespace gearpitch
