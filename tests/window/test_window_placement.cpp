// Dialogs and windows shown without a place of their own open centred on the main window and
// inside its screen; a window placed by its own code keeps that place.
#include "ZolvaneTest.h"

#include "window/WindowPlacement.h"

#include <QDialog>
#include <QScreen>
#include <QWidget>

namespace {

class WindowPlacementTest : public ZolvaneTest {};

TEST_F(WindowPlacementTest, UnplacedWindowsOpenCentredOnTheMainWindow)
{
    QWidget main;
    main.setGeometry(100, 80, 500, 400);
    main.show();
    mainwindow::CentreWindowsOn(&main);

    QDialog dialog;              // no parent: would open at the corner
    dialog.resize(200, 100);
    dialog.show();
    EXPECT_EQ(dialog.frameGeometry().center(), main.frameGeometry().center());

    QWidget window(nullptr, Qt::Window);
    window.resize(120, 60);
    window.show();
    EXPECT_EQ(window.frameGeometry().center(), main.frameGeometry().center());

    // moved by the user and shown again: stays
    dialog.hide();
    dialog.move(5, 6);
    dialog.show();
    EXPECT_EQ(dialog.pos(), QPoint(5, 6));

    // placed by its own code before it is shown: stays
    QDialog placed;
    placed.resize(50, 50);
    placed.move(3, 4);
    placed.show();
    EXPECT_EQ(placed.pos(), QPoint(3, 4));

    // larger than the room left of the main window's centre: kept on the screen
    const QRect room = main.screen()->availableGeometry();
    QDialog wide;
    wide.resize(room.width() - 10, 100);
    wide.show();
    EXPECT_GE(wide.frameGeometry().left(), room.left());
    EXPECT_LE(wide.frameGeometry().right(), room.right());
}

} // namespace
