#pragma once
// The point grid of the curve and point-list editors as a panel: the table view over a
// PointGridModel, its popup of bulk commands, the marking of the selected rows' points on the
// main drawing and the choice of rows by two picks on it. Input boxes go through
// platform/msgbox, so tests answer them.
#include <QWidget>

class QAction;
class QMenu;
class QTableView;

namespace plotwerk {
class PSeq;
}

namespace editors {

class PointGridModel;

class PointGridPanel : public QWidget {
    Q_OBJECT
public:
    // withTolTransition: the curve editor's popup has "Tol. Transition".
    PointGridPanel(bool withTolTransition, QWidget* parent);

    // Fills the grid from the element; its name is where the picks look for nearest points.
    void Load(const plotwerk::PSeq& element);
    PointGridModel& model() { return *model_; }

    // The grid's selection as rows (1-based) and columns: current cell and far corner.
    int Row() const { return row_; }
    int RowSel() const { return rowSel_; }
    int Col() const { return col_; }
    int ColSel() const { return colSel_; }
    void SetSelection(int row, int col, int rowSel, int colSel);

    // Marks the point of grid row n on the main drawing (a red dot).
    void MarkGridPoint(int n);
    // Redraws the main drawing and marks the selected rows.
    void MarkSelection();
    // The point of the edited element nearest to a work-plane position (1 when none is).
    int NearestPointNumber(double a, double b) const;

    QTableView* FG1;
    QMenu* mnuSetField;
    QAction* mnuSetField1;   // Set Field
    QAction* MNUsETfIELD2;   // Delete Line
    QAction* mnuSetField3;   // Add Line
    QAction* mnuSetField4;   // Start with this line
    QAction* mnuSetField5;   // Set UT && LT
    QAction* mnuSetField7;   // Tol. Transition (curve editor only; nullptr otherwise)
    QAction* mnuSetField6;   // Select points...

    void mnuSetField1_Click();
    void MNUsETfIELD2_Click();
    void mnuSetField3_Click();
    void mnuSetField4_Click();
    void mnuSetField5_Click();
    void mnuSetField7_Click();
    void mnuSetField6_Click();

    bool Loading = false;

private:
    void selectionFromView();
    void showPopup(const QPoint& at);

    PointGridModel* model_;
    QString elementName_;
    int row_ = 0, rowSel_ = 0, col_ = 0, colSel_ = 0;
};

} // namespace editors
