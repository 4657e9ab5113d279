#pragma once
// The frame the engine curve dialogs share: caption by key with "%" replaced by the current
// element's name, the initial curve (the current element at opening), the proposed result
// name, the option frames, OK and Cancel. OK makes the initial curve current and active again
// by name before it checks anything; the public worker of each dialog never reads it.
#include "engine/CurveOptionsPanel.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace engine {

class EngineCurveDialog : public QDialog {
    Q_OBJECT
public:
    QLineEdit* txtInitCurve;      // locked: the current element when the dialog opened
    QLineEdit* txtResCurve;       // the result name
    CurveOptionsPanel* options;   // Frame4/Frame5/Frame6 and their option pairs
    QPushButton* OKButton;

    // Whether the document holds elements and the current one is a curve: the dialogs open
    // only then.
    static bool CurrentIsCurve();

protected:
    EngineCurveDialog(const OptionPictures& pictures, QWidget* parent);

    // Caption, initial curve, proposed name, and the options from the element's "Closed" flag.
    void loadCommon(const QString& captionKey, const QString& initialCurve);
    // Makes the initial curve current and the active element; its point count.
    int selectInitialCurve();
    // The "Names" frame text boxes with a bold font.
    static void boldNames(QWidget* w);

    // The "Names" frame: the initial curve, the "=" button and the result name, under their
    // labels ({key, design text} each).
    struct NamesFrame {
        QGroupBox* frame;
        QLabel* labInitCurve;
        QLabel* labResCurve;
        QPushButton* equal;
    };
    NamesFrame namesFrame(const QStringList& title, const QStringList& initial, const QStringList& result);
};

// Shows a modeless dialog owned by `owner` that deletes itself when closed.
template <typename Dialog>
Dialog* OpenModeless(QWidget* owner)
{
    if (!EngineCurveDialog::CurrentIsCurve())
        return nullptr;
    auto* dialog = new Dialog(owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

} // namespace engine
