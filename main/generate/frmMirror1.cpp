#include "generate/frmMirror1.h"

#include "core/ProgramValues.h"
#include "engine/DialogSupport.h"
#include "generate/GenerateSupport.h"
#include "generate/TransformWorkers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using engine::KeyText;

frmMirror1::frmMirror1(QWidget* parent)
    : ElementListDialog(KeyText(QStringLiteral("MIR"), QStringLiteral("Mirror")),
                        KeyText(QStringLiteral("MIR01"), QStringLiteral("Parameters")),
                        [](const QString& t) {
                            return t == QLatin1String("PNT") || t == QLatin1String("CIR") || t == QLatin1String("LIN")
                                || t == QLatin1String("CRV");
                        },
                        parent)
{
    Command1->hide();
    labMirrorAxis = new QLabel(KeyText(QStringLiteral("MIR03"), QStringLiteral("Mirror")), Frame1);
    Combo1 = new QComboBox(Frame1);
    chkKeep = new QCheckBox(KeyText(QStringLiteral("G41"), QStringLiteral("Keep the original")), Frame1);
    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(labMirrorAxis, 0, 0);
    grid->addWidget(Combo1, 0, 1);
    grid->addWidget(chkKeep, 1, 0, 1, 2);
    const QString plane = core::CurrentWorkPlane;
    if (plane.size() == 2)
        Combo1->addItems({plane.left(1), plane.mid(1)});
    Combo1->setCurrentIndex(0);
    cmdApply->setEnabled(false);
    connect(cmdApply, &QPushButton::clicked, this, &frmMirror1::cmdApply_Click);
    engine::CentreOnScreen(*this);
}

frmMirror1* frmMirror1::Open(QWidget* owner) { return generate::OpenDialog<frmMirror1>(owner, true); }

bool frmMirror1::cmdApply_Click()
{
    const QString plane = core::CurrentWorkPlane, axis = Combo1->currentText();
    const QString keep = chkKeep->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return generate::ForEachSelected(ObjList, [&](const QString& name) {
        if (!generate::Mirror1(name, plane, axis, keep.toInt()))
            return false;
        engine::RecordMacro(QStringLiteral("MirrorObj1"), QStringLiteral("Start"), name, plane, axis, keep);
        engine::RecordMacro(QStringLiteral("MirrorObj1"), QStringLiteral("End"));
        return true;
    });
}
