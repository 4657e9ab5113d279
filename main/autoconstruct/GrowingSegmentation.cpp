#include "autoconstruct/GrowingSegmentation.h"

#include "autoconstruct/ConstructionDisplay.h"
#include "common/geometry/MeasuredTolerance.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PSeq.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "engine/modCurveIFC_parameters.h"
#include "platform/msgbox/MsgBox.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace autoconstruct {
namespace {

// Points whose line holds them as closely as the rounding of the exchange file's 5 decimals
// lies on a line: the circle fit would refuse them, so it is not run.
constexpr double kGrowingCollinear = 3 * geom::kPointRounding;
constexpr double kGrowingUndetermined = std::numeric_limits<double>::infinity();
const QString kGrowingWorkName = QStringLiteral("Dummy$Range_CRV");

enum class GrowingKind { Line, Circle };

// One fit of a range: its points moved onto the fitted element (deviations kept), the form
// error and the fitted element (line: point and direction; circle: centre and radius).
struct GrowingFit {
    std::shared_ptr<plotwerk::PSeq> curve;
    double formError = kGrowingUndetermined;
    plotwerk::Point at;
    double radius = kGrowingUndetermined;
};

class RangeFitter {
public:
    explicit RangeFitter(std::vector<plotwerk::Point> points) : points_(std::move(points)) {}

    int count() const { return static_cast<int>(points_.size()); }

    // Points first .. first + length (1-based). False with the reason when the engine fails.
    bool fit(GrowingKind kind, int first, int length, double lineError, GrowingFit& out, QString& error)
    {
        out = GrowingFit{};
        loadRange(first, length);
        const int n = length + 1;
        if (kind == GrowingKind::Line && n == 1) {
            // A single point: a line through it along the plane's first axis, form error 0.
            out.formError = 0;
            out.curve = std::make_shared<plotwerk::PSeq>(*scratch_.GetPSeq());
            out.at = points_[static_cast<size_t>(first - 1)];
            const plotwerk::PlaneAxes& ax = *plotwerk::planeAxes(core::CurrentWorkPlane);
            out.at.U = out.at.V = out.at.w = 0;
            out.at.*ax.m = 1;
            return true;
        }
        if (kind == GrowingKind::Circle && (n < 3 || lineError <= kGrowingCollinear))
            return true;   // not determined: fails the circle test
        scratch_.SavePseq(kGrowingWorkName);
        const engine::EngineResult run = engine::CallEngine(
            kind == GrowingKind::Line
                ? modCurveIFC::CurveLineFit(core::CurrentWorkPlane, true)
                : modCurveIFC::CurveFitCircle(core::CurrentWorkPlane, QStringLiteral("Gauss"), modCurveIFC::kNotGiven,
                                              modCurveIFC::kNotGiven, modCurveIFC::kNotGiven, modCurveIFC::kNotGiven,
                                              true),
            engine::ElementsInput(scratch_, {kGrowingWorkName}));
        scratch_.DeletePseqName(kGrowingWorkName);
        // A circle the engine cannot fit to the range (points on a line within their scatter,
        // no least-squares minimum) is no circle here: the range fails the circle test, and the
        // search goes on. Only a run that did not happen stops it.
        if (!run.ok && kind == GrowingKind::Circle && run.refused)
            return true;
        if (!run.ok) {
            error = run.error;
            return false;
        }
        if (run.result.blocks.size() < 2 || run.result.blocks[0].rows.empty() || run.result.blocks[1].rows.empty()) {
            error = QStringLiteral("The engine gave no fitted element for points %1 to %2.").arg(first).arg(first + length);
            return false;
        }
        scratch_.InitPSeq();
        for (const engine::ResultRow& r : run.result.blocks[0].rows)
            scratch_.LoadLine(r[engine::ColX], r[engine::ColY], r[engine::ColZ], r[engine::ColU], r[engine::ColV],
                              r[engine::ColW], r[engine::ColValue], r[engine::ColUT], r[engine::ColLT]);
        SetSegmentCurveDisplay(scratch_);
        double hi = 0, lo = 0;
        int hiN = 0, loN = 0;
        scratch_.FindMaxErr(hi, lo, hiN, loN);
        out.formError = hi - lo;
        scratch_.ConvertDevToPoints(true, false);
        out.curve = std::make_shared<plotwerk::PSeq>(*scratch_.GetPSeq());
        const engine::ResultRow& f = run.result.blocks[1].rows.front();
        out.at.x = f[engine::ColX];
        out.at.y = f[engine::ColY];
        out.at.z = f[engine::ColZ];
        out.at.U = f[engine::ColU];
        out.at.V = f[engine::ColV];
        out.at.w = f[engine::ColW];
        out.radius = f[engine::ColValue];
        return true;
    }

private:
    void loadRange(int first, int length)
    {
        scratch_.InitPSeq();
        for (int k = first; k <= first + length; ++k) {
            const plotwerk::Point& p = points_[static_cast<size_t>(k - 1)];
            scratch_.LoadLine(p.x, p.y, p.z, p.U, p.V, p.w, p.d, p.UT, p.LT);
        }
        SetSegmentCurveDisplay(scratch_);
    }

