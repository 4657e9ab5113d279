#include "derived/frmTanPntCir.h"

#include "derived/LineConstructions.h"
#include "engine/DialogSupport.h"

#include <QLineEdit>

namespace {

// The proposal counts base_n_1 and base_n_2 of an earlier run as taken.
const derived::TwoElementSpec kTangentPointDialog{
    "TANPNTCIR", "Dialog Caption", "TANPNTCIR", "Distance", "TANPNTCIR01", "Name", "TANPNTCIR02", "G05",
    {"CIR", "PNT"}, {"CIR"}, {"CIR"},
    /*preselectCurrent*/ true, /*countedProposal*/ true, "LIN", /*redrawOnClose*/ false, /*canvasBusy*/ false};

} // namespace

frmTanPntCir::frmTanPntCir(QWidget* parent) : TwoElementDialog(kTangentPointDialog, parent) {}

QStringList frmTanPntCir::resultNames() const
{
    const QString base = txtResName->text();
    if (base.trimmed().isEmpty())
        return {base};
    return {base + QStringLiteral("_1"), base + QStringLiteral("_2")};
}

void frmTanPntCir::record() const
{
    engine::RecordMacro(QStringLiteral("TangentPointCircle"), QStringLiteral("Start"), firstChoice(), secondChoice(),
                        txtResName->text());
    engine::RecordMacro(QStringLiteral("TangentPointCircle"), QStringLiteral("End"));
}

bool frmTanPntCir::build() { return derived::TanPntCir(firstChoice(), secondChoice(), txtResName->text()); }
