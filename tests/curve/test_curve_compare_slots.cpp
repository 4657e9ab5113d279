// Function 4 in narrow slots and keyholes: a nominal point whose own wall was not scanned has
// no counterpart, whichever wall of a slot the scan ends on, even where the reference faces the
// point's way across the slot or across the part. Castellated rings of 6 to 24 slots 0.3 to 2
// wide with round and flat bottoms, and keyholes, scanned in part with the scan ending on every
// part of a slot, the part moved by an offset that narrows or widens the slots, as drawn and
// turned and moved, either list reversed, with the whole nominal list and with part of it.
// The measured outline is the nominal's built from its dimensions moved by the offset, so each
// nominal point away from a corner has its counterpart at the offset along its normal.
#include "FunctionsTest.h"
#include "PathOutline.h"
#include "TestOutlines.h"

#include "curve/geometry/PlaneRadiusIndex.h"

#include <sstream>
#include <string>
#include <vector>

class CompareSlotTest : public CompareAlongNormalsTest {
public:
    void setInputsFor(const PointList& nominal, const PointList& scan) { setInputs({nominal, scan}); }
    bool runFour() { return run(4); }
    const std::vector<Row>& rowsOf() const { return rows(); }
};

namespace {

using curve_test::PathOutline;
using curve_test::Worst;

const Placing kTurnedFar {37 * kPi / 180, 300, -150};

// One comparison: the nominal outline's points every `step`, those from `firstListed` on
// (`listed` of them, round a closed outline), against a scan of the measured outline from
// `from` to `to` every `spacing`.
struct SlotCase {
    const PathOutline* nominal;
    const PathOutline* measured;
    double offset, from, to, spacing, step;
    size_t firstListed, listed;
    bool scanReversed, nominalReversed;
    Placing placing;
    std::string what;
};

// Checks the kept points of one comparison: each reads its own wall, p + offset n, within 1e-3
// (a reading across a slot or the part lies millimetres off), at a place of the measured outline
// that was scanned; and each point whose own wall lies inside the scan by three spacings and
// more, away from the sharp corners by three offsets and a tenth, is kept.
void checkSlotCase(const SlotCase& c, const std::vector<Row>& rows, Worst& worst)
{
    const PathOutline& o = *c.nominal;
    const auto unplaced = [&](const Vec2& q) {
        const double co = std::cos(-c.placing.turn), si = std::sin(-c.placing.turn);
        return Vec2 {q.x * co - q.y * si - c.placing.dx, q.x * si + q.y * co - c.placing.dy};
    };
    // The scan's samples, unplaced, indexed: a place counts as scanned where a sample lies
    // within a spacing of it, so many samples from both ends of the scan.
    std::vector<double> xs, ys;
    const int samples = static_cast<int>(std::lround((c.to - c.from) / c.spacing));
    for (int j = 0; j <= samples; ++j) {
        const Vec2 q = c.measured->at(c.from + (c.to - c.from) * j / samples);
        xs.push_back(q.x);
        ys.push_back(q.y);
    }
    const PlaneRadiusIndex scan(xs, ys);
    const auto inside = [&](const Vec2& q) {
        double squared = 0;
        const int j = scan.nearest(q.x, q.y, squared);
        if (j < 0 || std::sqrt(squared) > c.spacing)
            return -1;
        return std::min(j, samples - j);
    };
    // The distance from q to the chords of the scan beside its nearest sample.
    const auto scanDistance = [&](const Vec2& q) {
        double squared = 0;
        const int j = scan.nearest(q.x, q.y, squared);
        double best = std::sqrt(squared);
        for (const int k : {j - 1, j}) {
            if (k < 0 || k + 1 > samples)
                continue;
            const Vec2 a {xs[static_cast<size_t>(k)], ys[static_cast<size_t>(k)]};
            const Vec2 b {xs[static_cast<size_t>(k) + 1], ys[static_cast<size_t>(k) + 1]};
            const Vec2 d {b.x - a.x, b.y - a.y};
            const double t = std::clamp(((q.x - a.x) * d.x + (q.y - a.y) * d.y) / (d.x * d.x + d.y * d.y), 0.0, 1.0);
            best = std::min(best, pointDistance(q, Vec2 {a.x + t * d.x, a.y + t * d.y}));
        }
        return best;
    };
    std::vector<const Row*> kept(c.listed, nullptr);
    for (const Row& r : rows)
        kept.at(static_cast<size_t>(std::lround(r.r - 100))) = &r;
    const double nearCorner = 3 * std::fabs(c.offset) + 0.1;
    for (size_t k = 0; k < c.listed; ++k) {
        const size_t at = c.nominalReversed ? c.listed - 1 - k : k;
        const double s = (c.firstListed + at) * c.step;
        if (o.fromCorner(s) < nearCorner)
            continue;
        const Vec2 p = o.at(s), n = o.normal(s);
        const Vec2 own {p.x + c.offset * n.x, p.y + c.offset * n.y};
        const Row* r = kept[k];
        if (!r) {
            EXPECT_LT(inside(own), 3) << c.what << ": the point at " << s << " (" << p.x << ", " << p.y
                                      << ") was dropped, its own wall scanned";
            continue;
        }
        // The reading lies on the scan's polyline, beside its own place (the engine's normal,
        // taken from the nominal points, turns from the exact one by a few hundredths beside
        // the slots' small radii: the reading moves along the wall by the offset times that).
        const Vec2 q = unplaced(Vec2 {r->x + r->a * r->u, r->y + r->a * r->v});
        const double onScan = scanDistance(q), off = pointDistance(q, own);
        worst.note(onScan, c.what);
        EXPECT_LT(onScan, 1e-3) << c.what << ": the point at " << s << " (" << p.x << ", " << p.y << ") reads "
                                << r->a << ", off the scan";
        EXPECT_LT(off, 0.5 * std::fabs(c.offset) + 2e-3) << c.what << ": the point at " << s << " (" << p.x << ", "
                                                            << p.y << ") reads " << r->a << ", not its own wall";
        EXPECT_GE(inside(own), 0) << c.what << ": the point at " << s << " (" << p.x << ", " << p.y << ") reads "
                                  << r->a << ", its own wall not scanned";
    }
}

PointList placedPoints(const std::vector<Vec2>& points, const Placing& placing, bool reversed)
{
    PointList out;
    for (const Vec2& q : points) {
        const Vec2 p = placing(q);
        out.push_back(Point2D {std::round(p.x * 1e5) / 1e5, std::round(p.y * 1e5) / 1e5});
    }
    if (reversed)
        std::reverse(out.begin(), out.end());
    return out;
}

// The case's text: the shape and what was scanned of it, then how the lists lie.
std::string caseText(const SlotCase& c, const std::string& scanned, bool part)
{
    std::ostringstream what;
    what << scanned << (c.scanReversed ? ", scan reversed" : "") << (c.nominalReversed ? ", nominal reversed" : "")
         << ", turned " << c.placing.turn << (part ? ", part of the nominal list" : "");
    return what.str();
}

void runSlotCase(CompareSlotTest& t, const SlotCase& c, Worst& worst, bool& ok)
{
    const PathOutline& o = *c.nominal;
    const size_t total = static_cast<size_t>(std::lround(o.length() / c.step));
    std::vector<Vec2> nominal, scan;
    for (size_t k = 0; k < c.listed; ++k)
        nominal.push_back(o.at(static_cast<double>((c.firstListed + k) % total) * c.step));
    const int samples = static_cast<int>(std::lround((c.to - c.from) / c.spacing));
    for (int j = 0; j <= samples; ++j)
        scan.push_back(c.measured->at(c.from + (c.to - c.from) * j / samples));
    t.setInputsFor(placedPoints(nominal, c.placing, c.nominalReversed), placedPoints(scan, c.placing, c.scanReversed));
    ok = t.runFour();
    if (ok)
        checkSlotCase(c, t.rowsOf(), worst);
}

} // namespace

