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

namespace {

using plotwerk::colorcode::kRed;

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

    // An element of the dimension's name goes only when the user agrees; it comes back when
    // the placing is cancelled.
    std::shared_ptr<plotwerk::PSeq> replaced;
    if (d.HasPseqName(name)) {
        if (!mayReplace({name}))
            return false;
        d.LoadPseqName(name);
        replaced = d.GetPSeq();
    }
    mainwindow::StoreDimension(d, source, plane, Sax, value);
    DocumentChanged();

    double x = macrox, y = macroy, z = macroz;
    if (!core::MacroRunningFlag) {
        core::PickRequest request;
        request.prompt = dl_.GetText(QStringLiteral("G14"), QStringLiteral("Click a position on the drawing"));
        request.cursor = core::PickCursor::Cross;
        request.feedback = core::PickFeedback::Label;
        request.busy = true;
        const core::PickResult pick = PickService().PickPosition(request);
        if (!pick.picked) {
            if (d.DeletePseqName(name) && replaced) {
                d.InitPSeq();
                *d.GetPSeq() = *replaced;
                d.SavePseq(name);
            }
            List_UpDate();
            return false;
        }
        x = pick.x, y = pick.y, z = pick.z;
    }
    // The new dimension by name: the wait may have made another element current, or removed
    // or renamed the dimension, which then is not placed and not recorded.
    if (!d.LoadPseqName(name)) {
        List_UpDate();
        return false;
    }
    const auto text = [](double v) { return numtext::FileToUser(numtext::NumberText(v)); };
    RecordBlock(QStringLiteral("InsertDim"), {source, Sax, text(x), text(y), text(z)});
    plotwerk::PSeq& e = *d.GetPSeq();
    e.x = x, e.y = y, e.z = z;
    e.ShowPoints = e.ConnectPoints = false;
    d.SavePseq(name);
    activeName_ = name;
    List_UpDate();
    return true;
}
