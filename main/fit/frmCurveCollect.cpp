#include "fit/frmCurveCollect.h"

#include "core/ProgramValues.h"
#include "core/RecordedValues.h"
#include "core/clsCommand.h"
#include "engine/DialogSupport.h"
#include "fit/CollectedCurve.h"
#include "fit/SegmentFit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <optional>

namespace {

fit::CollectKind collectKind()
{
    fit::CollectKind k;
    k.command = QStringLiteral("CurveCollect");
    k.nameBase = QStringLiteral("CRV");
    k.curves = true;
    k.captionKey = QStringLiteral("COLC01");
    k.caption = QStringLiteral("Collect curves");
    k.frameKey = QStringLiteral("COLC02");
    k.frameText = QStringLiteral("Collect objects");
    k.labelKey = QStringLiteral("COLC03");
    k.labelText = QStringLiteral("Result Name");
    k.minimumChosen = 0;
    k.highlightAndEnter = false;
    k.curveNameBox = false;
    return k;
}

} // namespace

frmCurveCollect::frmCurveCollect(QWidget* parent) : ElementCollectDialog(collectKind(), parent)
{
    using engine::KeyText;
    Check1 = new QCheckBox(KeyText(QStringLiteral("COLC04"), QStringLiteral("Delete Segments")), Frame1);
    Check2 = new QCheckBox(KeyText(QStringLiteral("COLC05"), QStringLiteral("Order Points")), Frame1);
    Check1->setChecked(true);
    OKButton->setText(QStringLiteral("OK"));
    // The name and the options in a column left of the lists.
    auto* column = new QVBoxLayout;
    column->addWidget(Label1);
    column->addWidget(txtResCurve);
    column->addWidget(Check1);
    column->addWidget(Check2);
    column->addStretch();
    grid_->addLayout(column, 1, 0);
}

frmCurveCollect* frmCurveCollect::Open(QWidget* owner) { return openModeless<frmCurveCollect>(owner); }

bool frmCurveCollect::applyCreated(const clsCommand& line)
{
    // An empty option keeps the box; any other value must be a whole number.
    std::optional<qint32> checks[2];
    const QString* texts[2] = {&line.Arg3, &line.Arg4};
    for (int k = 0; k < 2; ++k)
        if (!texts[k]->trimmed().isEmpty() && !(checks[k] = core::RecordedInt(*texts[k])))
            return false;
    txtResCurve->setText(line.Arg2);
    if (checks[0])
        Check1->setChecked(*checks[0] != 0);
    if (checks[1])
        Check2->setChecked(*checks[1] != 0);
    return true;
}

bool frmCurveCollect::runWorker()
{
    stopPicking();
    const QStringList names = chosenNames();
    if (names.isEmpty())
        return false; // nothing chosen: the dialog stays
    const QString name = txtResCurve->text();
    if (!fit::MayUseResultName(name, {name}))
        return false;
    fit::CollectRequest r;
    r.names = names;
    r.resultName = name;
    r.deleteSegments = Check1->isChecked();
    r.orderPoints = Check2->isChecked();
    r.plane = core::CurrentWorkPlane;
    if (!fit::CollectCurve(r))
        return false;
    close();
    return true;
}
