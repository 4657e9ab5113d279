#include "generate/frmRotate.h"

#include "core/MainWindowLink.h"
#include "core/Picker.h"
#include "core/ProgramValues.h"
#include "core/modMath.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "generate/GenerateSupport.h"
#include "generate/TransformWorkers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using engine::KeyText;

frmRotate::frmRotate(QWidget* parent)
    : ElementListDialog(KeyText(QStringLiteral("CRVROT"), QStringLiteral("Rotate elements")),
                        KeyText(QStringLiteral("CRVROT01"), QStringLiteral("Rotation")),
                        [](const QString& t) {
                            return t == QLatin1String("PNT") || t == QLatin1String("CIR") || t == QLatin1String("LIN")
                                   || t == QLatin1String("CRV");
                        },
                        parent)
{
    labRotAng = new QLabel(KeyText(QStringLiteral("CRVROT03"), QStringLiteral("Angle (deg)")), Frame1);
    txtRotAng = generate::NumberField(QStringLiteral("0"), Frame1);
    Label1 = new QLabel(QStringLiteral("Rotation center (X,Y,Z)"), Frame1);
    txtX = generate::NumberField(QStringLiteral("0"), Frame1);
    txtY = generate::NumberField(QStringLiteral("0"), Frame1);
    txtZ = generate::NumberField(QStringLiteral("0"), Frame1);
    butP90 = new QPushButton(QStringLiteral("+90"), Frame1);
    butM90 = new QPushButton(QStringLiteral("-90"), Frame1);
    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(labRotAng, 0, 0);
    grid->addWidget(txtRotAng, 0, 1);
    grid->addWidget(butP90, 0, 2);
    grid->addWidget(butM90, 0, 3);
    grid->addWidget(Label1, 1, 0, 1, 4);
    grid->addWidget(txtX, 2, 0);
    grid->addWidget(txtY, 2, 1);
    grid->addWidget(txtZ, 2, 2);
    grid->addWidget(Command1, 2, 3);
    connect(cmdApply, &QPushButton::clicked, this, &frmRotate::cmdApply_Click);
    connect(butP90, &QPushButton::clicked, this, &frmRotate::butP90_Click);
    connect(butM90, &QPushButton::clicked, this, &frmRotate::butM90_Click);
    connect(Command1, &QPushButton::clicked, this, &frmRotate::Command1_Click);
    engine::CentreOnScreen(*this);
}

frmRotate* frmRotate::Open(QWidget* owner) { return generate::OpenDialog<frmRotate>(owner, true); }

bool frmRotate::cmdApply_Click()
{
    if (!generate::CheckNumberFields({txtX, txtY, txtZ, txtRotAng}))
        return false;
    const QString plane = core::CurrentWorkPlane;
    const bool any = generate::ForEachSelected(ObjList, [this, &plane](const QString& name) {
        double t = 0, cx = 0, cy = 0, cz = 0;
        if (!generate::ArgumentValues({txtRotAng->text(), txtX->text(), txtY->text(), txtZ->text()},
                                      {&t, &cx, &cy, &cz})
            || !generate::RotateCurves1(plane, t, cx, cy, cz, name))
            return false;
        engine::RecordMacro(QStringLiteral("RotateCurves1"), QStringLiteral("Start"), plane, txtRotAng->text(),
                            txtX->text(), txtY->text(), txtZ->text(), name);
        engine::RecordMacro(QStringLiteral("RotateCurves1"), QStringLiteral("End"));
        return true;
    });
    if (any)
        core::mainWindow()->DrawP(true);
    return true;
}

void frmRotate::butP90_Click()
{
    txtRotAng->setText(QStringLiteral("90"));
    cmdApply_Click();
}

void frmRotate::butM90_Click()
{
    txtRotAng->setText(QStringLiteral("-90"));
    cmdApply_Click();
}

bool frmRotate::Command1_Click()
{
    core::MainWindowLink* main = core::mainWindow();
    core::Picker& picker = main->PickService();
    plotwerk::Draw2D& d = main->Draw2D1();
    core::PickRequest request;
    request.prompt = QStringLiteral("Select Rotation center!");
    request.cursor = core::PickCursor::Target;
    request.dialog = this;
    const core::PickResult centre = picker.PickPosition(request);
    if (!centre.picked)
        return false;
    main->DrawP(false);
    d.DRAWPNT(centre.planeX, centre.planeY, QStringLiteral("+"), 0.02, 255);
    txtX->setText(generate::ShownValue(centre.x));
    txtY->setText(generate::ShownValue(centre.y));
    txtZ->setText(generate::ShownValue(centre.z));

    request.prompt = generate::PickPrompt(QStringLiteral("G15"));
    request.feedback = core::PickFeedback::RubberLine;
    request.anchorX = centre.planeX;
    request.anchorY = centre.planeY;
    const core::PickResult start = picker.PickPosition(request);
    if (!start.picked)
        return false;
    d.DRAWARROW(centre.planeX, centre.planeY, start.planeX, start.planeY, 1, 255);
    request.prompt = generate::PickPrompt(QStringLiteral("G16"));
    request.cursor = core::PickCursor::Cross;
    const core::PickResult end = picker.PickPosition(request);
    if (!end.picked)
        return false;
    const double a1 = modMath::VectorAngleDeg(start.planeX - centre.planeX, start.planeY - centre.planeY);
    const double a2 = modMath::VectorAngleDeg(end.planeX - centre.planeX, end.planeY - centre.planeY);
    txtRotAng->setText(generate::ShownValue(a2 - a1));
    return true;
}
