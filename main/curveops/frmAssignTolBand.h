#pragma once
// The dialog that copies the tolerance band of a source curve onto a target curve. Modeless and
// one instance for the program: the lists are filled when it is created; choosing a curve copies
// it into the dialog's own preview ("Source" green, "Target" blue over it, in the work plane);
// OK records "WorkPlane" and "CopyTolBand" and runs AssignTolBand, and the dialog stays open for
// a further copy. Only Cancel closes it.
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace plotwerk {
class Draw2D;
}

namespace curveops {

class frmAssignTolBand : public QDialog {
    Q_OBJECT
public:
    explicit frmAssignTolBand(QWidget* parent = nullptr);
    ~frmAssignTolBand() override;

    // The open instance, shown and brought forward, or a new one owned by `owner`.
    static frmAssignTolBand* Open(QWidget* owner);
    // The loaded instance, if any (nullptr otherwise).
    static frmAssignTolBand* Loaded();
    // Closes and deletes the loaded instance (after a replayed copy).
    static void Unload();

    QLabel* labSource = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* labTarget = nullptr;
    QListWidget* List2 = nullptr;
    plotwerk::Draw2D* Draw2D1 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

    // A choice in one of the lists: the curve goes into the preview.
    void List1_Click();
    void List2_Click();
    // OK: false when a curve is missing (told) or the copy failed (reported).
    bool OKButton_Click();
    void RefreshPreview();

private:
    void previewCopy(QListWidget* list, const QString& copyName, bool ownBand);
};

} // namespace curveops
