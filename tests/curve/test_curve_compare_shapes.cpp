// Function 4 along the normals, swept over families of shapes: partial scans of closed
// contours of any shape, slots and V shapes with a wall left unscanned (against offset curves,
// whose deviation along every normal is known in closed form); spikes, dents and corners
// sampled by a few points (against root searches on the exact measured curve, and where no
// measured point lies on a normal, against the band between the chord's and the spline's
// crossing of the measured points the normal passes between).
#include "ExactCurveCrossing.h"
#include "FunctionsTest.h"
#include "TestOutlines.h"

#include "curve/geometry/ParamCurve.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A closed contour, counter-clockwise, at the parameter t in degrees over [0, 360).
using Contour = std::function<Vec2(double)>;

// The unit normal of a contour at t, to the right of its direction (outward for a
// counter-clockwise contour), from a central difference.
Vec2 rightNormal(const Contour& c, double t)
{
    const Vec2 a = c(t - 1e-5), b = c(t + 1e-5);
    const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
    return {dy / l, -dx / l};
}

// A regular polygon of `sides` sides whose flats lie `flat` from the centre, its corners
// rounded with radius `radius`, walked evenly along its length.
Contour roundedPolygon(int sides, double flat, double radius)
{
    const curve_test::Outline o = curve_test::roundedPolygonOutline(sides, flat, radius);
    return [o](double t) { return o.at(t / 360 * o.length); };
}

struct NamedContour {
    const char* name;
    Contour at;
};

std::vector<NamedContour> contours()
{
    return {
        {"circle R 25", [](double t) { return Vec2 {25 * std::cos(t * kPi / 180), 25 * std::sin(t * kPi / 180)}; }},
        {"ellipse 30 x 15", [](double t) { return Vec2 {30 * std::cos(t * kPi / 180), 15 * std::sin(t * kPi / 180)}; }},
        {"lobed r = 20 + 3 cos 5t",
         [](double t) {
             const double a = t * kPi / 180, r = 20 + 3 * std::cos(5 * a);
             return Vec2 {r * std::cos(a), r * std::sin(a)};
         }},
        {"square 40 with R5 corners", roundedPolygon(4, 20, 5)},
        {"triangle with R3 corners", roundedPolygon(3, 12, 3)},
    };
}

const Placing kPlacings[] = {kAsDrawn, kTurnedAndMoved};

// steps + 1 points of at(t) for t evenly from `from` to `to`, listed backwards when `reversed`.
template <class At>
PointList walk(const At& at, double from, double to, int steps, bool reversed = false)
{
    PointList l;
    for (int j = 0; j <= steps; ++j) {
        const Vec2 q = at(from + (to - from) * j / steps);
        l.push_back(Point2D {q.x, q.y});
    }
    if (reversed)
        std::reverse(l.begin(), l.end());
    return l;
}

using curve_test::Worst;

// Checks a comparison whose nominal (evaluated) points each have an exact counterpart at
// `deviation` along their normal, p + deviation N, where `scanned` says so: such a point is
// kept, its deviation is that one within 1e-3 and its crossing p + a n lies at the counterpart;
// any other point kept shows the same deviation (the scan shows no other). Returns how many
// were dropped.
template <class Counterpart>
int checkOffsetScan(const std::vector<Row>& rows, size_t count, double deviation, const Counterpart& counterpart,
                    Worst& worst, const std::string& what)
{
    std::vector<const Row*> kept(count, nullptr);
    for (const Row& r : rows)
        kept.at(static_cast<size_t>(std::lround(r.r - 100))) = &r;
    int dropped = 0;
    for (size_t k = 0; k < count; ++k) {
        Vec2 at;
        const bool scanned = counterpart(k, at);
        const Row* r = kept[k];
        if (!r) {
            ++dropped;
            EXPECT_FALSE(scanned) << what << ": point " << k << " was scanned but dropped";
            continue;
        }
        const double off = std::fabs(std::fabs(r->a) - std::fabs(deviation));
        worst.note(off, what + ", point " + std::to_string(k));
        EXPECT_LT(off, 1e-3) << what << ": point " << k << (scanned ? "" : ", beyond the scan,") << " reads " << r->a;
        if (scanned) {
            const double miss = std::hypot(r->x + r->a * r->u - at.x, r->y + r->a * r->v - at.y);
            EXPECT_LT(miss, 1e-3) << what << ": point " << k << " crosses the scan elsewhere";
        }
    }
    return dropped;
}

} // namespace

using CompareShapeTest = CompareAlongNormalsTest;

