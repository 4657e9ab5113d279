#pragma once
// What the core routines reach of the main window: its drawing control (the document's element
// store), its macro variables and the few services they call back. The main window registers
// itself at start-up; tests register a small stand-in.
#include <QString>
#include <QStringList>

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
    // The display and tolerance settings of the element of that name, which becomes current.
    virtual void InqSet(const QString& PSeqName, bool& bShowPoints, bool& bConnectPoints, bool& bShowVectors,
                        bool& bPointNumbering, int& iPointNumberingShowEach, double& dAmp, bool& bShowTols,
                        bool& bUseGenTols, double& dut, double& dlt, bool& bShowDev, bool& bConnectDev,
                        bool& bHighlightDev, bool& bclosed) = 0;
    // Frames the view on the element and redraws.
    virtual void ZoomToElement(const QString& CName) = 0;
    // Chooses the work plane across the smallest extent of the current element; redraws.
    virtual void AutoWorkPlane() = 0;
    // The view: scale and centre of the drawing window in plane coordinates.
    virtual double& ScaleFac() = 0;
    virtual double& DMovX() = 0;
    virtual double& DMovY() = 0;
    // Width over height of the screen drawing; of the last printed drawing frame's window (over
    // YAmp); and of the box of the visible elements the last graphic field measured.
    virtual double& ScreenFactor() = 0;
    virtual double& DrawFactor() = 0;
    virtual double& PointsFactor() = 0;
    // Recalls the saved view of that name (ForPrint: no redraw, and an element made after the
    // view was saved is hidden); another name changes nothing.
    virtual void RecallView(const QString& ViewName, bool ForPrint) = 0;
    // The views dialog's two operations: removes the saved view of that name (nothing when there
    // is none); saves the drawing as it stands under the name, false when that name is taken.
    virtual void DeleteView(const QString& Text1Text) = 0;
    virtual bool CreateView(const QString& Text1Text) = 0;
    // The translation control with the main language table loaded: every window's texts by key.
    virtual platform::LexLang& DL() = 0;
    // The text of a key in the language table; empty when the table lacks the key, so that
    // callers keep their own text.
    virtual QString GetText(const QString& key) = 0;
    // Picking positions and elements on the main drawing.
    virtual Picker& PickService() = 0;
    // Adds the dimension `Sax` ("R": the radius) of the current element and places its label:
    // at (x, y, z) while a macro plays, else where the user picks. False when it was cancelled.
    virtual bool InsertDim(const QString& Sax, double x, double y, double z) = 0;
    // Whether the existing elements of these names may be replaced: the user's answer to
    // "REPL01"; yes without a question while a macro plays (the recording replaced them).
    virtual bool MayReplace(const QStringList& names) = 0;
    // The element tree takes clicks (a dialog working on one curve turns it off while open).
    virtual void SetTreeEnabled(bool enabled) = 0;
    // Reverses the direction of the current line, redraws and records "InvertAxis" with its
    // name (the Transform menu's command); nothing for another element type.
    virtual void InvertLineAxis() = 0;
    // Selects the tree's first node of that text, if any.
    virtual void SelectTreeNode(const QString& text) = 0;
    // Copies the current element (rows and properties, colour 0) under the name `sBuf`, which
    // an element of that name gives up; the copy becomes current and active. UpdateList
    // rebuilds the element tree. False when the name is empty or nothing is current.
    virtual bool CopyObject(const QString& sBuf, bool UpdateList) = 0;
};

// The registered main window; nullptr before start-up.
MainWindowLink* mainWindow();
void setMainWindow(MainWindowLink* link);

} // namespace core
