#include "autoconstruct/frmTanCirCir.h"

#include "autoconstruct/TangentLinesWorker.h"
#include "engine/DialogSupport.h"

#include <QLineEdit>

namespace {

const derived::TwoElementSpec kTangentCirclesDialog{
    "TANCIRCIR", "Dialog Caption", "TANCIRCIR", "Distance", "TANCIRCIR01", "Name", "TANCIRCIR02", "G05",
    {"CIR"}, {"CIR"}, {"CIR"},
    /*preselectCurrent*/ true, /*countedProposal*/ false, "LIN", /*redrawOnClose*/ false, /*canvasBusy*/ false,
    /*preselectSecondToo*/ true};

} // namespace

frmTanCirCir::frmTanCirCir(QWidget* parent) : TwoElementDialog(kTangentCirclesDialog, parent) {}

void frmTanCirCir::record() const
{
    engine::RecordMacro(QStringLiteral("TangentCircleCircle"), QStringLiteral("Start"), firstChoice(), secondChoice(),
                        txtResName->text());
    engine::RecordMacro(QStringLiteral("TangentCircleCircle"), QStringLiteral("End"));
}

bool frmTanCirCir::build()
{
    // The dialog closes also when the worker made only some lines or none (it said why).
    autoconstruct::TanCirCir(firstChoice(), secondChoice(), txtResName->text());
    return true;
}
