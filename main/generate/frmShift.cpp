#include "generate/frmShift.h"

#include "core/MainWindowLink.h"
#include "core/Picker.h"
#include "engine/DialogSupport.h"
#include "generate/TransformWorkers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using engine::KeyText;

frmShift::frmShift(QWidget* parent)
    : ElementListDialog(KeyText(QStringLiteral("SHFCRV"), QStringLiteral("Shift curves")),
                        KeyText(QStringLiteral("SHFCRV01"), QStringLiteral("Offsets")),
                        [](const QString& t) { return t == QLatin1String("CRV"); }, parent)
{
    labShiftX = new QLabel(KeyText(QStringLiteral("SHFCRV03"), QStringLiteral("Shift X")), Frame1);
    labShiftY = new QLabel(KeyText(QStringLiteral("SHFCRV04"), QStringLiteral("Shift Y")), Frame1);
    labShiftZ = new QLabel(KeyText(QStringLiteral("SHFCRV05"), QStringLiteral("Shift Z")), Frame1);
    txtShiftX = generate::NumberField(QStringLiteral("0"), Frame1);
    txtShiftY = generate::NumberField(QStringLiteral("0"), Frame1);
    txtShiftZ = generate::NumberField(QStringLiteral("0"), Frame1);
    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(labShiftX, 0, 0);
    grid->addWidget(txtShiftX, 0, 1);
    grid->addWidget(labShiftY, 1, 0);
    grid->addWidget(txtShiftY, 1, 1);
    grid->addWidget(labShiftZ, 2, 0);
    grid->addWidget(txtShiftZ, 2, 1);
    grid->addWidget(Command1, 0, 2, 2, 1);
    cmdApply->setEnabled(false);
    connect(cmdApply, &QPushButton::clicked, this, &frmShift::cmdApply_Click);
    connect(Command1, &QPushButton::clicked, this, &frmShift::Command1_Click);
    engine::CentreOnScreen(*this);
}

frmShift* frmShift::Open(QWidget* owner) { return generate::OpenDialog<frmShift>(owner, true); }

void frmShift::done(int r)
{
    busy_.release();
    QDialog::done(r);
}

bool frmShift::cmdApply_Click()
{
    if (!generate::CheckNumberFields({txtShiftX, txtShiftY, txtShiftZ}))
        return false;
    const bool any = generate::ForEachSelected(ObjList, [this](const QString& name) {
        double x = 0, y = 0, z = 0;
        if (!generate::ArgumentValues({txtShiftX->text(), txtShiftY->text(), txtShiftZ->text()}, {&x, &y, &z})
            || !generate::ShiftCurves1(name, x, y, z))
            return false;
        engine::RecordMacro(QStringLiteral("ShiftCurves1"), QStringLiteral("Start"), txtShiftX->text(),
                            txtShiftY->text(), txtShiftZ->text(), name);
        engine::RecordMacro(QStringLiteral("ShiftCurves1"), QStringLiteral("End"));
        return true;
    });
    if (any)
        core::mainWindow()->DrawP(false);
    return true;
}

bool frmShift::Command1_Click()
{
    core::PickResult p1, p2;
    if (!generate::PickOnDrawing(this, generate::PickPrompt(QStringLiteral("G15")), nullptr, p1)
        || !generate::PickOnDrawing(this, generate::PickPrompt(QStringLiteral("G16")), &p1, p2))
        return false;
    txtShiftX->setText(generate::ShownValue(p2.x - p1.x));
    txtShiftY->setText(generate::ShownValue(p2.y - p1.y));
    txtShiftZ->setText(generate::ShownValue(p2.z - p1.z));
    return true;
}
