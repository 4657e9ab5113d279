#include "derived/frmPerPnt.h"

#include "derived/PointConstructions.h"
#include "engine/DialogSupport.h"

#include <QLineEdit>

namespace {

const derived::TwoElementSpec kProjectedPointDialog{
    "BLPERP", "Projected point", "BLPERP", "Projected point", "BLPERP01", "Name", "BLPERP02", "G05",
    {"CIR", "PNT"}, {"LIN"}, {"LIN"},
    /*preselectCurrent*/ false, /*countedProposal*/ false, "PNT", /*redrawOnClose*/ true, /*canvasBusy*/ false};

} // namespace

frmPerPnt::frmPerPnt(QWidget* parent) : TwoElementDialog(kProjectedPointDialog, parent) {}

void frmPerPnt::record() const
{
    engine::RecordMacro(QStringLiteral("PerPnt"), QStringLiteral("Start"), firstChoice(), secondChoice(),
                        txtResName->text());
    engine::RecordMacro(QStringLiteral("PerPnt"), QStringLiteral("End"));
}

bool frmPerPnt::build() { return derived::CreatePerPnt(firstChoice(), secondChoice(), txtResName->text()); }
