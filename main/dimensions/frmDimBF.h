#pragma once
// The best-fit position dimension (kind 19) of a best-fit line (a line with a reference): its
// two offsets in the work plane and its rotation.
#include "dimensions/DimListDialog.h"

class frmDimBF : public dimensions::DimListDialog {
    Q_OBJECT
public:
    explicit frmDimBF(QWidget* parent = nullptr);

protected:
    bool candidate(const plotwerk::PSeq& e) const override;
    std::vector<double> rowValues(const plotwerk::PSeq& e) const override;
    dimensions::Inserted insert(const QString& name, const dimensions::LabelPlace& at, const QString& ref,
                                bool finish) override;
    QString command() const override { return QStringLiteral("InsertBFPos"); }
    bool highlightOnClick() const override { return false; }
};
