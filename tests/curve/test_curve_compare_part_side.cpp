// Function 4 with a stretch of the nominal listed where the scan runs along none of its points:
// it covers the other face of a thin wall or a thin ellipse, or runs on past the stretch's end
// round a tip and back. Every listed point's normal meets the scanned face across the part, a
// thickness away, mutually nearest and parallel; none of them may be kept. Beside them, scans
// running along part of the stretch keep the points they cover. The measured part is the
// nominal moved along its normals by a known offset, so a kept point's counterpart lies on
// that offset outline at its own place (found by a search along it, not by the engine).
#include "FunctionsTest.h"
#include "TestOutlines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using curve_test::cambered;
using curve_test::Outline;
using curve_test::Worst;

// An ellipse with half axes a and b, counter-clockwise from (a, 0), walked by its angle in
// degrees (its right-hand normals point out of it).
Outline ellipseByAngle(double a, double b)
{
    return {[=](double s) { return Vec2 {a * std::cos(s * kPi / 180), b * std::sin(s * kPi / 180)}; }, 360, true, {}};
}

// Where a face of curve_test::wallsWithRoundEnd (`solid` as made) lies at x along the part: the
// lower face runs on from x = 0, the upper one back to it.
double faceAt(const Outline& o, bool solid, bool upper, double x)
{
    const double s = upper ? o.length - x : x;
    return solid ? s : o.length - s;
}

// A section's outline and its name in the runs' messages.
struct Section {
    Outline outline;
    std::string name;
};

// Samples of the scan raised off its outline (`height` > 0 outwards, < 0 a dent), `width` of
// them centred `at` the share of the scan from its first sample.
struct Spike {
    double at;
    int width;
    double height;
    bool rounded = false; // a groove or ridge: the height falls off as cos^2 to its edges
};

struct PartCase {
    const Outline* outline;
    double offset;
    std::array<double, 2> listed, scanned; // stretches of the outline's parameter
    double listStep, scanStep, margin;     // margin: inside the scan by this, a point is kept
    double dent = 0;                       // how deep three samples at the scan's middle are dented
    Placing placing;
    bool listBackwards, scanBackwards;
    std::string what;
    int every = 0; // every such listed point left out (none at 0)
    double scanTurn = 0; // the measured part turned against the nominal (degrees, about the origin)
    Vec2 scanShift {0, 0}; // and moved
    std::vector<Spike> spikes {};
    std::vector<double> places {}; // where given, the listed points' parameters (`listed` only names them)
    std::vector<std::array<double, 2>> unchecked {}; // stretches whose points' own places are not checked
    // Where the input holds the same evidence for either side, all points may be dropped, those
    // meeting the reference as telling no wall of their own.
    bool mayTellNoSide = false;
    // Where a note says the readings may lie across the part, their own walls are not checked.
    bool mayReadAcrossWithANote = false;
    // Where set, a counterpart must lie this near its point's own place along the outline: a
    // sparse list's spacing spans both faces of a thin part round its tip.
    double ownReach = 0;
};

// The notes saying that the readings may lie across the part.
constexpr const char* kMayLieAcross[] {"the way the two lie round the outline tells the other side",
                                       "told only from where it lies nearest the evaluated points"};

// What a run of runPlacedCases must show: no listed point kept, or some.
void keepsNone(int kept, const PartCase& run)
{
    EXPECT_EQ(kept, 0) << run.what;
}
void keepsSome(int kept, const PartCase& run)
{
    EXPECT_GT(kept, 0) << run.what;
}

std::string describe(const char* shape, const PartCase& c)
{
    std::ostringstream what;
    what << shape << ", listed " << c.listed[0] << " to " << c.listed[1] << (c.listBackwards ? " backwards" : "")
         << ", scanned " << c.scanned[0] << " to " << c.scanned[1] << (c.scanBackwards ? " backwards" : "")
         << ", offset " << c.offset << ", turned " << c.placing.turn;
    return what.str();
}

} // namespace

class ComparePartSideTest : public CompareAlongNormalsTest {
protected:
    int runPartCase(const PartCase& c, Worst& worst);

    // Turns the list round on odd runs and the scan on the 2nd and 3rd of every 4; returns the
    // words for it.
    static std::string reverseByRun(PointList& nominal, PointList& scan, int n)
    {
        if (n % 2)
            std::reverse(nominal.begin(), nominal.end());
        if (n % 4 >= 2)
            std::reverse(scan.begin(), scan.end());
        return std::string(n % 2 ? ", listed backwards" : "") + (n % 4 >= 2 ? ", scanned backwards" : "");
    }

    // How many notes so far say that the readings may lie across the part.
    int acrossNotes() const
    {
        int count = 0;
        for (const char* note : kMayLieAcross)
            count += logCount(note);
        return count;
    }

    // Compares a listed face of a part `width` thick with a scan of the face across it
    // (`otherFace`) or of the listed face itself: readings across the part come with a note
    // that they may lie across; the listed face keeps its readings with no such note.
    void expectNoReadingAcrossWithoutANote(const PointList& nominal, const PointList& scan, double width,
                                           bool otherFace, const std::string& what)
    {
        const int notesBefore = acrossNotes();
        setInputs({nominal, scan});
        ASSERT_TRUE(run(4)) << what;
        const int noted = acrossNotes() - notesBefore;
        const bool readsAcross =
            std::any_of(rows().begin(), rows().end(), [&](const Row& r) { return std::fabs(r.a) > width / 2; });
        if (otherFace) {
            EXPECT_TRUE(!readsAcross || noted == 1) << what << ": kept across, no note";
        } else {
            EXPECT_FALSE(rows().empty()) << what;
            EXPECT_FALSE(readsAcross) << what;
            EXPECT_EQ(noted, 0) << what;
        }
    }

    // Runs `c` as drawn and turned and moved, with either material side, in that order, each
    // run listing and scanning in the next of the four directions (`runs` counts them); each
    // run's name holds the shape, the material and `extra`, and `expect` takes the points the
    // run kept and its case.
    template <typename Expect>
    void runPlacedCases(PartCase c, const std::string& shape, const std::string& extra, int& runs, Worst& worst,
                        const Expect& expect)
    {
        for (const Placing& placing : {kAsDrawn, kTurnedAndMoved}) {
            for (const char material : {'L', 'R'}) {
                par.material = material;
                const int n = runs++;
                c.placing = placing;
                c.listBackwards = n % 2 == 1;
                c.scanBackwards = n % 4 >= 2;
                c.what = describe((shape + " material " + material).c_str(), c) + extra;
                expect(runPartCase(c, worst), c);
            }
        }
    }

    // Runs `c` (by runPlacedCases) with every listed stretch against every scanned one, at each
    // offset.
    template <typename Expect>
    void runEveryPairing(PartCase c, const std::string& shape, const std::vector<std::array<double, 2>>& lists,
                         const std::vector<std::array<double, 2>>& scans, const std::vector<double>& offsets, int& runs,
                         Worst& worst, const Expect& expect)
    {
        for (const std::array<double, 2>& listed : lists)
            for (const std::array<double, 2>& scanned : scans)
                for (const double offset : offsets) {
                    c.listed = listed;
                    c.scanned = scanned;
                    c.offset = offset;
                    runPlacedCases(c, shape, "", runs, worst, expect);
                }
    }

    // A listed stretch and the stretch scanned with it.
    struct Stretches {
        std::array<double, 2> listed, scanned;
    };

    // Runs `c` (by runPlacedCases) with each listed stretch against the scan named beside it,
    // at each offset.
    template <typename Expect>
    void runStretches(PartCase c, const std::string& shape, const std::string& extra,
                      const std::vector<Stretches>& stretches, const std::vector<double>& offsets, int& runs,
                      Worst& worst, const Expect& expect)
    {
        for (const Stretches& l : stretches)
            for (const double offset : offsets) {
                c.listed = l.listed;
                c.scanned = l.scanned;
                c.offset = offset;
                runPlacedCases(c, shape, extra, runs, worst, expect);
            }
    }
};

// Runs one case and checks it: each kept point's counterpart lies on the offset outline near
// its own place (within 1e-3), and that place inside the scan; a point whose own place lies
// inside the scan by the margin is kept. Returns how many points were kept.
int ComparePartSideTest::runPartCase(const PartCase& c, Worst& worst)
{
    const Outline& o = *c.outline;
    std::vector<double> sOf;
    int listedCount = 0;
    for (double s = c.listed[0]; c.places.empty() && s <= c.listed[1] + 1e-9; s += c.listStep)
        if (c.every == 0 || ++listedCount % c.every != 0)
            sOf.push_back(s);
    if (!c.places.empty())
        sOf = c.places;
    if (c.listBackwards)
        std::reverse(sOf.begin(), sOf.end());
    PointList nominal, scan;
    for (const double s : sOf) {
        const Vec2 q = c.placing(o.at(s));
        nominal.push_back(Point2D {q.x, q.y});
    }
    const double turn = c.scanTurn * kPi / 180;
    const auto measured = [&](const Vec2& q) {
        return Vec2 {q.x * std::cos(turn) - q.y * std::sin(turn) + c.scanShift.x,
                     q.x * std::sin(turn) + q.y * std::cos(turn) + c.scanShift.y};
    };
    const int steps = static_cast<int>(std::lround((c.scanned[1] - c.scanned[0]) / c.scanStep));
    // The listed points within a few samples of a spike or dent may read its flank or have no
    // counterpart: their own places are not checked.
    std::vector<std::array<double, 2>> spiked;
    const auto centreOf = [&](const Spike& spike) { return static_cast<int>(std::lround(spike.at * steps)); };
    for (const Spike& spike : c.spikes) {
        const double centre = c.scanned[0] + (c.scanned[1] - c.scanned[0]) * centreOf(spike) / steps;
        const double reach = (spike.width / 2 + 3) * c.scanStep + 2 * c.listStep;
        spiked.push_back({centre - reach, centre + reach});
    }
    // Stretches named by the case are passed over alike.
    spiked.insert(spiked.end(), c.unchecked.begin(), c.unchecked.end());
    const auto nearASpike = [&](double s) {
        return std::any_of(spiked.begin(), spiked.end(), [s](const std::array<double, 2>& r) { return s >= r[0] && s <= r[1]; });
    };
    for (int j = 0; j <= steps; ++j) {
        double depth = std::abs(j - steps / 2) <= 1 ? c.dent : 0;
        for (const Spike& spike : c.spikes) {
            const int off = j - centreOf(spike);
            if (spike.rounded) {
                const double fall = std::cos(kPi * off / spike.width);
                if (2 * std::abs(off) < spike.width)
                    depth -= spike.height * fall * fall;
            } else if (std::abs(off) <= spike.width / 2 && (spike.width % 2 == 1 || off < spike.width / 2)) {
                depth -= spike.height;
            }
        }
        const Vec2 q = c.placing(measured(o.offset(c.scanned[0] + (c.scanned[1] - c.scanned[0]) * j / steps, c.offset - depth)));
        scan.push_back(Point2D {q.x, q.y});
    }
    if (c.scanBackwards)
        std::reverse(scan.begin(), scan.end());
    const int notesBefore = acrossNotes();
    setInputs({nominal, scan});
    EXPECT_TRUE(run(4)) << c.what;
    if (c.mayReadAcrossWithANote && acrossNotes() > notesBefore)
        return static_cast<int>(rows().size());
    if (c.mayTellNoSide && rows().empty()) {
        const DropNote note = dropNote();
        EXPECT_EQ(note.total, static_cast<int>(sOf.size())) << c.what;
        EXPECT_GT(note.undecided, 0) << c.what;
        return 0;
    }
    const std::vector<const Row*> kept = byPoint(sOf.size());
    int count = 0;
    for (size_t k = 0; k < sOf.size(); ++k) {
        const double s = sOf[k];
        const auto within = [&](double u) { return u >= c.scanned[0] + c.margin && u <= c.scanned[1] - c.margin; };
        const bool inside = within(s) || (o.closed && (within(s - o.length) || within(s + o.length)));
        const Row* r = kept[k];
        if (r)
            ++count;
        if (nearASpike(s))
            continue;
        if (!r) {
            EXPECT_FALSE(inside) << c.what << ": point at " << s << " lies inside the scan but was dropped";
            continue;
        }
        // The offset outline's point nearest the counterpart, near the point's own place.
        const Vec2 q {r->x + r->a * r->u, r->y + r->a * r->v};
        const auto gap = [&](double u) { return pointDistance(c.placing(measured(o.offset(u, c.offset))), q); };
        const double reach = c.ownReach > 0 ? c.ownReach : 20 * c.listStep;
        double lo = s - reach, hi = s + reach;
        if (!o.closed) {
            lo = std::max(lo, 0.0);
            hi = std::min(hi, o.length);
        }
        // The nearest of places a scan spacing apart (100 at least) first: round a thin wall's
        // tip the window holds both faces, closer together than a sparse list's spacing.
        const int places = std::max(100, static_cast<int>(std::ceil((hi - lo) / c.scanStep)));
        const double step = (hi - lo) / places;
        double nearest = lo;
        for (int j = 1; j <= places; ++j)
            if (gap(lo + j * step) < gap(nearest))
                nearest = lo + j * step;
        lo = std::max(lo, nearest - step);
        hi = std::min(hi, nearest + step);
        for (int j = 0; j < 100; ++j) {
            const double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
            (gap(a) < gap(b) ? hi : lo) = gap(a) < gap(b) ? b : a;
        }
        const double at = (lo + hi) / 2;
        worst.note(gap(at), c.what);
        EXPECT_LT(gap(at), 1e-3) << c.what << ": point at " << s << " reads " << r->a << ", not on its own wall";
        // Round a closed outline, the place once round either way is the same.
        const auto scanned = [&](double u) { return u >= c.scanned[0] - c.scanStep && u <= c.scanned[1] + c.scanStep; };
        EXPECT_TRUE(scanned(at) || (o.closed && (scanned(at - o.length) || scanned(at + o.length))))
            << c.what << ": point at " << s << " reads " << r->a << " where nothing was scanned (" << at << ")";
    }
    return count;
}

