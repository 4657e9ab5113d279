#pragma once
// The pictures beside the main window's menu entries, given to the owner-drawn menu look: an
// entry that a toolbar button runs shows that button's picture, every other entry below the
// menu bar its menu's shared picture, except the entries that have none (the menu bar itself,
// separators and a fixed list).
namespace menorvix {
class Jorn_Special_menu;
}

namespace mainwindow {

void FillMenuPictures(menorvix::Jorn_Special_menu& look);

} // namespace mainwindow
