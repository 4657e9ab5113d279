// The splash, wait and about boxes.
#include "ZolvaneTest.h"

#include "window/frmInfo.h"
#include "window/frmSplash.h"
#include "window/frmWait.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class SmallBoxes : public ZolvaneTest {};

TEST_F(SmallBoxes, SplashClosesOnAKeyOrAClickBeforeItsSecond)
{
    for (int way = 0; way < 2; ++way) {
        frmSplash splash;
        QElapsedTimer t;
        t.start();
        QTimer::singleShot(50, [&] {
            if (way == 0)
                QTest::keyClick(&splash, Qt::Key_Space);
            else
                QTest::mouseClick(splash.Image1, Qt::LeftButton);
        });
        splash.exec();
        EXPECT_LT(t.elapsed(), 900) << way;
        EXPECT_FALSE(splash.isVisible());
    }
}

TEST_F(SmallBoxes, SplashClosesItselfAfterASecond)
{
    frmSplash splash;
    QElapsedTimer t;
    t.start();
    splash.exec();
    EXPECT_GE(t.elapsed(), 950);
    EXPECT_FALSE(splash.Image1->pixmap().isNull());
}

TEST_F(SmallBoxes, AboutBoxShowsThePlainVersion)
{
    EXPECT_EQ(frmInfo::VersionText(1, 3, 0), "Zolvane version 1.3.0");
    frmInfo box;
    EXPECT_TRUE(box.Label1->text().startsWith(frmInfo::VersionText()));
    EXPECT_FALSE(box.Label2->text().isEmpty());
    QTimer::singleShot(0, [&] { box.OKButton->click(); });
    EXPECT_EQ(box.exec(), QDialog::Accepted);
}

TEST_F(SmallBoxes, WaitBoxTakesItsCaptionByKey)
{
    frmWait wait;
    EXPECT_EQ(wait.windowTitle(), "Please wait...");
    EXPECT_FALSE(wait.ProgressBar1->isVisibleTo(&wait));
    wait.Label1->setText("Reading");
    wait.show();
    EXPECT_TRUE(wait.Label1->isVisible());
}
