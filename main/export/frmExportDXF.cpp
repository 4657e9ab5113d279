#include "export/frmExportDXF.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "document/CommonDialog.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "export/PointExports.h"
#include "export/ScopeList.h"
#include "platform/msgbox/MsgBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using engine::KeyText;

namespace {

const QString kDxfScopeKey = QStringLiteral("ExportDXF_Sel");
const QString kDxfPointsKey = QStringLiteral("ExportDXF_Points");
const QString kDxfPlaneKey = QStringLiteral("ExportDXF_Plane2D");

// A remembered option: true when numeric and not 0, `fallback` when not numeric.
bool rememberedDxfOption(const QString& key, bool fallback)
{
    bool numeric = false;
    const int value = engine::DefaultsSetting(key).trimmed().toInt(&numeric);
    return numeric ? value != 0 : fallback;
}

QGroupBox* dxfOptionPair(QWidget* parent, const QString& title, QRadioButton* (&options)[2], const QString& first,
                         const QString& second)
{
    auto* frame = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(frame);
    auto* group = new QButtonGroup(frame);
    options[0] = new QRadioButton(first, frame);
    options[1] = new QRadioButton(second, frame);
    for (QRadioButton* o : options) {
        layout->addWidget(o);
        group->addButton(o);
    }
    return frame;
}

} // namespace

frmExportDXF::frmExportDXF(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(KeyText(QStringLiteral("EXPDXF"), QStringLiteral("Export DXF")));
    Frame1 = new QGroupBox(KeyText(QStringLiteral("EXPDXF01"), QStringLiteral("Export Options")), this);
    labExport = new QLabel(KeyText(QStringLiteral("EXPDXF0101"), QStringLiteral("Export")), Frame1);
    Combo1 = new QComboBox(Frame1);
    exports::FillScopeList(Combo1, QStringLiteral("EXPDXF0101"));
    auto* scope = new QHBoxLayout(Frame1);
    scope->addWidget(labExport);
    scope->addWidget(Combo1);
    Frame2 = dxfOptionPair(this, KeyText(QStringLiteral("EXPDXF02"), QStringLiteral("Type")), Option1,
                           KeyText(QStringLiteral("EXPDXF0201"), QStringLiteral("Points")),
                           KeyText(QStringLiteral("EXPDXF0202"), QStringLiteral("Polyline")));
    Frame3 = dxfOptionPair(this, KeyText(QStringLiteral("EXPDXF03"), QStringLiteral("Plane")), Option2,
                           KeyText(QStringLiteral("EXPDXF0301"), QStringLiteral("2D (Working Plane)")),
                           KeyText(QStringLiteral("EXPDXF0302"), QStringLiteral("3D")));
    Frame4 = new QGroupBox(KeyText(QStringLiteral("EXPDXF04"), QStringLiteral("Geometry")), this);
    chkExportGeom = new QCheckBox(KeyText(QStringLiteral("EXPDXF0401"), QStringLiteral("Export LIN / CIR")), Frame4);
    chkExportGeom->setChecked(true);
    (new QVBoxLayout(Frame4))->addWidget(chkExportGeom);

    CancelButton = new QPushButton(KeyText(QStringLiteral("G05"), QStringLiteral("Cancel")), this);
    OKButton = new QPushButton(KeyText(QStringLiteral("G07"), QStringLiteral("Save to...")), this);
    auto* layout = new QGridLayout(this);
    layout->addWidget(Frame1, 0, 0, 1, 2);
    layout->addWidget(Frame2, 1, 0);
    layout->addWidget(Frame3, 1, 1);
    layout->addWidget(Frame4, 2, 0, 1, 2);
    layout->addLayout(engine::ButtonRow(CancelButton, OKButton), 3, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    bool numeric = false;
    const int stored = engine::DefaultsSetting(kDxfScopeKey).trimmed().toInt(&numeric);
    Combo1->setCurrentIndex(numeric && stored >= 0 && stored <= 2 ? stored : 0);
    Option1[rememberedDxfOption(kDxfPointsKey, true) ? 0 : 1]->setChecked(true);
    Option2[rememberedDxfOption(kDxfPlaneKey, true) ? 0 : 1]->setChecked(true);
    Option2_Click();

    connect(Option2[0], &QRadioButton::clicked, this, &frmExportDXF::Option2_Click);
    connect(Option2[1], &QRadioButton::clicked, this, &frmExportDXF::Option2_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(OKButton, &QPushButton::clicked, this, &frmExportDXF::OKButton_Click);
    engine::CentreOnScreen(*this);
}

void frmExportDXF::Option2_Click()
{
    // 3D writes points only.
    if (Option2[1]->isChecked())
        Option1[0]->setChecked(true);
    Option1[1]->setEnabled(!Option2[1]->isChecked());
}

bool frmExportDXF::OKButton_Click()
{
    const QString yes = QStringLiteral("-1");
    const QString no = QStringLiteral("0");
    engine::SaveDefaultsSetting(kDxfScopeKey, QString::number(Combo1->currentIndex()));
    engine::SaveDefaultsSetting(kDxfPointsKey, Option1[0]->isChecked() ? yes : no);
    engine::SaveDefaultsSetting(kDxfPlaneKey, Option2[0]->isChecked() ? yes : no);

    document::CommonDialog dialog;
    dialog.Filter = QStringLiteral("AutoCAD R12 DXF (*.DXF)|*.dxf|Tutti file (*.*)|*.*");
    if (!dialog.ShowSave(this))
        return false;
    exports::DxfExportChoice choice;
    choice.scope = Combo1->currentIndex();
    choice.points = Option1[0]->isChecked();
    choice.plane2D = Option2[0]->isChecked();
    choice.geometry = chkExportGeom->isChecked();
    choice.workPlane = core::CurrentWorkPlane;
    exports::DxfExportOutcome outcome;
    QString why;
    const bool ok = exports::ExportDxf(core::mainWindow()->Draw2D1(), dialog.FileName, choice, &Handle, &outcome, &why);
    if (outcome.currentNotCurve)
        platform::MsgBox(QStringLiteral("Current element is not CRV! No CRV export will be exported"),
                         platform::vbInformation);
    if (!ok) {
        engine::ReportFailure(exports::PointExportFailure(why));
        return false;
    }
    if (!outcome.written) {
        platform::MsgBox(QStringLiteral("Nothing to export: no file was written."), platform::vbInformation);
        return false;
    }
    accept();
    return true;
}
