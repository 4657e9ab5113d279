// What every dimension kind shares: missing references, the pen and font left behind, the
// printer's font, kinds and visibility, dimensions with fewer rows than their kind reads, and
// the curve statistics kept between redraws.
#include "DimTestFixture.h"

#include "drawcontrol/CurveStatsCache.h"

using plotwerk::DimStatus;
using plotwerk::PSeq;
using Code = plotwerk::DimStatus::Code;

class DimFrame : public DimTest {};

TEST_F(DimFrame, MissingReferenceIsReportedAndNothingElseStandsIn)
{
    curve("C", {pt(30, 25, 0, 1, 0.01), pt(40, 25, 0, 1, -0.03)});
    struct Case {
        double kind;
        const char* rif;
        const char* rif1;
        const char* missing;
    } cases[] = {
        {12, "Gone", "", "Gone"}, {20, "Gone", "", "Gone"}, {1, "", "", ""},
        {6, "C", "Gone", "Gone"}, {11, "C", "", ""},         {19, "C", "Gone", "Gone"},
    };
    for (const Case& c : cases) {
        dim("D", c.kind, c.rif, c.rif1, 60, 40, {{1, 0, 0.5, 0.1, -0.1}, {1, 0, 0.5, 0.1, -0.1}});
        // The element saved last is the one a lookup by a missing name used to fall back on.
        PSeq& last = element("Last", "PNT", 10, 10, 0, 0, 0, 0, 7);
        d.LoadPseqName("D");
        const DimStatus s = draw(true);
        EXPECT_EQ(s.code, Code::MissingReference) << c.kind;
        EXPECT_TRUE(s.text.contains(QStringLiteral("\"%1\"").arg(c.missing))) << s.text.toStdString();
        EXPECT_TRUE(screen.records().empty()) << c.kind;
        EXPECT_EQ(d.GetPSeqName(), "D");
        EXPECT_EQ(actual(1), 0.5);
        EXPECT_EQ(last.x, 10);
        EXPECT_EQ(last.Count(), 0);
    }
    // A line's fitted curve is optional.
    line("L", 50, 25, 1, 0);
    dim("D", 4, "L", "", 30, 25, {{1, 0, 0, 1, -1}});
    EXPECT_EQ(draw().code, Code::Drawn);
    EXPECT_FALSE(screen.records().empty());
}

TEST_F(DimFrame, PenAndFontAreRestoredAfterEachDimension)
{
    curve("C", {pt(30, 25, 0, 1, 0.01), pt(40, 25, 0, 1, -0.03), pt(50, 25, 0, 1, 0.02)});
    PSeq& e = dim("D", 12, "C", "", 60, 40, {{1, 0, 0.05, 0.01, 0}});
    toleranceStyle(e);
    d.DrawProp(4242, 2, 3);
    d.CharProp("Courier", 12, true, false);
    draw(true);
    // The value out of tolerance is red, in the label font; the tolerance in the smaller font.
    const auto value = textOf(" MinMax  0.050*");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->color, kRed);
    EXPECT_EQ(value->fontSize, 8);
    EXPECT_DOUBLE_EQ(textOf("(Tol:0.010) ")->fontSize, 8 * 0.7);
    const plotwerk::PDF& f = d.frame();
    EXPECT_EQ(f.ForeColor, 4242);
    EXPECT_EQ(f.DrawStyle, 2);
    EXPECT_EQ(f.DrawWidth, 3);
    EXPECT_EQ(f.FontName, "Courier");
    EXPECT_EQ(f.FontSize, 12);
    EXPECT_TRUE(f.FontBold);
    EXPECT_FALSE(f.FontItalic);
    EXPECT_EQ(screen.ForeColor, 4242);
    EXPECT_EQ(screen.DrawWidth, 3);
    // The next element's text is written with the pen it had, not the red one.
    d.DRAWSTR(10, 10, "next", "left", "down");
    EXPECT_EQ(records(screen, Kind::Text).back().color, 4242);
}

