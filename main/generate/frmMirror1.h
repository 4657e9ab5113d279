#pragma once
// Mirroring points, lines, circles and curves across an axis of the work plane, in place or as
// copies ("Keep the original"). Apply mirrors each selected element through generate::Mirror1
// and records one "MirrorObj1" block per element after it.
#include "generate/ElementListDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;

class frmMirror1 : public generate::ElementListDialog {
    Q_OBJECT
public:
    explicit frmMirror1(QWidget* parent = nullptr);

    // Opens the dialog over `owner`, modal; it deletes itself when closed.
    static frmMirror1* Open(QWidget* owner);

    QLabel* labMirrorAxis;
    QComboBox* Combo1;     // the two axis letters of the work plane
    QCheckBox* chkKeep;

    // True when any element was mirrored.
    bool cmdApply_Click();
};
