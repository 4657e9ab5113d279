#pragma once
// The program's pictures, drawn at run time: the toolbar icons (resources 101 to 136 and 201 to
// 232, 24 x 24), the element tree's pictures (1 to 8), the mouse pointers of picking and
// zooming (1003 target, 1004 hand, 1005 magnifier, 1006 text), the splash picture and the
// pictures beside the menu entries.
#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace mainwindow {

QIcon ToolbarIcon(int resource);
QIcon TreeIcon(int index);
QCursor ProgramCursor(int resource);
QPixmap SplashPicture(int width, int height);

} // namespace mainwindow
