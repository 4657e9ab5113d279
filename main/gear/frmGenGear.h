#pragma once
// The involute gear generation dialog: the gear-data page with its preview, tip and root
// fillet entries, and "OK", which copies the two flanks into the document and closes them into
// the outline "Tooth" (external gear) or "Gap" (internal gear) through the engine. Modeless,
// one at a time; the page's entries are kept in the settings (not the face width and Z).
#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace gear {
class GearDataPage;
}

class frmGenGear : public QDialog {
    Q_OBJECT
public:
    explicit frmGenGear(QWidget* parent = nullptr);
    ~frmGenGear() override;

    // Opens the dialog over `owner` (or brings the open one forward); it deletes itself when closed.
    static frmGenGear* Open(QWidget* owner);

    // Copies the flanks and generates the outline; false (told) when nothing was stored.
    bool OKButton_Click();

    gear::GearDataPage* Page;
    QGroupBox* FrameTip;
    QLineEdit* txtTipRadius;
    QRadioButton* optTip[2];
    QGroupBox* FrameRoot;
    QLineEdit* txtRootRadius;
    QRadioButton* optRoot[2];
    QPushButton* OKButton;
    QPushButton* CancelButton;

protected:
    // Both save the page's entries: a close and Esc (which only hides the dialog).
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;
};
