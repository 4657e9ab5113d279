#pragma once
// What the generation and transform dialogs share: reading a field or a replayed text as a
// number or an expression, the two ways numbers are shown in fields, the point an element
// offers as a source, the element lists, and the appearance of a new generated curve.
#include "core/Picker.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace plotwerk {
class ElementStore;
}

namespace generate {

// A field's text: a number in the user's format (or with "."), else an expression over the
// macro and element variables. False for a blank text or one that does not evaluate.
bool FieldValue(const QString& text, double& value);
// The same for texts handed to a worker (a replayed macro line): a failure is reported (under
// a macro run the abort flag is set, no box waits) and false is returned.
bool ArgumentValues(std::initializer_list<QString> texts, std::initializer_list<double*> values);

// A value written into a field from a pick or an element: `Decimals` decimals, never grouped,
// with "." ("12.500").
QString ShownValue(double value);
// The same in the generation dialogs: four decimals in the user's format ("12,5000").
QString GeneratedShownValue(double value);
// A field's number text made half or twice as large in the user's format; false (text
// unchanged) when it is not a plain number.
bool ScaleNumberText(QString& text, double factor);

// The two work-plane coordinates an element offers: a curve its last row (firstRow: its first
// row), a point, circle or line its X, Y, Z. False for other types, a curve without rows or a
// missing name; the element is current afterwards when it exists.
bool SourcePoint(plotwerk::ElementStore& store, const QString& name, const QString& plane, bool firstRow, double& a,
                 double& b);

// Names of the store's elements, in store order, whose type passes the filter. The current
// element is lost.
QStringList ElementNames(plotwerk::ElementStore& store, const std::function<bool(const QString& type)>& take);

// A new generated curve on the store's current element: the new-element defaults with the
// points hidden and connected, type "CRV".
void SetGeneratedCurveDefaults(plotwerk::ElementStore& store);

// The three coordinates of a point given in the two work-plane coordinates (the third 0).
void PlaneToModel(const QString& plane, double a, double b, double& x, double& y, double& z);
// The two work-plane coordinates of a model point; false for an unknown plane word.
bool ModelToPlane(const QString& plane, double x, double y, double z, double& a, double& b);

// Holds `core::PickDialogOpenFlag` (clicks on the main drawing select nothing) from
// construction until release() or destruction, then puts back what it was before.
class CanvasBusy {
public:
    CanvasBusy();
    ~CanvasBusy();
    CanvasBusy(const CanvasBusy&) = delete;
    CanvasBusy& operator=(const CanvasBusy&) = delete;
    void release();

private:
    bool before_ = false;
    bool held_ = true;
};

// A right-aligned number field in the dialogs' blue, with Ctrl+E for the expression builder.
QLineEdit* NumberField(const QString& text, QWidget* parent);
// The status-bar prompt of a pick: "G14" a position, "G15" the first point, "G16" the second.
QString PickPrompt(const QString& key);
// One position picked on the main drawing while `dialog` hides: with `anchor` a dotted line runs
// from the anchor's plane position to the mouse (cross-hair cursor), else the target cursor.
// False when the pick was cancelled.
bool PickOnDrawing(QWidget* dialog, const QString& prompt, const core::PickResult* anchor, core::PickResult& picked);
// The button that picks on the main drawing: a small cross-hair picture.
QPushButton* PickButton(QWidget* parent);

// Fills the list with the names of the elements whose type passes the filter and selects the
// entry of the store's current element, which stays current.
void FillElementList(QListWidget* list, const std::function<bool(const QString& type)>& take);
// A click on a list entry: it becomes the active element, is redrawn without zoom and marked.
void ShowEntryAsActive(QListWidget* list);
// Runs `act` on the name of each selected entry, from the top down; true when it succeeded for
// any of them.
bool ForEachSelected(QListWidget* list, const std::function<bool(const QString& name)>& act);
// The first field that does not evaluate is told ("G35"), selected and focused: false.
bool CheckNumberFields(std::initializer_list<QLineEdit*> fields);
// Shows a dialog of the main window, modal or not; it deletes itself when closed.
template <typename Dialog>
Dialog* OpenDialog(QWidget* owner, bool modal)
{
    auto* dialog = new Dialog(owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (modal)
        dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    return dialog;
}

} // namespace generate
