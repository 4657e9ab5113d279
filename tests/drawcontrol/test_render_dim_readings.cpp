// The reading each dimension kind writes on the drawing and the colour of its verdict, from the
// table of signed readings (SignedReadings.h) in the three bands: signed where the quantity can
// be negative, red exactly where that signed reading lies outside its band; readings on their
// limits (LimitReadings.h) black, a written place beyond red; distances to circle edges as the
// drawing computes them from the circles.
#include "DimTestFixture.h"
#include "LimitReadings.h"
#include "SignedReadings.h"

#include <QStringList>

#include <algorithm>

using plotwerk::PSeq;

namespace {

class DimReadings : public DimTest {
protected:
    void SetUp() override
    {
        DimTest::SetUp();
        circle("C1", 20, 10, 4);
        circle("C2", 50, 15, 4);
        line("L1", 20, 10, 1, 0);
        line("L2", 20, 10, 0.6, 0.8);
        element("P", "PNT", 30, 20, 0, 0, 0, 0);
        std::vector<plotwerk::Point> pts(5);
        for (size_t k = 0; k < pts.size(); ++k)
            pts[k].x = 10.0 * static_cast<double>(k), pts[k].y = 5;
        curve("CRV", pts);
    }
    // The references a kind is drawn from.
    static std::pair<QString, QString> references(double kind)
    {
        if (kind == 1)
            return {"P", ""};
        if (kind == 2 || kind == 3)
            return {"C1", ""};
        if (kind == 4 || kind == 5 || kind == 8)
            return {"L1", ""};
        if (kind == 6 || kind == 7 || kind == 10)
            return {"C1", "C2"};
        if (kind == 11)
            return {"L1", "L2"};
        if (kind == 19)
            return {"L1", "P"};
        return {"CRV", ""};
    }
    // The reading as the drawing writes it: the axis angles with their sign, the angle between
    // lines without a forced sign, everything else in the number format.
    QString written(double kind, double reading) const
    {
        if (kind == 4 || kind == 5 || kind == 8)
            return d.ConvertToDMS(reading, true);
        if (kind == 11)
            return d.ConvertToDMS(reading, false);
        return d.numberText(reading);
    }
    // The texts drawn that hold `want` as a word of their own (a marker "*" taken as a blank).
    std::vector<Text> holding(const QString& want) const
    {
        std::vector<Text> out;
        for (const Text& t : textsDrawn()) {
            QString words = t.text;
            words.replace(QLatin1Char('*'), QLatin1Char(' '));
            if (words.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(want))
                out.push_back(t);
        }
        return out;
    }
    // A dimension "D" of `rows` rows, all blank but `row` (from 1), drawn from the references
    // of its kind in the tolerance style; its d set to -1 where `radiusFactors`.
    void drawOneRow(double kind, int rows, int row, const Row& values, bool radiusFactors)
    {
        std::vector<Row> all(static_cast<size_t>(rows), Row{0, 0, 0, 0, 0});
        all[static_cast<size_t>(row - 1)] = values;
        const auto [rif, rif1] = references(kind);
        PSeq& e = dim("D", kind, rif, rif1, 40, 30, all);
        toleranceStyle(e);
        if (radiusFactors)
            e.d = -1;
        draw();
    }
};

TEST_F(DimReadings, EveryKindWritesItsSignedReadingInTheColourOfItsVerdict)
{
    for (const signedreadings::Case& c : signedreadings::Cases()) {
        for (const signedreadings::Band& b : signedreadings::kBands) {
            SCOPED_TRACE(QStringLiteral("%1, band %2 / %3").arg(QLatin1String(c.what)).arg(b.upper).arg(b.lower).toStdString());
            drawOneRow(c.kind, c.rows, c.row, {1, c.nominal, c.stored, b.upper, b.lower}, c.radiusFactors);
            const QString want = written(c.kind, c.reading);
            const std::vector<Text> with = holding(want);
            ASSERT_FALSE(with.empty()) << want.toStdString();
            const bool inside = signedreadings::Inside(c, b);
            EXPECT_EQ(with.front().color, inside ? 0 : kRed) << with.front().text.toStdString();
        }
    }
}

TEST_F(DimReadings, AReadingWrittenAsItsLimitIsBlackAndAPlaceBeyondIsRed)
{
    for (const limitreadings::Case& c : limitreadings::Cases()) {
        SCOPED_TRACE(c.what);
        drawOneRow(c.kind, c.rows, c.row, {1, c.nominal, c.stored, c.upper, c.lower}, c.radiusFactors);
        const std::vector<Text> with = holding(written(c.kind, c.reading));
        ASSERT_FALSE(with.empty()) << written(c.kind, c.reading).toStdString();
        EXPECT_EQ(with.front().color, *c.outside == 0 ? 0 : kRed) << with.front().text.toStdString();
        const auto texts = textsDrawn();
        const bool marked = std::any_of(texts.begin(), texts.end(), [](const Text& t) { return t.text.contains('*'); });
        EXPECT_EQ(marked, *c.outside != 0);
    }
}

TEST_F(DimReadings, DistancesToCircleEdgesReadTheirSignedGapAgainstEveryNominal)
{
    // Circles of diameter 10 at (30, 10) and 20 at 50 or 12 to the right: the distance along each
    // axis and in the plane to the near or far edges, worked out here (negative where the edges
    // overlap), computed by the drawing and judged against nominals of either sign and 0 with
    // +-0.01: written with its own sign, black only on its own nominal.
    struct Factors {
        double D, E;
    };
    circle("C10", 30, 10, 10);
    for (const double apart : {50.0, 12.0}) {
        circle("C20", 30 + apart, 10, 20);
        for (const Factors f : {Factors{1, -1}, Factors{-1, -1}, Factors{1, 1}, Factors{-1, 1}}) {
            for (const double kind : {6.0, 7.0, 10.0}) {
                const double gap = (kind == 7 ? 0 : apart) + f.D * 5 + f.E * 10;
                for (const double nominal : {gap, -gap, 0.0, 5.0, -5.0}) {
                    SCOPED_TRACE(testing::Message() << "kind " << kind << ", circles " << apart << " apart, factors "
                                                    << f.D << ", " << f.E << ", nominal " << nominal);
                    PSeq& e = dim("D", kind, "C10", "C20", 25, 40, {{1, nominal, 0, 0.01, -0.01}});
                    toleranceStyle(e);
                    e.d = f.D;
                    e.e = f.E;
                    draw(true);
                    EXPECT_DOUBLE_EQ(actual(1), gap);
                    const std::vector<Text> with = holding(d.numberText(gap));
                    ASSERT_FALSE(with.empty()) << d.numberText(gap).toStdString();
                    EXPECT_EQ(with.front().color, nominal == gap ? 0 : kRed);
                }
            }
        }
    }
}

} // namespace
