#pragma once
// Measuring on the drawing: two points picked with the mouse (raw cursor positions, no
// snapping), their coordinates, their distance in the work plane, the two coordinate
// differences and the direction angle from the first to the second point, with both points
// and the line between them marked on the drawing. Nothing is stored or recorded; closing the
// dialog redraws, which removes the marks.
#include "drawcontrol/Point.h"

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QPushButton;
class frmMain;

class frmScreenMeasure : public QDialog {
    Q_OBJECT
public:
    explicit frmScreenMeasure(frmMain& main);

    // Point 1 or 2 as a pick sets it: its boxes, the marks and the figures.
    void SetPoint(int which, const plotwerk::Point& p);
    const plotwerk::Point& MeasuredPoint(int which) const { return points_.at(static_cast<size_t>(which - 1)); }
    // The pick of point 1 or 2 on the drawing (the dialog hides while it waits); Esc keeps the
    // point as it was.
    void butPoint_Click(int which);

    QGroupBox* Frame1;
    QToolButton* butPoint1;
    QLineEdit* txtX1;
    QLineEdit* txtY1;
    QLineEdit* txtZ1;
    QGroupBox* Frame2;
    QToolButton* butPoint2;
    QLineEdit* txtX2;
    QLineEdit* txtY2;
    QLineEdit* txtZ2;
    QGroupBox* Frame3;
    QLabel* lab2DDist;
    QLineEdit* txt2Dist;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLineEdit* Text2;
    QLabel* Label6;
    QLineEdit* Text3;
    QPushButton* CancelButton;

private:
    void DrawMeasurePoints();
    void UpdateMeasureResults();
    QString number(double v) const;

    frmMain& main_;
    std::array<plotwerk::Point, 2> points_{};
};
