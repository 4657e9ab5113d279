// Point, line, circle and text elements on the recording devices: sizes that follow the zoom,
// lines across the window, circles seen along or across their normal, texts and pictures.
#include "RenderTestFixture.h"

#include "platform/msgbox/MsgBox.h"

#include <QImage>

using plotwerk::PSeq;

class ElementRender : public RenderTest {
protected:
    // A current element of that type at (x, y, z) with direction or normal (u, v, w).
    PSeq& element(const char* type, double x, double y, double z, double u, double v, double w)
    {
        d.InitPSeq();
        PSeq& e = *d.GetPSeq();
        e.EleType = type;
        e.Visible = true;
        e.x = x, e.y = y, e.z = z, e.U = u, e.V = v, e.w = w;
        e.Color = 4242;
        return e;
    }
};

TEST_F(ElementRender, PointIsAHundredthOfTheWindowWide)
{
    element("PNT", 30, 20, 10, 0, 0, 0);
    d.DrawPSEQ_PNT("XY");
    d.SETPSC(0, 50, 0, 25); // zoomed in by two: half as large in user units, as large on the device
    d.DrawPSEQ_PNT("XY");
    d.DrawPSEQ_PNT("YZ");   // (20, 10)
    d.DrawPSEQ_PNT("Xy");
    const auto c = records(screen, Kind::Circle);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_DOUBLE_EQ(c[0].x2, 5);
    EXPECT_DOUBLE_EQ(c[1].x2, 5);
    EXPECT_DOUBLE_EQ(c[0].x1, devX(30));
    EXPECT_DOUBLE_EQ(c[1].x1, 600);
    EXPECT_DOUBLE_EQ(c[2].x1, 400);
    EXPECT_DOUBLE_EQ(c[2].y1, 500 - 200);
    EXPECT_EQ(c[0].color, 4242);
}

TEST_F(ElementRender, LineCrossesTheWindow)
{
    struct Case {
        const char* plane;
        double x, y, z, u, v, w;
        double x1, y1, x2, y2; // user units
    };
    const Case cases[] = {
        {"XY", 10, 20, 0, 0.0000004, 1, 0, 10, 0, 10, 50}, // rounds to (0, 1): vertical
        {"XY", 10, 20, 0, 1, 0, 0, 0, 20, 100, 20},
        {"XY", 10, 20, 0, 0, 0, 1, 0, 20, 100, 20},        // no direction in the plane: horizontal
        {"XY", 10, 5, 0, 1, 1, 0, 0, -5, 100, 95},         // cut to the window below
        {"YZ", 0, 10, 20, 7, 1, 1, 0, 10, 100, 110},
        {"ZX", 5, 0, 30, 0, 0, 1, 0, 5, 100, 5},
    };
    for (const Case& c : cases) {
        screen.clear();
        element("LIN", c.x, c.y, c.z, c.u, c.v, c.w);
        d.DrawPSEQ_LIN(c.plane);
        const auto s = segments(screen);
        ASSERT_EQ(s.size(), 1u) << c.plane << " " << c.u;
        // Cut by the window as DRAWLINE cuts it.
        double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        ASSERT_TRUE(d.frame().clipToWindow(x1, y1, x2, y2));
        EXPECT_TRUE(joins(s[0], devX(x1), devY(y1), devX(x2), devY(y2))) << c.plane << " " << c.u;
        EXPECT_EQ(s[0].color, 4242);
    }
    screen.clear();
    d.DrawPSEQ_LIN("xy");
    EXPECT_TRUE(screen.records().empty());
}

