#include "autoconstruct/frmAutoCenterPattern.h"

#include "autoconstruct/AutoCentring.h"
#include "autoconstruct/DialogFields.h"
#include "core/MainWindowLink.h"
#include "core/Picker.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "generate/GenerateSupport.h"
#include "platform/msgbox/MsgBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A plain number of a field (the user's sign or "."); otherwise "G35", the field selected.
bool gapPatternNumber(QLineEdit* field, double& value)
{
    return engine::IsNumericText(field->text().trimmed(), &value) || autoconstruct::RefuseNumberField(field);
}

} // namespace

frmAutoCenterPattern::frmAutoCenterPattern(QWidget* parent) : QDialog(parent)
{
    using engine::KeyText;
    const QString plane = core::CurrentWorkPlane.size() == 2 ? core::CurrentWorkPlane : QStringLiteral("XY");
    setWindowTitle(engine::KeyTextWithName(QStringLiteral("AUTOCENP"), QStringLiteral("Dialog Caption"),
                                           core::mainWindow()->Draw2D1().GetPSeqName()));
    Frame0 = new QGroupBox(KeyText(QStringLiteral("AUTOCENP01"), QStringLiteral("Circle data")), this);
    labDia = new QLabel(KeyText(QStringLiteral("AUTOCENP02"), QStringLiteral("Diameter")), Frame0);
    const QString dia = engine::DefaultsSetting(QStringLiteral("AutoCenDia"));
    txtDia = generate::NumberField(engine::IsNumericText(dia) ? dia : QStringLiteral("10"), Frame0);
    labX = new QLabel(QString(plane[0]), Frame0);
    labY = new QLabel(QString(plane[1]), Frame0);
    txtX = generate::NumberField(QStringLiteral("0"), Frame0);
    txtY = generate::NumberField(QStringLiteral("0"), Frame0);
    Command1 = generate::PickButton(Frame0);
    Command1->setToolTip(KeyText(QStringLiteral("AUTOCENP05"), QString()));
    Frame1 = new QGroupBox(KeyText(QStringLiteral("AUTOCENP06"), QStringLiteral("Parameters")), this);
    labName = new QLabel(KeyText(QStringLiteral("AUTOCENP07"), QStringLiteral("Prefix")), Frame1);
    txtName = new QLineEdit(QStringLiteral("CEN_"), Frame1);
    optIntExt[0] = new QRadioButton(KeyText(QStringLiteral("AUTOCENP08"), QStringLiteral("Internal")), Frame1);
    optIntExt[1] = new QRadioButton(KeyText(QStringLiteral("AUTOCENP09"), QStringLiteral("External")), Frame1);
    optIntExt[1]->setChecked(true);
    OKButton = new QPushButton(KeyText(QStringLiteral("G04"), QStringLiteral("Next ->")), this);
    CancelButton = new QPushButton(KeyText(QStringLiteral("G05"), QStringLiteral("Cancel")), this);

    auto* data = new QGridLayout(Frame0);
    data->addWidget(labDia, 0, 0);
    data->addWidget(txtDia, 0, 1);
    data->addWidget(labX, 1, 0);
    data->addWidget(txtX, 1, 1);
    data->addWidget(Command1, 1, 2, 2, 1);
    data->addWidget(labY, 2, 0);
    data->addWidget(txtY, 2, 1);
    auto* options = new QGridLayout(Frame1);
    options->addWidget(labName, 0, 0);
    options->addWidget(txtName, 0, 1);
    options->addWidget(optIntExt[0], 1, 0);
    options->addWidget(optIntExt[1], 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame0);
    layout->addWidget(Frame1);
    layout->addLayout(engine::ButtonRow(CancelButton, OKButton));

    connect(Command1, &QPushButton::clicked, this, &frmAutoCenterPattern::Command1_Click);
    connect(OKButton, &QPushButton::clicked, this, &frmAutoCenterPattern::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    engine::PlaceTopLeft(*this);
}

// Closing removes the pick preview from the main drawing.
frmAutoCenterPattern::~frmAutoCenterPattern()
{
    if (core::MainWindowLink* main = core::mainWindow())
        main->DrawP(false);
}

frmAutoCenterPattern* frmAutoCenterPattern::Open(QWidget* owner)
{
    return generate::OpenDialog<frmAutoCenterPattern>(owner, false);
}

bool frmAutoCenterPattern::Command1_Click()
{
    double dia = 0;
    if (!gapPatternNumber(txtDia, dia))
        return false;
    core::MainWindowLink* main = core::mainWindow();
    generate::CanvasBusy busy;
    core::PickRequest request;
    request.prompt = generate::PickPrompt(QStringLiteral("G14"));
    request.cursor = core::PickCursor::Target;
    request.dialog = this;
    const core::PickResult p = main->PickService().PickPosition(request);
    if (!p.picked)
        return false;
    main->DrawP(false);
    main->Draw2D1().DRAWCIR(dia, p.planeX, p.planeY, 255);
    txtX->setText(generate::GeneratedShownValue(p.planeX));
    txtY->setText(generate::GeneratedShownValue(p.planeY));
    return true;
}

bool frmAutoCenterPattern::OKButton_Click()
{
    double dia = 0, x = 0, y = 0;
    if (!gapPatternNumber(txtDia, dia) || !gapPatternNumber(txtX, x) || !gapPatternNumber(txtY, y) ||
        !engine::AcceptNamePrefix(txtName->text()))
        return false;
    core::MainWindowLink* main = core::mainWindow();
    const QString curve = main->Draw2D1().GetPSeqName();
    const bool internal = optIntExt[0]->isChecked();
    setEnabled(false);
    engine::RecordMacro(QStringLiteral("AutoCenterPattern"), QStringLiteral("Start"), curve, txtName->text(),
                        engine::WithDecimalPoint(txtDia->text()), engine::WithDecimalPoint(txtX->text()),
                        engine::WithDecimalPoint(txtY->text()), internal ? QStringLiteral("-1") : QStringLiteral("0"),
                        QString(), QString(), QString());
    engine::RecordMacro(QStringLiteral("AutoCenterPattern"), QStringLiteral("End"));
    int gaps = 0;
    const bool made = autoconstruct::AutoCenterPattern(txtName->text(), dia, x, y, internal, [&](int i, int n) {
        gaps = i;
        setWindowTitle(QStringLiteral("Created %1 of %2").arg(i).arg(n));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    setEnabled(true);
    // A refusal before the first gap (an odd number of teeth, a failed fit) leaves the dialog
    // usable; once the gaps were worked through it closes, empty gaps having been named.
    if (!made && gaps == 0)
        return false;
    close();
    return true;
}
