// The simulator's window opens in the middle of its screen's free area, never at its corner.
#include "ZolvaneTest.h"

#include "platform/meridel/sim/SimCore.h"
#include "platform/meridel/sim/frmMeridelSim.h"

#include <QGuiApplication>
#include <QScreen>

TEST(MeridelSimWindow, OpensCentredOnItsScreenAndInsideIt)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    meridel::sim::SimCore core;
    const struct {
        const char* what;
        QSize size;
    } rows[] = {
        {"smaller than the screen", QSize(area.width() / 2, area.height() / 2)},
        {"wider and taller than the screen", QSize(area.width() + 300, area.height() + 200)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        meridel::sim::frmMeridelSim window(core);
        window.resize(row.size);
        window.PlaceCentred();
        const QRect placed(window.pos(), window.size());
        EXPECT_TRUE(area.contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                                           << placed.height();
        EXPECT_LE(std::abs(placed.center().x() - area.center().x()), 1);
        EXPECT_LE(std::abs(placed.center().y() - area.center().y()), 1);
    }
}
