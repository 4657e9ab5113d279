#pragma once
// Where the program's own windows open: a dialog or window shown without a place of its own
// opens centred on the main window (kept on the main window's screen), not at the screen's
// corner over the menu bar. Windows that place themselves (move() before show) keep their place.
class QWidget;

namespace mainwindow {

// Installs the placement for the whole application; the main window is the one given. Lives as
// long as `mainWindow`.
void CentreWindowsOn(QWidget* mainWindow);

} // namespace mainwindow
