#include "export/frmExportG2.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "platform/progress/ProgressBox.h"
#include "document/CommonDialog.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "export/CamPathExport.h"
#include "platform/msgbox/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using engine::KeyText;

frmExportG2::frmExportG2(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(KeyText(QStringLiteral("EXPG2"), QStringLiteral("Circular Interpolation Path (CAM)")));
    plotwerk::Draw2D& draw = core::mainWindow()->Draw2D1();
    curve_ = draw.GetPSeqName();
    Frame1 = new QGroupBox(KeyText(QStringLiteral("EXPG201"), QStringLiteral("Circular Interpolation Path"))
                               + QStringLiteral(" (%1-%2)").arg(curve_).arg(draw.CountLines()),
                           this);
    Label2 = new QLabel(KeyText(QStringLiteral("EXPG203"), QStringLiteral("Points to use for any circle calc.")), Frame1);
    Text1 = new QLineEdit(QStringLiteral("3"), Frame1);
    Label3 = new QLabel(KeyText(QStringLiteral("EXPG204"), QStringLiteral("Step for circle generation")), Frame1);
    Text2 = new QLineEdit(QStringLiteral("3"), Frame1);
    Check1 = new QCheckBox(KeyText(QStringLiteral("EXPG205"), QStringLiteral("Closed path")), Frame1);
    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(Text1, 0, 1);
    grid->addWidget(Label3, 1, 0);
    grid->addWidget(Text2, 1, 1);
    grid->addWidget(Check1, 2, 0, 1, 2);

    Frame3 = new QGroupBox(QStringLiteral("GXX File"), this);
    Label1 = new QLabel(KeyText(QStringLiteral("EXPG202"), QStringLiteral("File Type")), Frame3);
    Combo1 = new QComboBox(Frame3);
    Combo1->addItems({QStringLiteral("G2X#Y#R#"), QStringLiteral("G02X#Y#R#I#J#")});
    Combo1->setCurrentIndex(1);
    auto* g = new QHBoxLayout(Frame3);
    g->addWidget(Label1);
    g->addWidget(Combo1);
    Frame2 = new QGroupBox(QStringLiteral("DXF File"), this);
    Label4 = new QLabel(KeyText(QStringLiteral("EXPG202"), QStringLiteral("File Type")), Frame2);
    Combo2 = new QComboBox(Frame2);
    Combo2->addItem(QStringLiteral("Single Arcs"));
    auto* d = new QHBoxLayout(Frame2);
    d->addWidget(Label4);
    d->addWidget(Combo2);

    CancelButton = new QPushButton(KeyText(QStringLiteral("G05"), QStringLiteral("Cancel")), this);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Frame3);
    layout->addWidget(Frame2);
    layout->addLayout(engine::ButtonRow(CancelButton, OKButton));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(OKButton, &QPushButton::clicked, this, &frmExportG2::OKButton_Click);
    engine::CentreOnScreen(*this);
}

bool frmExportG2::OKButton_Click()
{
    plotwerk::Draw2D& draw = core::mainWindow()->Draw2D1();
    std::shared_ptr<const plotwerk::PSeq> curve = draw.PeekPseqName(curve_);
    if (!curve) {
        engine::ReportFailure(engine::MissingElementText(curve_));
        return false;
    }
    double n = 0, s = 0;
    exports::CamPathChoice choice;
    const bool numeric = engine::IsNumericText(Text1->text(), &n) && engine::IsNumericText(Text2->text(), &s)
                         && std::abs(n) < 1e9 && std::abs(s) < 1e9;
    if (numeric) {
        choice.perCircle = int(std::lround(n));
        choice.step = int(std::lround(s));
    }
    choice.closed = Check1->isChecked();
    choice.withCentre = Combo1->currentIndex() == 1;
    choice.workPlane = core::CurrentWorkPlane;
    const QString problem = exports::CamPathProblem(curve->Count(), choice);
    if (!numeric || !problem.isEmpty()) {
        // The language key of this message also heads the out-of-tolerance column of the printed
        // tables, so the message keeps its own text.
        platform::MsgBox(QStringLiteral("Values not valid!") + QLatin1Char('\n')
                         + (numeric ? problem : QStringLiteral("The points and the step must be numbers.")));
        return false;
    }
    if (choice.perCircle != choice.step)
        platform::MsgBox(KeyText(QStringLiteral("EXPG208"),
                                 QStringLiteral("The number of points differs from the step:%the arcs overlap and each "
                                                "block ends at the last point of its circle."))
                             .replace(QLatin1Char('%'), QLatin1Char('\n')),
                         platform::vbInformation);

    document::CommonDialog dialog;
    if (!dialog.ShowSave(this))
        return false;
    const QString textPath = exports::CamTextPath(dialog.FileName);
    const QString dxfPath = exports::CamDxfPath(dialog.FileName);
    QStringList existing;
    for (const QString& p : {textPath, dxfPath})
        if (QFileInfo::exists(p))
            existing << p;
    if (!existing.isEmpty()
        && platform::MsgBox(QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(existing.join('\n')),
                            platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2)
               != platform::vbYes)
        return false;

    const int expected = std::max(1, exports::CamArcEstimate(curve->Count(), choice));
    platform::ProgressBox box(windowTitle());
    const QString progressText = KeyText(QStringLiteral("EXPG207"), QStringLiteral("Arcs done: %"));
    const exports::CamPathOutcome outcome = exports::ExportCamPath(
        curve->points(), dialog.FileName, choice, exports::EngineCircleFit(choice.workPlane), [&](int done) {
            setWindowTitle(QString(progressText).replace(QLatin1Char('%'), QString::number(done)));
            return !box.pump(double(done) / expected);
        });
    setWindowTitle(KeyText(QStringLiteral("EXPG2"), QStringLiteral("Circular Interpolation Path (CAM)")));
    if (!outcome.ok) {
        if (!outcome.cancelled)
            engine::ReportFailure(outcome.error);
        return false;
    }
    platform::MsgBox(KeyText(QStringLiteral("EXPG206"), QStringLiteral("Path exported: % arcs."))
                         .replace(QLatin1Char('%'), QString::number(outcome.arcs)),
                     platform::vbInformation);
    accept();
    return true;
}
