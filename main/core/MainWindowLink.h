#pragma once
// What the core routines reach of the main window: its drawing control (the document's element
// store), its macro variables and the few services they call back. The main window registers
// itself at start-up; tests register a small stand-in.
#include <QString>

#include <memory>

class clsMacro;

namespace plotwerk {
class Draw2D;
}

namespace core {

class MacroWindow;

class MainWindowLink {
public:
    virtual ~MainWindowLink();

    // The drawing control of the main window; its store holds the document.
    virtual plotwerk::Draw2D& Draw2D1() = 0;
    // MacroVar0 .. MacroVar9 (k from 0 to 9).
    virtual double& MacroVar(int k) = 0;
    // Name of the active element.
    virtual QString& ActiveName() = 0;
    // MyMacro: the macro being recorded or played; empty when there is none.
    virtual std::unique_ptr<clsMacro>& MyMacro() = 0;
    // The macro window, created hidden when it does not exist yet; nullptr when none can be
    // made. Recording shows each finished command in its tree.
    virtual MacroWindow* MacroDialog() = 0;

    // Rebuilds the element tree, selects and loads ActiveName, redraws without a zoom change
    // and refreshes the panels and the status bar.
    virtual void List_UpDate() = 0;
    // Redraws the document; AutoZoom first fits the view to the visible elements.
    virtual void DrawP(bool AutoZoom) = 0;
    // Makes the named element current and shows its display flags in the panels.
    virtual void SetCurveFlags(const QString& PSeqName) = 0;
    // The text of a key in the language table (the window's translation control); empty when
    // the table lacks the key, so that callers keep their own text.
    virtual QString GetText(const QString& key) = 0;
};

// The registered main window; nullptr before start-up.
MainWindowLink* mainWindow();
void setMainWindow(MainWindowLink* link);

} // namespace core
