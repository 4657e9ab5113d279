// The Dimension menu's own entries and InsertDim: radius and diameter of a circle, the angles
// of a line to the work plane's axes, and the form, mean, sigma and perimeter of a curve, each
// a dimension element whose label the user places with a click on the drawing.
#include "window/frmMain.h"

#include "drawcontrol/ColorCodes.h"

#include "core/Picker.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"
#include "window/InsertDimValues.h"
#include "dimensions/PlaceDimensionLabel.h"
#include "dimensions/frmDimAng.h"
#include "dimensions/frmDimAng2.h"
#include "dimensions/frmDimBF.h"
#include "dimensions/frmDimDis.h"
#include "dimensions/frmDimForm.h"
#include "dimensions/frmDimPos.h"
#include "dimensions/frmEditDIM.h"
#include "dimensions/frmTXT.h"
#include "window/ProgramIcons.h"

namespace {

using plotwerk::colorcode::kRed;

// A modeless dialog exists once: the entry brings the open one forward.
template <typename Dialog>
void openOnce(QPointer<QDialog>& slot, frmMain& owner)
{
    if (slot) {
        slot->show();
        slot->raise();
        slot->activateWindow();
        return;
    }
    slot = new Dialog(&owner);
    slot->setAttribute(Qt::WA_DeleteOnClose);
    slot->show();
}

// PickBusy for the length of a dimension command: clicks on the drawing pick nothing.
struct PickBusy {
    bool before = core::PickDialogOpenFlag;
    PickBusy() { core::PickDialogOpenFlag = true; }
    ~PickBusy() { core::PickDialogOpenFlag = before; }
};

} // namespace

void frmMain::connectDimensionMenu()
{
    const struct {
        const char* entry;
        const char* code;
        int on; // 0 circle, 1 line, 2 curve
    } rows[] = {
        {"mnuDimRad", "R", 0},          {"mnuDimDia", "D", 0},           {"mnuDimAngAngMain", "AM", 1},
        {"mnuDimAngAngSec", "AS", 1},   {"mnuDimFormForm", "F", 2},      {"mnuDimFormFormMin", "FMin", 2},
        {"mnuDimFormFormMax", "FMax", 2}, {"mnuDimFormFormMaxAbs", "FMaxAbs", 2}, {"mnuDimFormMean", "M", 2},
        {"mnuDimFormSigma", "S", 2},    {"mnuDimPerimeter", "L", 2},
    };
    SetCommand(QStringLiteral("mnuDimPos"), [this] {
        plotwerk::Draw2D& d = *draw2D1_;
        // A best-fit line (a line with a reference) gets the best-fit position.
        if (d.GetStringProp(QStringLiteral("EleType")) == QLatin1String("LIN")
            && !d.GetStringProp(QStringLiteral("Rif")).isEmpty())
            openOnce<frmDimBF>(dimensionDialogs_[1], *this);
        else
            openOnce<frmDimPos>(dimensionDialogs_[0], *this);
    });
    SetCommand(QStringLiteral("mnuDimBF"), [this] { openOnce<frmDimBF>(dimensionDialogs_[1], *this); });
    SetCommand(QStringLiteral("mnuDimFormAll"), [this] { openOnce<frmDimForm>(dimensionDialogs_[2], *this); });
    SetCommand(QStringLiteral("mnuDimDist"), [this] { openOnce<frmDimDis>(dimensionDialogs_[3], *this); });
    SetCommand(QStringLiteral("mnuConstructTXT"), [this] { openOnce<frmTXT>(dimensionDialogs_[4], *this); });
    SetCommand(QStringLiteral("mnuDimAngAngle"), [this] { openOnce<frmDimAng>(dimensionDialogs_[5], *this); });
    SetCommand(QStringLiteral("mnuDimAng2Lines"), [this] { openOnce<frmDimAng2>(dimensionDialogs_[6], *this); });
    for (const auto& r : rows) {
        const QString code = QString::fromLatin1(r.code);
        const int on = r.on;
        SetCommand(QString::fromLatin1(r.entry), [this, code, on] {
            if (on == 0)
                dimensionOfCircle(code);
            else if (on == 1)
                dimensionOfLine(code);
            else
                dimensionOfCurve(code);
        });
    }
}

void frmMain::dimensionOfCircle(const QString& Sax)
{
    plotwerk::Draw2D& d = *draw2D1_;
    if (d.GetStringProp(QStringLiteral("EleType")) != QLatin1String("CIR"))
        return;
    const PickBusy busy;
    // The circle is outlined until the redraw at the end of the insertion.
    const plotwerk::PSeq& c = *d.GetPSeq();
    plotwerk::Point centre{c.x, c.y, c.z};
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(core::CurrentWorkPlane);
    if (ax)
        d.DRAWCIR(c.a, centre.*(ax->p), centre.*(ax->q), kRed);
    InsertDim(Sax, 0, 0, 0);
}

void frmMain::dimensionOfLine(const QString& Sax)
{
    if (draw2D1_->GetStringProp(QStringLiteral("EleType")) != QLatin1String("LIN"))
        return;
    InsertDim(Sax, 0, 0, 0);
}

void frmMain::dimensionOfCurve(const QString& Sax)
{
    if (draw2D1_->GetStringProp(QStringLiteral("EleType")) != QLatin1String("CRV")) {
        platform::MsgBox(GetText(QStringLiteral("MERRM01")), platform::vbExclamation);
        return;
    }
    const PickBusy busy;
    InsertDim(Sax, 0, 0, 0);
}

bool frmMain::InsertDim(const QString& Sax, double macrox, double macroy, double macroz)
{
    plotwerk::Draw2D& d = *draw2D1_;
    const QString plane = core::CurrentWorkPlane;
    const QString source = d.GetPSeqName();
    const QString name = mainwindow::DimensionName(source, Sax);
    // The name carries the element's: one from an older document may hold a comma.
    if (!engine::AcceptNewName(name))
        return false;
    const mainwindow::DimValue value = mainwindow::InsertDimValue(d, plane, Sax);

    const auto store = [&](const dimensions::LabelPlace& at, bool finish) {
        mainwindow::StoreDimension(d, source, at, Sax, value);
        DocumentChanged();
        if (finish) {
            const auto text = [](double v) { return numtext::FileToUser(numtext::NumberText(v)); };
            RecordBlock(QStringLiteral("InsertDim"), {source, Sax, text(at.x), text(at.y), text(at.z)});
            activeName_ = name;
            List_UpDate();
        }
        return dimensions::Inserted::Yes;
    };
    if (core::MacroRunningFlag) {
        dimensions::LabelPlace at = dimensions::OriginOfWorkPlane();
        at.x = macrox, at.y = macroy, at.z = macroz;
        store(at, true);
        return true;
    }
    return dimensions::PlaceDimensionLabel(nullptr, name, store).placed;
}

void frmMain::EditDimension()
{
    if (draw2D1_->GetStringProp(QStringLiteral("EleType")) != QLatin1String("DIM"))
        return;
    activeName_ = draw2D1_->GetPSeqName();
    frmEditDIM::PictureSource() = [](int resource) { return mainwindow::ToolbarIcon(resource); };
    if (auto* open = qobject_cast<frmEditDIM*>(dimensionDialogs_[7].data())) {
        open->ShowDimension();
        open->FillDimensionList();
    }
    openOnce<frmEditDIM>(dimensionDialogs_[7], *this);
}
