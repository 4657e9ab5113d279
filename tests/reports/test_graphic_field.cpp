// The graphic field and its shared pieces: standard scale bands, tick steps, the box of the
// visible elements, the element pass's pens and the scale caption, on a recording sheet.
#include "PrintSheetFixture.h"

#include "reports/GraphicField.h"

#include <QRectF>
#include <QRegularExpression>

#include <cmath>

#include <vector>

namespace {

using GraphicRecord = plotwerk::DeviceRecord;

TEST(GraphicFieldScales, StandardBandsAndTickSteps)
{
    struct Band {
        double m, base;
    } bands[] = {{1249.9, 1000}, {1000, 1000}, {999.9, 750}, {1.2, 1}, {0.3, 0.25}, {0.075, 0.075},
                 {1300, 0},      {1250, 0},    {0.07, 0},    {31, 30}};
    for (const Band& b : bands)
        EXPECT_EQ(reports::StandardScaleBase(b.m), b.base) << b.m;
    struct Tick {
        double s, step;
    } ticks[] = {{37, 50}, {150, 100}, {1, 1}, {50000, 50000}, {0.0001, 0.0001}, {0.0003, 0.0005}, {3999, 5000}};
    for (const Tick& t : ticks)
        EXPECT_EQ(reports::AxisTickStep(t.s), t.step) << t.s;
}

// A 100 x 100 mm field at (50, 50) on a sheet whose device unit is the millimetre.
class GraphicFieldTest : public PrintSheetTest {
protected:
    void SetUp() override
    {
        PrintSheetTest::SetUp();
        sheet.setTextMetrics(1.0, 3.0);
        host.view = [this] { return view; };
        host.recallView = [this](const QString& name) { recalled << name; };
        host.checkSel = [this](const QString& name) {
            return d.LoadPseqName(name) && d.GetBoolProp(QStringLiteral("Visible"));
        };
        host.text = [](const QString& key) { return QLatin1Char('<') + key + QLatin1Char('>'); };
    }
    void addPoint(const QString& name, double x, double y, bool visible = true)
    {
        d.InitPSeq();
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("PNT"));
        d.SetDoubleProp(QStringLiteral("X"), x);
        d.SetDoubleProp(QStringLiteral("Y"), y);
        d.SetBoolProp(QStringLiteral("Visible"), visible);
        d.SavePseq(name);
    }
    void addCurve(const QString& name, double width)
    {
        d.InitPSeq();
        for (int i = 0; i < 5; ++i)
            d.LoadLine(i, i % 2, 0, 0, 1, 0, 0, 0, 0);
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        d.SetBoolProp(QStringLiteral("Visible"), true);
        d.SetBoolProp(QStringLiteral("ConnectPoints"), true);
        d.SetDoubleProp(QStringLiteral("D"), width);
        d.SavePseq(name);
    }
    reports::GraphicFieldResult drawField(const QString& viewName, int labelStyle)
    {
        sheet.clear();
        return reports::DrawGraphicField(d, host, viewName, 50, 50, 100, 100, labelStyle, false);
    }
    QStringList texts() const
    {
        QStringList out;
        for (const auto& r : sheet.records())
            if (r.kind == GraphicRecord::Kind::Text)
                out << r.text;
        return out;
    }

    reports::GraphicFieldHost host;
    reports::GraphicFieldView view;
    QStringList recalled;
};

TEST_F(GraphicFieldTest, PointsFactorOfTheVisibleElementsBox)
{
    d.DFNPDF(QStringLiteral("F"), 0, 0, 100, 100);
    d.USEPDF(QStringLiteral("F"));
    d.SETPSC(-50, 50, -50, 50);
    addPoint(QStringLiteral("P1"), 10, 5);
    addPoint(QStringLiteral("Hidden"), -40, 30, false);
    addPoint(QStringLiteral("Outside"), 80, 60);
    EXPECT_DOUBLE_EQ(reports::GetPointsFactor(d, QStringLiteral("XY")), 2.0) << "box 0..10 by 0..5";

    d.InitPSeq();
    while (d.CountPSeq() > 0)
        d.DeletePseq(1);
    EXPECT_DOUBLE_EQ(reports::GetPointsFactor(d, QStringLiteral("XY")), 1.0) << "nothing visible";
}

TEST_F(GraphicFieldTest, CurvePenIsThreeTimesItsWidth)
{
    struct Row {
        double D;
        int width;
    } rows[] = {{2, 6}, {0, 1}, {-3, 1}, {2.5, 6}};
    for (const Row& r : rows) {
        d.InitPSeq();
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
        addCurve(QStringLiteral("C"), r.D);
        drawField(QStringLiteral("Error"), 0);
        int figures = 0;
        for (const auto& rec : sheet.records())
            if (rec.kind == GraphicRecord::Kind::Line || rec.kind == GraphicRecord::Kind::Polyline) {
                if (rec.kind == GraphicRecord::Kind::Polyline || rec.color == 0) {
                    ++figures;
                    EXPECT_EQ(rec.width, r.width) << "D " << r.D;
                    break;
                }
            }
        EXPECT_EQ(figures, 1) << "D " << r.D;
        EXPECT_EQ(sheet.DrawWidth, 1) << "the pen is reset after the pass";
    }
}

