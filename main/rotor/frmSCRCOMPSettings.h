#pragma once
// The settings dialog of the rotor module: indexed probe head, the nominal-point tolerance of
// the profile comparison and the profile and lead filter cut-offs. OK checks the three
// numbers (expressions allowed), warns of strong filtering, stores the section "SCRCOMP" and
// reloads the program's settings; Cancel stores nothing.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace platform {
class LexLang;
}

class frmSCRCOMPSettings : public QDialog {
    Q_OBJECT
public:
    // `rotorTable` is the rotor window's language table; without one the dialog loads "c2.csv".
    explicit frmSCRCOMPSettings(QWidget* parent = nullptr, const platform::LexLang* rotorTable = nullptr);
    ~frmSCRCOMPSettings() override;

    QCheckBox* chkIndexedHead;
    QLineEdit* txtFindNoms;
    QLineEdit* txtFilterProfile;
    QLineEdit* txtFilterLead;
    QPushButton* cmdRecallDef;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    void cmdRecallDef_Click();
    // True when the values were stored and the dialog closed.
    bool OKButton_Click();

private:
    platform::LexLang* ownTable_ = nullptr;
};