    std::vector<plotwerk::Point> points_;
    plotwerk::ElementStore scratch_;   // the range written to the engine; never the document
};

void storeRetained(plotwerk::Draw2D& d, GrowingKind kind, const GrowingFit& fit, const QString& name)
{
    // Retained elements carry colour 0, as copies of working elements always did.
    d.AdoptPSeq(plotwerk::PSeq(*fit.curve));
    SetSegmentCurveDisplay(d);
    d.SetLongProp(QStringLiteral("Color"), 0);
    d.SavePseq(name + QStringLiteral("_CRV"));

    d.InitPSeq();
    const bool line = kind == GrowingKind::Line;
    double u = fit.at.U, v = fit.at.V, w = fit.at.w;
    if (!line) {
        WorkPlaneNormal(core::CurrentWorkPlane, u, v, w);
    }
    const std::pair<const char*, double> values[] = {{"X", fit.at.x}, {"Y", fit.at.y}, {"Z", fit.at.z}, {"U", u},
                                                     {"V", v}, {"W", w}, {"D", 0}, {"E", 0}, {"F", 0}};
    for (const auto& [key, value] : values)
        d.SetDoubleProp(QString::fromLatin1(key), value);
    if (!line)
        d.SetDoubleProp(QStringLiteral("A"), 2 * fit.radius);
    d.SetStringProp(QStringLiteral("EleType"), line ? QStringLiteral("LIN") : QStringLiteral("CIR"));
    SetConstructionDisplay(d);
    d.SavePseq(name);
}

} // namespace

