#include "generate/frmMirror.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "generate/TransformWorkers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using engine::KeyText;

frmMirror::frmMirror(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(KeyText(QStringLiteral("MIR"), QStringLiteral("Mirror curves")));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Frame1 = new QGroupBox(KeyText(QStringLiteral("MIR01"), QStringLiteral("Mirror")), this);
    labExport = new QLabel(KeyText(QStringLiteral("MIR02"), QStringLiteral("Curves")), Frame1);
    Combo2 = new QComboBox(Frame1);
    labMirrorAxis = new QLabel(KeyText(QStringLiteral("MIR03"), QStringLiteral("Negate")), Frame1);
    Combo1 = new QComboBox(Frame1);
    Label1 = new QLabel(KeyText(QStringLiteral("MIR04"), QStringLiteral("coordinate")), Frame1);
    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(labExport, 0, 0);
    grid->addWidget(Combo2, 0, 1, 1, 2);
    grid->addWidget(labMirrorAxis, 1, 0);
    grid->addWidget(Combo1, 1, 1);
    grid->addWidget(Label1, 1, 2);
    cmdApply = new QPushButton(KeyText(QStringLiteral("G08"), QStringLiteral("Apply")), this);
    cmdCancel = new QPushButton(KeyText(QStringLiteral("G06"), QStringLiteral("Close")), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(engine::ButtonRow(cmdCancel, cmdApply));

    const QString current = core::mainWindow()->Draw2D1().GetPSeqName();
    Combo2->addItem(engine::KeyTextWithName(QStringLiteral("MIR0101"), QStringLiteral("Current curve (%)"), current));
    Combo2->addItem(KeyText(QStringLiteral("MIR0102"), QStringLiteral("All visible curves")));
    Combo2->addItem(KeyText(QStringLiteral("MIR0103"), QStringLiteral("All curves")));
    Combo2->setCurrentIndex(0);
    const QString plane = core::CurrentWorkPlane;
    if (plane.size() == 2)
        Combo1->addItems({plane.left(1), plane.mid(1)});
    Combo1->setCurrentIndex(0);

    connect(cmdApply, &QPushButton::clicked, this, &frmMirror::cmdApply_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    engine::CentreOnScreen(*this);
}

void frmMirror::cmdApply_Click()
{
    const int scope = Combo2->currentIndex();
    const QString axis = Combo1->currentText();
    generate::MirrorObj(scope, axis);
    engine::RecordMacro(QStringLiteral("MirrorObj"), QStringLiteral("Start"), QString::number(scope), axis);
    engine::RecordMacro(QStringLiteral("MirrorObj"), QStringLiteral("End"));
}
