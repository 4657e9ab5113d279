#pragma once
// The dimension editor: the rows of a dimension (show flag, nominal, tolerances; the actual
// value shown only), its family, label position, references and radius factors; the list of
// all dimensions, OK applying nominals, tolerances or family to several selected at once, and
// a pop-up menu that moves a dimension to the end of the store or sorts them all by name.
#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QIcon;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;

#include "dimensions/DimensionEdit.h"
#include "engine/EditedElement.h"

class frmEditDIM : public QDialog {
    Q_OBJECT
public:
    explicit frmEditDIM(QWidget* parent = nullptr);
    ~frmEditDIM() override;

    static constexpr int kRows = dimensions::kDimEditorRows;

    QLineEdit* txtName;
    QLabel* Image1;
    QComboBox* txtC;              // family "0" .. "9"
    QLineEdit* txtX;
    QLineEdit* txtY;
    QLineEdit* txtZ;
    QLineEdit* txtRif1;
    QLineEdit* txtRif2;
    QGroupBox* Frame3;            // radius factor D of the first reference
    QRadioButton* optAdd[3];      // "No", "+R", "-R"
    QGroupBox* Frame4;            // radius factor E of the second reference
    QRadioButton* OptAdd1[3];
    QCheckBox* EnbDim[kRows];
    QLineEdit* Mea[kRows];
    QLineEdit* Nom[kRows];
    QLineEdit* UT[kRows];
    QLineEdit* LT[kRows];
    QPushButton* comChangePos;
    QListWidget* List1;
    QCheckBox* chkCopyNoms;
    QCheckBox* chkCopyTols;
    QCheckBox* chkCopyFamily;
    QPushButton* butOK;
    QPushButton* butClose;
    QMenu* mnuEdit;

    // The kind pictures (program icons 205 .. 211), given by the main window.
    static std::function<QIcon(int resource)>& PictureSource();
    // The program icon of a kind; 0 for a kind without one.
    static int KindPicture(int kind);

    // Fills the fields from the active element (a "DIM").
    void ShowDimension();
    void FillDimensionList();
    void List1_Click();
    // True when the dimension was saved.
    bool butOK_Click();
    void comChangePos_Click();
    void EnbDim_Click(int i);
    void mnuEditDown_Click();
    void mnuEditSort_Click();
    void List1_DblClick();
    // The fields as the save reads them.
    dimensions::DimEditValues fieldValues() const;

protected:
    void done(int r) override;

private:
    QString shown_;               // the dimension in the fields
    engine::EditedElement shownElement_; // and the element it was read from
    dimensions::DimEditValues hidden_; // its texts as shown (kind, parameters, rows)
    int kind_ = 0;
    int rows_ = 0;
    bool FillingList = false;
};
