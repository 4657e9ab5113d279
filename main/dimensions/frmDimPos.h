#pragma once
// The position dimension (kind 1) of a point, line or circle: X, Y, Z, polar radius and angle
// in the work plane, and a circle's diameter and radius. Best-fit lines are not offered.
#include "dimensions/DimListDialog.h"

class frmDimPos : public dimensions::DimListDialog {
    Q_OBJECT
public:
    explicit frmDimPos(QWidget* parent = nullptr);

protected:
    bool candidate(const plotwerk::PSeq& e) const override;
    std::vector<double> rowValues(const plotwerk::PSeq& e) const override;
    bool rowVisible(int row, const plotwerk::PSeq& e) const override;
    dimensions::Inserted insert(const QString& name, const dimensions::LabelPlace& at, const QString& ref,
                                bool finish) override;
    QString command() const override { return QStringLiteral("InsertDimPos"); }
};