TEST_F(ComparePartSideTest, AThinWallScannedOnTheFaceAcrossFromTheListedStretchKeepsNone)
{
    // Walls 0.3, 0.8 and 1.5 thick, 20 long with a round tip (the lower face from 0 to 20, the
    // tip, the upper face back), nominal points every 0.1, scanned every 0.02, offsets through
    // a fifth of the wall and outwards, as drawn and turned and moved, each list either way.
    // The scan covers the upper face and the tip and runs on along the lower face to 2 before
    // the listed stretch of it; or the listed stretch turns round the tip and the scan runs on
    // along the upper face 3 past its end. Beside them, the same stretches with scans running
    // along part of them, and scans running along part of a listed stretch of one face, round
    // the tip and back along the other face to end across the part from the listed end, the
    // line between the two ends within a few degrees of the faces.
    par.closed = false;
    Worst worst;
    int runs = 0;
    for (const double width : {0.3, 0.8, 1.5}) {
        const Outline o = curve_test::wallsWithRoundEnd(width, true);
        const double tip = 20 + kPi * width / 2;
        struct Layout {
            std::array<double, 2> listed, scanned;
            bool alongPart;
        };
        for (const Layout& l : {Layout {{4, 14}, {16, tip + 16}, false}, Layout {{12, tip + 3}, {tip + 6, tip + 16}, false},
                                Layout {{4, 14}, {8, tip + 10}, true}, Layout {{12, tip + 8}, {tip + 4, tip + 16}, true},
                                Layout {{1, 7}, {4, tip + 5.5}, true}, Layout {{tip + 13, tip + 19}, {14.5, tip + 16}, true}}) {
            for (const double offset : {-0.2 * width, 0.05, 0.25}) {
                for (const Placing& placing : {kAsDrawn, kTurnedAndMoved}) {
                    const int n = runs++;
                    PartCase c {&o, offset, l.listed, l.scanned, 0.1, 0.02, 0.3, 0, placing, n % 2 == 1, n % 4 >= 2, ""};
                    c.what = describe(("wall " + std::to_string(width)).c_str(), c);
                    const int kept = runPartCase(c, worst);
                    if (!l.alongPart) {
                        EXPECT_EQ(kept, 0) << c.what;
                    }
                }
            }
        }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, AThinEllipseScannedOnTheFaceAcrossFromTheListedStretchKeepsNone)
{
    // Ellipses 60 x 3, 40 x 4, 39 x 6 and 20 x 3, nominal points every degree, scanned every 0.1
    // degree, offsets inside them (below their tips' radius) and outside, as drawn and turned
    // and moved, each list either way. The listed stretch lies on the upper face (over its
    // middle, or reaching towards a tip) and the scan on the lower one, over its middle or
    // short of the tip on the same side; on the ellipses 1 to 7 or rounder, three samples in its
    // middle dented half the ellipse's height deep (the scan then bends both ways: only the
    // bends where the two faces face each other tell them apart; on thinner ones the faces
    // turn too little over the listed points' distance for that, left out). Beside them, scans
    // running from the middle of the listed stretch round a tip.
    par.closed = false;
    Worst worst;
    int runs = 0;
    struct Shape {
        double a, b;
    };
    for (const Shape shape : {Shape {30, 1.5}, Shape {20, 2}, Shape {19.5, 3}, Shape {10, 1.5}}) {
        const Outline o = ellipseByAngle(shape.a, shape.b);
        const double inside = -0.5 * shape.b * shape.b / shape.a;
        struct Layout {
            std::array<double, 2> listed, scanned;
            bool alongPart;
        };
        std::vector<Layout> layouts {Layout {{40, 140}, {215, 325}, false}, Layout {{100, 170}, {200, 300}, false},
                                     Layout {{120, 172}, {200, 235}, false}, Layout {{30, 110}, {240, 330}, false},
                                     Layout {{40, 140}, {90, 300}, true}};
        // The lower face from 219 to 256 degrees, short of the tip, turns by 9 degrees on the
        // 39 x 6 ellipse, by 3 on the 60 x 3 one: too little for the bends over the listed
        // points' distance to show (left out there).
        if (shape.b / shape.a > 0.06)
            layouts.push_back(Layout {{104, 175}, {219, 256}, false});
        for (const Layout& l : layouts) {
            for (const double offset : {inside, 0.2}) {
                for (const Placing& placing : {kAsDrawn, kTurnedAndMoved}) {
                    const int n = runs++;
                    const double dent = l.alongPart || shape.b / shape.a < 0.15 ? 0 : 0.5 * shape.b;
                    PartCase c {&o, offset, l.listed, l.scanned, 1, 0.1, 4, dent, placing, n % 2 == 1, n % 4 >= 2, ""};
                    std::ostringstream shapeText;
                    shapeText << "ellipse " << 2 * shape.a << " x " << 2 * shape.b;
                    c.what = describe(shapeText.str().c_str(), c);
                    const int kept = runPartCase(c, worst);
                    if (!l.alongPart) {
                        EXPECT_EQ(kept, 0) << c.what;
                    }
                }
            }
        }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

namespace {

// An open V: a leg `leg` long coming in to the corner at the origin, then one as long going
// out, the two `angle` degrees apart, symmetric about the y axis (the corner pointing down),
// walked from the left leg's end; its right-hand normals point out of the wedge between them.
Outline vCorner(double angle, double leg)
{
    const double half = angle / 2 * kPi / 180;
    const Vec2 in {-std::sin(half), std::cos(half)}, out {std::sin(half), std::cos(half)};
    return {[=](double s) {
                return s <= leg ? Vec2 {in.x * (leg - s), in.y * (leg - s)} : Vec2 {out.x * (s - leg), out.y * (s - leg)};
            },
            2 * leg, false, {leg}};
}

// r = a + b cos(k t), walked by t in degrees, counter-clockwise.
Outline lobed(double a, double b, int k)
{
    return {[=](double s) {
                const double t = s * kPi / 180, r = a + b * std::cos(k * t);
                return Vec2 {r * std::cos(t), r * std::sin(t)};
            },
            360, true, {}};
}

} // namespace

TEST_F(ComparePartSideTest, AStretchListedBesideACornerScannedOnTheOtherLegKeepsNone)
{
    // One flat of a rounded triangle (flats 12 from the centre, corners R 1 and R 3) or one leg
    // of a V of 40, 60 or 80 degrees listed, the neighbouring flat or leg scanned, each either
    // way round: no listed point's own wall is scanned. The two straight pieces meet at the
    // corner's angle; where their normals lie more than 90 degrees apart, pairs of points
    // across the corner would match the scan's normals to the listed ones the wrong way round
    // and read the other leg. Beside them an L (90 degrees) and a square's flats. Offsets
    // inwards and outwards, as drawn and turned and moved, each list either way, either
    // material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    struct Shape {
        Outline outline;
        std::array<double, 2> first, second; // the two straight pieces, by length along it
        std::string name;
    };
    std::vector<Shape> shapes;
    for (const int sides : {3, 4})
        for (const double radius : {1.0, 3.0}) {
            const double half = (12 - radius) * std::tan(kPi / sides), arc = 2 * kPi / sides * radius;
            shapes.push_back({curve_test::roundedPolygonOutline(sides, 12, radius), {0.1 * half, 1.9 * half},
                              {2 * half + arc + 0.1 * half, 4 * half + arc - 0.1 * half},
                              std::to_string(sides) + "-gon R " + std::to_string(radius)});
        }
    for (const double angle : {40.0, 60.0, 80.0, 90.0})
        shapes.push_back({vCorner(angle, 15), {2, 13.5}, {16.5, 28}, "V " + std::to_string(angle)});
    for (const Shape& shape : shapes) {
        for (const bool swap : {false, true}) {
            for (const double offset : {-0.2, 0.25}) {
                const PartCase c {&shape.outline, offset, swap ? shape.second : shape.first, swap ? shape.first : shape.second,
                                  0.5, 0.02, 0.5, 0, kAsDrawn, false, false, ""};
                runPlacedCases(c, shape.name, "", runs, worst, keepsNone);
            }
        }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, ASparseListOverAWholeBentPartScannedOnAConcaveStretchKeepsItsOwn)
{
    // Cambered sections (4 and 6 % camber at 30 and 40 % of the chord, 10 and 12 % thick, chord
    // 60) and non-convex three- and four-lobed parts listed open over the whole outline, every
    // 4 to 7 degrees with every third point left out, the scan along a stretch bending the
    // other way from the outline (the section's lower surface aft, a valley between two
    // lobes) or round a lobe beside it. The scan runs along the listed points there: the points
    // it covers are kept on their own wall, no other one. Closed by their chords, the two
    // pieces run opposite ways round, though they lie on one outline. Offsets inwards and
    // outwards, as drawn and turned and moved, each list either way, either material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    struct Shape {
        Outline outline;
        double step;
        std::vector<std::array<double, 2>> lists, scans;
        std::string name;
    };
    const std::vector<std::array<double, 2>> sectionLists {{3, 320}, {30, 357}}, lobedLists {{3, 300}, {50, 357}};
    const std::vector<std::array<double, 2>> sectionScans {{218, 344}, {240, 330}, {200, 300}, {250, 350}};
    std::vector<Shape> shapes {
        {cambered(0.06, 0.3, 0.10, 60), 4, sectionLists, sectionScans, "section 6310"},
        {cambered(0.04, 0.4, 0.12, 60), 4, sectionLists, sectionScans, "section 4412"},
        {cambered(0.06, 0.4, 0.08, 60), 3, sectionLists, sectionScans, "section 6408"},
        {lobed(20, 2.6, 3), 7, lobedLists, {{150, 210}, {160, 230}}, "three lobes"},
        {lobed(20, 1.4, 4), 5, lobedLists, {{115, 155}, {100, 170}}, "four lobes"},
    };
    for (const Shape& shape : shapes) {
        PartCase c {&shape.outline, 0, {}, {}, shape.step, 0.2, shape.step, 0, kAsDrawn, false, false, ""};
        c.every = 3;
        runEveryPairing(c, shape.name, shape.lists, shape.scans, {-0.15, 0.25}, runs, worst, keepsSome);
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, ASectionListedOnItsUpperSurfaceScannedOnTheLowerOneAftKeepsNone)
{
    // Cambered sections (2 to 6 % camber at 40 and 50 % of the chord, 12 to 16 % thick, chord
    // 60) listed over stretches of the upper surface, the scan along the lower surface aft,
    // where it bends into the part. Closed by its chord, that stretch runs round the other way
    // from the outline, while the upper one runs its way: the two pieces cannot tell their side
    // from their ways round. The scan runs along none of the listed points and lies across
    // their chord: none may be kept. Offsets inwards and outwards, as drawn and turned and
    // moved, each list either way, either material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    const std::vector<std::pair<Outline, std::string>> sections {{cambered(0.04, 0.5, 0.12, 60), "section 4512"},
                                                                 {cambered(0.06, 0.4, 0.16, 60), "section 6416"},
                                                                 {cambered(0.02, 0.4, 0.14, 60), "section 2414"}};
    const std::vector<std::array<double, 2>> lists {{45, 150}, {60, 175}, {50, 130}};
    const std::vector<std::array<double, 2>> scans {{255, 335}, {235, 320}, {270, 330}};
    for (const auto& [outline, name] : sections)
        runEveryPairing(PartCase {&outline, 0, {}, {}, 1.5, 0.1, 2, 0, kAsDrawn, false, false, ""}, name, lists, scans,
                        {-0.2, 0.15}, runs, worst, keepsNone);
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, AScanAlongPartOfABentStretchFarOffItKeepsThePointsItCovers)
{
    // Round parts (circles R 25 and R 12, an ellipse 50 x 30) listed over 20 to 40 degrees, the
    // scan running along part of the stretch and on past one end, off it by up to three times
    // the stretch's arc height, inwards (across its chord) and outwards. Beside them sections
    // 0408, 2412 and 4409 (chords 50 and 65) listed over a flat stretch of the upper surface,
    // from 8 to 31 % of the chord or from 25 to 60 %, the scan running on from inside it
    // towards the trailing edge or the nose, off it by about as much as the stretch bulges off
    // its chord. Each scan turned by up to half a degree against the nominal. The scan runs
    // along the listed points and bends as they do, wherever beyond them it runs on: the points
    // it covers read their own wall. As drawn and turned and moved, each list either way,
    // either material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    struct Shape {
        Outline outline;
        std::array<double, 2> listed, scanned;
        std::vector<double> offsets;
        std::string name;
    };
    // A section's walk angle u at x = c (1 + cos u) / 2.
    const auto u = [](double x) { return std::acos(2 * x - 1) * 180 / kPi; };
    const Outline s0408 = cambered(0, 0.4, 0.08, 65), s2412 = cambered(0.02, 0.4, 0.12, 50),
                  s4409 = cambered(0.04, 0.4, 0.09, 65);
    const std::vector<double> sectionOffsets {-0.12, -0.075, 0.06};
    const std::vector<Shape> shapes {
        {ellipseByAngle(25, 25), {80, 100}, {90, 125}, {-1.1, -0.5, 0.6}, "circle R 25"},
        {ellipseByAngle(12, 12), {60, 100}, {40, 85}, {-1.9, -0.9, 1.2}, "circle R 12"},
        {ellipseByAngle(25, 15), {70, 100}, {85, 120}, {-1.2, -0.6, 0.8}, "ellipse 50 x 30"},
        {s0408, {u(0.31), u(0.08)}, {u(0.6), u(0.19)}, sectionOffsets, "section 0408 chord 65"},
        {s0408, {u(0.6), u(0.25)}, {u(0.4), u(0.1)}, sectionOffsets, "section 0408 chord 65"},
        {s2412, {u(0.31), u(0.08)}, {u(0.6), u(0.19)}, sectionOffsets, "section 2412 chord 50"},
        {s2412, {u(0.6), u(0.25)}, {u(0.4), u(0.1)}, sectionOffsets, "section 2412 chord 50"},
        {s4409, {u(0.31), u(0.08)}, {u(0.6), u(0.19)}, sectionOffsets, "section 4409 chord 65"},
        {s4409, {u(0.6), u(0.25)}, {u(0.4), u(0.1)}, sectionOffsets, "section 4409 chord 65"},
    };
    for (const Shape& shape : shapes)
        for (const double turn : {-0.45, 0.0, 0.45}) {
            PartCase c {&shape.outline, 0, {}, {}, 1, 0.1, 1.5, 0, kAsDrawn, false, false, ""};
            c.scanTurn = turn;
            c.scanShift = {0.01, -0.04};
            runStretches(c, shape.name, ", scan turned " + std::to_string(turn), {{shape.listed, shape.scanned}},
                         shape.offsets, runs, worst, keepsSome);
        }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, AShortStretchOfAFlatScannedFarAcrossThePartKeepsNone)
{
    // Rounded polygons (a triangle 44 across flats, a hexagon 33) listed over 1 to 10 mm in the
    // middle of one flat, the scan round the corner or along the flat across the part, 33 to 63
    // mm away, shorter than that. Neither piece bends where the other can show it, and they
    // lie farther apart than either is long: none may be kept. Offsets inwards and outwards, as
    // drawn and turned and moved, each list either way, either material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    for (const int sides : {3, 6}) {
        const double flat = sides == 3 ? 22 : 16.5, radius = 3;
        const Outline polygon = curve_test::roundedPolygonOutline(sides, flat, radius);
        const double half = (flat - radius) * std::tan(kPi / sides), side = polygon.length / sides;
        // Across from the middle of the first flat: a corner's middle, or the middle of a flat.
        const double across = sides == 3 ? side + 2 * half + (side - 2 * half) / 2 : 3 * side + half;
        const std::string name = sides == 3 ? "triangle" : "hexagon";
        runEveryPairing(PartCase {&polygon, 0, {}, {}, 0.5, 0.05, 1, 0, kAsDrawn, false, false, ""}, name,
                        {{half - 0.5, half + 0.5}, {half - 5, half + 5}}, {{across - 9, across + 9}, {across - 4, across + 12}},
                        {-0.1, 0.2}, runs, worst, keepsNone);
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, AFewPointsInALobedPartsValleyScannedAcrossThePartKeepNone)
{
    // Three- and four-lobed parts listed with 7 or 8 points over a valley (bending into the
    // part) and on along a lobe's flank, the scan over 34 degrees of the outline across the
    // part. Closed by its chord, the valley's stretch runs round the other way from the
    // outline; the lobes across lie on its arc's side. None may be kept. Offsets inwards and
    // outwards, as drawn and turned and moved, each list either way, either material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    struct Shape {
        Outline outline;
        double valley;
        std::string name;
    };
    for (const Shape& shape : {Shape {lobed(21.6, 3.05, 3), 60, "three lobes"}, Shape {lobed(20, 2.2, 4), 45, "four lobes"}}) {
        const double valley = shape.valley, across = valley + 180;
        runEveryPairing(PartCase {&shape.outline, 0, {}, {}, 4.5, 0.1, 5, 0, kAsDrawn, false, false, ""}, shape.name,
                        {{valley - 10, valley + 22}, {valley - 16, valley + 16}, {valley - 22, valley + 5}},
                        {{across + 13, across + 47}, {across - 17, across + 17}}, {-0.25, 0.2}, runs, worst, keepsNone);
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, ASparseListRoundACornerKeepsThePointsTheScanRunsAlong)
{
    // Two legs of a V of 90 or 120 degrees, or two flats of a square with corners R 0.5, listed
    // over both sides of the corner with every third point left out (one of them half a spacing
    // from a sharp corner, where a spline through so few points turns its normal half-way to
    // the other leg), the scan along both sides round the corner. The scan runs along the
    // listed points: the points inside it are kept on their own wall. Offsets inwards and
    // outwards, the measured part turned by up to 0.4 degrees and moved against the nominal,
    // as drawn and turned and moved as a whole, each list either way, either material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    struct Shape {
        Outline outline;
        std::array<double, 2> listed, scanned;
        std::string name;
    };
    const double half = (12 - 0.5) * std::tan(kPi / 4), arc = kPi / 2 * 0.5;
    const std::vector<Shape> shapes {
        {vCorner(90, 15), {1.2, 29}, {9, 21}, "V 90"},
        {vCorner(120, 15), {1.2, 29}, {10, 22}, "V 120"},
        {curve_test::roundedPolygonOutline(4, 12, 0.5), {0.2 * half, 4 * half + arc - 0.2 * half},
         {half, 3 * half + arc}, "square R 0.5"},
    };
    for (const Shape& shape : shapes) {
        for (const double offset : {-0.15, 0.2}) {
            for (const Placing& placing : {kAsDrawn, kTurnedAndMoved}) {
                for (const double turn : {-0.4, 0.0, 0.4}) {
                    for (const char material : {'L', 'R'}) {
                        par.material = material;
                        const int n = runs++;
                        PartCase c {&shape.outline, offset, shape.listed, shape.scanned, 1.1, 0.02, 2.5,
                                    0, placing, n % 2 == 1, n % 4 >= 2, ""};
                        c.every = 3;
                        c.scanTurn = turn;
                        c.scanShift = Vec2 {0.04 * turn, 0.04};
                        c.what = describe((shape.name + " material " + material).c_str(), c) + ", scan turned "
                            + std::to_string(turn);
                        EXPECT_GT(runPartCase(c, worst), 0) << c.what;
                    }
                }
            }
        }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, AStretchRoundACornerScannedAlongOneLegPastItsEndKeepsThePointsItCovers)
{
    // V corners of 46 and 60 degrees listed from 0.6 before the corner round it and 4 along
    // the second leg; the scan runs along that leg from 1.45 past the corner to 1.2 past the
    // listed stretch's end, off it by up to three times the height of the stretch's arc. The
    // stretch bends at its end only, where the scan is not: the points the scan covers read
    // their own wall. Offsets inwards and outwards, as drawn and turned and moved, each list
    // either way, either material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    for (const double angle : {46.0, 60.0}) {
        const double leg = 12.5;
        const Outline v = vCorner(angle, leg);
        runEveryPairing(PartCase {&v, 0, {}, {}, 0.092, 0.007, 0.4, 0, kAsDrawn, false, false, ""},
                        "V " + std::to_string(static_cast<int>(angle)), {{leg - 0.6, leg + 4}}, {{leg + 1.45, leg + 5.2}},
                        {-0.3, -0.22, -0.1, 0.1, 0.22}, runs, worst, keepsSome);
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, ASpikedScanAlongTheListedPointsRoundANoseOrTipKeepsThem)
{
    // Sections (2 and 6 % camber, 13 and 10 % thick, chords 45 and 60) listed round the nose
    // and thin ellipses (16 x 1.5, 40 x 4) listed round a tip, the scan along part of the
    // listed stretch round the nose or tip, with spikes and dents of 1 to 5 samples, 0.6 to 1.2
    // high (deeper than the nose's or tip's radius), among the pairs of points beside the nose
    // and on the first or last sample. The scan runs along the listed points: those it covers
    // away from the spikes are kept on their own wall. Offsets outwards and inwards (0.12, or
    // half the tip's radius), as drawn and turned and moved, each list either way, either
    // material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    struct Shape {
        Outline outline;
        std::array<double, 2> listed, scanned;
        double listStep, scanStep, inside;
        std::string name;
    };
    // The listed stretch round the nose or tip with the scan inside it, or ending just past the
    // nose or tip with the scan running on past its end.
    const std::vector<Shape> shapes {
        {cambered(0.02, 0.4, 0.13, 45), {120, 250}, {150, 220}, 1.5, 0.4, -0.12, "section 2413"},
        {cambered(0.02, 0.4, 0.13, 45), {10, 186}, {133, 203}, 1.75, 0.46, -0.12, "section 2413"},
        {cambered(0.06, 0.3, 0.10, 60), {100, 260}, {140, 215}, 2, 0.25, -0.12, "section 6310"},
        {cambered(0.06, 0.3, 0.10, 60), {176, 340}, {150, 230}, 2, 0.25, -0.12, "section 6310"},
        {ellipseByAngle(8, 0.75), {130, 240}, {150, 215}, 1.5, 0.3, -0.5 * 0.75 * 0.75 / 8, "ellipse 16 x 1.5"},
        {ellipseByAngle(8, 0.75), {60, 186}, {150, 215}, 1.5, 0.3, -0.5 * 0.75 * 0.75 / 8, "ellipse 16 x 1.5"},
        {ellipseByAngle(20, 2), {-60, 50}, {-40, 30}, 1.5, 0.2, -0.1, "ellipse 40 x 4"},
        {ellipseByAngle(20, 2), {-5, 120}, {-40, 30}, 1.5, 0.2, -0.1, "ellipse 40 x 4"},
    };
    std::vector<std::vector<Spike>> spikeSets {
        {{0.3, 1, 0.9}, {0.55, 3, -0.7}, {0.8, 5, 1.2}},
        {{0, 1, -0.6}, {0.45, 2, 1.1}, {0.5, 1, -0.8}},
        {{0.35, 4, -1.0}, {0.62, 1, 0.8}, {1, 2, 0.7}},
    };
    for (int k = 0; k < 3; ++k) {
        std::vector<Spike> many;
        for (int j = 0; j < 9; ++j)
            many.push_back({0.05 + 0.1 * j + 0.03 * k, 1 + (j + k) % 5, (j % 2 ? -1 : 1) * (0.6 + 0.1 * ((j + k) % 5))});
        spikeSets.push_back(many);
    }
    for (const Shape& shape : shapes) {
        for (size_t k = 0; k < spikeSets.size(); ++k) {
            for (const double offset : {shape.inside, 0.3}) {
                PartCase c {&shape.outline, offset, shape.listed, shape.scanned, shape.listStep, shape.scanStep,
                            shape.listStep + 2 * shape.scanStep, 0, kAsDrawn, false, false, ""};
                c.spikes = spikeSets[k];
                runPlacedCases(c, shape.name, ", spikes " + std::to_string(k), runs, worst, keepsSome);
            }
        }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, AStretchListedRoundATipOrNoseWithTheScanStartingWhereItEndsKeepsNone)
{
    // The listed stretch runs along one face of a thin wall (0.8 and 1.5 thick) round its tip
    // and a little way back along the other face, or along a cambered section's lower surface
    // round the nose and over the upper one; the scan starts where the stretch ends (beside
    // its last point, the measured deviation off) and runs on along the other face. The scan
    // runs along none of the listed points, the pairs of points face each other across the
    // part, a thickness apart; the two ends meet, and the pieces run on from them opposite
    // ways round: no listed point may read across the part. Offsets within a fifth of the
    // thickness, as drawn and turned and moved, each list either way, either material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    struct Shape {
        Outline outline;
        std::array<double, 2> listed, scanned;
        double listStep, scanStep;
        std::vector<double> offsets;
        std::string name;
    };
    std::vector<Shape> shapes;
    for (const double width : {0.8, 1.5}) {
        const double tip = 20 + kPi * width / 2;
        shapes.push_back({curve_test::wallsWithRoundEnd(width, true), {4, tip + 1}, {tip + 1, tip + 16}, 0.27, 0.03,
                          {-0.15 * width, 0.04, 0.15 * width}, "wall " + std::to_string(width)});
        shapes.push_back({curve_test::wallsWithRoundEnd(width, true), {tip - 1.2, tip + 14}, {2, tip - 1.2}, 0.27, 0.03,
                          {-0.15 * width, 0.04, 0.15 * width}, "wall " + std::to_string(width)});
    }
    shapes.push_back({cambered(0.06, 0.5, 0.17, 42), {20, 190}, {190, 310}, 2, 0.2, {-0.12, 0.04, 0.3}, "section 6517"});
    shapes.push_back({cambered(0.02, 0.4, 0.12, 60), {165, 330}, {40, 165}, 2, 0.2, {-0.12, 0.04, 0.3}, "section 2412"});
    for (const Shape& shape : shapes) {
        for (const double offset : shape.offsets) {
            const PartCase c {&shape.outline, offset, shape.listed, shape.scanned, shape.listStep, shape.scanStep,
                              shape.listStep + 0.5, 0, kAsDrawn, false, false, ""};
            runPlacedCases(c, shape.name, "", runs, worst, [](int, const PartCase&) {});
        }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, AStretchFarAlongOneLegScannedOnTheOtherAndAShortWayRoundTheCornerKeepsNone)
{
    // V corners of 40 to 80 degrees, legs 24: points listed 10 to 15 from the corner along one
    // leg; the scan runs along the other leg up to the corner and on round it 0.65 to 1.2 along
    // the listed leg (7 to 14 samples, more than a spike on the end samples spans). That short
    // run points on at the listed points: the scan follows them round the outline, and their
    // normals meet the scanned leg across the wedge.
    // Offsets inwards and outwards, as drawn and turned and moved, each list either way, either
    // material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    for (const double angle : {40.0, 49.0, 60.0, 80.0}) {
        const double leg = 24;
        const Outline v = vCorner(angle, leg);
        runEveryPairing(PartCase {&v, 0, {}, {}, 0.65, 0.087, 0.5, 0, kAsDrawn, false, false, ""},
                        "V " + std::to_string(static_cast<int>(angle)), {{leg - 15, leg - 10}},
                        {{leg - 0.65, 2 * leg - 1}, {leg - 0.8, 2 * leg - 1}, {leg - 1.2, 2 * leg - 1}}, {-0.12, 0.12}, runs,
                        worst, keepsNone);
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, AStretchEndingAtACornerScannedAlongItAndRoundTheCornerKeepsThePointsItCovers)
{
    // V corners of 45 to 90 degrees, legs 20.6, listed along one leg from 7.1 up to the corner;
    // the scan runs along the last 6.9 of it, round the corner and along the other leg, outside
    // the wedge (where the measured corner is round), turned by 0.16 degrees about the corner
    // either way and moved by 0.09 either way. The scan round the corner lies nearer to the
    // last listed point than the scanned leg to the points beside it, and pairs with that point
    // from every side. The points the scan covers read their own wall. As drawn and turned and
    // moved, each list either way, either material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    const double leg = 20.6;
    for (const double angle : {45.0, 58.6, 70.0, 90.0}) {
        const Outline v = vCorner(angle, leg);
        for (const double turn : {-0.164, 0.164})
            for (const double shift : {-1.0, 1.0}) {
                PartCase c {&v, 0, {}, {}, 0.1126, 0.0085, 0.5, 0, kAsDrawn, false, false, ""};
                c.scanTurn = turn;
                c.scanShift = Vec2 {-0.086 * shift, 0.035 * shift};
                std::ostringstream name;
                name << "V " << angle << " turned " << turn << " moved " << c.scanShift.x << ", " << c.scanShift.y;
                runEveryPairing(c, name.str(), {{7.1, leg - 0.056}}, {{leg - 6.9, 2 * leg - 4.6}}, {0.2, 0.2749}, runs,
                                worst, keepsSome);
            }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, AStretchOverTheUpperSurfaceToTheNoseScannedOnTheLowerOneKeepsNone)
{
    // Sections (4411, 2412, 6409 and 4415, chords 40 to 50) listed over the upper surface from
    // 67 or 79 % of the chord to the nose; the scan runs along the lower surface from 2 or 5 %
    // of the chord aft of the nose to 95 %. The lower surface lies beyond the listed stretch's
    // chord line by less than the stretch's arc height, and bends both ways (round the nose,
    // then into the part aft), its listed end beside the thin part aft; it is the other face,
    // and no listed point's own wall is scanned. Offsets inwards and outwards, as drawn and
    // turned and moved, each list either way, either material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    const std::vector<Section> sections {{cambered(0.04, 0.4, 0.11, 39.6), "section 4411"},
                                         {cambered(0.02, 0.4, 0.12, 45), "section 2412"},
                                         {cambered(0.06, 0.4, 0.09, 50), "section 6409"},
                                         {cambered(0.04, 0.4, 0.15, 42), "section 4415"}};
    for (const Section& section : sections)
        runEveryPairing(PartCase {&section.outline, 0, {}, {}, 1.0, 0.34, 1, 0, kAsDrawn, false, false, ""}, section.name,
                        {{53.7, 176.4}, {70, 175}}, {{200, 334}, {212, 334}}, {-0.24, 0.1}, runs, worst, keepsNone);
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, AStretchToANoseOrTipScannedOnTheOtherFaceFromBesideItKeepsNone)
{
    // Sections (4411, 4415, 6409 and 6312, chords 40 to 50) listed over the upper surface from
    // 82 or 59 % of the chord to the nose, or a little round it, the scan along the lower
    // surface from 0.5, 1.9 or 3.6 % of the chord aft of the nose; a thin ellipse (40 x 4)
    // listed over its upper face to the tip, the scan along its lower face from 0.35 or 0.9 past
    // the tip. The scan's first sample as scanned, raised by 0.1 or 0.2 or dented by 0.1
    // (less than makes a spike at that spacing): its chords turn towards the listed nose or
    // tip, past the scan's run. A point at a section's nose, its normal running aft inside the
    // section, meets the lower surface far off at a glance. No listed point's own wall is
    // scanned: none is kept, along the normals or to the closest points. Offsets inwards and
    // outwards, as drawn and turned and moved, each list either way, either material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    struct Shape {
        Outline outline;
        std::string name;
        std::vector<std::array<double, 2>> lists, scans;
        double listStep, scanStep;
        std::vector<double> offsets;
    };
    const std::vector<std::array<double, 2>> sectionLists {{50, 178}, {80, 180}, {50, 183}},
        sectionScans {{188, 334}, {196, 334}, {202, 334}};
    const std::vector<Shape> shapes {
        {cambered(0.04, 0.4, 0.11, 39.6), "section 4411", sectionLists, sectionScans, 1.0, 0.34, {-0.24, 0.1}},
        {cambered(0.04, 0.4, 0.15, 42), "section 4415", sectionLists, sectionScans, 1.0, 0.34, {-0.24, 0.1}},
        {cambered(0.06, 0.4, 0.09, 50), "section 6409", sectionLists, sectionScans, 1.0, 0.34, {-0.24, 0.1}},
        {cambered(0.06, 0.3, 0.12, 45), "section 6312", sectionLists, sectionScans, 1.0, 0.34, {-0.24, 0.1}},
        {ellipseByAngle(20, 2), "ellipse 40 x 4", {{60, 178}, {100, 180}}, {{188, 300}, {195, 300}}, 1.5, 0.3,
         {-0.1, 0.1}},
    };
    for (const int direction : {1, 2}) {
        par.evaluationDirection = direction;
        for (const Shape& shape : shapes)
            for (const double raised : {0.0, 0.1, 0.2, -0.1}) {
                PartCase c {&shape.outline, 0, {}, {}, shape.listStep, shape.scanStep, 1, 0, kAsDrawn, false, false, ""};
                if (raised != 0)
                    c.spikes = {{0, 1, raised}};
                runEveryPairing(c,
                                shape.name + ", direction " + std::to_string(direction) + ", first sample raised "
                                    + std::to_string(raised),
                                shape.lists, shape.scans, shape.offsets, runs, worst, keepsNone);
            }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, HalfARoundPartListedAndTheOtherHalfScannedKeepsOnlyThePointsTheScanCovers)
{
    // A circle R 19 and ellipses 28.6 x 25.8 and 75.7 x 46 listed over one half, the scan over
    // the other half from beside one listed end, to that end, a few degrees past it or short of
    // it at the other: each piece runs between the other's ends, about as long, but they lie
    // across the part from each other but where they overlap. The points the scan covers read
    // their own wall; none reads across the part. Offsets inwards and outwards, as drawn and
    // turned and moved, each list either way, either material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    const Outline circle = ellipseByAngle(19.088, 19.088), round = ellipseByAngle(14.3, 12.9),
                  wide = ellipseByAngle(37.85, 23);
    for (const Outline* o : {&circle, &round, &wide})
        runEveryPairing(PartCase {o, 0, {}, {}, 1.5, 0.45, 1.5 + 2 * 0.45, 0, kAsDrawn, false, false, ""}, "half",
                        {{180, 357}, {177, 360}}, {{-3.6, 181}, {0, 183}, {-1, 178.5}}, {-0.12, 0.24}, runs, worst,
                        [](int, const PartCase&) {});
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, AStretchRoundAThinWallsTipScannedAlongOneFaceKeepsThePointsItCovers)
{
    // Walls 0.5 to 1.2 thick listed along the lower face, round the tip and back along the
    // upper one (every third point left out), the scan along the upper face. The listed
    // stretch is a U: over its short chord only the ends lie, and the scan beyond that chord
    // line near them is no other face. The points the scan covers read their own wall. Offsets
    // through a third of the wall and outwards, as drawn and turned and moved, each list either
    // way, either material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    for (const double width : {0.5, 0.864, 1.2}) {
        const Outline o = curve_test::wallsWithRoundEnd(width, true);
        const double tip = 20 + kPi * width / 2;
        PartCase c {&o, 0, {}, {}, 0.25, 0.035, 0.5, 0, kAsDrawn, false, false, ""};
        c.every = 3;
        runEveryPairing(c, "wall " + std::to_string(width), {{0, tip + 19.1}, {1, tip + 19}, {0.5, tip + 17}},
                        {{tip + 7, tip + 20}, {tip + 1.5, tip + 19.5}}, {-width / 3, 0.1, 0.29}, runs, worst, keepsSome);
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, AStretchRoundAThinWallsTipScannedOnAFaceBeyondItKeepsNone)
{
    // Walls 0.535, 1.0 and 1.6 thick listed round the tip, from 50 degrees before its apex to
    // 15 past it (or the other way round), or from 1.4 or 3 along one face round the tip to 0.7
    // or 1.4 along the other; the scan runs along a face from 2.8 to 5 beyond the listed
    // stretch's end. Both listed ends lie about as far from the scan, or the one on the other
    // face nearer; that face's end points at the scan too, missing it by the thickness. A point
    // at the tip's apex meets the scanned face at a glance from inside the wall, far past the
    // scan's end. No listed point's own wall is scanned: none is kept, along the normals or to
    // the closest points. Offsets through a fifth of the wall and outwards, as drawn and turned
    // and moved, each list either way, either material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    for (const int direction : {1, 2}) {
        par.evaluationDirection = direction;
        for (const double width : {0.535, 1.0, 1.6}) {
            const Outline o = curve_test::wallsWithRoundEnd(width, true);
            const double arc = kPi * width / 2, tip = 20 + arc;
            runStretches(PartCase {&o, 0, {}, {}, 0.05, 0.015, 1, 0, kAsDrawn, false, false, ""},
                         "wall " + std::to_string(width) + ", direction " + std::to_string(direction), "",
                         {{{20 + arc * 40 / 180, 20 + arc * 105 / 180}, {tip + 2.8, tip + 8.3}},
                          {{20 + arc * 75 / 180, 20 + arc * 140 / 180}, {20 - 8.3, 20 - 2.8}},
                          {{19.3, tip + 1.4}, {tip + 3.75, tip + 6.8}},
                          {{18.6, tip + 0.7}, {20 - 6.8, 20 - 3.75}},
                          {{17, tip + 1.4}, {tip + 5, tip + 8}},
                          {{18.6, tip + 3}, {12, 15}}},
                         {-0.2 * width, 0.05, 0.25}, runs, worst, keepsNone);
        }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, AStretchRoundAThinWallsTipScannedBeyondTheEndOnOneFaceWithTheOtherEndNearerKeepsNone)
{
    // Walls 0.3 to 3 thick listed round the tip, the end on one face 0.3 to 2 farther back from
    // the tip than the end on the other; the scan runs along that other face from 1.3 to 4
    // thicknesses beyond the farther-back end, for 10. Both ends point at the scan within 30
    // degrees each, the farther-back one lying nearer to it; only the end on the scanned face
    // runs on into it, lying off its line by the offset, where the other lies off it by about
    // the thickness. Points round the tip meet the scanned face at a glance from inside the
    // wall. No listed point's own wall is scanned: none is kept. Offsets through a third of the
    // wall and outwards, as drawn and turned and moved, each list either way, either material
    // side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    for (const double width : {0.3, 1.0, 1.78, 3.0}) {
        const Outline o = curve_test::wallsWithRoundEnd(width, true);
        const double tip = 20 + kPi * width / 2;
        for (const std::array<double, 2> ends : {std::array<double, 2> {0, 0.3}, {0.1, 0.8}, {1, 3}})
            for (const double along : {1.3 * width, 1.8 * width, 3 * width, 4 * width}) {
                const double near = ends[0], far = ends[1], gap = along + far - near;
                std::ostringstream extra;
                extra << ", ends " << near << " and " << far << " back, scan " << along << " beyond";
                // The scan on the upper face, or on the lower one.
                runStretches(PartCase {&o, 0, {}, {}, 0.05, 0.015, 1, 0, kAsDrawn, false, false, ""},
                             "wall " + std::to_string(width), extra.str(),
                             {{{20 - far, tip + near}, {tip + near + gap, tip + near + gap + 10}},
                              {{20 - near, tip + far}, {20 - near - gap - 10, 20 - near - gap}}},
                             {-0.3 * width, -0.2 * width, -0.05, 0.2}, runs, worst, keepsNone);
            }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, AStretchRoundAThinEllipsesTipScannedOnOneFaceBeyondItKeepsNone)
{
    // Thin ellipses (30 x 1.5, 48 x 2.4, 20 x 3, and 16 x 6 beside them) listed round the tip
    // from 4 to 20 degrees on one side to 0 to 10 on the other; the scan runs along the face
    // the list ends nearer the tip on, from 4 to 25 degrees beyond the farther end, for 60.
    // The end on the other face may point at the scan within 45 degrees too, the two turning
    // opposite ways from the line between them: a step across the part, not a run on. Points
    // round the tip meet the scanned face at a glance from inside the part. No listed point's
    // own wall is scanned: none is kept. Offsets inwards by half the tip's radius and
    // outwards, as drawn and turned and moved, each list either way, either material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    for (const std::array<double, 2> axes : {std::array<double, 2> {30, 1.5}, {48, 2.4}, {20, 3}, {16, 6}}) {
        const Outline o = ellipseByAngle(axes[0], axes[1]);
        const double tipRadius = axes[1] * axes[1] / axes[0];
        for (const std::array<double, 2> ends : {std::array<double, 2> {2, 5}, {5, 12}, {0, 4}, {10, 20}})
            for (const double beyond : {4.0, 8.0, 15.0, 25.0}) {
                const double near = ends[0], far = ends[1];
                std::ostringstream extra;
                extra << ", ends " << near << " and " << far << " degrees round, scan " << beyond << " beyond";
                // The scan on the upper face, or on the lower one.
                runStretches(PartCase {&o, 0, {}, {}, 0.25, 0.05, 1, 0, kAsDrawn, false, false, ""},
                             "ellipse " + std::to_string(axes[0]) + " x " + std::to_string(axes[1]), extra.str(),
                             {{{-far, near}, {far + beyond, far + beyond + 60}},
                              {{-near, far}, {-far - beyond - 60, -far - beyond}}},
                             {-tipRadius / 2, 0.05, 0.2}, runs, worst, keepsNone);
            }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, AStretchOfOneWallFarBeyondAScanEndingRoundTheOtherEndKeepsNone)
{
    // Slots and walls 10 and 14 wide, scanned along one wall and round the end, ending 45 to
    // 70 degrees past its middle; the other wall listed from 11.7 to 19.6 back from the end.
    // The scan's end still bends round the end, the gap along the wall runs straight on: both
    // directions turn the same way from the line between the ends, and the list runs on from
    // the scan, the pieces lying nowhere nearer each other than a width. No listed point's own
    // wall is scanned: none is kept. Offsets inwards and outwards, as drawn and turned and
    // moved, each list either way, either material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    for (const bool solid : {false, true})
        for (const double width : {10.0, 14.0}) {
            const Outline o = curve_test::wallsWithRoundEnd(width, solid);
            const double arc = kPi * width / 2;
            // Along the outline from the start of the lower wall, whichever way it is listed.
            const auto along = [&](double a, double b) {
                return solid ? std::array<double, 2> {a, b} : std::array<double, 2> {o.length - b, o.length - a};
            };
            for (const double past : {45.0, 55.0, 70.0})
                for (const double offset : {-0.2, 0.05, 0.2}) {
                    PartCase c {&o, offset, along(20 + arc + 11.7, 20 + arc + 19.6), along(6, 20 + arc * (90 + past) / 180),
                                0.4, 0.012, 1, 0, kAsDrawn, false, false, ""};
                    std::ostringstream extra;
                    extra << ", the scan ending " << past << " degrees past the end's middle";
                    runPlacedCases(c, (solid ? "wall " : "slot ") + std::to_string(width), extra.str(), runs, worst, keepsNone);
                }
        }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, AFaceListedUpToAShortGapBeforeTheScanRunningOnOffItKeepsNone)
{
    // Walls 0.52 and 0.87 thick listed along the lower face from 0.2 to 8; the scan starts on
    // that face 0.4 to 1.2 on, 0.12 to 0.38 off it (a step of up to a third of the gap), and
    // runs round the tip and back along the upper face, across the wall from the listed
    // points. The two ends, parallel and a step apart, tell that the scan runs on from the
    // list; the pairs across the wall would tell the other side. No listed point's own wall is
    // scanned: none is kept. As drawn and turned and moved, each list either way, either
    // material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    for (const double width : {0.52, 0.87}) {
        const Outline o = curve_test::wallsWithRoundEnd(width, true);
        const double tip = 20 + kPi * width / 2;
        for (const double gap : {0.4, 0.5, 0.8, 1.2})
            for (const double offset : {0.12, -0.12, 0.15, -0.15, 0.26, -0.26, 0.38, -0.38}) {
                // Up to a third of the gap, inwards by less than a third of the wall.
                if (std::abs(offset) > gap / 3 + 1e-9 || -offset > width / 3)
                    continue;
                PartCase c {&o, offset, {0.2, 8}, {8 + gap, tip + 19.5}, 0.25, 0.02, 1, 0, kAsDrawn, false, false, ""};
                std::ostringstream extra;
                extra << ", the scan " << gap << " on";
                runPlacedCases(c, "wall " + std::to_string(width), extra.str(), runs, worst, keepsNone);
            }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, AThinCamberedSectionListedRoundTheNoseScannedOnTheLowerSurfaceBeyondItKeepsNone)
{
    // Thin sections (6409, 4409 and 4406, chord 50) listed over the upper surface from 82 or
    // 71 % of the chord round the nose to 0.07 or 0.03 % of it on the lower surface, the scan
    // along the lower surface from 4.6 or 6 % of the chord to 81 or 95 %. The two surfaces lie
    // a thickness apart and bend alike (the camber), the scan lying across the section from
    // the listed upper surface from end to end, both its ends across from listed points, its
    // first sample aft of the listed end round the nose. No listed point's own wall is
    // scanned: none is kept, along the normals or to the closest points. Offsets inwards and outwards, as drawn and turned and moved, each
    // list either way, either material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    const Outline sections[] {cambered(0.06, 0.4, 0.09, 50), cambered(0.04, 0.4, 0.09, 50),
                              cambered(0.04, 0.4, 0.06, 50)};
    const char* names[] {"section 6409", "section 4409", "section 4406"};
    for (const int direction : {1, 2}) {
        par.evaluationDirection = direction;
        for (size_t k = 0; k < 3; ++k)
            runEveryPairing(PartCase {&sections[k], 0, {}, {}, 1.0, 0.34, 1, 0, kAsDrawn, false, false, ""},
                            std::string(names[k]) + ", direction " + std::to_string(direction),
                            {{50.2, 183}, {65.3, 182}}, {{204.8, 308.3}, {208.4, 334}}, {-0.15, 0.1}, runs, worst,
                            keepsNone);
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, AFewPointsOverAWholeThinWallScannedAlongPartOfOneFaceKeepThePointsItCovers)
{
    // A wall 0.9 thick listed by 53 unevenly spread points over both faces, its tip by a single
    // one (the chord across the tip cuts it short), the scan along the upper face from 1.8 to
    // 10.3 along it, turned by 0.4 degrees and moved against the nominal, 0.09 outwards. The
    // listed points bend round the tip as a U, and the scan lies far across the chord of the
    // U's trimmed ends; yet it runs along the listed points of its own face, a deviation off
    // them: the points it covers read their own wall. As drawn and turned and moved, each list
    // either way, either material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    const double width = 0.901, r = width / 2, tip = 20 + kPi * r;
    const Outline o = curve_test::wallsWithRoundEnd(width, true);
    // Where the faces' points lie along them (their distance from the wall's foot).
    const std::vector<double> upper {0.22, 0.67, 1.78, 2.23, 4.23, 8.69, 8.91, 9.14, 9.81, 10.03, 11.14,
                                     12.03, 14.49, 14.71, 14.93, 15.82, 16.71, 16.94, 17.83, 18.50, 18.94},
        lower {18.72, 18.50, 17.83, 17.61, 17.16, 16.94, 16.27, 15.60, 14.26, 13.82, 13.59, 13.37, 12.93, 11.37,
               11.14, 9.14, 7.80, 7.13, 5.79, 4.46, 4.23, 4.01, 3.57, 3.34, 2.90, 2.23, 2.01, 1.56, 1.34, 0.89, 0.22};
    PartCase c {&o, 0.0905, {}, {tip + 20 - 11.27, tip + 20 - 2.83}, 0.22, 0.1266, 0.5, 0, kAsDrawn, false, false, ""};
    for (const double x : upper)
        c.places.push_back(tip + 20 - (x + 0.985));
    c.places.push_back(20 + r * (90 + 70.9) * kPi / 180);
    for (const double x : lower)
        c.places.push_back(x + 0.985);
    std::sort(c.places.begin(), c.places.end());
    c.listed = {c.places.front(), c.places.back()};
    c.scanTurn = -0.405;
    c.scanShift = {-0.031, -0.054};
    runPlacedCases(c, "wall " + std::to_string(width), "", runs, worst, keepsSome);
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, ADeepGrooveAtAThinEllipsesTipKeepsThePointsTheScanCovers)
{
    // Thin ellipses 22.2 x 1.9 and 30 x 3 listed all round every 2 degrees (every third point
    // left out), the scan from 128.45 to 223.25 degrees round a tip every 0.0318 degrees, 0.06
    // inside or 0.05 outside, with a rounded groove 8 to 20 samples wide (wider than a spike or
    // dent), 0.5 or 0.75 deep, 4 to 6 degrees before or after the tip: deeper than the wall is
    // thick there, it reaches through the other face. Its flanks lie nearest the listed points
    // there and span chords hundreds of times the scan's spacing at the tip: they must not
    // outweigh the rest of the closest pairs and leave the side undecided. The points the scan
    // covers read their own wall, but for those within 12 degrees of the groove or across the
    // wall from it (where it may be their wall). As drawn and turned and moved, each list either
    // way, either material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    struct Shape {
        double a, b;
    };
    for (const Shape shape : {Shape {11.117, 0.9675}, Shape {15, 1.5}}) {
        const Outline o = ellipseByAngle(shape.a, shape.b);
        for (const double centre : {174.0, 176.0, 185.0})
            for (const int width : {8, 14, 20})
                for (const double depth : {0.5, 0.75})
                    for (const double offset : {-0.06, 0.05}) {
                        PartCase c {&o, offset, {1, 359}, {128.45, 223.25}, 2, 0.0318, 4, 0, kAsDrawn, false, false, ""};
                        c.every = 3;
                        c.spikes = {Spike {(centre - 128.45) / (223.25 - 128.45), width, -depth, true}};
                        c.unchecked = {{centre - 12, centre + 12}, {348 - centre, 372 - centre}};
                        std::ostringstream what;
                        what << ", groove " << width << " samples " << depth << " deep at " << centre << " degrees";
                        runPlacedCases(c, "ellipse " + std::to_string(2 * shape.a) + " x " + std::to_string(2 * shape.b),
                                       what.str(), runs, worst, keepsSome);
                    }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, AShortStretchOfAThinWallListedAndTheFaceAcrossScannedFarOnKeepNoReadingAcrossWithoutANote)
{
    // Thin walls 0.35 to 0.9 thick with a round tip, 3 to 6 of the lower face listed, some
    // lists running on round the tip to its middle. The upper face is scanned from beside the
    // tip far on along the wall, 17.5 long, much longer than the list: the pairs lie a
    // thickness apart, a small part of the scan's length but not of the list's, and the way
    // round the outline tells the other side. Where the readings are kept across the part, a
    // note says they may be. The lower face itself scanned over the same length, 0.05 outside
    // or 0.1 inside: its readings, no such note. As drawn and turned and moved, each list
    // either way, either material side.
    par.closed = false;
    int runs = 0;
    for (const double width : {0.35, 0.65, 0.9}) {
        const Outline o = curve_test::wallsWithRoundEnd(width, true);
        const double tipMiddle = 20 + kPi * width / 4;
        for (const std::array<double, 2>& listed :
             std::vector<std::array<double, 2>> {{5, 8}, {14, 17}, {14, 20}, {17, tipMiddle}}) {
            for (const bool otherFace : {true, false}) {
                for (const double offset : otherFace ? std::vector<double> {0.03, 0.15} : std::vector<double> {0.05, -0.1}) {
                    for (const Placing& placing : {kAsDrawn, kTurnedAndMoved}) {
                        for (const char material : {'L', 'R'}) {
                            const int n = runs++;
                            par.material = material;
                            PointList nominal, scan;
                            for (double s = listed[0]; s <= listed[1] + 1e-9; s += 0.175) {
                                const Vec2 q = placing(o.at(s));
                                nominal.push_back(Point2D {q.x, q.y});
                            }
                            for (double x = 19.5; x >= 2 - 1e-9; x -= 0.025) {
                                const Vec2 q = placing(o.offset(otherFace ? o.length - x : x, offset));
                                scan.push_back(Point2D {q.x, q.y});
                            }
                            const std::string ways = reverseByRun(nominal, scan, n);
                            std::ostringstream what;
                            what << "wall " << width << ", " << listed[0] << " to " << listed[1] << " listed, "
                                 << (otherFace ? "the face across" : "the listed face") << " scanned " << offset
                                 << " off, turned " << placing.turn << ", material " << material << ways;
                            expectNoReadingAcrossWithoutANote(nominal, scan, width, otherFace, what.str());
                        }
                    }
                }
            }
        }
    }
}

TEST_F(ComparePartSideTest, FacesOfAThinWallStaggeredAlongEachOtherKeepTheirReadingsWithANoteThatTheyMayLieAcross)
{
    // Thin walls 0.8 and 1.5 thick listed along 4 to 12 of the lower face. Scanned along 8 to 16
    // of the upper face, that is the same input as the lower face measured a thickness off and
    // staggered: the readings stay, and a note says that the way round the outline tells the
    // other side. Scanned along 8 to 16 of the lower face itself, 0.05 outside or a fifth of the
    // thickness inside: no such note. As drawn and turned and moved, each list either way,
    // either material side.
    par.closed = false;
    const std::string note = "the way the two lie round the outline tells the other side";
    int runs = 0;
    for (const double width : {0.8, 1.5}) {
        const Outline o = curve_test::wallsWithRoundEnd(width, true);
        const double tip = 20 + kPi * width / 2;
        for (const bool otherFace : {true, false}) {
            for (const double offset : {0.05, -0.2 * width}) {
                for (const Placing& placing : {kAsDrawn, kTurnedAndMoved}) {
                    for (const char material : {'L', 'R'}) {
                        const int n = runs++;
                        par.material = material;
                        PointList nominal, scan;
                        for (int k = 0; k <= 80; ++k) {
                            const Vec2 q = placing(o.at(4 + 0.1 * k));
                            nominal.push_back(Point2D {q.x, q.y});
                        }
                        const double from = otherFace ? tip + 4 : 8;
                        for (int k = 0; k <= 400; ++k) {
                            const Vec2 q = placing(o.offset(from + 0.02 * k, offset));
                            scan.push_back(Point2D {q.x, q.y});
                        }
                        const std::string ways = reverseByRun(nominal, scan, n);
                        std::ostringstream what;
                        what << "wall " << width << (otherFace ? ", the upper face" : ", the lower face") << " scanned "
                             << offset << " off, turned " << placing.turn << ", material " << material << ways;
                        const int before = logCount(note);
                        setInputs({nominal, scan});
                        ASSERT_TRUE(run(4)) << what.str();
                        EXPECT_FALSE(rows().empty()) << what.str();
                        EXPECT_EQ(logCount(note) - before, otherFace ? 1 : 0) << what.str();
                    }
                }
            }
        }
    }
}

TEST_F(ComparePartSideTest, AStretchRoundTheNoseScannedOnAlongEitherSurfaceFromBesideItsEndKeepsThePointsItCovers)
{
    // Cambered sections (2 to 6 % camber, 9 to 15 % thick, chords 45 to 96.5) listed from the
    // upper surface just past the nose, or from 20 degrees of the walk short of it, round the
    // nose to 6 to 20 % of the chord on the lower surface; the scan runs along the lower
    // surface from beside the listed stretch's end, or a few listed points short of it, aft to
    // 75 or 88 % of the chord. The lower surface bends into the part aft: closed by its chord,
    // the scanned stretch runs round the other way from the outline, and the nose lies beyond
    // its end on the side it bulges to; its run tells nothing of the side. The scan runs along
    // the listed points it covers: offset outwards, they read their own wall. Offset inwards,
    // the same input is a hooked wall as thin as the offset, the scan its inner face: the
    // points read their own wall, or where the way round the outline tells the other side from
    // the closest pairs, none is kept and the note says those meeting the scan cannot tell
    // their own wall. No point reads across the part. Beside them, the same sections listed
    // from the lower surface round the nose onto the upper one, the scan on along the upper
    // surface, which bends one way: the points it covers read their own wall at either offset.
    // As drawn and turned and moved, each list either way, either material side.
    par.closed = false;
    Worst worst;
    int runs = 0, undecided = 0;
    const std::vector<Section> sections {{cambered(0.06, 0.4, 0.12, 96.543), "section 6412"},
                                         {cambered(0.04, 0.4, 0.12, 60), "section 4412"},
                                         {cambered(0.06, 0.4, 0.09, 50), "section 6409"},
                                         {cambered(0.02, 0.4, 0.15, 45), "section 2415"},
                                         {cambered(0.06, 0.3, 0.10, 60), "section 6310"}};
    const std::vector<std::array<double, 2>> lowerLists {{170, 226.5}, {160, 240}, {175, 232}},
        lowerScans {{216, 311}, {221, 300}, {205, 330}}, upperLists {{130, 190}, {120, 200}},
        upperScans {{40, 140}, {60, 135}};
    for (const Section& section : sections) {
        PartCase c {&section.outline, 0, {}, {}, 1.75, 0.08, 1.75 + 2 * 0.08, 0, kAsDrawn, false, false, ""};
        runEveryPairing(c, section.name, lowerLists, lowerScans, {0.27, 0.15}, runs, worst, keepsSome);
        runEveryPairing(c, section.name, upperLists, upperScans, {-0.27, 0.15}, runs, worst, keepsSome);
        c.mayTellNoSide = true;
        runEveryPairing(c, section.name, lowerLists, lowerScans, {-0.27, -0.15}, runs, worst,
                        [&undecided](int kept, const PartCase&) { undecided += kept == 0; });
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
    RecordProperty("undecided", std::to_string(undecided) + " of " + std::to_string(runs));
}

TEST_F(ComparePartSideTest, ANarrowRidgeOrGrooveOnADenseScanBesideTheClosestPairsKeepsThePointsItCovers)
{
    // Rounded polygons (7 sides 16.7 across flats with corners of R 2.4, 6 sides 20 across with
    // R 1.5, a square 30 across with R 3) and ellipses (30 x 20, 16 x 6: the scan bends under
    // the ridge) listed all round in 100 points as an open list, or over a third of the
    // outline; the scan runs over a ninth of it, from a flat's middle, from a corner or just past
    // one (on the ellipses, from as far round), every 1/7,800 of the outline, 0.27 inside or
    // outside.
    // On it stands a rounded ridge or groove 6 to 12 samples wide (wider than a spike or dent,
    // yet narrower than a tenth of a millimetre), 0.5 or 0.9 high: a few tenths along the scan
    // from the pairs lying closest together, it rises by more than they lie apart. The pairs
    // must still show the scan running along the listed points, not facing them across the
    // part: the points the scan covers read their own wall, but for those beside the ridge or
    // groove. As drawn and turned and moved, each list either way, either material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    const std::vector<Section> shapes {{curve_test::roundedPolygonOutline(7, 8.3365, 2.409), "7-gon"},
                                       {curve_test::roundedPolygonOutline(6, 10, 1.5), "hexagon"},
                                       {curve_test::roundedPolygonOutline(4, 15, 3), "square"},
                                       {ellipseByAngle(15, 10), "ellipse 30 x 20"},
                                       {ellipseByAngle(8, 3), "ellipse 16 x 6"}};
    for (const Section& shape : shapes) {
        const Outline& o = shape.outline;
        for (const double start : {0.02, 0.09, 0.13})
            for (const bool whole : {true, false})
                for (const double at : {0.04, 0.3, 0.6})
                    for (const int width : {6, 9, 12})
                        for (const double height : {0.9, -0.5})
                            for (const double offset : {-0.27, 0.27}) {
                                const double from = start * o.length, span = o.length / 9;
                                const std::array<double, 2> listed =
                                    whole ? std::array<double, 2> {from - 0.3 * o.length, from + 0.69 * o.length}
                                          : std::array<double, 2> {from - 0.1 * o.length, from + 0.23 * o.length};
                                PartCase c {&o, offset, listed, {from, from + span}, o.length / 100, span / 866,
                                            o.length / 100 + 2 * span / 866, 0, kAsDrawn, false, false, ""};
                                c.spikes = {Spike {at, width, height, true}};
                                std::ostringstream what;
                                what << ", ridge " << width << " samples " << height << " high at " << at;
                                runPlacedCases(c, shape.name, what.str(), runs, worst, keepsSome);
                            }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, AStretchAndAScanRoundAThinWallsTipEndingAcrossTheWallFromEachOtherKeepThePointsItCovers)
{
    // Walls 0.4 to 1.2 thick listed from the lower face 2 or 3 from the root round the tip to
    // the upper face 3 or 5 farther out, scanned from the lower face about where the listed
    // stretch ends round the tip to the upper face about where it starts: the two pieces cover
    // the same stretch but for those few millimetres, and each end of one lies across the wall
    // from an end of the other, nearer than the ends that lie along one face. Beside them,
    // thin ellipses (30 x 1.5, 48 x 2.4) listed from 15 degrees past one tip round the other to
    // 60 degrees short of the first, scanned from about 60 degrees past it round to about 15
    // short. The scan runs along the listed points: the points it covers read their own wall.
    // Offsets inwards (for the ellipses, half their tips' radius) and outwards, as drawn and turned and moved, each list either way, either
    // material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    for (const double width : {0.4, 0.764, 1.2}) {
        const Outline o = curve_test::wallsWithRoundEnd(width, true);
        const double far = 40 + kPi * width / 2; // the upper face's root
        PartCase c {&o, 0, {}, {}, 0.25, 0.017, 0.3, 0, kAsDrawn, false, false, ""};
        for (const double root : {2.0, 3.0})
            for (const double out : {3.0, 5.0})
                runEveryPairing(c, "wall " + std::to_string(width), {{root, far - root - out}},
                                {{root + out - 0.1, far - root + 0.3}, {root + out + 0.2, far - root - 0.15}},
                                {-0.1, 0.13, 0.25}, runs, worst, keepsSome);
    }
    for (const double b : {0.75, 1.2}) {
        const Outline o = ellipseByAngle(20 * b, b);
        PartCase c {&o, 0, {}, {}, 1.5, 0.1, 2, 0, kAsDrawn, false, false, ""};
        runEveryPairing(c, "ellipse " + std::to_string(40 * b) + " x " + std::to_string(2 * b), {{-165, 120}},
                        {{-121, 166}, {-118, 163}}, {-b / 40, 0.13, 0.25}, runs, worst, keepsSome);
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, BothFacesListedRoundATipOrASlotsEndWithOneFaceScannedKeepThePointsItCovers)
{
    // Walls 0.57 and 1.2 thick and slots 2.4 and 5.2 wide, listed from the lower face round the
    // tip or the slot's end and back along the upper face, the two arms of unequal length (the
    // chord between their ends running along the part), densely or sparsely. The scan runs along
    // part of the lower face, outside it or inside: it runs beside the listed lower face, with
    // the upper one across, and the points it covers read their own wall. As drawn and turned
    // and moved, each list either way, either material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    for (const double width : {0.57, 1.2, 2.4, 5.2}) {
        const bool solid = width < 2;
        const Outline o = curve_test::wallsWithRoundEnd(width, solid);
        const auto at = [&](bool upper, double x) { return faceAt(o, solid, upper, x); };
        const auto stretch = [&](double a, double b) {
            return std::array<double, 2> {std::min(a, b), std::max(a, b)};
        };
        for (const double step : {0.11, 1.0}) {
            PartCase c {&o, 0, {}, {}, step, 0.012, std::max(0.3, 1.5 * step), 0, kAsDrawn, false, false, ""};
            runEveryPairing(c, (solid ? "wall " : "slot ") + std::to_string(width),
                            {stretch(at(false, 7.4), at(true, 1.4)), stretch(at(false, 3.2), at(true, 12))},
                            {stretch(at(false, 6.9), at(false, 13.3)), stretch(at(false, 3.2), at(false, 19))},
                            {-0.1, 0.2}, runs, worst, keepsSome);
        }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, BothFacesListedSparselyWithOneChordAcrossTheTipAndOneFaceScannedToItKeepThePointsItCovers)
{
    // Walls 0.8, 1.35 and 2 thick and a slot 2.4 wide, listed sparsely (1.7 or 3.1 apart) along
    // the lower face and back along the upper one, or to one point of it, the tip or the slot's
    // end left out: one chord joins the faces across it, from the lower face 0.5 or 1.2 short of
    // the tip to the upper face 1 to 3 farther back. The scan runs along the lower face to just
    // short of the tip, a quarter of the width into the wall or the slot (there it crosses that
    // chord; 0.3 of it where one point of the upper face is listed), or a fifth or an eighth out
    // of it. Its closest pairs lie on that chord or beside its lower end, whose normal the
    // sparse list turns towards the tip; the pairs running the lower face's way tell the side,
    // and the points the scan covers read their own wall. As drawn and turned and moved, each
    // list either way, either material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    for (const double width : {0.8, 1.35, 2.0, 2.4}) {
        const bool solid = width < 2.2;
        const Outline o = curve_test::wallsWithRoundEnd(width, solid);
        const auto at = [&](bool upper, double x) { return faceAt(o, solid, upper, x); };
        for (const double step : {1.7, 3.1})
            for (const double lowerEnd : {19.5, 18.8})
                for (const double back : {1.0, 2.0, 3.0}) {
                    PartCase c {&o, 0, {}, {}, step, 0.011, 1.5 * step, 0, kAsDrawn, false, false, ""};
                    std::vector<double> lower, upper;
                    for (double x = lowerEnd; x >= 2; x -= step)
                        lower.push_back(at(false, x));
                    const double upperTo = back < 2.5 ? 2 : lowerEnd - back;
                    for (double x = lowerEnd - back; x >= upperTo - 1e-9; x -= 0.9 * step)
                        upper.push_back(at(true, x));
                    c.places.assign(lower.rbegin(), lower.rend());
                    c.places.insert(c.places.end(), upper.begin(), upper.end());
                    if (!solid)
                        std::reverse(c.places.begin(), c.places.end());
                    c.listed = {c.places.front(), c.places.back()};
                    std::ostringstream what;
                    what << ", every " << step << ", the chord from " << lowerEnd << " to " << lowerEnd - back;
                    for (const std::array<double, 2> scanned : {std::array<double, 2> {2, 19.85}, {6, 19.97}})
                        for (const double offset : {-width / 4, (back < 2.5 ? 0.2 : -0.3) * width, width / 8}) {
                            c.scanned = {std::min(at(false, scanned[0]), at(false, scanned[1])),
                                         std::max(at(false, scanned[0]), at(false, scanned[1]))};
                            c.offset = offset;
                            runPlacedCases(c, (solid ? "wall " : "slot ") + std::to_string(width), what.str(), runs,
                                           worst, keepsSome);
                        }
                }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, BothFacesListedSparselyWithTheirChordNearlyAlongThemAndOneFaceScannedKeepNoReadingAcross)
{
    // Walls 0.3, 0.8 and 1.35 thick, listed sparsely (3.1 or 4.5 apart) along the lower face
    // to 0.2 or 1.8 short of the tip, then back along the upper face from 1.5 or 3 farther
    // back: one point of it, two, or all of it. The chord across the tip runs within 6 to 42
    // degrees of the faces. The scan runs along the lower face from 8 to just short of the tip,
    // a tenth or 0.3 of the width into the wall or a tenth out of it: it crosses that chord,
    // whose pairs lie about as near as the listed points it runs along and take the normals of
    // both faces, and beside the upper points it lies a wall's thickness off. The points it
    // covers read their own face, the upper ones none across the part. The lower face's last
    // point, whose normal the list's turn swings round towards the tip, is not checked. As
    // drawn and turned and moved, each list either way, either material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    for (const double width : {0.3, 0.8, 1.35}) {
        const Outline o = curve_test::wallsWithRoundEnd(width, true);
        const auto at = [&](bool upper, double x) { return faceAt(o, true, upper, x); };
        for (const double step : {3.1, 4.5})
            for (const double lowerEnd : {19.8, 18.2})
                for (const double back : {1.5, 3.0})
                    for (const int uppers : {1, 2, 0}) {
                        PartCase c {&o, 0, {}, {}, step, 0.011, 1.5 * step, 0, kAsDrawn, false, false, ""};
                        for (double x = lowerEnd; x >= 2; x -= step)
                            c.places.insert(c.places.begin(), at(false, x));
                        int n = 0;
                        for (double x = lowerEnd - back; x >= 2 && (uppers == 0 || n < uppers); x -= 0.9 * step, ++n)
                            c.places.push_back(at(true, x));
                        c.listed = {c.places.front(), c.places.back()};
                        c.unchecked = {{lowerEnd - 0.01, lowerEnd + 0.01}};
                        c.ownReach = 2;
                        c.scanned = {8, 19.9};
                        std::ostringstream what;
                        what << ", every " << step << " to " << lowerEnd << ", back " << back << ", "
                             << (uppers == 0 ? std::string("all") : std::to_string(uppers)) << " upper";
                        for (const double offset : {-0.3 * width, -0.1 * width, 0.1 * width}) {
                            c.offset = offset;
                            runPlacedCases(c, "wall " + std::to_string(width), what.str(), runs, worst, keepsSome);
                        }
                    }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, ALegListedUpToAGapOverTheCornerAndScannedFromInsideTheGapKeepsThePointsItCovers)
{
    // Two legs of a V of 60, 90 or 120 degrees, or two flats of a square with corners R 0.5,
    // listed with the corner left out: the one leg up to 1.5 to 3 from the corner, the other
    // from 3 to 5 on. The scan runs along the second leg from 1 to 2.6 from the corner to its
    // end, so that offset into the corner it crosses the chord the list bridges the corner
    // with, its closest pairs lying on that chord; offset outwards it does not. The scan runs
    // along the listed points of its leg: the points it covers read their own wall, the first
    // leg's none. Either leg scanned, offsets inwards and outwards, as drawn and turned and
    // moved, each list either way, either material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    struct Shape {
        Outline outline;
        double cornerFrom, cornerTo, end; // the corner's stretch, the outline's length
        std::string name;
    };
    const double half = (12 - 0.5) * std::tan(kPi / 4), arc = kPi / 2 * 0.5;
    std::vector<Shape> shapes;
    for (const double angle : {60.0, 90.0, 120.0})
        shapes.push_back({vCorner(angle, 12), 12, 12, 24, "V " + std::to_string(static_cast<int>(angle))});
    shapes.push_back({curve_test::roundedPolygonOutline(4, 12, 0.5), 2 * half, 2 * half + arc, 4 * half + arc,
                      "square R 0.5"});
    struct Gap {
        double before, after, scanFrom; // from the corner: the listed ends beside it, the scan's start
    };
    for (const Shape& shape : shapes)
        for (const Gap gap : {Gap {1.5, 5, 2.6}, Gap {3, 3, 1}, Gap {2.6, 4.5, 2}})
            for (const bool second : {true, false}) {
                PartCase c {&shape.outline, 0, {}, {}, 0.3, 0.02, 0.4, 0, kAsDrawn, false, false, ""};
                // Listed by the first leg's way: `second` scans the leg after the corner.
                const double nearFirst = shape.cornerFrom - (second ? gap.before : gap.after),
                             nearSecond = shape.cornerTo + (second ? gap.after : gap.before);
                for (double s = 0.5; s <= nearFirst + 1e-9; s += c.listStep)
                    c.places.push_back(s);
                for (double s = nearSecond; s <= shape.end - 0.5 + 1e-9; s += c.listStep)
                    c.places.push_back(s);
                c.listed = {c.places.front(), c.places.back()};
                c.scanned = second ? std::array<double, 2> {shape.cornerTo + gap.scanFrom, shape.end - 1}
                                   : std::array<double, 2> {1, shape.cornerFrom - gap.scanFrom};
                for (const double offset : {-0.25, 0.25}) {
                    c.offset = offset;
                    runPlacedCases(c, shape.name, second ? ", second leg scanned" : ", first leg scanned", runs,
                                   worst, keepsSome);
                }
            }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, AFaceListedAndTheFaceAcrossScannedAlongItKeepNoReadingAcrossThePartWithoutANote)
{
    // Slots and thin walls 2.4 to 10 wide: 2.4 or 8 of the lower face listed, 8 or 16 of the
    // upper face scanned straight across from it or staggered along it. That is the same input
    // as the lower face measured a width off, and nothing but where the two lie nearest may
    // tell the side: where the readings are kept across the part, a note says so. Scanned
    // along the lower face itself, 0.05 outside or 0.1 inside: its readings, no such note. As
    // drawn and turned and moved, each list either way, either material side.
    par.closed = false;
    int runs = 0;
    struct Stretch {
        double listed, scanned, stagger; // lengths along the faces; the scan's middle past the list's
    };
    for (const double width : {2.4, 5.0, 10.0}) {
        for (const bool solid : {true, false}) {
            const Outline o = curve_test::wallsWithRoundEnd(width, solid);
            const auto at = [&](bool upper, double x) { return faceAt(o, solid, upper, x); };
            for (const Stretch& l : {Stretch {8, 8, 0}, Stretch {8, 8, 3}, Stretch {8, 8, -3}, Stretch {2.4, 16, 0},
                                     Stretch {2.4, 16, 5}}) {
                for (const bool otherFace : {true, false}) {
                    for (const double offset : {0.05, -0.1}) {
                        for (const Placing& placing : {kAsDrawn, kTurnedAndMoved}) {
                            for (const char material : {'L', 'R'}) {
                                const int n = runs++;
                                par.material = material;
                                PointList nominal, scan;
                                for (double x = 6; x <= 6 + l.listed + 1e-9; x += 0.2) {
                                    const Vec2 q = placing(o.at(at(false, x)));
                                    nominal.push_back(Point2D {q.x, q.y});
                                }
                                const double from = 6 + l.listed / 2 + l.stagger - l.scanned / 2;
                                for (double x = from; x <= from + l.scanned + 1e-9; x += 0.02) {
                                    const Vec2 q = placing(o.offset(at(otherFace, x), offset));
                                    scan.push_back(Point2D {q.x, q.y});
                                }
                                const std::string ways = reverseByRun(nominal, scan, n);
                                std::ostringstream what;
                                what << (solid ? "wall " : "slot ") << width << ", " << l.listed << " listed, "
                                     << l.scanned << (otherFace ? " of the face across" : " of the listed face")
                                     << " scanned " << offset << " off, staggered " << l.stagger << ", turned "
                                     << placing.turn << ", material " << material << ways;
                                expectNoReadingAcrossWithoutANote(nominal, scan, width, otherFace, what.str());
                            }
                        }
                    }
                }
            }
        }
    }
}

TEST_F(ComparePartSideTest, AListRunningRoundATipOntoTheFaceScannedByOnePointKeepsNoReadingAcrossWithoutANote)
{
    // Walls 0.6 and 0.8 thick: the lower face listed sparsely (every 1.2 or 1.7) from 2 to 0.2
    // or 0.8 short of the tip, and one point on the upper face 0.3 to 3 behind that. The upper
    // face scanned along the whole list, a tenth of the width outside or inside, or 0.3 of it
    // inside: the listed point lies on or beside the scan, the lower face's points across the
    // part; their readings come only with a note that they may lie across it. The lower face itself scanned over the
    // same stretch, 0.05 outside or 0.1 inside: its points read their own wall, with no such
    // note. As drawn and turned and moved, each list either way, either material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    for (const double width : {0.6, 0.8}) {
        const Outline o = curve_test::wallsWithRoundEnd(width, true);
        for (const double step : {1.2, 1.7})
            for (const double lowerEnd : {19.2, 19.8})
                for (const double back : {0.3, 0.5, 1.5, 3.0}) {
                    PartCase c {&o, 0, {}, {}, step, 0.011, 1.5 * step, 0, kAsDrawn, false, false, ""};
                    for (double x = lowerEnd; x >= 2; x -= step)
                        c.places.insert(c.places.begin(), x);
                    c.places.push_back(o.length - (lowerEnd - back));
                    c.listed = {c.places.front(), c.places.back()};
                    std::ostringstream what;
                    what << ", every " << step << " to " << lowerEnd << ", back " << back;
                    for (const bool otherFace : {true, false}) {
                        c.scanned = otherFace ? std::array<double, 2> {o.length - 19.9, o.length - 2}
                                              : std::array<double, 2> {2, 19.9};
                        c.mayReadAcrossWithANote = otherFace;
                        for (const double offset : otherFace ? std::array<double, 3> {width / 10, -width / 10, -0.3 * width}
                                                             : std::array<double, 3> {0.05, -0.1, -0.2}) {
                            c.offset = offset;
                            int notes = acrossNotes();
                            runPlacedCases(c, "wall " + std::to_string(width), what.str(), runs, worst,
                                           [&](int kept, const PartCase& run) {
                                               if (!otherFace) {
                                                   EXPECT_GT(kept, 0) << run.what;
                                                   EXPECT_EQ(acrossNotes(), notes) << run.what;
                                               }
                                               notes = acrossNotes();
                                           });
                        }
                    }
                }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, AStretchRoundOneTipOfAThinEllipseAndAScanRoundTheOtherKeepNone)
{
    // Ellipses 70.7 x 12.7 and 40 x 6: a stretch listed round one tip, from just past it on
    // one flank to some way along the other, and a scan round the other tip, from some way
    // along the first flank to just past the tip. Each end of one piece points along its flank
    // at an end of the other, one of them across the part, the two facing each other 45 to 70
    // apart: nothing listed was scanned, and no point reads the far tip. Offsets inwards and
    // outwards, as drawn and turned and moved, each list either way, either material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    for (const std::array<double, 2> axes : {std::array<double, 2> {35.36, 6.35}, {20, 3}}) {
        const Outline o = ellipseByAngle(axes[0], axes[1]);
        PartCase c {&o, 0, {}, {}, 1.2, 0.8, 2, 0, kAsDrawn, false, false, ""};
        runEveryPairing(c, "ellipse " + std::to_string(2 * axes[0]) + " x " + std::to_string(2 * axes[1]),
                        {{172.5, 223.5}, {168, 230}, {176, 215}, {140, 190}}, {{-3, 59}, {-6, 66}, {2, 52}, {-40, 5}},
                        {-0.15, 0.15},
                        runs, worst, keepsNone);
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(ComparePartSideTest, AFewPointsAtTheTopOfARoundPartScannedAlongItsOtherSideKeepNoneWithoutANote)
{
    // Ellipses 12 x 5.8 and 20 x 8 and a circle R 4: 3 to 6 points listed a degree or a few
    // apart at the top, the scan along the lower side, from 170 to 190 degrees round to 350 to
    // 370: it lies across the part from the listed points, covering them, far farther off
    // than they reach. How the two close into a loop tells that: no listed point is kept, or,
    // where the scan's points nearest to the listed ones lie beside them (not on the smaller
    // ellipse, where they lie beyond their ends), a note says the readings may lie across the
    // part. Beside them, the same points with the
    // scan over the top: they read their own wall, with no such note. Offsets inwards and
    // outwards, as drawn and turned and moved, each list either way, either material side.
    par.closed = false;
    Worst worst;
    int runs = 0;
    const std::vector<std::pair<Outline, std::string>> shapes {
        {ellipseByAngle(6, 2.9), "ellipse 12 x 5.8"}, {ellipseByAngle(10, 4), "ellipse 20 x 8"},
        {ellipseByAngle(4, 4), "circle R 4"}};
    struct Listed {
        double from, step;
        int count;
    };
    int notesBefore = acrossNotes();
    const auto noneOrANote = [&](int kept, const PartCase& run) {
        const int now = acrossNotes();
        EXPECT_TRUE(kept == 0 || now > notesBefore) << run.what << ": " << kept << " kept, no note";
        notesBefore = now;
    };
    const auto someWithoutANote = [&](int kept, const PartCase& run) {
        const int now = acrossNotes();
        EXPECT_GT(kept, 0) << run.what;
        EXPECT_EQ(now, notesBefore) << run.what;
        notesBefore = now;
    };
    for (const auto& [outline, name] : shapes) {
        for (const Listed l : {Listed {97, 2, 4}, Listed {80, 1, 6}, Listed {93, 3.5, 3}}) {
            PartCase c {&outline, 0, {}, {}, l.step, 0.2, 0.5, 0, kAsDrawn, false, false, ""};
            for (int k = 0; k < l.count; ++k)
                c.places.push_back(l.from + k * l.step);
            c.listed = {c.places.front(), c.places.back()};
            runStretches(c, name, ", scanned over them", {{c.listed, {40, 160}}}, {-0.1, 0.15}, runs, worst,
                         someWithoutANote);
            c.mayReadAcrossWithANote = name != "ellipse 12 x 5.8";
            runStretches(c, name, "", {{c.listed, {190, 350}}, {c.listed, {170, 370}}, {c.listed, {185, 365}}},
                         {-0.1, 0.15}, runs, worst, noneOrANote);
        }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}
