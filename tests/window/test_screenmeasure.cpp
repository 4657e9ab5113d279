// Measuring on the screen: the figures of two points in each work plane, and the dialog's
// picks, boxes and labels.
#include "WindowTest.h"

#include "window/ScreenMeasure.h"
#include "window/frmScreenMeasure.h"

#include <QLabel>
#include <QLineEdit>

TEST(ScreenMeasure, FiguresOfTwoPoints)
{
    const struct {
        plotwerk::Point p1, p2;
        const char* plane;
        double distance, d1, d2, angle;
    } cases[] = {
        {{0, 0, 0}, {3, 4, 0}, "XY", 5, 3, 4, 53.130102354},
        {{3, 4, 0}, {0, 0, 0}, "XY", 5, -3, -4, 233.130102354},   // down and left: 180..270
        {{1, 5, 0}, {1, 2, 0}, "XY", 3, 0, -3, 270},              // straight down
        {{2, 2, 2}, {2, 2, 2}, "XY", 0, 0, 0, 0},                 // one spot
        {{9, 0, 0}, {9, 3, 4}, "YZ", 5, 3, 4, 53.130102354},      // (Y, Z)
        {{0, 9, 0}, {4, 9, 3}, "ZX", 5, 3, 4, 53.130102354},      // (Z, X)
    };
    for (const auto& c : cases) {
        const mainwindow::MeasureFigures f = mainwindow::MeasureOnPlane(c.plane, c.p1, c.p2);
        EXPECT_NEAR(f.distance, c.distance, 1e-12) << c.plane;
        EXPECT_NEAR(f.delta1, c.d1, 1e-12) << c.plane;
        EXPECT_NEAR(f.delta2, c.d2, 1e-12) << c.plane;
        EXPECT_NEAR(f.angle, c.angle, 1e-6) << c.plane;
    }
    QString a, b;
    mainwindow::DifferenceLabelKeys("ZX", a, b);
    EXPECT_EQ(a + b, "SCRMEA08SCRMEA06");
}

class ScreenMeasureTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        addCurve("C1", {{-10, -10, 0}, {10, 10, 0}});
        w->DrawP(true);
        w->RunEntry("mnuDimDirect");
        dialog = w->MeasureDialog();
        ASSERT_NE(dialog, nullptr);
    }
    // The pick of a point answered by a release at (a, b); whether the dialog hid meanwhile.
    bool pick(int which, double a, double b)
    {
        bool hidden = false;
        QTimer::singleShot(0, [&] {
            hidden = !dialog->isVisible();
            w->Draw2D1_MouseUp1(1, 0, a, b);
        });
        dialog->butPoint_Click(which);
        return hidden;
    }
    frmScreenMeasure* dialog = nullptr;
};

TEST_F(ScreenMeasureTest, TwoPicksGiveDistanceDifferencesAndAngle)
{
    EXPECT_EQ(dialog->windowTitle(), w->GetText("SCRMEA"));
    EXPECT_EQ(dialog->Label1->text(), "DX");
    EXPECT_EQ(dialog->txtX2->text(), "0");
    EXPECT_TRUE(dialog->txt2Dist->text().isEmpty());

    EXPECT_TRUE(pick(2, 3, 4));
    EXPECT_TRUE(dialog->isVisible());
    // only the second point picked: measured from the origin of point 1
    EXPECT_EQ(dialog->txtX2->text(), "3.000");
    EXPECT_EQ(dialog->txt2Dist->text(), "5.000");
    EXPECT_EQ(dialog->Text1->text(), "3.000");
    EXPECT_EQ(dialog->Text2->text(), "4.000");
    EXPECT_EQ(dialog->Text3->text(), "53.130");

    pick(1, 3, 4);
    EXPECT_EQ(dialog->txt2Dist->text(), "0.000");
    EXPECT_EQ(dialog->Text3->text(), "0.000");

    // Esc keeps the point as it was
    QTimer::singleShot(0, [this] { QTest::keyClick(dialog, Qt::Key_Escape); });
    dialog->butPoint_Click(1);
    EXPECT_EQ(dialog->MeasuredPoint(1).x, 3);

    // a second opening brings the same dialog forward
    w->RunEntry("mnuDimDirect");
    EXPECT_EQ(w->MeasureDialog(), dialog);
}

TEST_F(ScreenMeasureTest, LabelsFollowThePlaneAtOpeningAndFiguresUseTheUsersSeparator)
{
    dialog->close();
    QCoreApplication::processEvents();
    useLocale("de_DE");
    core::CurrentWorkPlane = "YZ";
    w->RunEntry("mnuDimDirect");
    dialog = w->MeasureDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Label1->text(), "DY");
    EXPECT_EQ(dialog->Label2->text(), "DZ");
    dialog->SetPoint(2, plotwerk::Point{0, 1.5, 2});
    EXPECT_EQ(dialog->txt2Dist->text(), "2,500");
    EXPECT_EQ(dialog->txtY2->text(), "1,500");
}