TEST_F(DimFrame, PrinterTakesTheSmallerFontAndMeasuresInItsUnits)
{
    curve("C", {pt(30, 25, 0, 1, 0.01), pt(40, 25, 0, 1, -0.03), pt(50, 25, 0, 1, 0.02)});
    dim("D", 12, "C", "", 60, 40, {{1, 0, 0, 0.1, 0}});
    // 40 at size 10 is 20.8 at 0.65 x 8, on a frame 500 units high showing 50: 2.08.
    printer.setTextMetrics(25, 40);
    d.SetDev("printer");
    draw(true);
    drawnOn = &printer;
    const auto t = textOf(" MinMax  0.050 ");
    ASSERT_TRUE(t);
    EXPECT_FLOAT_EQ(t->fontSize, 8 * 0.65);
    EXPECT_TRUE(hasSegment(60, 40, 60 + 2.08 / 2, 40, 1e-9)); // the stub is half a label height
    EXPECT_TRUE(records(screen, Kind::Text).empty());
}

TEST_F(DimFrame, HiddenOrUnknownKindDrawsNothing)
{
    curve("C", {pt(30, 25, 0, 1, 0.01)});
    for (double kind : {9.0, 1.5, 0.0, 21.0}) {
        dim("D", kind, "C", "C", 60, 40, {{1, 0, 0.5, 0.1, -0.1}});
        EXPECT_EQ(draw(true).code, Code::UnknownKind) << kind;
        EXPECT_TRUE(screen.records().empty());
        EXPECT_EQ(actual(1), 0.5);
    }
    PSeq& e = dim("D", 12, "C", "", 60, 40, {{1, 0, 0.5, 0.1, -0.1}});
    e.Visible = false;
    EXPECT_EQ(draw(true).code, Code::NotVisible);
    EXPECT_TRUE(screen.records().empty());
    EXPECT_EQ(actual(1), 0.5);
}

TEST_F(DimFrame, FewerRowsThanTheKindReadsAreDrawnWithWhatThereIs)
{
    circle("K", 30, 25, 10);
    PSeq& e = dim("D", 1, "K", "", 50, 25, {{1, 0, 0, 1, -1}, {0, 0, 0, 1, -1}, {1, 0, 0, 1, -1}});
    const DimStatus s = draw(true);
    EXPECT_EQ(s.code, Code::FewerRows);
    EXPECT_TRUE(s.text.contains("3 of 7"));
    EXPECT_EQ(e.Count(), 3); // no rows added
    EXPECT_EQ(actual(1), 30);
    EXPECT_EQ(actual(3), 0);
    EXPECT_EQ(texts(screen), (std::vector<QString>{" X", "30.000 ", " Z", "0.000 ", "D"}));
    EXPECT_TRUE(hasSegment(50, 21, 62, 21)); // the outline closes below the two shown rows

    // Kinds with one row and none at all: the figure without texts.
    circle("K2", 40, 25, 20);
    dim("R", 2, "K2", "", 70, 25, {});
    EXPECT_EQ(draw().code, Code::FewerRows);
    EXPECT_TRUE(hasSegment(40, 25, 70, 25));
    EXPECT_TRUE(texts(screen).empty());
}

TEST_F(DimFrame, CurveStatisticsAreKeptUntilTheCurveChanges)
{
    curve("C", {pt(30, 25, 0, 1, 0.01), pt(40, 25, 0, 1, -0.03), pt(50, 25, 0, 1, 0.02)});
    dim("F", 20, "C", "", 60, 40, {{1, 0, 0, 1, -1}});
    dim("G", 12, "C", "", 60, 20, {{1, 0, 0, 1, -1}});
    const int before = d.dimCurveStats().computations();
    for (const char* name : {"F", "G", "F", "G"}) {
        d.LoadPseqName(name);
        draw(true);
    }
    EXPECT_EQ(d.dimCurveStats().computations(), before + 1);
    EXPECT_TRUE(textOf(" MinMax  0.050 "));

    // A changed deviation is seen at the next redraw.
    d.LoadPseqName("C");
    d.SetLineDev(1, 0.05);
    d.LoadPseqName("G");
    draw(true);
    EXPECT_EQ(d.dimCurveStats().computations(), before + 2);
    EXPECT_TRUE(textOf(" MinMax  0.080 "));
    EXPECT_DOUBLE_EQ(actual(1), 0.08);
    // So is a changed tolerance switch of the curve.
    d.LoadPseqName("C");
    d.GetPSeq()->UseGenTols = true;
    d.LoadPseqName("G");
    draw(true);
    EXPECT_EQ(d.dimCurveStats().computations(), before + 3);
}
