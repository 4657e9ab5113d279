#include "derived/frmMidLine.h"

#include "derived/LineConstructions.h"
#include "engine/DialogSupport.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>

namespace {

const derived::TwoElementSpec kMedianLineDialog{
    "MIDL", "Mid Line", "MIDL", "Mid Line", "BLINTP01", "Name", "BLINTP02", "G06",
    {"LIN"}, {"LIN"}, {"LIN"},
    /*preselectCurrent*/ true, /*countedProposal*/ true, "LIN", /*redrawOnClose*/ true, /*canvasBusy*/ false};

} // namespace

frmMidLine::frmMidLine(QWidget* parent) : TwoElementDialog(kMedianLineDialog, parent)
{
    // The lines' directions are made to agree by the construction: the box picks the bisector.
    Check1 = new QCheckBox(engine::KeyText(QStringLiteral("MIDL01"), QStringLiteral("The bisector of the other angle")),
                           Frame1);
    extraRows()->addWidget(Check1, 0, 0);
}

void frmMidLine::record() const
{
    engine::RecordMacro(QStringLiteral("MedianLine"), QStringLiteral("Start"));
    engine::RecordMacro(QStringLiteral("  MedianLine"), QStringLiteral("Created"), txtResName->text(), firstChoice(),
                        secondChoice(), Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    engine::RecordMacro(QStringLiteral("MedianLine"), QStringLiteral("End"));
}

bool frmMidLine::build()
{
    return derived::CreateMidLine(txtResName->text(), firstChoice(), secondChoice(), Check1->isChecked() ? 1 : 0,
                                  true);
}
