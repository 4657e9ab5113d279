#pragma once
// The rotor editor: a new rotor, or the rotor file `EditName` of the rotor folder, defined page
// by page (geometry, measuring configuration, alignment, profile, helix, pitch). The nominal
// profile is a curve of the document, handed over through the point file of the exchange
// folder; the profile preview can turn it about the rotor axis with the mouse. OK checks the
// fields in a fixed order, saves the rotor file (asking before it replaces another rotor's
// file) and sets `EditName` to the saved ID; a failed save is reported and the editor stays.
#include "rotor/clsSCRCOMP.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;
class clsPRBCFG;

namespace platform {
class JornToolBar;
class LexLang;
}
namespace plotwerk {
class Draw2D;
class PSeq;
}

class frmSCRCOMPNew : public QDialog {
    Q_OBJECT
public:
    // `EditName`: empty for a new rotor, else the rotor's file name; OK sets it to the saved ID.
    frmSCRCOMPNew(QString& EditName, QWidget* parent = nullptr);
    ~frmSCRCOMPNew() override;

    std::unique_ptr<platform::LexLang> DLS2;
    std::array<QRadioButton*, 6> Option1{};
    platform::JornToolBar* Jorn_ToolBar1;
    QGroupBox *frameGeometry, *frameSettings, *frameAlignment, *frameProfile, *frameLead, *framePitch;
    QWidget *Frame31, *Frame21, *Frame41, *Frame51;
    QCheckBox *chkMeaAlign, *chkMeaProfile, *chkMeaLead, *chkMeaPitch;
    plotwerk::Draw2D *Draw2D1, *Draw2D2, *Draw2D3, *Draw2D4;

    // Geometry
    QLineEdit* txtID;
    QComboBox* comboCRV;
    QComboBox* comboLeadIsLeft;
    QLineEdit *txtLeadsNumber, *txtLength, *txtLead, *txtDExt, *txtDInt;
    QComboBox *comboCen1, *comboCen2;
    QLabel* labPoints;
    // Configuration
    QLineEdit *txtClear, *txtClearZ, *txtPrehit_Aln, *txtPrehit;
    QPushButton* cmdChangePrbCfg;
    QLabel* labPRBCfg;
    // Alignment
    QComboBox* comboAlignMode;
    QLineEdit *txtUpperDia, *txtUpperDiaZ, *txtLowerDia, *txtLowerDiaZ;
    // Profile
    QComboBox *comboMeaModeProfile, *txtProfilesToMeasure, *comboProfileType, *comboProfileRefIsMeasured;
    QLineEdit *txtDensProfile, *txtVelProfile, *txtProfilesHeight, *txtUpTol, *txtLowTol, *txtAmpProf;
    // Helix
    QComboBox *comboMeaModeLead, *txtLeadsToMeasure, *comboCenLead1, *comboCenLead2;
    QLineEdit *txtDensLead, *txtVelLead, *txtDiscardAreaLead, *txtTipChangeAccFactor, *txtTipChangeAccFactor2,
        *txtAmpHelixForm, *txtAmpHelixAngle;
    QPushButton* Command1;
    // Pitch
    QLineEdit *txtPitchTolCum, *txtPitchTolFp, *txtPitchTolFu, *txtAmpPitch;

    QPushButton* OKButton;
    QPushButton* CancelButton;
    QMenu* mnuS;
    QAction *mnuS1, *mnuS2, *mnuS3;
    bool RotateMode = false;
    double RotRefX = 0, RotRefY = 0;

    // Opens the popup menu of the profile preview; tests put a chooser in its place.
    std::function<void(QMenu&)> runPopup;

    // The page in view (0 geometry .. 5 pitch) and how to bring one into view.
    int PageInView() const;
    void ShowPage(int page);
    void Jorn_ToolBar1_ButtonClick(int button);
    void SectionCheck_Click(int page);
    void comboCRV_Click();
    void Command1_Click();
    void cmdChangePrbCfg_Click();
    // Checks, builds and saves the rotor; true when it was saved and the editor closed.
    bool OKButton_Click();

    // The previews.
    void DrawAlignmentPreview();
    void DrawProfilePreview();
    void DrawLeadPointsPreview();
    // The rotor section with the lobe count of txtLeadsNumber (the profile alone when it is no
    // count of 1 to kRotorMostLobes).
    void DrawRotorSectionPreview();
    void FillPointCombos(int PointCount);
    // The mouse on the profile preview, in its user units.
    void MouseUp1(int Button, int Shift, double x, double y);
    void MouseMove1(int Button, int Shift, double x, double y);
    // Applies the pointer turn gathered since the last event-loop pass and redraws once.
    void FlushProfileTurn();
    // Redraws of the rotor section made by the mouse rotation (moves are coalesced).
    int RotationRedraws() const { return rotationRedraws_; }
    // The net angle of the mouse rotation on the profile as loaded, degrees in [-180, 180].
    double ProfileTurn() const { return profileTurn_; }

private:
    QString RotorText(const char* key, const char* fallback) const;
    void buildPages();
    void fillCaptionsAndLists();
    void loadRotor();
    void startNewRotor();
    // Reads the point file into "PROF_TR" of the profile and lead previews.
    void loadProfileFile(const QString& pointFile);
    void showProbeConfiguration();
    bool checkNumericField(QLineEdit* field);
    bool checkFields(int page, std::initializer_list<QLineEdit*> fields);
    void refuseOnPage(int page, QWidget* focus, const QString& message);
    bool saveRotor();

    QString& editName_;
    rotor::clsSCRCOMP rotor_;
    // The edited rotor's file could not be read to its end: saving over it asks first.
    bool readOnlyInPart_ = false;
    std::unique_ptr<clsPRBCFG> cfg_;
    std::unique_ptr<plotwerk::PSeq> profileAsLoaded_;
    QStackedWidget* pages_ = nullptr;
    double profileTurn_ = 0;
    bool turnPending_ = false;
    int rotationRedraws_ = 0;
};
