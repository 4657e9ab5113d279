#pragma once
// The guards and follow-ups of the main window's menu entries: which test refuses a command
// before it starts, and whether the drawing is redrawn or the element tree rebuilt right after
// it (after a modeless dialog: as soon as the dialog is on the screen). Entries not listed
// have neither.
#include <QString>

#include <span>

namespace plotwerk {
class ElementStore;
}

namespace mainwindow {

enum class Guard {
    None,
    Curve,            // G1: the current element is a "CRV", else "MERRM01"
    VisibleCurve,     // G2: G1, then visible, else "MERRM02"
    QuietCurve,       // G3: a "CRV" and a document that is not empty; silent
    QuietStore,       // G4: a document that is not empty; silent
    MeasuringSoftware,// G5: the measuring software runs, else "MERRM03"
    PartProgram,      // G5, then an open part program, else "MERRM04"
    PlaneXY,          // G6: the work plane is "XY", else a fixed text
    Recording,        // G7: a macro is being recorded, else "MAC01"
};

enum class FollowUp { None, Redraw, Tree };

struct CommandDef {
    const char* name;
    Guard guard;
    FollowUp then;
};

std::span<const CommandDef> CommandDefs();
// The row of an entry; nullptr when it has none.
const CommandDef* FindCommandDef(const QString& name);

// What a guard answers.
struct GuardAnswer {
    bool pass = true;
    QString key;     // the language key of the message; empty for none
    QString text;    // a fixed message text (G6); empty for none
};

// The facts a guard reads besides the store's current element.
struct GuardFacts {
    QString plane;                 // the work plane
    bool recording = false;        // a macro is being recorded
    bool measuringSoftware = false;// the measuring software's main window exists
    // When it is there but answered with an error or not in time: the message saying so
    // (empty when it is simply not running).
    QString measuringSoftwareFault;
    int partPrograms = 0;          // its open part programs
};

GuardAnswer CheckGuard(Guard guard, plotwerk::ElementStore& store, const GuardFacts& facts);

// The text of G6.
inline const char* const kPlaneXYOnlyText = "Sorry, this function works only in XY plane (by now)!";

} // namespace mainwindow
