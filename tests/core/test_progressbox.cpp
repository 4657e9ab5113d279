// The box of long work: shown only after its delay, a bar once a share is known, and Cancel
// clicked by the user stops the work.
#include "ZolvaneTest.h"

#include "platform/progress/ProgressBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>

namespace {

QProgressDialog* visibleProgressBoxForTest()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QProgressDialog*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

} // namespace

TEST(ProgressBox, ShowsAfterItsDelayWithABarAndCancelStopsTheWork)
{
    {
        platform::ProgressBox quick(QStringLiteral("Working"), QString(), 60000);
        EXPECT_FALSE(quick.pump(0.5));
        EXPECT_EQ(visibleProgressBoxForTest(), nullptr) << "work shorter than the delay shows no box";
    }

    platform::ProgressBox box(QStringLiteral("Working"), QStringLiteral("Title"), 0);
    int barValue = -1, barMaximum = -1;
    QTimer click;
    QObject::connect(&click, &QTimer::timeout, [&] {
        if (QProgressDialog* shown = visibleProgressBoxForTest()) {
            barValue = shown->value();
            barMaximum = shown->maximum();
            EXPECT_EQ(shown->labelText(), "Working");
            EXPECT_EQ(shown->windowTitle(), "Title");
            if (auto* cancel = shown->findChild<QPushButton*>())
                cancel->click();
        }
    });
    click.start(50);
    const platform::WorkProgress progress = box.callback();
    QElapsedTimer clock;
    clock.start();
    bool goOn = true;
    while (goOn && clock.elapsed() < 20000) {
        goOn = progress(0.25);
        QThread::msleep(2);
    }
    EXPECT_FALSE(goOn);
    EXPECT_TRUE(box.cancelled());
    EXPECT_EQ(barMaximum, 1000);
    EXPECT_EQ(barValue, 250);
    EXPECT_TRUE(box.pump()) << "a cancelled box stays cancelled";
}
