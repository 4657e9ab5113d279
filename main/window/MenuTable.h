#pragma once
// The menu bar of the main window as data: every entry in display order with its nesting,
// control name (and index within a control array), caption key, design caption, shortcut and
// whether it starts hidden; the panel captions set by key; and the buttons of the two toolbars.
// A key's text replaces the design caption at start-up; an entry without key keeps its caption.
#include <span>

namespace mainwindow {

struct MenuEntryDef {
    int level;                 // 0 menu bar, 1 its menus' entries, ...
    const char* name;          // control name ("mnuFileNew")
    int index;                 // index within a control array, -1 for a single entry
    const char* key;           // caption key, "" for a fixed caption
    const char* caption;       // design caption; "-" for a separator
    const char* shortcut;      // "Ctrl+N", "" for none
    bool hidden;
};

struct PanelCaptionDef {
    const char* control;
    const char* key;
    const char* caption;
};

struct ToolButtonDef {
    int index;                 // 1-based; indexes without a row are separators
    const char* tooltip;
    const char* runs;          // menu entry whose handler the button calls
    bool needsElements;        // the click does nothing while the document is empty
    bool idleOnly;             // the click does nothing while a macro is played
};

std::span<const MenuEntryDef> MenuEntries();
std::span<const PanelCaptionDef> PanelCaptions();
std::span<const ToolButtonDef> Toolbar1Buttons();
std::span<const ToolButtonDef> Toolbar2Buttons();
inline constexpr int kToolbar1Count = 36;
inline constexpr int kToolbar2Count = 32;

} // namespace mainwindow
