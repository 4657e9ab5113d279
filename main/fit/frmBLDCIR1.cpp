#include "fit/frmBLDCIR1.h"

#include "core/clsCommand.h"
#include "fit/ElementFit.h"

#include <QLineEdit>

namespace {

fit::CollectKind elementCircleKind()
{
    fit::CollectKind k;
    k.command = QStringLiteral("CreateCircle");
    k.nameBase = QStringLiteral("CIR");
    k.captionKey = QStringLiteral("BLCOLC");
    k.caption = QStringLiteral("Circle through points");
    k.frameKey = QStringLiteral("BLCOLC02");
    k.frameText = QStringLiteral("Parameters");
    k.labelKey = QStringLiteral("BLCOLC01");
    k.labelText = QStringLiteral("Circle name");
    k.minimumChosen = 3;
    return k;
}

} // namespace

frmBLDCIR1::frmBLDCIR1(QWidget* parent) : ElementCollectDialog(elementCircleKind(), parent) {}

frmBLDCIR1* frmBLDCIR1::Open(QWidget* owner) { return openModeless<frmBLDCIR1>(owner); }

bool frmBLDCIR1::applyCreated(const clsCommand& line)
{
    txtResName->setText(line.Arg2);
    return true;
}

bool frmBLDCIR1::runWorker() { return runFitWorker(fit::CircleThroughElements); }
