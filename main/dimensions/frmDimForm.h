#pragma once
// The form dimension (kind 20) of a measured curve: form range, twice the worst deviation, the
// smallest, largest and largest absolute deviation, and the excesses over the tolerances.
#include "dimensions/DimListDialog.h"

class frmDimForm : public dimensions::DimListDialog {
    Q_OBJECT
public:
    explicit frmDimForm(QWidget* parent = nullptr);

protected:
    bool candidate(const plotwerk::PSeq& e) const override;
    std::vector<double> rowValues(const plotwerk::PSeq& e) const override;
    dimensions::Inserted insert(const QString& name, const dimensions::LabelPlace& at, const QString& ref,
                                bool finish) override;
    QString command() const override { return QStringLiteral("InsertDimForm"); }
    std::array<bool, 4> pickTypes() const override { return {true, false, false, false}; }
    bool rebuildTreeAfterOK() const override { return true; }
    bool rebuildTreeOnClose() const override { return false; }
};
