#pragma once
// Dialog of the circles centred into the curve that was current when it opened (the target
// curve): the circles chosen in a list (or picked) each give a start point and a diameter; one
// start direction, typed or set by a click in the dialog's own preview drawing, and the
// options apply to all. OK records one "AutoCenter" block per circle before AutoCenter
// (AutoCentring.h) rebuilds it; the dialog stays open.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace plotwerk {
class Draw2D;
}

class frmAutoCenter : public QDialog {
    Q_OBJECT
public:
    explicit frmAutoCenter(QWidget* parent = nullptr);
    static frmAutoCenter* Open(QWidget* owner);

    QListWidget* List1;
    QPushButton* Command1;   // picks a circle
    QCheckBox* chkMultiple;
    plotwerk::Draw2D* Draw2D1;   // preview of the start direction
    QLabel* labAngle;
    QLineEdit* txtAngle;
    QCheckBox* chkCenterType;
    QCheckBox* chkContactPoints;
    QPushButton* OKButton;
    QPushButton* butCancel;

    const QString& TargetCurve() const { return target_; }
    void DrawPreview();
    // A press or drag with the left button in the preview at (x, y) of its user window.
    void PreviewMouse(int button, double x, double y);
    void List1_Click();
    void Command1_Click();
    // True when the selected circles were worked through.
    bool OKButton_Click();

private:
    QString target_;
};
