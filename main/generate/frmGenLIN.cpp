#include "generate/frmGenLIN.h"

#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modMath.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using engine::KeyText;

namespace generate {

void TheoreticalLineDirection(const QString& plane, double angle, double& u, double& v, double& w)
{
    const double c = modMath::CosDeg(angle), s = modMath::SinDeg(angle);
    u = v = w = 0;
    if (plane == QLatin1String("XY")) {
        u = c;
        v = s;
    } else if (plane == QLatin1String("YZ")) {
        v = c;
        w = s;
    } else if (plane == QLatin1String("ZX")) {
        w = c;
        u = s;
    }
}

} // namespace generate

frmGenLIN::frmGenLIN(QWidget* parent)
    : NominalElementDialog(QStringLiteral("CreateTheoLine"), core::NameBaseLIN, parent)
{
    butClick = pickButton;
    disconnect(pickButton, &QPushButton::clicked, this, &NominalElementDialog::pickPosition);
    connect(butClick, &QPushButton::clicked, this, &frmGenLIN::butClick_Click);
    labAngle = new QLabel(Frame1);
    txtAngle = generate::NumberField(QStringLiteral("45"), Frame1);
    auto* grid = static_cast<QGridLayout*>(Frame1->layout());
    grid->addWidget(labAngle, 0, 2);
    grid->addWidget(txtAngle, 0, 3);
    setWindowTitle(KeyText(QStringLiteral("BLTEOL"), QStringLiteral("Theoretical line")));
    Frame1->setTitle(KeyText(QStringLiteral("BLTEOL01"), QStringLiteral("Parameters")));
    labName->setText(KeyText(QStringLiteral("BLTEOL02"), QStringLiteral("Name")));
    labAngle->setText(KeyText(QStringLiteral("BLTEOL03"), QStringLiteral("Angle to first axis")));
    butClick->setToolTip(KeyText(QStringLiteral("BLTEOL04"), QStringLiteral("Pick two points on the drawing")));
    Label1->setText(KeyText(QStringLiteral("BLTEOL05"), QStringLiteral("XYZ from:")));
    loadStep();
}

frmGenLIN* frmGenLIN::Open(QWidget* owner) { return generate::OpenDialog<frmGenLIN>(owner, false); }

bool frmGenLIN::createElement(const QString& name, double x, double y, double z)
{
    double u = 0, v = 0, w = 0;
    generate::TheoreticalLineDirection(core::CurrentWorkPlane, angle_, u, v, w);
    // Stored with the display defaults of a new element, then made a line of the line colour.
    modOthers::CreatePointElement(name, x, y, z, u, v, w);
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("LIN"));
    d.SetLongProp(QStringLiteral("Color"), core::AppSettings.DefColorLIN);
    return true;
}

void frmGenLIN::markPick(double a, double b)
{
    core::mainWindow()->Draw2D1().DRAWPNT(a, b, QStringLiteral("+"), 0.02, 255);
}

bool frmGenLIN::butClick_Click()
{
    core::MainWindowLink* main = core::mainWindow();
    core::PickResult p1, p2;
    if (!generate::PickOnDrawing(this, generate::PickPrompt(QStringLiteral("G15")), nullptr, p1))
        return false;
    main->DrawP(false);
    markPick(p1.planeX, p1.planeY);
    if (!generate::PickOnDrawing(this, generate::PickPrompt(QStringLiteral("G16")), &p1, p2))
        return false;
    const double da = p2.planeX - p1.planeX, db = p2.planeY - p1.planeY;
    if (da == 0 && db == 0) {
        engine::ReportFailure(QStringLiteral("Both points lie on one spot: they give no direction."),
                              platform::vbExclamation);
        return false;
    }
    main->Draw2D1().DRAWARROW(p1.planeX, p1.planeY, p2.planeX, p2.planeY, 1, 255);
    double angle = modMath::VectorAngleDeg(da, db);
    if (angle > 180)
        angle -= 360;
    txtX->setText(generate::ShownValue(p1.x));
    txtY->setText(generate::ShownValue(p1.y));
    txtZ->setText(generate::ShownValue(p1.z));
    txtAngle->setText(QString::number(angle, 'g', 15));
    record(QStringLiteral("X"), txtX->text());
    record(QStringLiteral("Y"), txtY->text());
    record(QStringLiteral("Z"), txtZ->text());
    record(QStringLiteral("A"), txtAngle->text());
    return true;
}

QString frmGenLIN::emptyNameRefusal() const { return QStringLiteral("No name is given!"); }

bool frmGenLIN::evaluateOwnFields() { return generate::ArgumentValues({txtAngle->text()}, {&angle_}); }

void frmGenLIN::resetOwnFields() { txtAngle->setText(QStringLiteral("45")); }

void frmGenLIN::recordBeforeCreated() { record(QStringLiteral("A"), txtAngle->text()); }

bool frmGenLIN::replayOwnLine(const QString& arg1, const QString& arg2)
{
    if (arg1 == QLatin1String("A"))
        txtAngle->setText(arg2);
    return true;
}
