#pragma once
// Nominal lines ("LIN", no rows) through a point (typed, an expression, taken from a point or
// circle, or picked) at an angle to the work plane's first axis; a pick of two points gives the
// point and the angle. A tool window that stays open; records "CreateTheoLine" as one block per
// line made, and a replay fills the fields and calls OKButton_ClickMacro, replacing an element
// of the same name.
#include "generate/NominalElementDialog.h"

class frmGenLIN : public generate::NominalElementDialog {
    Q_OBJECT
public:
    explicit frmGenLIN(QWidget* parent = nullptr);

    // Opens the tool window over `owner`; it deletes itself when closed.
    static frmGenLIN* Open(QWidget* owner);

    QPushButton* butClick;    // two-point pick
    QLabel* labAngle;
    QLineEdit* txtAngle;

    // The first picked point into X, Y, Z, the direction to the second into the angle. False
    // when cancelled, or when both picks hit one spot (told; the fields stay as they were).
    bool butClick_Click();

protected:
    bool createElement(const QString& name, double x, double y, double z) override;
    void markPick(double a, double b) override;
    QString emptyNameRefusal() const override;
    bool evaluateOwnFields() override;
    void resetOwnFields() override;
    void recordBeforeCreated() override;
    bool replayOwnLine(const QString& arg1, const QString& arg2) override;

private:
    double angle_ = 0;
};

namespace generate {
// The unit direction at `angle` degrees from the plane's first axis towards its second: "XY"
// (cos, sin, 0), "YZ" (0, cos, sin), "ZX" (sin, 0, cos); another word gives (0, 0, 0).
void TheoreticalLineDirection(const QString& plane, double angle, double& u, double& v, double& w);
} // namespace generate
