#include "window/frmScreenMeasure.h"

#include "drawcontrol/ColorCodes.h"

#include "core/AppSettings.h"
#include "core/Picker.h"
#include "core/ProgramValues.h"
#include "core/modOthers_text.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/DialogSupport.h"
#include "platform/numtext/NumText.h"
#include "window/ProgramIcons.h"
#include "window/ScreenMeasure.h"
#include "window/frmMain.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using plotwerk::colorcode::kBlue;
using plotwerk::colorcode::kMagenta;
using plotwerk::colorcode::kRed;

QLineEdit* numberBox(const QString& name, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setAlignment(Qt::AlignRight);
    return e;
}

} // namespace

frmScreenMeasure::frmScreenMeasure(frmMain& main)
    : QDialog(&main, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      main_(main)
{
    setObjectName(QStringLiteral("frmScreenMeasure"));
    setWindowTitle(engine::KeyText("SCRMEA", "Measure on Screen"));

    const auto pointFrame = [this](int k, const char* key, const char* caption, QToolButton*& button, QLineEdit*& x,
                                QLineEdit*& y, QLineEdit*& z) {
        auto* frame = new QGroupBox(engine::KeyText(QString::fromLatin1(key), QString::fromLatin1(caption)), this);
        frame->setObjectName(QStringLiteral("Frame%1").arg(k));
        button = new QToolButton(frame);
        button->setObjectName(QStringLiteral("butPoint%1").arg(k));
        button->setIcon(QIcon(mainwindow::ProgramCursor(1003).pixmap()));
        button->setToolTip(engine::KeyText("SCRMEA03", "Pick the point on the drawing"));
        button->setText(engine::KeyText("SCRMEA03", "Pick the point on the drawing"));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        x = numberBox(QStringLiteral("txtX%1").arg(k), frame);
        y = numberBox(QStringLiteral("txtY%1").arg(k), frame);
        z = numberBox(QStringLiteral("txtZ%1").arg(k), frame);
        auto* form = new QFormLayout(frame);
        form->addRow(button);
        form->addRow(QStringLiteral("X"), x);
        form->addRow(QStringLiteral("Y"), y);
        form->addRow(QStringLiteral("Z"), z);
        return frame;
    };
    Frame1 = pointFrame(1, "SCRMEA01", "Point 1", butPoint1, txtX1, txtY1, txtZ1);
    Frame2 = pointFrame(2, "SCRMEA02", "Point 2", butPoint2, txtX2, txtY2, txtZ2);

    Frame3 = new QGroupBox(engine::KeyText("SCRMEA04", "Distances and angle"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    const auto row = [this](QFormLayout* form, QLabel*& label, QLineEdit*& box, const char* labelName,
                            const char* boxName, const QString& caption) {
        label = new QLabel(caption, Frame3);
        label->setObjectName(QString::fromLatin1(labelName));
        box = numberBox(QString::fromLatin1(boxName), Frame3);
        form->addRow(label, box);
    };
    QString first, second;
    mainwindow::DifferenceLabelKeys(core::CurrentWorkPlane, first, second);
    auto* form = new QFormLayout(Frame3);
    row(form, lab2DDist, txt2Dist, "lab2DDist", "txt2Dist", engine::KeyText("SCRMEA05", "2D Distance"));
    row(form, Label1, Text1, "Label1", "Text1", engine::KeyText(first, QStringLiteral("Delta X")));
    row(form, Label2, Text2, "Label2", "Text2", engine::KeyText(second, QStringLiteral("Delta Y")));
    row(form, Label6, Text3, "Label6", "Text3", QStringLiteral("Angle"));

    CancelButton = new QPushButton(engine::KeyText("G06", "Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    layout->addWidget(Frame3);
    layout->addWidget(CancelButton, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (QLineEdit* box : {txtX1, txtY1, txtZ1, txtX2, txtY2, txtZ2})
        box->setText(QStringLiteral("0"));
    connect(butPoint1, &QToolButton::clicked, this, [this] { butPoint_Click(1); });
    connect(butPoint2, &QToolButton::clicked, this, [this] { butPoint_Click(2); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Closing, by the button or the window's close box, removes the marks.
    connect(this, &QDialog::finished, this, [this] { main_.DrawP(false); });
    move(0, 0);
}

QString frmScreenMeasure::number(double v) const
{
    return numtext::FileToUser(numtext::Format(v, modOthers::DecimalsFormat(core::AppSettings.Decimals)));
}

void frmScreenMeasure::butPoint_Click(int which)
{
    core::PickRequest request;
    request.prompt = main_.DL().GetText(QStringLiteral("G14"), QStringLiteral("Click a position on the drawing"));
    request.cursor = core::PickCursor::Target;
    request.busy = false;   // the click also selects the nearest element, as any click does
    request.dialog = this;
    const core::PickResult pick = main_.PickService().PickPosition(request);
    if (!pick.picked)
        return;
    SetPoint(which, plotwerk::Point{pick.x, pick.y, pick.z});
}

void frmScreenMeasure::SetPoint(int which, const plotwerk::Point& p)
{
    points_.at(static_cast<size_t>(which - 1)) = p;
    QLineEdit* boxes[2][3] = {{txtX1, txtY1, txtZ1}, {txtX2, txtY2, txtZ2}};
    QLineEdit** b = boxes[which == 1 ? 0 : 1];
    b[0]->setText(number(p.x));
    b[1]->setText(number(p.y));
    b[2]->setText(number(p.z));
    DrawMeasurePoints();
    UpdateMeasureResults();
}

void frmScreenMeasure::DrawMeasurePoints()
{
    main_.DrawP(false);
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(core::CurrentWorkPlane);
    if (!ax)
        return;
    plotwerk::Draw2D& d = main_.Draw2D1();
    const plotwerk::Point& p1 = points_[0];
    const plotwerk::Point& p2 = points_[1];
    d.DRAWPNT(p1.*(ax->p), p1.*(ax->q), QStringLiteral("o+"), 0.02, kRed);
    d.DRAWPNT(p2.*(ax->p), p2.*(ax->q), QStringLiteral("o+"), 0.02, kBlue);
    d.DRAWLINE(p1.*(ax->p), p1.*(ax->q), p2.*(ax->p), p2.*(ax->q), kMagenta, false);
}

void frmScreenMeasure::UpdateMeasureResults()
{
    const mainwindow::MeasureFigures f = mainwindow::MeasureOnPlane(core::CurrentWorkPlane, points_[0], points_[1]);
    txt2Dist->setText(number(f.distance));
    Text1->setText(number(f.delta1));
    Text2->setText(number(f.delta2));
    Text3->setText(number(f.angle));
}
