#include "derived/frmMIDPNT.h"

#include "derived/PointConstructions.h"
#include "engine/DialogSupport.h"

#include <QLineEdit>

namespace {

const derived::TwoElementSpec kMidPointDialog{
    "BLMIDP", "Middle point", "BLMIDP", "Distance", "BLMIDP01", "Name", "BLMIDP02", "G05",
    {"LIN", "CIR", "PNT"}, {"LIN", "CIR", "PNT"}, {"LIN", "CIR", "PNT"},
    /*preselectCurrent*/ true, /*countedProposal*/ false, "PNT", /*redrawOnClose*/ true, /*canvasBusy*/ false};

} // namespace

frmMIDPNT::frmMIDPNT(QWidget* parent) : TwoElementDialog(kMidPointDialog, parent) {}

void frmMIDPNT::record() const
{
    engine::RecordMacro(QStringLiteral("MidPnt"), QStringLiteral("Start"), firstChoice(), secondChoice(),
                        txtResName->text());
    engine::RecordMacro(QStringLiteral("MidPnt"), QStringLiteral("End"));
}

bool frmMIDPNT::build() { return derived::CreateMidPnt(firstChoice(), secondChoice(), txtResName->text()); }
