#include "generate/frmGenTeoCir.h"

#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using engine::KeyText;

frmGenTeoCir::frmGenTeoCir(QWidget* parent)
    : NominalElementDialog(QStringLiteral("CreateTheoCir"), QStringLiteral("CIR"), parent)
{
    butClick = pickButton;
    labD = new QLabel(Frame1);
    txtD = generate::NumberField(QStringLiteral("10"), Frame1);
    Command1 = new QPushButton(QStringLiteral("x 2"), Frame1);
    auto* grid = static_cast<QGridLayout*>(Frame1->layout());
    grid->addWidget(labD, 0, 2);
    grid->addWidget(txtD, 0, 3);
    grid->addWidget(Command1, 0, 4);
    setWindowTitle(KeyText(QStringLiteral("BLTEOC"), QStringLiteral("Theoretical circle")));
    Frame1->setTitle(KeyText(QStringLiteral("BLTEOC01"), QStringLiteral("Parameters")));
    labName->setText(KeyText(QStringLiteral("BLTEOC02"), QStringLiteral("Name")));
    butClick->setToolTip(KeyText(QStringLiteral("BLTEOC03"), QStringLiteral("Pick the centre on the drawing")));
    labD->setText(KeyText(QStringLiteral("BLTEOC04"), QStringLiteral("Diameter")));
    Label1->setText(KeyText(QStringLiteral("BLTEOC05"), QStringLiteral("X,Y,Z from:")));
    connect(Command1, &QPushButton::clicked, this, &frmGenTeoCir::Command1_Click);
    loadStep();
}

frmGenTeoCir* frmGenTeoCir::Open(QWidget* owner) { return generate::OpenDialog<frmGenTeoCir>(owner, false); }

void frmGenTeoCir::Command1_Click()
{
    QString text = txtD->text();
    if (generate::ScaleNumberText(text, 2))
        txtD->setText(text);
}

bool frmGenTeoCir::createElement(const QString& name, double x, double y, double z)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    d.InitPSeq();
    d.SetDoubleProp(QStringLiteral("X"), x);
    d.SetDoubleProp(QStringLiteral("Y"), y);
    d.SetDoubleProp(QStringLiteral("Z"), z);
    d.SetDoubleProp(QStringLiteral("A"), diameter_);
    const QString plane = core::CurrentWorkPlane;
    if (plane == QLatin1String("XY"))
        d.SetDoubleProp(QStringLiteral("W"), 1);
    else if (plane == QLatin1String("YZ"))
        d.SetDoubleProp(QStringLiteral("U"), 1);
    else if (plane == QLatin1String("ZX"))
        d.SetDoubleProp(QStringLiteral("V"), 1);
    modOthers::SetNewElementDefaults(d);
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CIR"));
    d.SetLongProp(QStringLiteral("Color"), core::AppSettings.DefColorCIR);
    d.SavePseq(name);
    return true;
}

void frmGenTeoCir::markPick(double a, double b)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    d.DRAWPNT(a, b, QStringLiteral("+"), 0.02, 255);
    // The preview needs a diameter; a text that does not evaluate shows the centre alone.
    double diameter = 0;
    if (generate::FieldValue(txtD->text(), diameter))
        d.DRAWCIR(diameter, a, b, 255);
}

QString frmGenTeoCir::emptyNameRefusal() const { return QStringLiteral("No name is given!"); }

bool frmGenTeoCir::evaluateOwnFields() { return generate::ArgumentValues({txtD->text()}, {&diameter_}); }

void frmGenTeoCir::resetOwnFields() { txtD->setText(QStringLiteral("10")); }

void frmGenTeoCir::recordBeforeCreated() { record(QStringLiteral("D"), txtD->text()); }

bool frmGenTeoCir::replayOwnLine(const QString& arg1, const QString& arg2)
{
    if (arg1 == QLatin1String("D"))
        txtD->setText(arg2);
    return true;
}
