#include "generate/frmGenPNT.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using engine::KeyText;

frmGenPNT::frmGenPNT(QWidget* parent)
    : NominalElementDialog(QStringLiteral("CreateTheoPoint"), QStringLiteral("PNT"), parent)
{
    Command1 = pickButton;
    setWindowTitle(KeyText(QStringLiteral("BLTEOP"), QStringLiteral("Theoretical point")));
    Frame1->setTitle(KeyText(QStringLiteral("BLTEOP01"), QStringLiteral("Parameters")));
    labName->setText(KeyText(QStringLiteral("BLTEOP02"), QStringLiteral("Name")));
    Command1->setToolTip(KeyText(QStringLiteral("BLTEOP03"), QStringLiteral("Pick the point on the drawing")));
    Label1->setText(KeyText(QStringLiteral("BLTEOP04"), QStringLiteral("XYZ from:")));
    loadStep();
}

frmGenPNT* frmGenPNT::Open(QWidget* owner) { return generate::OpenDialog<frmGenPNT>(owner, false); }

bool frmGenPNT::createElement(const QString& name, double x, double y, double z)
{
    modOthers::CreatePointElement(name, x, y, z, 0, 0, 0);
    return true;
}

void frmGenPNT::markPick(double a, double b)
{
    core::mainWindow()->Draw2D1().DRAWPNT(a, b, QStringLiteral("o+"), 0.02, 255);
}

QString frmGenPNT::emptyNameRefusal() const
{
    // While a macro runs the point is made under the empty name.
    return core::MacroRunningFlag ? QString() : KeyText(QStringLiteral("G23"), QStringLiteral("Please enter a name!"));
}