TEST_F(CompareSlotTest, ACastellatedRingScannedInPartMeasuresOnlyTheWallsScanned)
{
    // Rings of outer radius 20 with slots 3 deep, nominal points every 0.05, scanned every 0.02
    // over about half the ring, the scan ending on a slot's first wall, its bottom, its second
    // wall or just past it; the slots 0.03 narrower each side or 0.05 wider. The normals of the
    // walls not scanned cross the slot to its other wall, or the material to the walls of
    // other slots, which face their way.
    par.closed = false;
    struct Ring {
        int slotCount;
        double width;
        bool round;
    };
    Worst worst;
    int runs = 0;
    for (const Ring ring : {Ring {6, 2.0, true}, Ring {12, 1.0, false}, Ring {18, 0.6, true}, Ring {24, 0.3, false},
                            Ring {24, 0.3, true}, Ring {9, 1.4, false}}) {
        for (const double offset : {0.03, -0.05}) {
            const PathOutline nominal = curve_test::castellatedRing(20, ring.slotCount, ring.width, 3, ring.round, 0);
            const PathOutline measured = curve_test::castellatedRing(20, ring.slotCount, ring.width, 3, ring.round, offset);
            const double period = measured.length() / ring.slotCount;
            // A slot begins 1/slots of the way round before the next slot's first wall (the
            // outline starts on slot 0's first wall); its walls are 3 deep.
            for (const double endIn : {0.5, 3.0 + ring.width / 2, 3.2 + ring.width, 6.0 + ring.width}) {
                const int n = runs++;
                SlotCase c {&nominal, &measured, offset, 0, 0, 0.02, 0.05, 0, 0, n % 2 == 1, n % 3 == 1,
                            n % 4 >= 2 ? kTurnedFar : kAsDrawn, ""};
                const int endSlot = ring.slotCount / 2 + n % 3;
                c.to = endSlot * period + endIn;
                c.from = c.to - period * (ring.slotCount / 2);
                if (c.from < 0)
                    c.from += measured.length(), c.to += measured.length();
                const size_t total = static_cast<size_t>(std::lround(nominal.length() / c.step));
                const bool part = n % 5 >= 3;
                c.firstListed = part ? total / 7 * static_cast<size_t>(n % 4) : 0;
                c.listed = part ? total / 3 : total;
                std::ostringstream what;
                what << ring.slotCount << " slots " << ring.width << (ring.round ? " round" : " flat") << ", offset " << offset
                     << ", scanned " << c.from << " to " << c.to << " (ending " << endIn << " into slot " << endSlot << ")";
                c.what = caseText(c, what.str(), part);
                bool ok = false;
                runSlotCase(*this, c, worst, ok);
                ASSERT_TRUE(ok) << c.what;
            }
        }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}

TEST_F(CompareSlotTest, AKeyholeScanEndingInsideTheCircleMeasuresNoWallOfTheSlot)
{
    // A circle of radius 4 with a slot 2 (or 0.6) wide to x = -15, scanned round the circle from
    // its right, ending inside the circle before the slot, on the slot's first wall, at its end
    // or on its second wall; offsets 0.04 and -0.03. A point of the slot's walls or end that was
    // not scanned reads nothing, though its normal crosses the slot to the scanned wall.
    par.closed = false;
    Worst worst;
    int runs = 0;
    for (const double width : {2.0, 0.6}) {
        for (const double offset : {0.04, -0.03}) {
            const PathOutline nominal = curve_test::keyhole(4, width, 15, 0);
            const PathOutline measured = curve_test::keyhole(4, width, 15, offset);
            // Round the circle from (r, 0) to the slot's first wall, along it to the end.
            const double r = 4 + offset, half = width / 2 + offset;
            const double arc = r * (kPi - std::asin(half / r)), wall = 15 + offset - std::sqrt(r * r - half * half);
            for (const double end : {arc * 0.6, arc + 3, arc + wall + half, arc + wall + 2 * half + 4}) {
                const int n = runs++;
                SlotCase c {&nominal, &measured, offset, end - 14, end, 0.02, 0.05, 0, 0, n % 2 == 1,
                            n % 3 == 1, n % 4 >= 2 ? kTurnedFar : kAsDrawn, ""};
                if (c.from < 0)
                    c.from += measured.length(), c.to += measured.length();
                const size_t total = static_cast<size_t>(std::lround(nominal.length() / c.step));
                const bool part = n % 3 == 2;
                c.firstListed = part ? total / 4 : 0;
                c.listed = part ? total / 2 : total;
                std::ostringstream what;
                what << "keyhole, slot " << width << ", offset " << offset << ", scanned " << c.from << " to " << c.to;
                c.what = caseText(c, what.str(), part);
                bool ok = false;
                runSlotCase(*this, c, worst, ok);
                ASSERT_TRUE(ok) << c.what;
            }
        }
    }
    RecordProperty("worst", worst.where + ": " + std::to_string(worst.value));
}
