#include "derived/frmPerpLine.h"

#include "derived/LineConstructions.h"
#include "engine/DialogSupport.h"

#include <QLineEdit>

namespace {

const derived::TwoElementSpec kPerpendicularLineDialog{
    "PERPL", "Perpendicular line", "PERPL", "Mid Line", "BLINTP01", "Name", "BLINTP02", "G06",
    {"LIN"}, {"LIN", "PNT", "CIR"}, {"LIN", "PNT", "CIR"},
    /*preselectCurrent*/ true, /*countedProposal*/ true, "LIN", /*redrawOnClose*/ true, /*canvasBusy*/ false};

} // namespace

frmPerpLine::frmPerpLine(QWidget* parent) : TwoElementDialog(kPerpendicularLineDialog, parent) {}

void frmPerpLine::record() const
{
    engine::RecordMacro(QStringLiteral("PerpLine"), QStringLiteral("Start"));
    engine::RecordMacro(QStringLiteral("  PerpLine"), QStringLiteral("Created"), txtResName->text(), firstChoice(),
                        secondChoice());
    engine::RecordMacro(QStringLiteral("PerpLine"), QStringLiteral("End"));
}

bool frmPerpLine::build() { return derived::CreatePerpLine(txtResName->text(), firstChoice(), secondChoice(), true); }
