#include "fit/frmBLDLIN1.h"

#include "core/clsCommand.h"
#include "fit/ElementFit.h"

#include <QLineEdit>

namespace {

fit::CollectKind elementLineKind()
{
    fit::CollectKind k;
    k.command = QStringLiteral("CreateLine");
    k.nameBase = QStringLiteral("LIN");
    k.captionKey = QStringLiteral("BLCOLL");
    k.caption = QStringLiteral("Line through points");
    k.frameKey = QStringLiteral("BLCOLL02");
    k.frameText = QStringLiteral("Parameters");
    k.labelKey = QStringLiteral("BLCOLL01");
    k.labelText = QStringLiteral("Line name");
    k.minimumChosen = 2;
    return k;
}

} // namespace

frmBLDLIN1::frmBLDLIN1(QWidget* parent) : ElementCollectDialog(elementLineKind(), parent) {}

frmBLDLIN1* frmBLDLIN1::Open(QWidget* owner) { return openModeless<frmBLDLIN1>(owner); }

bool frmBLDLIN1::applyCreated(const clsCommand& line)
{
    txtResName->setText(line.Arg2);
    return true;
}

bool frmBLDLIN1::runWorker() { return runFitWorker(fit::LineThroughElements); }
