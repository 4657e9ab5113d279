#include "engine/frmRCORHelix.h"

#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "core/modOthers_text.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogPictures.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "engine/frmCalcVectors.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using engine::KeyText;

namespace {

const QString kPitchValue = QStringLiteral("PitchValue");

QLineEdit* numberField(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setAlignment(Qt::AlignRight);
    return field;
}

// The axis normal to the work plane.
QString normalAxis(const QString& plane)
{
    return plane == QLatin1String("YZ") ? QStringLiteral("X") : plane == QLatin1String("ZX") ? QStringLiteral("Y") : QStringLiteral("Z");
}

} // namespace

frmRCORHelix::frmRCORHelix(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const QString current = d.GetPSeqName();

    labInitCurve = new QLabel(KeyText(QStringLiteral("RCOR02"), QStringLiteral("Initial curve")), this);
    labResCurve = new QLabel(KeyText(QStringLiteral("RCOR03"), QStringLiteral("Result curve")), this);
    txtInitCurve = new QListWidget(this);
    txtResCurve = new QLineEdit(this);
    Command1 = new QPushButton(QStringLiteral("="), this);

    Frame2 = new QGroupBox(KeyText(QStringLiteral("RCORH08"), QStringLiteral("Helix")), this);
    engine::FieldOptionsFrame(Frame2, txtPitch, optLR, KeyText(QStringLiteral("RCORH03"), QStringLiteral("Left Helix")),
                              KeyText(QStringLiteral("RCORH04"), QStringLiteral("Right Helix")), ImgHel);

    Frame1 = new QGroupBox(engine::KeyTextWithName(QStringLiteral("RCORH07"), QStringLiteral("Nominal %"), normalAxis(core::CurrentWorkPlane)), this);
    txtZNom = numberField(Frame1);
    (new QVBoxLayout(Frame1))->addWidget(txtZNom);
    Frame3 = new QGroupBox(KeyText(QStringLiteral("RCORH09"), QStringLiteral("Limit for closer points")), this);
    txtMinDist = numberField(Frame3);
    (new QVBoxLayout(Frame3))->addWidget(txtMinDist);

    Frame4 = new QGroupBox(KeyText(QStringLiteral("RCOR08"), QStringLiteral("Radius compensation")), this);
    engine::FieldOptionsFrame(Frame4, txtRad, optMatLR, KeyText(QStringLiteral("RCORH05"), QStringLiteral("Material Left")),
                              KeyText(QStringLiteral("RCORH06"), QStringLiteral("Material Right")), imgMat);

    OKButton = new QPushButton(KeyText(QStringLiteral("G04"), QStringLiteral("OK")), this);
    OKButton->setDefault(true);
    CancelButton = new QPushButton(KeyText(QStringLiteral("G06"), QStringLiteral("Cancel")), this);

    auto* grid = new QGridLayout;
    grid->addWidget(labInitCurve, 0, 0);
    grid->addWidget(labResCurve, 0, 2);
    grid->addWidget(txtInitCurve, 1, 0, 2, 1);
    grid->addWidget(Command1, 1, 1);
    grid->addWidget(txtResCurve, 1, 2);
    grid->addWidget(Frame2, 3, 0);
    auto* right = new QVBoxLayout;
    right->addWidget(Frame1);
    right->addWidget(Frame3);
    grid->addLayout(right, 3, 2);
    grid->addWidget(Frame4, 4, 0, 1, 3);
    QHBoxLayout* buttons = engine::ButtonRow(CancelButton, OKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(txtInitCurve, &QListWidget::itemClicked, this, &frmRCORHelix::txtInitCurve_Click);
    for (int k = 0; k < 2; ++k) {
        connect(optLR[k], &QRadioButton::clicked, this, &frmRCORHelix::optLR_Click);
        connect(optMatLR[k], &QRadioButton::clicked, this, &frmRCORHelix::optMatLR_Click);
    }
    connect(Command1, &QPushButton::clicked, this, &frmRCORHelix::Command1_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(OKButton, &QPushButton::clicked, this, &frmRCORHelix::OKButton_Click);

    // Opening.
    setWindowTitle(engine::KeyTextWithName(QStringLiteral("RCORH"), QStringLiteral("%"), current));
    OKButton->setEnabled(false);
    const QStringList curves = engine::CurveNames();
    txtInitCurve->addItems(curves);
    const int at = curves.indexOf(current);
    if (at >= 0) {
        txtInitCurve->setCurrentRow(at);
        OKButton->setEnabled(true);
    }
    txtResCurve->setText(engine::ProposeResultName());
    if (at >= 0 && d.LoadPseqName(current) && d.CountLines() > 0)
        txtZNom->setText(numtext::FileToUser(numtext::Format(d.Average(normalAxis(core::CurrentWorkPlane)),
                                                             modOthers::DecimalsFormat(core::AppSettings.Decimals))));
    if (!current.isEmpty())
        d.LoadPseqName(current);
    optLR[0]->setChecked(true);
    optLR_Click();
    optMatLR[0]->setChecked(true);
    optMatLR_Click();
    for (auto [field, key] : {std::pair{txtRad, engine::kRadCorValueKey}, std::pair{txtPitch, kPitchValue}}) {
        const QString stored = engine::DefaultsSetting(key);
        if (engine::IsNumericText(stored))
            field->setText(stored);
    }
    txtMinDist->setText(engine::UserNumberText(1.0 / 50));
    engine::PlaceTopLeft(*this);
}

int frmRCORHelix::Open(QWidget* owner)
{
    if (core::CurrentWorkPlane != QLatin1String("XY")) {
        platform::MsgBox(QStringLiteral("Sorry, this function works only in XY plane (by now)!"), platform::vbExclamation);
        return -1;
    }
    frmRCORHelix dialog(owner);
    return dialog.exec();
}

void frmRCORHelix::txtInitCurve_Click() { OKButton->setEnabled(txtInitCurve->currentItem() != nullptr); }

void frmRCORHelix::optLR_Click()
{
    imgHelPicture = optLR[0]->isChecked() ? 1101 : 1102;
    ImgHel->setPixmap(engine::DialogPicture(imgHelPicture));
}

void frmRCORHelix::optMatLR_Click()
{
    imgMatPicture = optMatLR[0]->isChecked() ? 1104 : 1105;
    imgMat->setPixmap(engine::DialogPicture(imgMatPicture));
}

void frmRCORHelix::Command1_Click()
{
    if (const QListWidgetItem* item = txtInitCurve->currentItem())
        txtResCurve->setText(item->text());
}

bool frmRCORHelix::OKButton_Click()
{
    const QListWidgetItem* item = txtInitCurve->currentItem();
    if (!item)
        return false;
    engine::SaveDefaultsSetting(engine::kRadCorValueKey, txtRad->text());
    engine::SaveDefaultsSetting(kPitchValue, txtPitch->text());
    double values[4] = {0, 0, 0, 0};
    QLineEdit* fields[4] = {txtPitch, txtRad, txtZNom, txtMinDist};
    for (int k = 0; k < 4; ++k) {
        if (!engine::IsNumericText(fields[k]->text(), &values[k])) {
            platform::MsgBox(KeyText(QStringLiteral("G35"), QStringLiteral("Invalid value!")));
            fields[k]->selectAll();
            fields[k]->setFocus();
            return false;
        }
    }
    const QString sMaterial = optMatLR[0]->isChecked() ? QStringLiteral("L") : QStringLiteral("R");
    const QString sHelixSense = optLR[0]->isChecked() ? QStringLiteral("L") : QStringLiteral("R");
    if (!RCorHelix(item->text(), txtResCurve->text(), values[0], values[1], values[2], sHelixSense, sMaterial, values[3]))
        return false;
    engine::RecordWorkPlane();
    engine::RecordMacro(QStringLiteral("RadCorHelix"), QStringLiteral("Start"), item->text(), txtResCurve->text(),
                        engine::WithDecimalPoint(txtPitch->text()), engine::WithDecimalPoint(txtRad->text()),
                        engine::WithDecimalPoint(txtZNom->text()), sHelixSense, sMaterial,
                        engine::WithDecimalPoint(txtMinDist->text()));
    engine::RecordMacro(QStringLiteral("RadCorHelix"), QStringLiteral("End"));
    core::mainWindow()->List_UpDate();
    accept();
    return true;
}

bool frmRCORHelix::RCorHelix(const QString& InitCurve, const QString& ResCurve, double Pitch, double Rad, double ZNom,
                             const QString& sHelixSense, const QString& sMaterial, double MinDist, bool EveryPoint)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    if (!d.LoadPseqName(InitCurve)) {
        engine::ReportFailure(engine::MissingElementText(InitCurve));
        return false;
    }
    if (d.CountLines() == 0) {
        engine::ReportFailure(QStringLiteral("The curve \"%1\" has no points.").arg(InitCurve));
        return false;
    }
    if (Pitch == 0) {
        engine::ReportFailure(QStringLiteral("The lead of the helix must not be 0."));
        return false;
    }
    // The turned curve is a temporary copy until the engine has answered, so a failure leaves
    // the initial curve as it was.
    const double meanZ = d.Average(QStringLiteral("Z"));
    const QString turned = engine::FreeElementName(d, InitCurve + QLatin1Char('$'), {ResCurve});
    modOthers::CopyElementFromControl(InitCurve, turned, d, d);
    d.LoadPseqName(turned);
    d.SpiCor(Pitch, sHelixSense, meanZ);
    const bool ok = EveryPoint
        ? frmCalcVectors::Calc2DEveryPoint(turned, ResCurve, QStringLiteral("N"), MinDist, QStringLiteral("Y"), sMaterial)
        : frmCalcVectors::Calc2D(turned, ResCurve, QStringLiteral("N"), MinDist, 0, QStringLiteral("N"),
                                 QStringLiteral("Y"), sMaterial, 0);
    d.DeletePseqName(turned);
    if (!ok)
        return false;
    d.LoadPseqName(ResCurve);
    d.IJtoIJK(Pitch, sHelixSense);
    d.ShiftNor(-Rad);
    d.SpiCor(Pitch, sHelixSense, ZNom);
    if (ResCurve != InitCurve && d.LoadPseqName(InitCurve))
        d.SpiCor(Pitch, sHelixSense, meanZ);
    core::mainWindow()->ActiveName() = ResCurve;
    d.LoadPseqName(ResCurve);
    return true;
}