TEST_F(CompareShapeTest, APartialScanOfAnyShapeMeasuresItsSpanAndNothingElse)
{
    // A full closed nominal of 720 points against an open scan of part of it, offset along
    // the nominal's normals (an offset curve: each nominal point's normal meets it at exactly
    // the offset, at the point's own parameter). Both run open (closed flag 0), as imported
    // scans do. A nominal point within the span reads the offset; one beyond it has no
    // counterpart, whether its normal misses the scan or meets it on another part of the
    // contour: near an end or far from both, on any shape, from any start, either way round,
    // turned and moved.
    par.closed = false;
    Worst worst;
    int runs = 0;
    for (const NamedContour& c : contours()) {
        for (const double span : {60.0, 135.0, 210.0, 300.0}) {
            // On the shape itself, and offset outwards or inwards.
            for (const double offset : {0.0, span < 150 ? 0.03 : -0.05}) {
                for (const double from : {10.25, 197.6}) {
                    for (const bool reversed : {false, true}) {
                        const Placing& placing = kPlacings[(runs++) % 2];
                        std::ostringstream what;
                        what << c.name << ", " << span << " degrees from " << from
                             << (reversed ? " listed backwards" : "") << ", offset " << offset << ", turned "
                             << placing.turn;
                        const auto offsetAt = [&](double t) {
                            const Vec2 q = c.at(t), n = rightNormal(c.at, t);
                            return placing(Vec2 {q.x + offset * n.x, q.y + offset * n.y});
                        };
                        const PointList nominal = walk([&](double t) { return placing(c.at(t)); }, 0, 359.5, 719);
                        const PointList scan =
                            walk(offsetAt, from, from + span, static_cast<int>(std::lround(span * 4)), reversed);
                        setInputs({nominal, scan});
                        ASSERT_TRUE(run(4)) << what.str();
                        const int dropped = checkOffsetScan(
                            rows(), nominal.size(), offset,
                            [&](size_t k, Vec2& at) {
                                at = offsetAt(0.5 * k);
                                return std::fmod(0.5 * k - from + 720, 360.0) <= span;
                            },
                            worst, what.str());
                        const DropNote note = dropNote();
                        EXPECT_EQ(note.total, dropped) << what.str();
                        EXPECT_EQ(note.missed + note.farBeyond + note.beyondEnds + note.facing, dropped) << what.str();
                    }
                }
            }
        }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(CompareShapeTest, APartialScanWithSpikesAndDentsReadsNothingAcrossThePart)
{
    // The partial scans above, dense (16 samples a degree) against a sparse nominal (240
    // points), with spikes and dents of 1 to 5 samples every 9 or 13 samples, or bumps and
    // hollows of 8 to 14 samples every 23 or 60, 0.4 to 1 mm high (tens of sample spacings),
    // along the scan away from its ends. A point whose normal crosses the scan across the part
    // finds one within a few samples of its crossing, which must not turn the scanned wall
    // there to face its way, nor a flank of a bump stand for the point's own wall: a point
    // beyond the span has no counterpart. A point within the span, away from them, reads the
    // offset. Sections and a thin ellipse (their nose and tip radii a small share of their
    // thickness) are scanned where they are thicker than the deepest hollow (one through the
    // wall would make the measured outline cross itself), with bumps standing apart by more
    // than a quarter of the distance across.
    par.closed = false;
    constexpr double kPerDegree = 16;
    Worst worst;
    int runs = 0;
    struct SpikedShape {
        NamedContour contour;
        std::vector<std::array<double, 2>> scans; // from, span (degrees)
        std::vector<int> every;                   // samples from one spike or bump to the next
    };
    std::vector<SpikedShape> shapes;
    for (const NamedContour& c : contours())
        shapes.push_back({c, {{10.25, 60}, {10.25, 135}, {197.6, 210}, {197.6, 300}}, {9, 13, 23, 60}});
    const auto section = [](double m, double p, double t, double chord) {
        const curve_test::Outline o = curve_test::cambered(m, p, t, chord);
        return [o](double t) { return o.at(std::fmod(t + 720, 360.0)); };
    };
    for (const NamedContour& c : {NamedContour {"section 0012 chord 47", section(0, 0.4, 0.12, 47)},
                                  NamedContour {"section 6411 chord 54", section(0.06, 0.4, 0.11, 54)}})
        shapes.push_back({c, {{55, 60}, {197.6, 110}, {100, 160}, {60, 240}}, {9, 13, 60}});
    shapes.push_back({{"ellipse 40 x 4", [](double t) { return Vec2 {40 * std::cos(t * kPi / 180), 4 * std::sin(t * kPi / 180)}; }},
                      {{150.5, 60}, {30, 120}, {100, 210}},
                      {9, 13, 60}});
    for (const SpikedShape& shape : shapes) {
        const NamedContour& c = shape.contour;
        for (const auto& [from, span] : shape.scans) {
            for (const double offset : {0.03, -0.05}) {
                for (const int every : shape.every) {
                    const bool reversed = runs % 3 == 1;
                    const Placing& placing = kPlacings[(runs++) % 2];
                    std::ostringstream what;
                    what << c.name << ", " << span << " degrees from " << from << (reversed ? " listed backwards" : "")
                         << ", offset " << offset << ", a spike or dent every " << every << " samples, turned "
                         << placing.turn;
                    const int steps = static_cast<int>(std::lround(span * kPerDegree));
                    // Sample j's height off the offset outline: runs of 1 to 5 samples, or
                    // bumps and hollows rising and falling as cos squared over 8 to 14, raised
                    // and dented in turn.
                    const auto height = [&](int j) {
                        const int k = j / every, width = every < 20 ? 1 + k % 5 : 8 + 3 * (k % 3);
                        if (j < 8 || j > steps - 8 || j % every >= width)
                            return 0.0;
                        const double top = (k % 2 == 0 ? 1 : -1) * (0.4 + 0.6 * ((k * 7) % 10) / 9);
                        if (every < 20)
                            return top;
                        const double shape = std::cos(kPi * ((j % every) + 1 - (width + 1) / 2.0) / (width + 1));
                        return top * shape * shape;
                    };
                    const auto offsetAt = [&](double t, double off) {
                        const Vec2 q = c.at(t), n = rightNormal(c.at, t);
                        return placing(Vec2 {q.x + off * n.x, q.y + off * n.y});
                    };
                    const PointList nominal = walk([&](double t) { return placing(c.at(t)); }, 0, 358.5, 239);
                    PointList scan;
                    for (int j = 0; j <= steps; ++j) {
                        const Vec2 q = offsetAt(from + span * j / steps, offset + height(j));
                        scan.push_back(Point2D {q.x, q.y});
                    }
                    if (reversed)
                        std::reverse(scan.begin(), scan.end());
                    setInputs({nominal, scan});
                    ASSERT_TRUE(run(4)) << what.str();
                    // A point within 3 samples of a spike or dent, or nearer to a raised or
                    // dented sample's place than its height (round a tip), may read it or be
                    // dropped.
                    std::vector<std::pair<Vec2, double>> raisedAt;
                    for (int k = 0; k <= steps; ++k)
                        if (height(k) != 0)
                            raisedAt.push_back({offsetAt(from + span * k / steps, offset), std::fabs(height(k))});
                    const auto nearOne = [&](double t) {
                        const double j = std::fmod(t - from + 720, 360.0) * kPerDegree;
                        for (int k = static_cast<int>(j) - 3; k <= static_cast<int>(j) + 4; ++k)
                            if (k >= 0 && k <= steps && height(k) != 0)
                                return true;
                        const Vec2 own = offsetAt(t, offset);
                        return std::any_of(raisedAt.begin(), raisedAt.end(), [&](const std::pair<Vec2, double>& r) {
                            return pointDistance(r.first, own) < r.second;
                        });
                    };
                    std::vector<const Row*> kept(nominal.size(), nullptr);
                    for (const Row& r : rows())
                        kept.at(static_cast<size_t>(std::lround(r.r - 100))) = &r;
                    for (size_t k = 0; k < nominal.size(); ++k) {
                        const double t = 1.5 * k;
                        const bool scanned = std::fmod(t - from + 720, 360.0) <= span;
                        const Row* r = kept[k];
                        if (!scanned) {
                            EXPECT_EQ(r, nullptr) << what.str() << ": point at " << t << " beyond the scan reads "
                                                  << (r ? r->a : 0);
                            continue;
                        }
                        if (nearOne(t))
                            continue;
                        if (!r) {
                            ADD_FAILURE() << what.str() << ": point at " << t << " was scanned but dropped";
                            continue;
                        }
                        // The sparse list's normals are turned from the exact ones by up to a
                        // degree or two round the polygons' corners: its crossing lies that share
                        // of the offset aside.
                        const Vec2 at = offsetAt(t, offset);
                        const double off = std::fabs(std::fabs(r->a) - std::fabs(offset));
                        const double miss = std::hypot(r->x + r->a * r->u - at.x, r->y + r->a * r->v - at.y);
                        worst.note(off, what.str() + ", at " + std::to_string(t));
                        EXPECT_LT(off, 1e-3) << what.str() << ": point at " << t << " reads " << r->a;
                        EXPECT_LT(miss, 0.05 * std::fabs(offset) + 1e-3) << what.str() << ": point at " << t << " crosses elsewhere";
                    }
                }
            }
        }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

namespace {

// An open contour walked along its length s from 0 to length(): points and right normals.
struct OpenContour {
    std::function<Vec2(double)> at;
    double length;
    Vec2 normal(double s) const
    {
        const Vec2 a = at(s - 1e-6), b = at(s + 1e-6);
        const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
        return {dy / l, -dx / l};
    }
};

// A U slot: the upper wall y = w/2 from x 0 to 30, the end, a half circle round (30, 0), and
// the lower wall back to x 0; its right normals point into the slot.
OpenContour slot(double w)
{
    const double r = w / 2, arc = kPi * r;
    return {[=](double s) {
                if (s <= 30)
                    return Vec2 {s, r};
                if (s <= 30 + arc) {
                    const double a = kPi / 2 - (s - 30) / r;
                    return Vec2 {30 + r * std::cos(a), r * std::sin(a)};
                }
                return Vec2 {30 - (s - 30 - arc), -r};
            },
            60 + arc};
}

} // namespace

TEST_F(CompareShapeTest, SlotsAndVsWithAWallLeftUnscannedMeasureOnlyTheScannedWalls)
{
    // Nominal points every 0.1 along an open contour against a scan of part of it offset by
    // `offset` along the nominal's normals (every 0.07): a U slot scanned along its upper wall
    // and part of its end; a V whose second leg was not scanned. A point on a scanned wall
    // reads the offset; a point of a wall that was not scanned has no counterpart, though its
    // normal may cross the scanned wall (across the slot, across the V).
    par.closed = false;
    Worst worst;
    int runs = 0;
    for (const double w : {10.0, 4.0}) {
        for (const double endDegrees : {45.0, 90.0, 180.0}) {
            for (const double offset : {0.0, 0.03, -0.05, 0.2}) {
                const bool reversed = runs % 3 == 1;
                const Placing& placing = kPlacings[(runs++) % 2];
                std::ostringstream what;
                what << "slot " << w << " wide, scanned up to " << endDegrees << " degrees round its end, offset "
                     << offset << (reversed ? ", listed backwards" : "") << ", turned " << placing.turn;
                const OpenContour c = slot(w);
                const double scannedTo = 30 + kPi * w / 2 * endDegrees / 180;
                const auto offsetAt = [&](double s) {
                    const Vec2 q = c.at(s), n = c.normal(s);
                    return placing(Vec2 {q.x + offset * n.x, q.y + offset * n.y});
                };
                const int count = static_cast<int>(c.length / 0.1);
                const PointList nominal = walk([&](double s) { return placing(c.at(s)); }, 0, c.length, count);
                const PointList scan = walk(offsetAt, 0, scannedTo, static_cast<int>(scannedTo / 0.07), reversed);
                setInputs({nominal, scan});
                ASSERT_TRUE(run(4)) << what.str();
                const int dropped = checkOffsetScan(
                    rows(), nominal.size(), offset,
                    [&](size_t k, Vec2& at) {
                        const double s = c.length * k / count;
                        at = offsetAt(s);
                        return s <= scannedTo;
                    },
                    worst, what.str());
                EXPECT_GE(dropped, static_cast<int>(30 / 0.1)) << what.str() << ": the lower wall";
            }
        }
    }
    // A V of legs 20 long from its corner at the origin, the angle between them `angle`: the
    // second leg from its far end to the corner, then the first. The part is offset by
    // `offset` into the V (its corner moves along the bisector); only its first leg was
    // scanned, from its own corner on. A point of the first leg reads the offset (beyond
    // where the scan starts, and clear of the nominal's corner, where its spline turns the
    // normals); a point of the second leg has no counterpart, though its normal crosses the
    // scanned leg across the V.
    for (const double angle : {40.0, 90.0, 150.0}) {
        for (const double offset : {0.0, 0.03, -0.05, 0.3, -0.3}) {
            const bool reversed = runs % 3 == 1;
            const Placing& placing = kPlacings[(runs++) % 2];
            std::ostringstream what;
            what << "V of " << angle << " degrees, offset " << offset << (reversed ? ", listed backwards" : "")
                 << ", turned " << placing.turn;
            const double half = angle / 2 * kPi / 180;
            const Vec2 first {std::cos(-half), std::sin(-half)}, second {std::cos(half), std::sin(half)};
            const Vec2 inward {-first.y, first.x}; // of the first leg, into the V
            PointList nominal, scan;
            for (int k = 200; k >= -200; --k) {
                const double e = 0.1 * std::abs(k);
                const Vec2& leg = k > 0 ? second : first;
                const Vec2 q = placing(Vec2 {e * leg.x, e * leg.y});
                nominal.push_back(Point2D {q.x, q.y});
            }
            // The scanned leg starts at the part's corner, offset / sin(half) along the bisector,
            // which lies offset / tan(half) along the first leg.
            const double start = offset / std::tan(half);
            const auto scanAt = [&](double e) {
                return placing(Vec2 {e * first.x + offset * inward.x, e * first.y + offset * inward.y});
            };
            for (int j = 0; j * 0.07 <= 20.5 - start; ++j) {
                const Vec2 q = scanAt(start + j * 0.07);
                scan.push_back(Point2D {q.x, q.y});
            }
            if (reversed)
                std::reverse(scan.begin(), scan.end());
            setInputs({nominal, scan});
            ASSERT_TRUE(run(4)) << what.str();
            std::vector<const Row*> kept(nominal.size(), nullptr);
            for (const Row& r : rows())
                kept.at(static_cast<size_t>(std::lround(r.r - 100))) = &r;
            const double clear = std::max(start, 0.0) + 1;
            for (size_t k = 0; k < nominal.size(); ++k) {
                const double e = 0.1 * std::abs(200 - static_cast<int>(k));
                const bool firstLeg = k >= 200;
                const Row* r = kept[k];
                if (firstLeg && e >= clear) {
                    ASSERT_TRUE(r) << what.str() << ": point " << k << " of the scanned leg was dropped";
                    const double off = std::fabs(std::fabs(r->a) - std::fabs(offset));
                    worst.note(off, what.str() + ", point " + std::to_string(k));
                    EXPECT_LT(off, 1e-3) << what.str() << ": point " << k << " reads " << r->a;
                } else if (!firstLeg && e >= clear) {
                    EXPECT_TRUE(!r || std::fabs(std::fabs(r->a) - std::fabs(offset)) < 1e-3)
                        << what.str() << ": point " << k << " of the leg not scanned reads " << r->a;
                }
            }
        }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

namespace {

// How far the deviation `a` (the crossing at p + a n) lies outside the band between the
// chord's crossing and the spline's of the measured points the line through p along n passes
// between, for the nearest such band: between two neighbouring points (one of them may lie on
// the line) the chord crosses, and the spline through the points (the measured curve as the
// comparison takes it), walked finely over that interval and the two beside it, crosses
// nearest to the chord's crossing. Infinite when the line passes between no two points. (The
// comparison refines a crossing until the line's distance from it is below 1e-6: along a line
// meeting the curve at a shallow angle that is some 1e-5, so the band is checked within 1e-4.)
double outsideChordToSplineBand(const Spline& spline, const PointList& pts, bool closed, const Vec2& p, const Vec2& n,
                                double a)
{
    const auto side = [&](const Vec2& q) { return n.x * (q.y - p.y) - n.y * (q.x - p.x); };
    const auto along = [&](const Vec2& q) { return n.x * (q.x - p.x) + n.y * (q.y - p.y); };
    const int count = static_cast<int>(pts.size());
    const int last = closed ? count : count - 1;
    // The intervals the line passes between, nearest chord crossing to `a` first.
    std::vector<std::pair<double, int>> passing;
    for (int j = 0; j < last; ++j) {
        const double fa = side(Vec2 {pts[j].x, pts[j].y}), fb = side(Vec2 {pts[(j + 1) % count].x, pts[(j + 1) % count].y});
        if ((fa > 1e-6 && fb > 1e-6) || (fa < -1e-6 && fb < -1e-6))
            continue;
        const double t = std::fabs(fa - fb) > 0 ? fa / (fa - fb) : 0;
        const Point2D &pa = pts[j], &pb = pts[(j + 1) % count];
        passing.emplace_back(std::fabs(along(Vec2 {pa.x + t * (pb.x - pa.x), pa.y + t * (pb.y - pa.y)}) - a), j);
    }
    std::sort(passing.begin(), passing.end());
    SplineCursor cursor;
    double outside = std::numeric_limits<double>::infinity();
    for (const auto& [_, j] : passing) {
        if (outside == 0)
            break;
        const Vec2 pa {pts[j].x, pts[j].y}, pb {pts[(j + 1) % count].x, pts[(j + 1) % count].y};
        const double fa = side(pa), fb = side(pb);
        const double t = std::fabs(fa - fb) > 0 ? fa / (fa - fb) : 0;
        const Vec2 chord {pa.x + t * (pb.x - pa.x), pa.y + t * (pb.y - pa.y)};
        // The spline's crossings over [j - 1, j + 2], each change of side halved.
        const double from = closed ? j - 1 : std::max(0, j - 1), to = closed ? j + 2 : std::min(last, j + 2);
        double splineAt = along(chord), nearest = std::numeric_limits<double>::infinity();
        Vec2 q;
        spline.evalPoint(from, q, cursor);
        double before = side(q);
        for (int k = 1; k <= 300; ++k) {
            double hi = from + (to - from) * k / 300, lo = from + (to - from) * (k - 1) / 300;
            spline.evalPoint(hi, q, cursor);
            const double now = side(q);
            if ((before <= 0) != (now <= 0)) {
                for (int i = 0; i < 50; ++i) {
                    const double mid = (lo + hi) / 2;
                    spline.evalPoint(mid, q, cursor);
                    ((side(q) <= 0) == (before <= 0) ? lo : hi) = mid;
                }
                spline.evalPoint((lo + hi) / 2, q, cursor);
                if (pointDistance(q, chord) < nearest) {
                    nearest = pointDistance(q, chord);
                    splineAt = along(q);
                }
            }
            before = now;
        }
        const double lo = std::min(along(chord), splineAt), hi = std::max(along(chord), splineAt);
        outside = std::min(outside, std::max({0.0, lo - a, a - hi}));
    }
    return outside;
}

// A closed contour with a cos^2 spike (height > 0) or dent (height < 0) `width` degrees of
// its parameter wide centred at `centre`, raised along the contour's normal.
struct Feature {
    Contour base;
    double height, width, centre;
    Vec2 operator()(double t) const
    {
        const Vec2 b = base(t), n = rightNormal(base, t);
        const double off = std::remainder(t - centre, 360.0);
        double h = 0;
        if (std::fabs(off) < width / 2) {
            const double c = std::cos(kPi * off / width);
            h = height * c * c;
        }
        return {b.x + h * n.x, b.y + h * n.y};
    }
};

} // namespace

TEST_F(CompareShapeTest, SpikesAndDentsOnOneToFiveSamplesAreMeasuredAsTheSamplesShowThem)
{
    // A closed nominal of 720 points against a closed scan of n points with a spike or dent
    // 1 mm high, 0.1 to 0.6 degrees wide: one to five samples across it at 1,800 to 14,400
    // points. The feature sits at the lists' start, on a nominal point, between two nominal
    // points and between two measured points. Where a measured point lies on a nominal
    // point's normal (the same parameter: the feature is raised along the normal), the
    // deviation is where that normal meets the exact measured curve; elsewhere it lies
    // between the chord's and the spline's crossing of the two measured points the normal
    // passes between, never on a loop of the spline. No point is dropped.
    par.closed = true;
    const std::vector<NamedContour> shapes = contours();
    Worst worstOn, worstBand;
    int runs = 0;
    for (size_t shape = 0; shape < 3; ++shape) {
        // Feature widths and sample counts: 0.5 to 4.5 samples across.
        for (const auto& [width, n] :
             {std::pair {0.1, 3600}, std::pair {0.1, 14400}, std::pair {0.2, 1800}, std::pair {0.3, 3600},
              std::pair {0.45, 3600}, std::pair {0.6, 1800}}) {
            {
                for (const double centre : {0.0, 37.0, 37.25, 37.03}) {
                    for (const double height : {1.0, -1.0}) {
                        const Placing& placing = kPlacings[(runs++) % 2];
                        std::ostringstream what;
                        what << shapes[shape].name << ", " << (height > 0 ? "spike " : "dent ") << width
                             << " degrees wide at " << centre << " on " << n << " points, turned " << placing.turn;
                        const Feature f {shapes[shape].at, height, width, centre};
                        const auto at = [&](double t) { return placing(f(t)); };
                        PointList nominal, measured;
                        for (int k = 0; k < 720; ++k) {
                            const Vec2 q = placing(f.base(0.5 * k));
                            nominal.push_back(Point2D {q.x, q.y});
                        }
                        for (int k = 0; k < n; ++k) {
                            const Vec2 q = at(360.0 * k / n);
                            measured.push_back(Point2D {q.x, q.y});
                        }
                        setInputs({nominal, measured});
                        ASSERT_TRUE(run(4)) << what.str();
                        ASSERT_EQ(rows().size(), nominal.size()) << what.str() << ": no point is dropped";
                        ParamCurve spline;
                        ASSERT_TRUE(spline.init(measured, true));
                        std::optional<ExactCurve> exact;
                        for (size_t k = 0; k < rows().size(); ++k) {
                            const Row& r = rows()[k];
                            const double t = 0.5 * k;
                            if (std::fabs(std::remainder(t - centre, 360.0)) > std::max(2 * width, 1.0)) {
                                EXPECT_LT(std::fabs(r.a), 1e-3) << what.str() << ": at " << t << " degrees";
                                continue;
                            }
                            const Vec2 p {r.x, r.y}, normal {r.u, r.v};
                            const double sample = t * n / 360;
                            if (std::fabs(sample - std::round(sample)) < 1e-9) {
                                if (!exact)
                                    exact.emplace(at, centre - width, centre + width, 0.1);
                                const double off = std::fabs(r.a - exact->nearestCrossing(p, normal));
                                worstOn.note(off, what.str() + ", at " + std::to_string(t));
                                EXPECT_LT(off, 1e-3) << what.str() << ": at " << t << " degrees, on a measured point";
                            } else {
                                const double off = outsideChordToSplineBand(spline, measured, true, p, normal, r.a);
                                worstBand.note(off, what.str() + ", at " + std::to_string(t));
                                EXPECT_LT(off, 1e-4) << what.str() << ": at " << t << " degrees";
                            }
                        }
                    }
                }
            }
        }
    }
    RecordProperty("worst_on_a_measured_point", worstOn.where + ": " + std::to_string(worstOn.value));
    RecordProperty("worst_outside_the_band", worstBand.where + ": " + std::to_string(worstBand.value));
}

TEST_F(CompareShapeTest, PointsNearACornerAreMeasuredWhereverTheirNormalPassesBetweenTwoMeasuredPoints)
{
    // A nominal V (legs 10 long, points every 0.1, the corner among them) against the part's
    // V: offset by -0.3 to 0.3 into the V, turned 0 to 1 degree about the nominal corner,
    // sampled every 0.1 (the same places as the nominal, its own corner among them) or every
    // 0.13 from its corner. Near the corner the nominal's normals turn with its spline. Every
    // nominal point whose normal passes between two neighbouring measured points of its own
    // leg is kept; one whose normal meets only the other leg may have no counterpart (that
    // leg's own points read the crossing there). A kept point reads, where a measured point
    // lies on its normal, where the normal meets the exact V, elsewhere a value between the
    // chord's and the spline's crossing.
    par.closed = false;
    Worst worstOn, worstBand;
    int runs = 0;
    for (const double angle : {40.0, 90.0, 150.0}) {
        for (const double offset : {-0.3, -0.1, 0.1, 0.3}) {
            for (const double turnDegrees : {0.0, 0.37, 1.0}) {
                for (const double spacing : {0.1, 0.13}) {
                    const bool reversed = runs++ % 3 == 2;
                    std::ostringstream what;
                    what << "V of " << angle << " degrees, offset " << offset << ", turned " << turnDegrees
                         << " degrees, measured every " << spacing << (reversed ? ", listed backwards" : "");
                    const double half = angle / 2 * kPi / 180;
                    const Vec2 first {std::cos(-half), std::sin(-half)}, second {std::cos(half), std::sin(half)};
                    PointList nominal, measured;
                    for (int k = 100; k >= -100; --k) {
                        const Vec2& leg = k > 0 ? second : first;
                        nominal.push_back(Point2D {0.1 * std::abs(k) * leg.x, 0.1 * std::abs(k) * leg.y});
                    }
                    const Placing turned {turnDegrees * kPi / 180};
                    // The part's corner moves offset / sin(half) along the bisector; its legs keep
                    // their directions.
                    const Vec2 corner {offset / std::sin(half), 0};
                    const auto partAt = [&](double e, const Vec2& leg) {
                        return turned(Vec2 {corner.x + e * leg.x, corner.y + e * leg.y});
                    };
                    const int count = static_cast<int>(10 / spacing);
                    for (int k = count; k >= -count; --k) {
                        const Vec2 q = partAt(spacing * std::abs(k), k > 0 ? second : first);
                        measured.push_back(Point2D {q.x, q.y});
                    }
                    if (reversed)
                        std::reverse(measured.begin(), measured.end());
                    // The nominal's normals as the comparison takes them.
                    setInputs({nominal});
                    ASSERT_TRUE(run(1)) << what.str();
                    const std::vector<Row> normals = rows();
                    setInputs({nominal, measured});
                    ASSERT_TRUE(run(4)) << what.str();
                    std::vector<const Row*> kept(nominal.size(), nullptr);
                    for (const Row& r : rows())
                        kept.at(static_cast<size_t>(std::lround(r.r - 100))) = &r;
                    ParamCurve spline;
                    ASSERT_TRUE(spline.init(measured, false));
                    const Vec2 c0 = turned(corner), c1 = partAt(20, first), c2 = partAt(20, second);
                    for (size_t k = 0; k < nominal.size(); ++k) {
                        const Vec2 p {nominal[k].x, nominal[k].y}, n {normals[k].u, normals[k].v};
                        const auto side = [&](const Point2D& q) { return n.x * (q.y - p.y) - n.y * (q.x - p.x); };
                        // The measured points of the nominal point's own leg: its half of the
                        // list (as listed before any reversal), the corner in both.
                        const bool secondLeg = k < 100;
                        const auto ownLeg = [&](size_t j) {
                            const size_t listed = reversed ? measured.size() - 1 - j : j;
                            const size_t middle = measured.size() / 2;
                            return secondLeg ? listed <= middle : listed >= middle;
                        };
                        bool passes = false, passesOwn = false, onLine = false;
                        for (size_t j = 0; j < measured.size(); ++j) {
                            onLine = onLine || std::fabs(side(measured[j])) < 1e-9;
                            if (j > 0 && side(measured[j - 1]) * side(measured[j]) <= 0) {
                                passes = true;
                                passesOwn = passesOwn || (ownLeg(j - 1) && ownLeg(j));
                            }
                        }
                        if (!passes)
                            continue;
                        const Row* r = kept[k];
                        if (!passesOwn && !r)
                            continue;
                        ASSERT_TRUE(r) << what.str() << ": point " << k << " at " << std::hypot(p.x, p.y)
                                       << " from the corner was dropped";
                        const double a = r->a * (r->u * n.x + r->v * n.y); // along n
                        if (onLine) {
                            // The nearest crossing of the normal with the exact V's legs.
                            double exact = std::numeric_limits<double>::infinity();
                            for (const Vec2& end : {c1, c2}) {
                                const double fa = n.x * (c0.y - p.y) - n.y * (c0.x - p.x);
                                const double fb = n.x * (end.y - p.y) - n.y * (end.x - p.x);
                                if (fa * fb > 0)
                                    continue;
                                const double t = fa / (fa - fb);
                                const double s = n.x * (c0.x + t * (end.x - c0.x) - p.x) + n.y * (c0.y + t * (end.y - c0.y) - p.y);
                                if (std::fabs(s) < std::fabs(exact))
                                    exact = s;
                            }
                            worstOn.note(std::fabs(a - exact), what.str() + ", point " + std::to_string(k));
                            EXPECT_NEAR(a, exact, 1e-3) << what.str() << ": point " << k << ", on a measured point";
                        } else {
                            const double off = outsideChordToSplineBand(spline, measured, false, p, n, a);
                            worstBand.note(off, what.str() + ", point " + std::to_string(k));
                            EXPECT_LT(off, 1e-4) << what.str() << ": point " << k;
                        }
                    }
                }
            }
        }
    }
    RecordProperty("worst_on_a_measured_point", worstOn.where + ": " + std::to_string(worstOn.value));
    RecordProperty("worst_outside_the_band", worstBand.where + ": " + std::to_string(worstBand.value));
}

TEST_F(CompareShapeTest, ADenseHalfScanWrittenWithFiveDecimalsMeasuresItsSpanAndNothingElse)
{
    // A lobed nominal of 100,000 points 1 mm across and its scan over half a turn, 0.002 mm
    // oversize, both written with 5 decimals as the main program writes them: the points lie
    // 6e-5 apart and rounding turns each chord by up to some 15 degrees. Every point of the
    // span reads the oversize; none beyond it is kept.
    const int n = 100000;
    const auto at = [](double a, double oversize) {
        const double r = 1 + oversize + 0.005 * std::sin(5 * a);
        return Vec2 {std::round(r * std::cos(a) * 1e5) / 1e5, std::round(r * std::sin(a) * 1e5) / 1e5};
    };
    PointList nominal, scan;
    for (int k = 0; k < n; ++k) {
        const Vec2 q = at(2 * kPi * k / n, 0);
        nominal.push_back(Point2D {q.x, q.y});
    }
    for (int k = 0; k <= n / 2; ++k) {
        const Vec2 q = at(kPi * k / (n / 2), 0.002);
        scan.push_back(Point2D {q.x, q.y});
    }
    par.closed = false;
    setInputs({nominal, scan});
    ASSERT_TRUE(run(4));
    int inside = 0, beyond = 0;
    for (const Row& r : rows()) {
        const int k = static_cast<int>(std::lround(r.r - 100));
        (k <= n / 2 ? inside : beyond) += 1;
        if (k > 20 && k < n / 2 - 20) {
            EXPECT_NEAR(std::fabs(r.a), 0.002, 1e-4) << k; // rounding tilts the normals too
        }
    }
    EXPECT_GE(inside, n / 2 - 40) << "the span";
    EXPECT_EQ(beyond, 0) << "beyond the span";
}