TEST_F(ElementRender, CircleAlongItsNormalOrEdgeOn)
{
    PSeq& e = element("CIR", 10, 20, 30, 0, 0, 1);
    e.a = 4;
    // Along the view axis of "XY": the circle, not clipped, and a "+" at its centre.
    d.DrawPSEQ_CIR("XY");
    const auto c = records(screen, Kind::Circle);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_DOUBLE_EQ(c[0].x1, devX(10));
    EXPECT_DOUBLE_EQ(c[0].y1, devY(20));
    EXPECT_DOUBLE_EQ(c[0].x2, 20);
    EXPECT_EQ(c[0].color, 4242);
    const auto plus = segments(screen);
    ASSERT_EQ(plus.size(), 2u);
    EXPECT_TRUE(joins(plus[0], devX(10) - 10, devY(20), devX(10) + 10, devY(20))); // 0.01 of the field
    // Edge-on in "YZ" (normal along its second axis) and "ZX" (along its first).
    screen.clear();
    d.DrawPSEQ_CIR("YZ");
    auto s = segments(screen);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_TRUE(joins(s[0], devX(18), devY(30), devX(22), devY(30)));
    screen.clear();
    d.DrawPSEQ_CIR("ZX");
    s = segments(screen);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_TRUE(joins(s[0], devX(30), devY(8), devX(30), devY(12)));
    // A centre outside the window still draws the circle.
    screen.clear();
    e.x = -5;
    d.DrawPSEQ_CIR("XY");
    EXPECT_EQ(screen.count(Kind::Circle), 1);
    // Only exactly +1 along an axis counts.
    for (double w : {-1.0, 0.9999999}) {
        screen.clear();
        e.w = w;
        d.DrawPSEQ_CIR("XY");
        d.DrawPSEQ_CIR("YZ");
        EXPECT_TRUE(screen.records().empty()) << w;
    }
}

TEST_F(ElementRender, TextAtItsAnchor)
{
    PSeq& e = element("TXT", 40, 20, 0, 0, 0, 1);
    e.Rif = "Datum A";
    d.DrawPSEQ_TXT("XY");
    auto t = records(screen, Kind::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "Datum A");
    EXPECT_EQ(t[0].fontName, "Arial");
    EXPECT_EQ(t[0].fontSize, 8);
    EXPECT_TRUE(t[0].fontItalic);
    EXPECT_DOUBLE_EQ(t[0].x1, devX(40));      // "left"
    EXPECT_DOUBLE_EQ(t[0].y1, devY(20) - 80); // "center": half of 160
    EXPECT_EQ(d.frame().FontSize, 10);
    EXPECT_FALSE(d.frame().FontItalic);

    // On the printer the size shrinks to 0.85; the font is "Arial" 10 afterwards there too.
    d.SetDev("printer");
    d.DrawPSEQ_TXT("XY", "Courier", 10, true, false);
    t = records(printer, Kind::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].fontName, "Courier");
    EXPECT_EQ(t[0].fontSize, 8.5);
    EXPECT_TRUE(t[0].fontBold);
    EXPECT_EQ(printer.FontSize, 10);
    EXPECT_EQ(printer.FontName, "Arial");

    // Only a normal exactly along the view axis.
    d.SetDev("TT");
    screen.clear();
    e.w = 0.9999999;
    d.DrawPSEQ_TXT("XY");
    e.w = 1;
    d.DrawPSEQ_TXT("YZ");
    EXPECT_TRUE(screen.records().empty());
}

TEST_F(ElementRender, PicturesAreRecognisedByTheirContent)
{
    QImage img(8, 4, QImage::Format_RGB32);
    img.fill(Qt::blue);
    const QString picture = workDir() + "/logo.dat"; // a picture under a name that does not say so
    ASSERT_TRUE(img.save(picture, "PNG"));
    const QString fake = writeFile("fake.png", "no picture here");
    platform::MsgBoxRecorder boxes;

    PSeq& e = element("TXT", 40, 20, 0, 0, 0, 1);
    e.Rif = "IMG:" + picture;
    d.DrawPSEQ_TXT("XY");
    auto p = records(screen, Kind::Picture);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_DOUBLE_EQ(p[0].x1, devX(40));
    EXPECT_DOUBLE_EQ(p[0].x2, -1); // natural size

    // Missing, not a picture, or a folder: "Not found" in its place, no message.
    for (const QString& path : {workDir() + "/missing.png", fake, workDir()}) {
        screen.clear();
        e.Rif = "IMG:" + path;
        d.DrawPSEQ_TXT("XY");
        EXPECT_EQ(texts(screen), (std::vector<QString>{"Not found"})) << path.toStdString();
        EXPECT_EQ(screen.count(Kind::Picture), 0);
    }
    EXPECT_TRUE(boxes.shown().empty());

    // Backslashes separate folders too; the prefix counts only in capitals.
    screen.clear();
    e.Rif = "IMG:" + QString(picture).replace('/', '\\');
    d.DrawPSEQ_TXT("XY");
    EXPECT_EQ(screen.count(Kind::Picture), 1);
    screen.clear();
    e.Rif = "img:" + picture;
    d.DrawPSEQ_TXT("XY");
    EXPECT_EQ(texts(screen), (std::vector<QString>{e.Rif}));
}
