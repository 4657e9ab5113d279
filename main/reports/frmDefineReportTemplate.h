#pragma once
// The report template designer: an A4 page on which fields are drawn with the mouse, named and
// given their arguments in the list, edited in the property grid, saved and opened as template
// files and printed (the layout written to the hand-over file, the print left to the caller:
// PrintRequested()). Fields live in the list (name and argument) and as named frames of the
// designer's own canvas (rectangle and attributes), kept in step. Opening again shows the
// template that TemplatePath names; Open offers the user's and the shipped templates; a save
// never cuts a template file down to fewer fields unasked.
#include <QDialog>

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QStatusBar;
class QTableWidget;
class QToolBar;

namespace plotwerk {
class Draw2D;
}

namespace reports {
struct DesignerKind;
struct ReportTemplate;
}

class frmDefineReportTemplate : public QDialog {
    Q_OBJECT
public:
    explicit frmDefineReportTemplate(QWidget* parent = nullptr);
    ~frmDefineReportTemplate() override;

    // The file last opened or saved; it outlives the window, and the next opening shows it.
    static QString& TemplatePath();
    // Print was chosen and the hand-over file written: the caller prints it.
    bool PrintRequested() const { return printRequested_; }

    QToolBar* Jorn_ToolBar1;
    QAction* Button[18] = {};     // 1 to 17; separators are null
    QCheckBox* chkStdFormat;
    QListWidget* List1;
    QTableWidget* MSFlexGrid1;
    plotwerk::Draw2D* Draw2D1;
    QStatusBar* StatusBar1;
    QLabel* Panel[7] = {};        // 1 to 6
    QMenu* mnuPop;                // the field popup: "Input..." and the kind's items

    // Commands by toolbar button number (other numbers do nothing).
    void ToolbarClick(int button);
    void LayoutPortrait();
    void LayoutLandscape();
    void TemplateNew();
    void TemplateOpen();
    void TemplateSave();
    void FieldDelete();
    void PrintNow();
    void NewField(const reports::DesignerKind& kind);

    // Mouse on the canvas, positions in percent of its width and height.
    void CanvasMouseDown(double x, double y);
    void CanvasMouseMove(double x, double y);
    void CanvasMouseUp(double x, double y);

    // Files; false (said) when unreadable or not written. A save over a template file that holds
    // more fields than the layout asks first (No writes nothing). Opening names every value of
    // the file the designer cannot take and what it takes instead (the note printing shows), so
    // a later Save changes nothing the user was not told of.
    bool LoadTemplate(const QString& path);
    bool SaveTemplate(const QString& path);
    // The layout as a template (millimetres and attributes of every listed field).
    reports::ReportTemplate CurrentTemplate();

    // Whether the layout may be given up (New, Open, closing): changed since it was opened or
    // saved, it asks "Save the changes to ...?"; Yes saves (true once saved), No drops, Cancel
    // keeps it (false).
    bool MayDropLayout();
    // Closing without Print asks to save changes (Cancel, or a cancelled save, keeps it open).
    void reject() override;

    void RedrawFields();
    // The popup of the selected entry: filled, then shown (ShowFieldPopup) or chosen from.
    void BuildFieldPopup();
    void ShowFieldPopup();
    void PopupChoose(int index);
    // F2: renames the selected entry; a name part another entry has is refused.
    void RenameSelected();
    // Writes an answer into the selected cells of the grid and re-creates the field from it.
    void GridEdit();

    bool IsPortrait = true;
    double MmPerUnitX = 0, MmPerUnitY = 0;
    bool PlacingField = false;
    int FieldCounter = 0;
    QString NewFieldName;
    double StartX = 0, StartY = 0, EndX = 0, EndY = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyLayout(bool portrait);
    void useWholeCanvas();
    void clearAllFields();
    // The fields, layout and standard-format tick of a template.
    void showTemplate(const reports::ReportTemplate& t);
    // At opening: the template that TemplatePath names, whole (or its printed, unsaved changes).
    void showNamedTemplate();
    // The note of the values of `t` the designer does not take as written (NoteTemplateRanges),
    // with a layout other than "Portrait" and "Landscape", which it shows and saves as landscape;
    // then the note of the fields too small for what they must hold (NoteTooSmallFields).
    void noteValuesNotTaken(const reports::ReportTemplate& t, const QString& path);
    void defineFieldFromMouse();
    void fillPropertyGrid(const QString& entry, double x, double y, double w, double h, const QString& s1,
                          const QString& s2, double d1, double d2, bool b1);
    void setCaption();
    void setKindPressed(const reports::DesignerKind* kind);
    void changed() { changed_ = true; }
    int selectedRow() const;

    double canvasW_ = 0, canvasH_ = 0;   // twips
    bool printRequested_ = false;
    bool changed_ = false;               // fields or layout changed since the last open or save
};
