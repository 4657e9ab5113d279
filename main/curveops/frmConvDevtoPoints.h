#pragma once
// Deviations into positions: every point of the current element moves along its normal (as
// stored, not normalised) by its deviation, optionally against it, optionally with the
// deviation set to 0 afterwards. Modal; OK converts, records "ConvDevToPoints" and closes.
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace curveops {

// The conversion of the named element, made current first. An element not in the store or
// without points is reported (abort flag under a macro run) and nothing changes.
bool ConvertDeviationsToPoints(const QString& name, bool InvDir, bool ZeroDev);

class frmConvDevtoPoints : public QDialog {
    Q_OBJECT
public:
    explicit frmConvDevtoPoints(QWidget* parent = nullptr);

    // True when the element was converted and the dialog closed.
    bool OKButton_Click();

    QGroupBox* Frame1;
    QCheckBox* Check1;  // invert direction
    QCheckBox* Check2;  // make deviation zero
    QPushButton* OKButton;
    QPushButton* CancelButton;

private:
    QString element_;
};

} // namespace curveops
