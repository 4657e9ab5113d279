#pragma once
// Nominal circles ("CIR", no rows) from a centre (typed, an expression, picked, or taken from a
// point or circle) and a diameter, with the work plane's normal as axis and the default circle
// colour. A tool window that stays open; records "CreateTheoCir", and a replay fills the fields
// and calls OKButton_ClickMacro, replacing an element of the same name.
#include "generate/NominalElementDialog.h"

class frmGenTeoCir : public generate::NominalElementDialog {
    Q_OBJECT
public:
    explicit frmGenTeoCir(QWidget* parent = nullptr);

    // Opens the tool window over `owner`; it deletes itself when closed.
    static frmGenTeoCir* Open(QWidget* owner);

    QPushButton* butClick;    // pick the centre
    QLabel* labD;
    QLineEdit* txtD;
    QPushButton* Command1;    // "x 2"

    // Doubles a diameter that is a plain number.
    void Command1_Click();

protected:
    bool createElement(const QString& name, double x, double y, double z) override;
    void markPick(double a, double b) override;
    QString emptyNameRefusal() const override;
    bool evaluateOwnFields() override;
    void resetOwnFields() override;
    void recordBeforeCreated() override;
    bool replayOwnLine(const QString& arg1, const QString& arg2) override;

private:
    double diameter_ = 0;
};
