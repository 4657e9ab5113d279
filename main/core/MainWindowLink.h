#pragma once
// What the core routines reach of the main window: its drawing control (the document's element
// store), its macro variables and the few services they call back. The main window registers
// itself at start-up; tests register a small stand-in.
#include <QString>

#include <memory>

class clsMacro;

namespace platform {
class LexLang;
}

namespace plotwerk {
class Draw2D;
}

namespace core {

class MacroWindow;
class Picker;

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

    // ---- What every command of the program calls to show its result
    // Redraws the document; AutoZoom first fits the view to the elements. Afterwards the active
    // element is the store's current element again.
    virtual void DrawP(bool AutoZoom) = 0;
    // Rebuilds the element tree after elements were added, removed or renamed, redraws, makes
    // the active element current and shows it in the panels and the status bar.
    virtual void List_UpDate() = 0;
    // Makes the element current and shows its flags in the appearance panels.
    virtual void SetCurveFlags(const QString& PSeqName) = 0;
    // Writes the panels into the element (GetOnly: into the current element, no lookup).
    virtual void UpDateCurveFlags(const QString& PSeqName, bool GetOnly) = 0;
    // Refreshes the status bar.
    virtual void MainStatusUpdate() = 0;
    // Whether the element of that name is visible; it becomes the current element.
    virtual bool CheckSel(const QString& PSeqName) = 0;
    // Frames the view on the element and redraws.
    virtual void ZoomToElement(const QString& CName) = 0;
    // Chooses the work plane across the smallest extent of the current element; redraws.
    virtual void AutoWorkPlane() = 0;
    // The view: scale and centre of the drawing window in plane coordinates.
    virtual double& ScaleFac() = 0;
    virtual double& DMovX() = 0;
    virtual double& DMovY() = 0;
    // The translation control with the main language table loaded: every window's texts by key.
    virtual platform::LexLang& DL() = 0;
    // The text of a key in the language table; empty when the table lacks the key, so that
    // callers keep their own text.
    virtual QString GetText(const QString& key) = 0;
    // Picking positions and elements on the main drawing.
    virtual Picker& PickService() = 0;
    // Enables or disables the element tree (an editor keeps the user on its element).
    virtual void SetElementTreeEnabled(bool enabled) { (void)enabled; }
};

// The registered main window; nullptr before start-up.
MainWindowLink* mainWindow();
void setMainWindow(MainWindowLink* link);

} // namespace core
