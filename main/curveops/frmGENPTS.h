#pragma once
// The point transform dialog ("Re-Calculate"): one element chosen in a list of the curves,
// points, lines and circles, then either one point field recomputed from an expression
// ("Generic", through GenPts) or an entry of the library run on it: sorts by angle and by
// axis, the plane conversions YZ -> XY and ZX -> XY, the cam lift laws and the development of
// a cylindrical cam. It stays open after each run, except after "Cam->Direct Low" and
// "Develop Cyl. cam", which hide it. Entries 0, 1, 2, 7, 8 and 9 record a "GenPts" block once
// they have succeeded; the others record nothing.
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace curveops {

// Library codes, in the order of the library list.
enum TransformEntry {
    EntryGeneric = 0,
    EntrySortAngle,
    EntryCamDirect,
    EntryCamFlat,
    EntrySortX,
    EntrySortY,
    EntrySortZ,
    EntryYZtoXY,
    EntryZXtoXY,
    EntryCylCam
};

class frmGENPTS : public QDialog {
    Q_OBJECT
public:
    // The load step: the elements listed (the current one selected), entry 0 chosen, no field.
    explicit frmGENPTS(QWidget* parent = nullptr);

    void objList_Click();
    void ComboLib_Click(int code);
    // Execute: runs the chosen entry on the selected element; nothing but a redraw without one.
    void OKButton_Click();

    QListWidget* objList;
    QGroupBox* Frame1;
    QLabel* labField;
    QComboBox* ComboField;
    QLabel* labExp;
    QComboBox* ComboExp;
    QComboBox* ComboLib;
    QLabel* Image1;
    QLabel* labResName;
    QLineEdit* txtResName;
    QLabel* labOpt1;
    QLineEdit* txtOpt1;
    QLabel* labOpt2;
    QLineEdit* txtOpt2;
    QPushButton* OKButton;
    QPushButton* CancelButton;

private:
    void runEntry(const QString& name, int code);
};

} // namespace curveops