TEST_F(GraphicFieldTest, CaptionsByAmplificationScaleAndStyle)
{
    struct Row {
        const char* what;
        double yAmp, scaleFac;
        int scaleFree, labelStyle;
        bool showAxis;
        QString viewName;
        QStringList expected;
    } rows[] = {
        // 100 mm over a window of 100 x scaleFac x 1.1 units.
        {"magnification 1.2 brought down to 1", 1.0, 100.0 / 132, 0, 0, false, QStringLiteral("Top"),
         {QStringLiteral("<DRLAB10> XY (<DRLAB09> 1.0 x) Top")}},
        {"1300 stays", 1.0, 100.0 / (1.1 * 130000), 0, 0, false, QStringLiteral("Error"),
         {QStringLiteral("<DRLAB10> XY (<DRLAB09> 1300.0 x) ")}},
        {"without the standard scale", 1.0, 100.0 / 132, 1, 0, false, QStringLiteral("Top"),
         {QStringLiteral("<DRLAB10> XY (<DRLAB09> 1.2 x) Top")}},
        {"an amplification of 1.0000001 names both scales", 1.0000001, 1 / 1.1, 1, 1, false,
         QStringLiteral("V"), {QStringLiteral("X: 1.0x Y: 1.0x"), QStringLiteral("V ")}},
        {"compact with axes: the view name alone", 1.0, 1 / 1.1, 1, 1, true, QStringLiteral("V"),
         {QStringLiteral("V ")}},
        {"style 2: the view name alone", 1.0, 1 / 1.1, 1, 2, false, QStringLiteral("V"), {QStringLiteral("V ")}},
        {"another style: nothing", 1.0, 1 / 1.1, 1, 3, false, QStringLiteral("V"), {}},
    };
    for (const Row& r : rows) {
        view.yAmp = r.yAmp;
        view.scaleFac = r.scaleFac;
        view.scaleFree = r.scaleFree;
        view.showAxis = r.showAxis;
        recalled.clear();
        drawField(r.viewName, r.labelStyle);
        QStringList got = texts();
        // Axis names and tick numbers are not part of the caption.
        static const QRegularExpression axisText(QStringLiteral("^([XY]|-?[0-9.,]+)$"));
        got.removeIf([](const QString& t) { return axisText.match(t).hasMatch(); });
        EXPECT_EQ(got, r.expected) << r.what;
        EXPECT_EQ(recalled, QStringList{r.viewName}) << r.what;
        EXPECT_EQ(d.frame().FontSize, 10) << r.what << ": the default font afterwards";
    }
}

TEST_F(GraphicFieldTest, ViewZoomedOnTheEndOfALongCurvePrintsThatEndWhole)
{
    // A blade-like closed curve 80 long and 10 thick, and the view of its nose as an airfoil run
    // saves it: a screen 1.5 times as wide as high shows 7 x 4.6 around (2, 0.5). The shape of
    // the whole curve (8 : 1) made the 82 x 22 field zoom in 2.5 times past the view and cut the
    // nose off.
    d.InitPSeq();
    for (int i = 0; i < 400; ++i) {
        const double t = 2 * M_PI * i / 400;
        d.LoadLine(40 - 40 * std::cos(t), 5 * std::sin(t), 0, 0, 1, 0, 0, 0, 0);
    }
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    d.SetBoolProp(QStringLiteral("Visible"), true);
    d.SetBoolProp(QStringLiteral("ConnectPoints"), true);
    d.SavePseq(QStringLiteral("Blade"));
    view.screenFactor = 1.5;
    view.scaleFac = 7 / (150 * 1.1);
    view.dMovX = 2;
    view.dMovY = 0.5;
    view.scaleFree = 1;
    const QRectF screen(2 - 3.5, 0.5 - 7 / 1.5 / 2, 7, 7 / 1.5);
    reports::DrawGraphicField(d, host, QStringLiteral("Nose"), 17, 125, 82, 22, 0, true);
    const QRectF field(QPointF(d.GetXmin().toDouble(), d.GetYmin().toDouble()),
                       QPointF(d.GetXmax().toDouble(), d.GetYmax().toDouble()));
    int seen = 0;
    for (const plotwerk::Point& p : d.PeekPseqName(QStringLiteral("Blade"))->points())
        if (screen.contains(p.x, p.y)) {
            ++seen;
            EXPECT_TRUE(field.contains(p.x, p.y)) << p.x << ", " << p.y;
        }
    EXPECT_GT(seen, 20);
}

TEST_F(GraphicFieldTest, AspectFactorsOfPaperAndElements)
{
    addPoint(QStringLiteral("P1"), 10, 5);
    view.yAmp = 2;
    const reports::GraphicFieldResult r = drawField(QStringLiteral("Error"), 0);
    // A square frame with YAmp 2 keeps a window twice as wide as high: DrawFactor 2 / 2.
    EXPECT_DOUBLE_EQ(r.drawFactor, 1.0);
    EXPECT_DOUBLE_EQ(r.pointsFactor, 2.0);
    EXPECT_EQ(sheet.count(GraphicRecord::Kind::Box), 1) << "no axes: a border";
}

} // namespace
