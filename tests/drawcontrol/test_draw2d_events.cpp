// Mouse and key actions on the screen field come out as the control's signals, in order.
#include "ZolvaneTest.h"

#include "drawcontrol/Draw2D.h"
#include "drawcontrol/DrawField.h"

#include <QStringList>
#include <QTest>

using plotwerk::Draw2D;

namespace {

class Events : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        d.resize(404, 304); // a drawable area of 400 x 300 pixels inside the 2-pixel border
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        d.SetDev("TT");
        d.DFNPDF1("A"); // the whole field
        d.USEPDF("A");
        d.SETPSC(0, 404, 0, 304); // one user unit per outer pixel
        connect();
    }

    void connect()
    {
        auto log = [this](const char* name) { return [this, name](auto&&...) { seen << name; }; };
        QObject::connect(&d, &Draw2D::MouseDown, &d, [this](int& b, int& s) {
            seen << "MouseDown";
            if (changeButton)
                b = 7, s = 3;
            if (switchFrame)
                d.USEPDF("B");
        });
        QObject::connect(&d, &Draw2D::MouseDown1, &d, [this](int& b, int& s, double x, double y) {
            seen << "MouseDown1";
            button1 = b, shift1 = s, down1 = QPointF(x, y);
        });
        QObject::connect(&d, &Draw2D::MouseDown2, &d, [this](int& b, int&, float, float) {
            seen << "MouseDown2";
            button2 = b;
        });
        QObject::connect(&d, &Draw2D::MouseMove, &d, log("MouseMove"));
        QObject::connect(&d, &Draw2D::MouseMove1, &d, log("MouseMove1"));
        QObject::connect(&d, &Draw2D::MouseMove2, &d, log("MouseMove2"));
        QObject::connect(&d, &Draw2D::MouseUp, &d, log("MouseUp"));
        QObject::connect(&d, &Draw2D::MouseUp1, &d, log("MouseUp1"));
        QObject::connect(&d, &Draw2D::MouseUp2, &d, [this](int&, int&, float x, float y) {
            seen << "MouseUp2";
            up2 = QPointF(x, y);
        });
        QObject::connect(&d, &Draw2D::FieldClick, &d, [this](double x, double y) {
            seen << "FieldClick";
            click = QPointF(x, y);
        });
        QObject::connect(&d, &Draw2D::FieldDoubleClick, &d, log("FieldDoubleClick"));
        QObject::connect(&d, &Draw2D::FieldKeyUp, &d, [this](int& k, int& s) {
            seen << "FieldKeyUp";
            keys << k;
            keyShifts << s;
        });
    }

    // Field pixel (x, y) inside the border, as the widget sees it.
    QPoint at(int x, int y) const { return QPoint(x + 2, y + 2); }

    void press(QPoint p, Qt::KeyboardModifiers m = {})
    {
        QMouseEvent e(QEvent::MouseButtonPress, p, d.drawField()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, m);
        QApplication::sendEvent(d.drawField(), &e);
    }
    void move(QPoint p, Qt::MouseButtons held)
    {
        QMouseEvent e(QEvent::MouseMove, p, d.drawField()->mapToGlobal(p), Qt::NoButton, held, {});
        QApplication::sendEvent(d.drawField(), &e);
    }
    void release(QPoint p)
    {
        QMouseEvent e(QEvent::MouseButtonRelease, p, d.drawField()->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(d.drawField(), &e);
    }

    Draw2D d;
    QStringList seen;
    bool changeButton = false, switchFrame = false;
    int button1 = 0, shift1 = 0, button2 = 0;
    QList<int> keys, keyShifts;
    QPointF down1, up2, click;
};

} // namespace

TEST_F(Events, PressMoveReleaseInOrder)
{
    press(at(40, 100), Qt::ShiftModifier);
    move(at(60, 120), Qt::LeftButton);
    release(at(80, 140));
    EXPECT_EQ(seen, QStringList({"MouseDown", "MouseDown1", "MouseDown2", "MouseMove", "MouseMove1", "MouseMove2",
                                 "MouseUp", "MouseUp1", "MouseUp2", "FieldClick"}));
    EXPECT_EQ(button1, 1);
    EXPECT_EQ(shift1, 1);
    // Twips at 96 dots per inch: 15 per pixel, from the top-left of the drawable area.
    EXPECT_FLOAT_EQ(up2.x(), 80 * 15);
    EXPECT_FLOAT_EQ(up2.y(), 140 * 15);
    // User units: x from the field's left, y up from the field's outer bottom.
    EXPECT_DOUBLE_EQ(down1.x(), 40);
    EXPECT_DOUBLE_EQ(down1.y(), 304 - 100);
    EXPECT_DOUBLE_EQ(click.x(), 80);
    EXPECT_DOUBLE_EQ(click.y(), 304 - 140);
    double v[8];
    d.GetMouse(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    EXPECT_DOUBLE_EQ(v[0], 40);
    EXPECT_DOUBLE_EQ(v[2], 80);
    EXPECT_DOUBLE_EQ(v[4], 40 * 15);
    EXPECT_DOUBLE_EQ(v[7], 304 * 15 - 140 * 15);
}

TEST_F(Events, HoveringOverwritesTheReleasePosition)
{
    move(at(10, 20), Qt::NoButton);
    EXPECT_EQ(seen, QStringList({"MouseMove", "MouseMove1", "MouseMove2"}));
    double v[8];
    d.GetMouse(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    EXPECT_DOUBLE_EQ(v[2], 10);
    EXPECT_DOUBLE_EQ(v[3], 304 - 20);
    EXPECT_DOUBLE_EQ(v[0], 0);
}

TEST_F(Events, HandlersShareButtonAndShiftAndMayChangeTheFrame)
{
    changeButton = true;
    d.DFNPDF("B", 0, 0, 1, 1);
    d.USEPDF("B");
    d.frame().xmousedown = 111;
    d.USEPDF("A");
    switchFrame = true;
    press(at(40, 100));
    EXPECT_EQ(button1, 7);
    EXPECT_EQ(shift1, 3);
    EXPECT_EQ(button2, 7);
    EXPECT_DOUBLE_EQ(down1.x(), 111); // the press fields of the frame the handler made current
}

TEST_F(Events, DoubleClickAndKeys)
{
    press(at(30, 30));
    release(at(30, 30));
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at(30, 30), d.drawField()->mapToGlobal(at(30, 30)), Qt::LeftButton,
                    Qt::LeftButton, {});
    QApplication::sendEvent(d.drawField(), &dbl);
    release(at(30, 30));
    EXPECT_EQ(seen.count("FieldDoubleClick"), 1);
    EXPECT_EQ(seen.count("FieldClick"), 1); // the first click only
    EXPECT_EQ(seen.count("MouseDown"), 1);
    EXPECT_EQ(seen.count("MouseUp"), 2);
    seen.clear();
    QTest::keyRelease(d.drawField(), Qt::Key_Delete, Qt::ControlModifier); // Delete, then Ctrl
    EXPECT_EQ(keys, QList<int>({46, 17}));
    EXPECT_EQ(keyShifts, QList<int>({2, 0}));
}

TEST_F(Events, BlankFrameDoesNotStopTheEvents)
{
    d.USEPDF("none");
    press(at(40, 100));
    release(at(40, 100));
    EXPECT_EQ(seen.size(), 7);
}
