#pragma once
// Nominal points ("PNT", no rows) from typed values or expressions, a position picked on the
// main drawing, or the position of a point or the centre of a circle. A tool window that stays
// open for any number of points; records "CreateTheoPoint", and a replay fills the fields and
// calls OKButton_ClickMacro, replacing an element of the same name.
#include "generate/NominalElementDialog.h"

class frmGenPNT : public generate::NominalElementDialog {
    Q_OBJECT
public:
    explicit frmGenPNT(QWidget* parent = nullptr);

    // Opens the tool window over `owner`; it deletes itself when closed.
    static frmGenPNT* Open(QWidget* owner);

    QPushButton* Command1;    // pick

protected:
    bool createElement(const QString& name, double x, double y, double z) override;
    void markPick(double a, double b) override;
    QString emptyNameRefusal() const override;
};
