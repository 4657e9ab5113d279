// The verdict on a dimension reading and the reading an angle shows, from readings built the way
// the dimension creators build them (dimtable::rowValues) out of elements at decimal
// coordinates. The references are worked out in whole units of the last decimal (or second of
// arc) written, so they know nothing of floating point: a reading exactly on a limit is inside,
// a reading one unit beyond it is out by that unit, whatever hair the doubles leave.
#include "drawcontrol/DimKindTable.h"
#include "drawcontrol/DimRow.h"
#include "drawcontrol/Draw2D_angles.h"
#include "drawcontrol/PSeq.h"
#include "platform/numtext/NumText.h"

#include "common/geometry/DegMath.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

using plotwerk::DimRow;
using plotwerk::PSeq;
using plotwerk::ReadingPrecision;

namespace {

// A reading made from elements: its kind and row and the exact value in whole units.
struct Made {
    const char* what;
    double kind;
    int row;
    bool radiusFactors;
    double stored;       // what the creator computed from the decimal coordinates
    long long units;     // the exact reading in units of the precision
    bool signless;       // a quantity that cannot be negative
};

PSeq element(const char* type, double x, double y, double u = 0, double v = 0, double a = 0)
{
    PSeq e;
    e.EleType = QString::fromLatin1(type);
    e.x = x, e.y = y, e.U = u, e.V = v, e.a = a;
    return e;
}

// A curve along X at x = 0, 1, 2 ... units with the deviations given in units.
PSeq curve(const std::vector<long long>& deviations, double unit, long long ut = 0, long long lt = 0)
{
    PSeq e;
    e.EleType = QStringLiteral("CRV");
    e.UseGenTols = true;
    e.UT = static_cast<double>(ut) * unit;
    e.LT = static_cast<double>(lt) * unit;
    for (size_t i = 0; i < deviations.size(); ++i)
        e.Add(static_cast<double>(i) * 7 * unit, 0, 0, 0, 1, 0, static_cast<double>(deviations[i]) * unit, 0, 0);
    return e;
}

double value(double kind, int row, const PSeq& rif, const PSeq* rif1 = nullptr, double D = 0, double E = 0)
{
    return plotwerk::dimtable::rowValues(kind, rif, rif1, QStringLiteral("XY"), D, E)[static_cast<size_t>(row - 1)];
}

// Readings of every kind that writes decimals, from random whole numbers of units 10^-k.
std::vector<Made> linearReadings(std::mt19937& random, int k)
{
    const double unit = std::pow(10.0, -k);
    const auto dec = [&](long long n) { return static_cast<double>(n) / std::pow(10.0, k); };
    std::uniform_int_distribution<long long> any(-4000, 4000), small(1, 600), dev(-90, 90);
    const long long a = any(random), b = any(random), c = any(random), m = small(random), r = small(random);
    std::vector<Made> out;
    const PSeq p = element("PNT", dec(a), dec(b));
    out.push_back({"X of a point", 1, 1, false, value(1, 1, p), a, false});
    out.push_back({"Y of a point", 1, 2, false, value(1, 2, p), b, false});
    const PSeq tri = element("PNT", dec(3 * m), dec(-4 * m));
    out.push_back({"polar radius", 1, 4, false, value(1, 4, tri), 5 * m, true});
    const PSeq circle = element("CIR", dec(a), dec(b), 0, 0, dec(2 * r));
    out.push_back({"diameter of a position", 1, 6, false, value(1, 6, circle), 2 * r, true});
    out.push_back({"radius of a position", 1, 7, false, value(1, 7, circle), r, true});
    out.push_back({"radius", 2, 1, false, value(2, 1, circle), r, true});
    out.push_back({"diameter", 3, 1, false, value(3, 1, circle), 2 * r, true});
    const PSeq q = element("PNT", dec(c), dec(a));
    out.push_back({"distance along X", 6, 1, false, value(6, 1, p, &q), std::llabs(c - a), true});
    out.push_back({"distance along Y", 7, 1, false, value(7, 1, p, &q), std::llabs(a - b), true});
    const PSeq far = element("PNT", dec(a + 3 * m), dec(b + 4 * m));
    out.push_back({"distance in the plane", 10, 1, false, value(10, 1, p, &far), 5 * m, true});
    // To circle edges: the signed gap with its radius terms.
    const PSeq c2 = element("CIR", dec(a + 3 * m), dec(b + 4 * m), 0, 0, dec(2 * r));
    out.push_back({"gap in the plane to circle edges", 10, 1, true, value(10, 1, circle, &c2, -1, -1),
                   5 * m - 2 * r, false});
    out.push_back({"distance along X to circle edges", 6, 1, true, value(6, 1, circle, &c2, 1, -1),
                   3 * m + r - r, false});
    const PSeq bf = element("LIN", dec(c), dec(-a), 1, 1);
    out.push_back({"best-fit offset X", 19, 1, false, value(19, 1, bf), c, false});
    out.push_back({"best-fit offset Y", 19, 2, false, value(19, 2, bf), -a, false});

    // Form values of curves whose deviations are whole units.
    const long long d1 = dev(random), d2 = dev(random), d3 = dev(random), d4 = dev(random);
    const PSeq form = curve({d1, d2, d3, d4}, unit, 30, -30);
    const long long hi = std::max({d1, d2, d3, d4}), lo = std::min({d1, d2, d3, d4});
    const long long maxAbs = std::max(std::llabs(hi), std::llabs(lo));
    out.push_back({"form range", 12, 1, false, value(12, 1, form), hi - lo, true});
    out.push_back({"form minimum", 13, 1, false, value(13, 1, form), lo, false});
    out.push_back({"form maximum", 14, 1, false, value(14, 1, form), hi, false});
    out.push_back({"largest absolute deviation", 15, 1, false, value(15, 1, form), maxAbs, true});
    out.push_back({"form table range", 20, 1, false, value(20, 1, form), hi - lo, true});
    out.push_back({"form table twice the worst", 20, 2, false, value(20, 2, form), 2 * maxAbs, true});
    out.push_back({"form table Min", 20, 3, false, value(20, 3, form), lo, false});
    out.push_back({"form table Max", 20, 4, false, value(20, 4, form), hi, false});
    out.push_back({"form table largest absolute", 20, 5, false, value(20, 5, form), maxAbs, true});
    out.push_back({"form table above UT", 20, 6, false, value(20, 6, form), std::max(0LL, hi - 30), false});
    out.push_back({"form table below LT", 20, 7, false, value(20, 7, form), std::min(0LL, lo + 30), false});
    // Mean and six sigma of three deviations about their middle; the perimeter of the run along X.
    const PSeq three = curve({d1 - d2, d1, d1 + d2}, unit);
    out.push_back({"mean deviation", 17, 1, false, value(17, 1, three), d1, false});
    out.push_back({"six sigma", 18, 1, false, value(18, 1, three), 6 * std::llabs(d2), true});
    out.push_back({"perimeter", 16, 1, false, value(16, 1, three), 14, true});
    return out;
}

// Angles in whole degrees of 45 from directions of decimal components.
std::vector<Made> angleReadings(std::mt19937& random, long long unitsPerDegree)
{
    std::uniform_int_distribution<int> eighth(0, 7), scale(1, 900);
    const double s = scale(random) / 100.0;
    const int j = eighth(random);
    const double dirs[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    const double u = dirs[j][0] * s, v = dirs[j][1] * s;
    const long long theta = 45 * j;                       // [0, 360)
    const auto fold = [](long long t) { return t > 180 ? t - 360 : t; };
    const auto fold8 = [](long long t) {                  // the four readings of a line
        while (t > 180)
            t -= 360;
        while (t < -180)
            t += 360;
        return t;
    };
    const PSeq line = element("LIN", 0.1, 0.2, u, v);
    const PSeq point = element("PNT", u, v);
    const PSeq axis = element("LIN", 0, 0, 0.3, 0);
    const long long k = unitsPerDegree;
    std::vector<long long> four{fold8(theta), fold8(90 - theta), fold8(180 - theta), fold8(theta + 90)};
    std::vector<Made> out{
        {"polar angle", 1, 5, false, value(1, 5, point), theta * k, false},
        {"angle to the main axis", 4, 1, false, value(4, 1, line), fold(theta) * k, false},
        {"angle to the secondary axis", 5, 1, false, value(5, 1, line), fold((theta + 270) % 360) * k, false},
        {"best-fit turn", 19, 3, false, value(19, 3, line), fold(theta) * k, false},
        {"angle between lines", 11, 1, false, value(11, 1, line, &axis), (theta > 180 ? 360 - theta : theta) * k, true},
        {"supplement between lines", 11, 2, false, value(11, 2, line, &axis), (180 - (theta > 180 ? 360 - theta : theta)) * k,
         true},
    };
    for (int row = 1; row <= 4; ++row)
        out.push_back({"line angle", 8, row, false, value(8, row, line), four[static_cast<size_t>(row - 1)] * k, false});
    return out;
}

// On-limit readings whose doubles lie a hair beyond the limit (where a plain comparison of the
// doubles judged them out), a hair within, or exactly on it.
struct Tally {
    int beyond = 0, within = 0, exact = 0;
};

// Puts the reading on its upper and on its lower limit, then one unit beyond each, against a
// nominal of `nominalUnits`; checks inside, and outside by one unit.
void judgeAround(const Made& m, long long nominalUnits, long long width, const ReadingPrecision& p, double unit,
                 Tally& tally)
{
    const auto toValue = [&](long long n) {
        return p.arcSeconds ? static_cast<double>(n) / 3600 : static_cast<double>(n) / std::pow(10.0, p.decimals);
    };
    const double nominal = toValue(nominalUnits);
    struct Band {
        long long upper, lower;   // offsets from the nominal in units
        long long beyond;         // units outside: + above, - below, 0 inside
        bool onUpper;
    };
    const long long onLimit = m.units - nominalUnits;
    const Band bands[] = {{onLimit, onLimit - width, 0, true}, {onLimit + width, onLimit, 0, false},
                          {onLimit - 1, onLimit - 1 - width, 1, true}, {onLimit + 1 + width, onLimit + 1, -1, false}};
    for (const Band& b : bands) {
        SCOPED_TRACE(testing::Message() << m.what << " (kind " << m.kind << ", row " << m.row << "): stored "
                                        << m.stored << ", nominal " << nominal << ", band " << b.lower << ".."
                                        << b.upper << " units of " << unit);
        const DimRow r = DimRow::Of(m.kind, m.row, 1, nominal, m.stored, toValue(b.upper), toValue(b.lower),
                                    m.radiusFactors, p);
        EXPECT_EQ(r.inTolerance(), b.beyond == 0);
        EXPECT_NEAR(r.outside(), static_cast<double>(b.beyond) * unit, unit * 1e-6);
        // The deviation cell agrees with the tolerance cells and the amount outside: within them
        // when inside, past the one passed by the amount outside.
        const double deviation = r.deviation(), ut = WrittenValue(r.UpperTol, p), lt = WrittenValue(r.LowerTol, p);
        if (b.beyond == 0) {
            EXPECT_LE(deviation, ut + unit * 1e-6);
            EXPECT_GE(deviation, lt - unit * 1e-6);
        } else {
            EXPECT_NEAR(deviation - (b.beyond > 0 ? ut : lt), r.outside(), unit * 1e-6);
        }
        if (b.beyond == 0) {
            const double limit = nominal + (b.onUpper ? r.UpperTol : r.LowerTol);
            const double reading = r.judgedReading();
            const double past = b.onUpper ? reading - limit : limit - reading;
            (past > 0 ? tally.beyond : past < 0 ? tally.within : tally.exact) += 1;
        }
    }
}

TEST(DimVerdict, ReadingsOnTheirLimitsAreInsideAndOneUnitBeyondIsOut)
{
    // Whole units of the last decimal, 0 to 6 decimals; nominals of both signs for the signed
    // quantities. The doubles land a hair beyond and within the limits (tallied), yet the
    // verdicts follow the units.
    std::mt19937 random(11303);
    std::uniform_int_distribution<long long> nominal(-3000, 3000), width(0, 40);
    Tally tally;
    for (int k = 0; k <= 6; ++k) {
        const ReadingPrecision p{k, false};
        const double unit = std::pow(10.0, -k);
        for (int draw = 0; draw < 40; ++draw) {
            for (const Made& m : linearReadings(random, k)) {
                // A quantity without a sign reads as it is against a nominal of 0 or above.
                const long long n = m.signless ? std::llabs(nominal(random)) : nominal(random);
                judgeAround(m, n, width(random), p, unit, tally);
            }
        }
    }
    // Angles at 0 to 6 decimals and in whole seconds of arc.
    for (int k = 0; k <= 6; ++k) {
        for (int draw = 0; draw < 30; ++draw) {
            const long long perDegree = static_cast<long long>(std::pow(10.0, k));
            for (const Made& m : angleReadings(random, perDegree))
                judgeAround(m, m.units - std::uniform_int_distribution<long long>(0, 9 * perDegree)(random),
                            width(random), {k, false}, 1 / static_cast<double>(perDegree), tally);
        }
    }
    for (int draw = 0; draw < 30; ++draw)
        for (const Made& m : angleReadings(random, 3600))
            judgeAround(m, m.units - std::uniform_int_distribution<long long>(0, 7200)(random), width(random),
                        {3, true}, 1.0 / 3600, tally);
    RecordProperty("hairs beyond", tally.beyond);
    RecordProperty("hairs within", tally.within);
    RecordProperty("exactly on", tally.exact);
    EXPECT_GT(tally.beyond, 100) << "readings a hair beyond their limit";
    EXPECT_GT(tally.within, 100) << "readings a hair within their limit";
}

TEST(DimVerdict, TheIssuesReadingsOnTheirLimits)
{
    struct Case {
        const char* what;
        double kind;
        int row;
        double nominal, stored, UT, LT;
        int decimals;
        double outside;
    } cases[] = {
        {"X distance 0.4 - 0.1 against 0.3, band -0.02..0", 6, 1, 0.3, 0.4 - 0.1, 0, -0.02, 3, 0},
        {"form range 0.012 - 0.002 against the band 0.010..0.030", 12, 1, 0, 0.012 - 0.002, 0.03, 0.01, 3, 0},
        {"written as the limit: 0.3004 against 0.3", 6, 1, 0.3, 0.3004, 0, -0.02, 3, 0},
        {"half a place beyond, written a place beyond", 6, 1, 0.3, 0.3005, 0, -0.02, 3, 0.001},
        {"a place beyond the upper limit", 6, 1, 0.3, 0.301, 0, -0.02, 3, 0.001},
        {"a place below the lower limit", 6, 1, 0.3, 0.279, 0, -0.02, 3, -0.001},
        {"written below: 0.2795 against the lower limit 0.28", 6, 1, 0.3, 0.2795, 0, -0.02, 3, 0},
        {"finer decimals see the hair: 0.3004 at 4 decimals", 6, 1, 0.3, 0.3004, 0, -0.02, 4, 0.0004},
        {"no decimals: 10.4 against 10 + 0", 13, 1, 10, 10.4, 0, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DimRow r = DimRow::Of(c.kind, c.row, 1, c.nominal, c.stored, c.UT, c.LT, false, {c.decimals, false});
        EXPECT_NEAR(r.outside(), c.outside, 1e-12);
        EXPECT_EQ(r.inTolerance(), c.outside == 0);
    }
}

// Every angle kind read from a line (or point) at `degrees` against the first axis: the kind's
// row as an exact function of that angle, in the range the kind gives it.
struct AngleKind {
    const char* what;
    double kind;
    int row;
    std::function<double(double)> exact;
};

double foldHalf(double t)
{
    while (t > 180)
        t -= 360;
    while (t <= -180)
        t += 360;
    return t;
}

double angleReading(const AngleKind& a, double degrees)
{
    const double u = geom::CosDeg(degrees), v = geom::SinDeg(degrees);
    const PSeq line = element("LIN", 0.5, -0.5, u, v), point = element("PNT", 7 * u, 7 * v);
    const PSeq axis = element("LIN", 0, 0, 1, 0);
    if (a.kind == 1)
        return value(1, 5, point);
    if (a.kind == 11)
        return value(11, a.row, line, &axis);
    return value(a.kind, a.row, line);
}

const std::vector<AngleKind>& angleKinds()
{
    static const std::vector<AngleKind> kinds{
        {"polar angle", 1, 5, [](double t) { return std::fmod(t + 720, 360); }},
        {"angle to the main axis", 4, 1, [](double t) { return foldHalf(t); }},
        {"angle to the secondary axis", 5, 1, [](double t) { return foldHalf(t - 90); }},
        {"line angle, first reading", 8, 1, [](double t) { return foldHalf(t); }},
        {"line angle, second reading", 8, 2, [](double t) { return foldHalf(90 - t); }},
        {"line angle, third reading", 8, 3, [](double t) { return foldHalf(180 - t); }},
        {"line angle, fourth reading", 8, 4, [](double t) { return foldHalf(t + 90); }},
        {"angle between lines", 11, 1, [](double t) { return std::abs(foldHalf(t)); }},
        {"supplement between lines", 11, 2, [](double t) { return 180 - std::abs(foldHalf(t)); }},
        {"best-fit turn", 19, 3, [](double t) { return foldHalf(t); }},
    };
    return kinds;
}

TEST(DimVerdict, EveryAngleIsJudgedTheShortestWayRoundItsNominal)
{
    // Lines a little either side of 0, 90, 180, 270 and 360 degrees, against the nominal the
    // kind reads there, that nominal a turn up or down as well: inside a band of +-0.02, shown
    // the small deviation away from the nominal; a deviation of 0.03 is out by 0.01.
    for (const AngleKind& a : angleKinds()) {
        for (double at : {0.0, 90.0, 180.0, 270.0, 360.0}) {
            for (double delta : {-0.01, -1e-5, 1e-5, 0.01, -0.03, 0.03}) {
                const double stored = angleReading(a, at + delta);
                const double onTarget = a.exact(at);
                // What the reading is off the kind's value at `at`, worked out by hand.
                const double off = a.exact(at + delta) - onTarget;
                const double shortest = foldHalf(off);
                for (double turns : {-1.0, 0.0, 1.0}) {
                    // The angle between lines counts without its sign: nominals of 0 and above.
                    if (a.kind == 11 && turns < 0)
                        continue;
                    const double nominal = onTarget + 360 * turns;
                    SCOPED_TRACE(testing::Message() << a.what << " at " << at << " + " << delta << " (stored " << stored
                                                    << ") against " << nominal);
                    const DimRow r = DimRow::Of(a.kind, a.row, 1, nominal, stored, 0.02, -0.02, false, {3, false});
                    // The angle of a direction is good to some 1e-8 degrees near the axes.
                    EXPECT_NEAR(r.reading() - nominal, shortest, 1e-7);
                    const bool inside = std::abs(shortest) <= 0.02;
                    EXPECT_EQ(r.inTolerance(), inside);
                    if (!inside) {
                        EXPECT_NEAR(r.outside(), shortest > 0 ? 0.01 : -0.01, 1e-9);
                    }
                }
            }
        }
    }
}

TEST(DimVerdict, AnglesAcrossTheirWrapAtEveryPrecision)
{
    // The same near 0, 180 and 360 at 0 to 6 decimals and in seconds of arc, the band two units
    // of the last place either side of the nominal: a unit or two off (on the limit) is inside,
    // three units off is out by one unit, whichever side of the wrap the reading was stored on
    // and whichever turn the nominal was given at. Without a band the kind's own range stays.
    for (int precision = 0; precision <= 7; ++precision) {
        const bool seconds = precision == 7;
        const ReadingPrecision p{seconds ? 3 : precision, seconds};
        const double unit = seconds ? 1.0 / 3600 : std::pow(10.0, -precision);
        for (const AngleKind& a : angleKinds())
            for (double at : {0.0, 180.0, 360.0})
                for (int units : {-3, -2, -1, 1, 2, 3}) {
                    const double stored = angleReading(a, at + units * unit);
                    const double onTarget = a.exact(at);
                    const double shortest = foldHalf(a.exact(at + units * unit) - onTarget);
                    for (double turns : {-1.0, 0.0, 1.0}) {
                        if (a.kind == 11 && turns < 0)
                            continue;
                        const double nominal = onTarget + 360 * turns;
                        SCOPED_TRACE(testing::Message() << a.what << " at " << at << " + " << units << " units of "
                                                        << unit << " (stored " << stored << ") against " << nominal);
                        const DimRow r = DimRow::Of(a.kind, a.row, 1, nominal, stored, 2 * unit, -2 * unit, false, p);
                        const long long off = std::llround(shortest / unit);
                        // The direction angle is the arc cosine of the line's components, good
                        // to some 1e-16 / a radians a degrees off an axis (1.5e-7 degrees at
                        // 1e-6); the line is made with the degree routines' pi (3.1415926536).
                        EXPECT_NEAR(r.reading() - nominal, shortest, std::max(unit * 1e-3, 2e-7));
                        EXPECT_EQ(r.inTolerance(), std::llabs(off) <= 2);
                        EXPECT_NEAR(r.outside(), std::llabs(off) <= 2 ? 0.0 : (off > 0 ? unit : -unit), unit * 1e-6);
                        EXPECT_NEAR(r.deviation(), static_cast<double>(off) * unit, unit * 1e-6);
                    }
                    const DimRow free = DimRow::Of(a.kind, a.row, 1, 0, stored, 0, 0, false, p);
                    EXPECT_EQ(free.reading(), stored) << a.what << " at " << at << " + " << units;
                }
    }
}

TEST(DimVerdict, AnAngleWithoutNominalOrToleranceKeepsItsOwnRange)
{
    // Nothing is judged: the reading stays as its kind gives it; with a band it moves to the
    // nominal's side of the wrap.
    const DimRow polar = DimRow::Of(1, 5, 1, 0, 359.99, 0, 0, false, {3, false});
    EXPECT_EQ(polar.reading(), 359.99);
    const DimRow judged = DimRow::Of(1, 5, 1, 0, 359.99, 0.02, -0.02, false, {3, false});
    EXPECT_NEAR(judged.reading(), -0.01, 1e-12);
    EXPECT_TRUE(judged.inTolerance());
    // The airfoil's rotation row: a section turned 180.01 reads -179.99 against 180.
    const DimRow rotation = DimRow::Of(4, 1, 1, 180, -179.99, 0.02, -0.02, false, {3, true});
    EXPECT_NEAR(rotation.reading(), 180.01, 1e-12);
    EXPECT_TRUE(rotation.inTolerance());
    // Readings within half a turn of their nominal are returned as stored, bit for bit.
    for (double stored : {0.1 + 0.2, -179.99, 179.99, 45.000000000000007})
        EXPECT_EQ(DimRow::Of(4, 1, 1, 0, stored, 1, -1, false, {3, false}).reading(), stored);
}

// What a text writes, in whole units of its last place: decimals as the number, degrees,
// minutes and seconds as seconds of arc. Read off the text alone.
long long unitsOfText(const QString& text)
{
    static const QRegularExpression dms(QStringLiteral("^([+-]?)(\\d+)\u00B0(\\d+)'(\\d+)''$"));
    const QRegularExpressionMatch m = dms.match(text);
    if (m.hasMatch()) {
        const long long size = m.captured(2).toLongLong() * 3600 + m.captured(3).toLongLong() * 60
                               + m.captured(4).toLongLong();
        return m.captured(1) == QLatin1String("-") ? -size : size;
    }
    QString digits = text;
    digits.remove(QLatin1Char('.'));
    return digits.toLongLong();
}

TEST(DimVerdict, TheVerdictIsTheComparisonOfTheTextsAsTheDrawingAndTablesWriteThem)
{
    // Readings and limits at and around the halves of the last place written (where a text's
    // rounding decides), a hair either side of them and of whole places, at 0 to 6 decimals and
    // in degrees, minutes and seconds (the drawing's and the tables' angle texts round a half
    // second to the even one). The verdict and the amount outside must be those of the texts.
    std::mt19937 random(1130);
    std::uniform_int_distribution<long long> whole(-300000, 300000);
    std::uniform_int_distribution<int> width(0, 30), pick(0, 7);
    const double hairs[] = {0, 0.5, -0.5, 0.5 + 1e-9, 0.5 - 1e-9, 1e-9, -1e-9, 1};
    int judged = 0;
    for (int precision = 0; precision <= 7; ++precision) {
        const bool seconds = precision == 7;
        const ReadingPrecision p{seconds ? 3 : precision, seconds};
        const double unit = seconds ? 1.0 / 3600 : std::pow(10.0, -precision);
        const QString pattern = numtext::DecimalsPattern(u"#####0.", precision);
        const auto text = [&](double v) {
            return seconds ? plotwerk::angles::ConvertToDMS(v, true, 1, pattern) : numtext::Format(v, pattern);
        };
        for (int draw = 0; draw < 400; ++draw) {
            // A limit near a half of the last place, the reading near a half or a whole place from it.
            const long long at = whole(random) / (seconds ? 1 : std::max(1, 7 - precision));
            const double upper = (static_cast<double>(at) + hairs[pick(random)]) * unit;
            const double lower = upper - static_cast<double>(width(random)) * unit + hairs[pick(random)] * unit;
            const double reading = upper + (static_cast<double>(width(random) - 15) + hairs[pick(random)]) * unit;
            const double nominal = std::round(upper);   // within half a turn: the angle is not moved
            const DimRow r = DimRow::Of(seconds ? 8 : 17, 1, 1, nominal, reading, upper - nominal, lower - nominal,
                                        false, p);
            const long long R = unitsOfText(text(reading)), U = unitsOfText(text(nominal + r.UpperTol)),
                            L = unitsOfText(text(nominal + r.LowerTol));
            SCOPED_TRACE(testing::Message() << "reading " << text(reading).toStdString() << " (" << reading
                                            << "), band " << text(nominal + r.LowerTol).toStdString() << " .. "
                                            << text(nominal + r.UpperTol).toStdString());
            const long long beyond = R > U ? R - U : R < L ? R - L : 0;
            EXPECT_EQ(r.inTolerance(), beyond == 0);
            EXPECT_NEAR(r.outside(), static_cast<double>(beyond) * unit, unit * 1e-6);
            EXPECT_NEAR(r.deviation(), static_cast<double>(R - unitsOfText(text(nominal))) * unit, unit * 1e-6);
            ++judged;
        }
    }
    EXPECT_EQ(judged, 8 * 400);
}

} // namespace
