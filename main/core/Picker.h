#pragma once
// Picking on the main drawing for commands of any window: the command asks for a position (or
// the element nearest to one), the main window waits on the window thread, with the rest of the
// program still served, until the next mouse release on its drawing. Esc ends the wait without
// a position. While the wait runs the main drawing shows the requested feedback.
#include <QString>

class QWidget;

namespace core {

// The program's mouse pointers of a pick.
enum class PickCursor {
    Target,   // cross-hair in a circle: a position
    Hand,     // pointing hand: an element
    Text,     // "ab": a text label
    Cross,    // plain cross-hair: second point, label placement
};

enum class PickFeedback {
    None,
    Label,       // the current element (a dimension or text) follows the mouse
    RubberLine,  // a dotted line from the anchor to the mouse
};

struct PickRequest {
    QString prompt;                          // shown in panel 1 of the status bar; empty keeps it
    PickCursor cursor = PickCursor::Target;
    PickFeedback feedback = PickFeedback::None;
    double anchorX = 0.0, anchorY = 0.0;     // fixed end of the rubber line (plane coordinates)
    bool busy = true;                        // the click does not also make an element active
    QWidget* dialog = nullptr;               // hidden while waiting, shown again afterwards
};

struct PickResult {
    bool picked = false;                     // false: cancelled (Esc) or nothing to pick on
    bool shiftHeld = false;                  // released with a shift key: the position is the previous one
    double x = 0.0, y = 0.0, z = 0.0;        // model coordinates (PickX, PickY, PickZ)
    double planeX = 0.0, planeY = 0.0;       // the same in the two coordinates of the work plane
};

class Picker {
public:
    virtual ~Picker() = default;
    // Waits for one release on the main drawing. Refused (not picked) while a macro runs
    // unattended or another pick is waiting.
    virtual PickResult PickPosition(const PickRequest& request) = 0;
    // A position, then the visible element of the allowed kinds nearest to it: its 1-based
    // store position, 0 when none is found or the pick was cancelled. The store's current
    // element is the found one afterwards.
    virtual int PickNearestElement(const PickRequest& request, bool curves, bool lines, bool circles, bool points,
                                   bool dimensions) = 0;
    // Ends a waiting pick as if Esc had been pressed (a window closed while its pick waits).
    virtual void CancelPick() {}
};

} // namespace core
