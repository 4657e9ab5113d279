// The reading each dimension kind writes on the drawing and the colour of its verdict, from the
// table of signed readings (SignedReadings.h) in the three bands: signed where the quantity can
// be negative, red exactly where that signed reading lies outside its band.
#include "DimTestFixture.h"
#include "SignedReadings.h"

#include <QStringList>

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
    QString written(const signedreadings::Case& c) const
    {
        if (c.kind == 4 || c.kind == 5 || c.kind == 8)
            return d.ConvertToDMS(c.reading, true);
        if (c.kind == 11)
            return d.ConvertToDMS(c.reading, false);
        return d.numberText(c.reading);
    }
};

TEST_F(DimReadings, EveryKindWritesItsSignedReadingInTheColourOfItsVerdict)
{
    for (const signedreadings::Case& c : signedreadings::Cases()) {
        for (const signedreadings::Band& b : signedreadings::kBands) {
            SCOPED_TRACE(QStringLiteral("%1, band %2 / %3").arg(QLatin1String(c.what)).arg(b.upper).arg(b.lower).toStdString());
            std::vector<Row> rows(static_cast<size_t>(c.rows), Row{0, 0, 0, 0, 0});
            rows[static_cast<size_t>(c.row - 1)] = {1, c.nominal, c.stored, b.upper, b.lower};
            const auto [rif, rif1] = references(c.kind);
            PSeq& e = dim("D", c.kind, rif, rif1, 40, 30, rows);
            toleranceStyle(e);
            if (c.radiusFactors)
                e.d = -1;
            draw();
            const QString want = written(c);
            std::vector<Text> holding;
            for (const Text& t : textsDrawn()) {
                QString words = t.text;
                words.replace(QLatin1Char('*'), QLatin1Char(' '));
                if (words.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(want))
                    holding.push_back(t);
            }
            ASSERT_FALSE(holding.empty()) << want.toStdString();
            const bool inside = signedreadings::Inside(c, b);
            EXPECT_EQ(holding.front().color, inside ? 0 : kRed) << holding.front().text.toStdString();
        }
    }
}

} // namespace
