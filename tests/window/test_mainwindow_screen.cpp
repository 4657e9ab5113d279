// The main window on a real X server (run under xvfb-run): what the server shows of it has the
// menu bar, both toolbars, the element tree and the drawing with its curve. The picture is kept
// (ZOLVANE_SCREENSHOT) so that a person can look at it too.
#include "WindowTest.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QToolBar>
#include <QTreeWidget>

#include <cmath>

namespace {

// Number of distinct colours in a part of the picture: a bare background has one or two.
int colours(const QImage& image, const QRect& area)
{
    QSet<QRgb> seen;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            seen.insert(image.pixel(x, y));
    return static_cast<int>(seen.size());
}

// Pixels of a part that are dark (lines and text drawn on a light background).
int darkPixels(const QImage& image, const QRect& area)
{
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
    return n;
}

} // namespace

class ScreenTest : public WindowTest {
protected:
    // The part of the window that a child occupies, in the window's pixels.
    QRect areaOf(const QWidget* child) const { return QRect(child->mapTo(w.get(), QPoint(0, 0)), child->size()); }
};

TEST_F(ScreenTest, TheServerShowsMenusToolbarsTreeAndDrawing)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server (xvfb-run)";

    // A closed curve of 200 points, active, so the tree has a child and the drawing a figure.
    d().InitPSeq();
    for (int i = 0; i < 200; ++i) {
        const double t = 6.283185307 * i / 200;
        d().LoadLine(40 * std::cos(t), 25 * std::sin(t), 0, std::cos(t), std::sin(t), 0, 0, 0.02, -0.02);
    }
    d().SetStringProp("EleType", "CRV");
    d().SetBoolProp("Visible", true);
    d().SetBoolProp("ShowPoints", true);
    d().SetBoolProp("ConnectPoints", true);
    d().SavePseq("CRV_1");
    w->ActiveName() = "CRV_1";
    w->List_UpDate();
    w->DrawP(true);
    QTest::qWait(300); // the server has painted what the window sent

    const QImage shot = w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shot.isNull());
    const QString keep = qEnvironmentVariable("ZOLVANE_SCREENSHOT");
    if (!keep.isEmpty()) {
        EXPECT_TRUE(shot.save(keep)) << keep.toStdString();
    }

    // menu captions, toolbar pictures and tree labels are drawn, not blank areas
    EXPECT_GT(colours(shot, areaOf(w->menuBar())), 4);
    EXPECT_GT(colours(shot, areaOf(w->Toolbar1)), 8);
    EXPECT_GT(colours(shot, areaOf(w->Toolbar2)), 8);
    EXPECT_GT(darkPixels(shot, areaOf(w->TreeView1)), 50);
    // the drawing: white background with the curve and the axes on it
    const QRect drawing = areaOf(&d());
    EXPECT_GT(darkPixels(shot, drawing), 400);
    EXPECT_LT(darkPixels(shot, drawing), drawing.width() * drawing.height() / 4);
    EXPECT_EQ(shot.pixel(drawing.center() + QPoint(0, drawing.height() / 20)), qRgb(255, 255, 255));
    // the deviation range and the magnification are shown whole
    for (int panel : {1, 5})
        EXPECT_GE(w->StatusPanel(panel)->width(), w->StatusPanel(panel)->sizeHint().width()) << panel;
}
