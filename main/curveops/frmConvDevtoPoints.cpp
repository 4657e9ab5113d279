#include "curveops/frmConvDevtoPoints.h"

#include "core/MainWindowLink.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace curveops {

bool ConvertDeviationsToPoints(const QString& name, bool InvDir, bool ZeroDev)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    if (!d.LoadPseqName(name)) {
        engine::ReportFailure(QStringLiteral("The element \"%1\" is not in the document.").arg(name));
        return false;
    }
    if (d.CountLines() == 0) {
        engine::ReportFailure(QStringLiteral("The element \"%1\" has no points.").arg(name));
        return false;
    }
    d.ConvertDevToPoints(InvDir, ZeroDev);
    return true;
}

frmConvDevtoPoints::frmConvDevtoPoints(QWidget* parent) : QDialog(parent)
{
    using engine::KeyText;
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    element_ = core::mainWindow()->Draw2D1().GetPSeqName();
    setWindowTitle(KeyText(QStringLiteral("CVDEVPNT"), QStringLiteral("Convert Deviations to Points")) +
                   QStringLiteral(" / ") + element_);
    Frame1 = new QGroupBox(KeyText(QStringLiteral("CVDEVPNT01"), QStringLiteral("Options")), this);
    Check1 = new QCheckBox(KeyText(QStringLiteral("CVDEVPNT02"), QStringLiteral("Invert direction")), Frame1);
    Check2 = new QCheckBox(KeyText(QStringLiteral("CVDEVPNT03"), QStringLiteral("Make deviation zero")), Frame1);
    auto* frame = new QVBoxLayout(Frame1);
    frame->addWidget(Check1);
    frame->addWidget(Check2);
    OKButton = new QPushButton(KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    CancelButton = new QPushButton(KeyText(QStringLiteral("G05"), QStringLiteral("Cancel")), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(engine::ButtonRow(CancelButton, OKButton));
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    engine::PlaceTopLeft(*this);
}

bool frmConvDevtoPoints::OKButton_Click()
{
    const bool inv = Check1->isChecked(), zero = Check2->isChecked();
    if (!ConvertDeviationsToPoints(element_, inv, zero))
        return false;
    engine::RecordMacro(QStringLiteral("ConvDevToPoints"), QStringLiteral("Start"), element_,
                        inv ? QStringLiteral("1") : QStringLiteral("0"), zero ? QStringLiteral("1") : QStringLiteral("0"));
    engine::RecordMacro(QStringLiteral("ConvDevToPoints"), QStringLiteral("End"));
    accept();
    return true;
}

} // namespace curveops
