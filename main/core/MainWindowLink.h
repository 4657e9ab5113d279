#pragma once
// What the core routines reach of the main window: its drawing control (the document's element
// store), its macro variables and the few services they call back. The main window registers
// itself at start-up; tests register a small stand-in.
#include <QString>

namespace plotwerk {
class Draw2D;
}

namespace core {

class MainWindowLink {
public:
    virtual ~MainWindowLink();

    // The drawing control of the main window; its store holds the document.
    virtual plotwerk::Draw2D& Draw2D1() = 0;
    // MacroVar0 .. MacroVar9 (k from 0 to 9).
    virtual double& MacroVar(int k) = 0;
    // Name of the active element.
    virtual QString& ActiveName() = 0;
};

// The registered main window; nullptr before start-up.
MainWindowLink* mainWindow();
void setMainWindow(MainWindowLink* link);

} // namespace core