bool AutoSearch(const QString& source, int InitPoints, double MaxForm, double MaxRad, const QString& Prefix,
                const GrowingProgress& progress)
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    if (!d.LoadPseqName(source)) {
        engine::ReportFailure(engine::MissingElementText(source));
        return false;
    }
    if (!engine::AcceptNamePrefix(Prefix))
        return false;
    if (!(MaxForm > 0) || InitPoints < 0) {
        engine::ReportFailure(QStringLiteral("The segmentation needs a maximum form error above 0 and a minimum "
                                             "segment length of 0 or more (form error %1, length %2).")
                                  .arg(MaxForm)
                                  .arg(InitPoints));
        return false;
    }
    const std::vector<plotwerk::Point> sourcePoints = d.GetPSeq()->points();
    const int N = static_cast<int>(sourcePoints.size());
    if (static_cast<qint64>(N) < static_cast<qint64>(InitPoints) + 1) {
        engine::ReportFailure(QStringLiteral("Less than %1 points!").arg(static_cast<qint64>(InitPoints) + 1));
        return false;
    }
    RangeFitter fitter(sourcePoints);
    const QString linePrefix = Prefix + QStringLiteral("Lin_"), circlePrefix = Prefix + QStringLiteral("Cir_");

    int start = 1, length = InitPoints, lines = 0, circles = 0;
    bool lineOK = false, circleOK = false, prevLineOK = false, prevCircleOK = false, commit = false, end = false;
    GrowingFit lastLine, lastCircle, heldLine, heldCircle;
    bool held = false;   // the fits of the range before the latest are in heldLine / heldCircle
    QString failure, lonePoint;

    // Keeps a range that passed: its line when the line passed, else its circle; both counts
    // advance when both passed.
    const auto retain = [&](bool lineFits, bool circleFits, const GrowingFit& line, const GrowingFit& circle) {
        if (lineFits)
            storeRetained(d, GrowingKind::Line, line, linePrefix + QString::number(lines++));
        if (circleFits) {
            if (!lineFits)
                storeRetained(d, GrowingKind::Circle, circle, circlePrefix + QString::number(circles));
            ++circles;
        }
    };
    // Points first .. last that no grown range took (the first range of a pass failed, or too
    // few points are left at the end): the longest run from `first` that fits is kept, so every
    // point lies in one segment. Two points always make a line; a single point makes none and
    // is named in a note. Returns the point after the kept run.
    const auto retainLongestStart = [&](int first, int last) -> int {
        for (int len = last - first; len >= 1; --len) {
            GrowingFit line, circle;
            if (!fitter.fit(GrowingKind::Line, first, len, 0, line, failure)
                || !fitter.fit(GrowingKind::Circle, first, len, line.formError, circle, failure))
                return first;
            const bool lineFits = line.formError < MaxForm;
            const bool circleFits = circle.radius <= MaxRad && circle.formError < MaxForm;
            if (lineFits || circleFits) {
                retain(lineFits, circleFits, line, circle);
                return first + len + 1;
            }
        }
        const plotwerk::Point& p = sourcePoints[static_cast<size_t>(first - 1)];
        lonePoint = QStringLiteral("Point %1 (%2, %3, %4) lies in no segment: a single point after the last "
                                   "corner makes neither a line nor a circle.")
                        .arg(first)
                        .arg(p.x)
                        .arg(p.y)
                        .arg(p.z);
        return first + 1;
    };

    if (progress)
        progress(0, N + 1, 0, 0);
    while (!end && failure.isEmpty()) {
        held = false;
        bool fitted = false;   // this pass fitted at least its first range
        do {
            if (static_cast<qint64>(start) + length > N) {
                end = true;
                break;
            }
            prevLineOK = lineOK;
            prevCircleOK = circleOK;
            if (commit) {
                heldLine = lastLine;
                heldCircle = lastCircle;
                held = true;
            }
            if (!fitter.fit(GrowingKind::Line, start, length, 0, lastLine, failure) ||
                !fitter.fit(GrowingKind::Circle, start, length, lastLine.formError, lastCircle, failure))
                break;
            fitted = true;
            lineOK = lastLine.formError < MaxForm;
            circleOK = lastCircle.radius <= MaxRad && lastCircle.formError < MaxForm;
            ++length;
            commit = true;
            if (progress)
                progress(start + length, N + 1, lines, circles);
        } while (lineOK || circleOK);
        if (!failure.isEmpty())
            break;
        if (end && fitted) {
            // The range reached the last point and still fits: it is the last segment, whole
            // (a single point is none).
            if (start == N)
                start = retainLongestStart(start, N);
            else
                retain(lineOK, circleOK, lastLine, lastCircle);
            start = N + 1;
        } else if (end) {
            // Fewer points left than a first range takes.
            if (start <= N)
                start = retainLongestStart(start, N);
        } else if (!held) {
            // The pass's first range failed both tests.
            start = retainLongestStart(start, std::max(start + 1, start + length - 2));
            end = start > N;
        } else {
            // Decision on the range before the latest fit.
            retain(prevLineOK, prevCircleOK, heldLine, heldCircle);
            start = start + length - 1;
        }
        length = InitPoints;
        lineOK = circleOK = commit = false;
        main->List_UpDate();
        if (progress)
            progress(std::min(start, N + 1), N + 1, lines, circles);
        if (!end && start > N)
            end = true;
    }
    main->ActiveName() = source;
    d.LoadPseqName(source);
    main->List_UpDate();
    if (!failure.isEmpty()) {
        engine::ReportFailure(QStringLiteral("The segmentation stopped at point %1: %2").arg(start).arg(failure));
        return false;
    }
    if (!lonePoint.isEmpty())
        engine::ShowStatusNote(lonePoint);
    return true;
}

} // namespace autoconstruct
