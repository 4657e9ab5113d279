// The screen field: twips, the persistent picture, pen mix modes, background and text.
#include "ZolvaneTest.h"

#include "drawcontrol/ColorValue.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/DrawField.h"

#include <QFontInfo>
#include <QImage>

using plotwerk::Draw2D;
using plotwerk::DrawField;

namespace {

class Field : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        d.resize(204, 104); // 200 x 100 pixels inside the border
        d.SetDev("TT");
        d.SetBgrC(0xFFFFFF);
        d.DFNPDF("A", 0, 0, 3000, 1500); // the drawable area, 15 twips per pixel
        d.USEPDF("A");
        d.SETPSC(0, 200, 0, 100);        // one user unit per pixel, y up
    }
    QImage picture() { return d.drawField()->picture(); }
    int count(const QImage& img, QRgb color) const
    {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += (img.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF);
        return n;
    }
    Draw2D d;
};

} // namespace

TEST_F(Field, TwipsOfTheFieldAndItsBorder)
{
    DrawField& f = *d.drawField();
    EXPECT_DOUBLE_EQ(f.twipsPerPixelX(), 15);
    EXPECT_DOUBLE_EQ(d.TwipsPerPixelX(), 15);
    EXPECT_DOUBLE_EQ(f.Width(), 204 * 15);
    EXPECT_DOUBLE_EQ(f.ScaleWidth(), 200 * 15);
    EXPECT_DOUBLE_EQ(f.ScaleHeight(), 100 * 15);
    EXPECT_EQ(picture().size(), QSize(200, 100));
}

TEST_F(Field, DrawingStaysInThePicture)
{
    d.DRAWLINE(10, 50, 190, 50, 255);
    const QImage img = picture();
    EXPECT_EQ(img.pixel(100, 50) & 0xFFFFFF, 0xFF0000u); // colour 255 is red
    EXPECT_EQ(img.pixel(100, 20) & 0xFFFFFF, 0xFFFFFFu);
    // Resizing keeps what was drawn; the host redraws the rest.
    d.resize(304, 204);
    EXPECT_EQ(picture().size(), QSize(300, 200));
    EXPECT_EQ(picture().pixel(100, 50) & 0xFFFFFF, 0xFF0000u);
    d.CLSDRAW();
    EXPECT_EQ(count(picture(), 0xFFFFFF), 300 * 200);
}

TEST_F(Field, InvertingPenDrawnTwiceRestoresThePicture)
{
    d.DRAWCIR(60, 100, 50, 0x00FF00);
    const QImage before = picture();
    d.SetDrawMode(6);
    d.DRAWLINE(0, 0, 200, 100);
    d.DRAWARC(80, 100, 50, 0, 270);
    EXPECT_NE(picture(), before);
    d.DRAWLINE(0, 0, 200, 100);
    d.DRAWARC(80, 100, 50, 0, 270);
    EXPECT_EQ(picture(), before);
    d.SetDrawMode(13);
    d.DRAWLINE(0, 0, 200, 100, 0xFF0000);
    EXPECT_GT(count(picture(), 0x0000FF), 100); // blue, copied
}

TEST_F(Field, BackgroundColourErases)
{
    d.DRAWLINE(10, 50, 190, 50);
    d.SetBgrC(plotwerk::rgbValue(0, 0, 128));
    EXPECT_EQ(count(picture(), 0x000080), 200 * 100);
    EXPECT_EQ(d.drawField()->backColor(), 128 * 65536);
}

TEST_F(Field, TextWithAFallbackFont)
{
    // "Arial" resolves to an installed metric-compatible family.
    QFont arial("Arial");
    EXPECT_FALSE(QFontInfo(arial).family().isEmpty());
    d.CharProp("Arial", 10);
    const double h = d.GetStringSize("X");
    EXPECT_GT(h, 8);  // user units = pixels here: a 10-point line is about 15 pixels high
    EXPECT_LT(h, 20);
    d.DRAWSTR(100, 50, "Zolvane", "center", "center");
    EXPECT_LT(count(picture(), 0xFFFFFF), 200 * 100 - 50);
}

TEST_F(Field, HugeFiguresDoNotStall)
{
    // A circle a trillion windows wide whose top runs through the middle of the window.
    d.SETPSC(0, 1e-6, 0, 0.5e-6);
    d.DRAWCIR(1e6, 0.5e-6, 0.25e-6 - 0.5e6, 0, false);
    const QImage img = picture();
    EXPECT_GT(200 * 100 - count(img, 0xFFFFFF), 150);
    EXPECT_EQ(img.pixel(100, 50) & 0xFFFFFF, 0u);
    d.DRAWLINE(-1e12, 0, 1e12, 0.5e-6, 0, false);
}
