// View commands: zoom to extents, in and out, to an element, set the on-screen scale, the work
// plane from the menu, the toolbar or an element's extents, and the scroll bars.
#include "window/frmMain.h"

#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"
#include "window/ViewMath.h"

#include <QAction>
#include <QScrollBar>

#include <exception>

using namespace mainwindow;

void frmMain::mnuScreenZoomExtents_Click()
{
    DrawP(true);
    RecordBlock(QStringLiteral("ViewAdjust"));
}

void frmMain::mnuScreenZoomP_Click()
{
    if (!ScaleFacInRange(scaleFac_ * 0.9))
        return; // at the closest view there is
    scaleFac_ *= 0.9;
    DrawP(false);
    RecordBlock(QStringLiteral("ZoomInOut"), {QStringLiteral("0.9")});
}

void frmMain::mnuScreenZoomM_Click()
{
    if (!ScaleFacInRange(scaleFac_ * 1.1))
        return; // at the widest view there is
    scaleFac_ *= 1.1;
    DrawP(false);
    RecordBlock(QStringLiteral("ZoomInOut"), {QStringLiteral("1.1")});
}

void frmMain::mnuScreenZoomCurrent_Click()
{
    const QString name = draw2D1_->GetPSeqName();
    if (name.isEmpty())
        return;
    RecordBlock(QStringLiteral("ZoomToCurrent"), {name});
    ZoomToElement(name);
}

void frmMain::mnuScreenSetScale_Click()
{
    const double twipsPerMM = GetTwipsPerMM();
    const double width = draw2D1_->width() * draw2D1_->TwipsPerPixelX();
    const double windowWidth = draw2D1_->GetXScale();
    bool cancelled = false;
    const QString answer =
        platform::InputBox(dl_.GetText(QStringLiteral("MERRM16"), QStringLiteral("Screen millimetres per drawing unit:")),
                           QString(), QString(), &cancelled);
    bool ok = false;
    const double mm = numtext::ParseUserNumber(answer, &ok);
    if (cancelled || !ok)
        return;
    const double s = ScaleForMagnification(scaleFac_, width, twipsPerMM, windowWidth, mm);
    if (s == scaleFac_)
        return; // zero, negative or unusable: nothing changes
    if (!ScaleFacInRange(s)) {
        platform::MsgBox(ViewValueRefusal(answer), platform::vbExclamation);
        return;
    }
    scaleFac_ = s;
    DrawP(false);
}

void frmMain::mnuScreenWPlane_Click(const QString& plane)
{
    core::CurrentWorkPlane = plane;
    MarkWorkPlane(plane);
    DrawP(true);
    RecordBlock(QStringLiteral("WorkPlane"), {plane});
}

void frmMain::MarkWorkPlane(const QString& plane, bool menuToo)
{
    const char* planes[3] = {"XY", "YZ", "ZX"};
    for (int i = 0; i < 3; ++i) {
        const bool on = plane == QLatin1String(planes[i]);
        if (menuToo)
            if (QAction* a = MenuEntry(QStringLiteral("mnuScreenWPlane") + QLatin1String(planes[i])))
                a->setChecked(on);
        if (QAction* b = ToolbarButton(1, 10 + i))
            b->setChecked(on);
    }
}

void frmMain::ZoomToElement(const QString& CName)
{
    plotwerk::Draw2D& d = *draw2D1_;
    const bool hiddenReplay = core::MacroRunningFlag && core::AppSettings.MacroRunIsVisible == 0;
    if (hiddenReplay) {
        // The view needs the real drawing window once.
        core::MacroRunningFlag = false;
        show();
        DrawP(false);
        core::MacroRunningFlag = true;
    }
    const auto hideAgain = [&] {
        if (hiddenReplay)
            hide();
    };
    if (!d.LoadPseqName(CName)) {
        if (core::MacroRunningFlag)
            core::MacroAbortFlag = true;
        else
            platform::MsgBox(dl_.GetText(QStringLiteral("ZOOM01"), QStringLiteral("The element \"%1\" does not exist.")).arg(CName),
                             platform::vbExclamation);
        hideAgain();
        return;
    }
    const QString plane = core::CurrentWorkPlane;
    const QString h = plane.left(1), v = plane.mid(1, 1);
    const QString type = d.GetStringProp(QStringLiteral("EleType"));
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (type == QLatin1String("CIR")) {
        const double r = d.GetDoubleProp(QStringLiteral("A")) / 2;
        x0 = d.GetDoubleProp(h) - r, x1 = d.GetDoubleProp(h) + r;
        y0 = d.GetDoubleProp(v) - r, y1 = d.GetDoubleProp(v) + r;
    } else if (type == QLatin1String("CRV")) {
        if (d.CountLines() < 1) {
            hideAgain();
            return; // a curve without points has no place to zoom to
        }
        Extents e;
        d.FindExt(e.xmin, e.ymin, e.zmin, e.xmax, e.ymax, e.zmax);
        e.counted = true;
        e.inPlane(plane, x0, x1, y0, y1);
    } else {
        // A point, and the positions of lines, dimensions and texts: the present window
        // moved onto the position.
        const double hw = d.GetXScale() / 2, hh = d.GetYScale() / 2;
        x0 = d.GetDoubleProp(h) - hw, x1 = d.GetDoubleProp(h) + hw;
        y0 = d.GetDoubleProp(v) - hh, y1 = d.GetDoubleProp(v) + hh;
    }
    const View now{scaleFac_, dMovX_, dMovY_};
    const View next = ZoomToBox(now, x0, x1, y0, y1, d.GetXmin().toDouble(), d.GetXmax().toDouble(),
                                d.GetYmin().toDouble(), d.GetYmax().toDouble());
    scaleFac_ = next.ScaleFac;
    dMovX_ = next.DMovX;
    dMovY_ = next.DMovY;
    DrawP(false);
    hideAgain();
}

void frmMain::AutoWorkPlane()
{
    plotwerk::Draw2D& d = *draw2D1_;
    if (d.CountLines() <= 0)
        return;
    double xmin, ymin, zmin, xmax, ymax, zmax;
    d.FindExt(xmin, ymin, zmin, xmax, ymax, zmax);
    const QString plane = ChooseWorkPlane(xmax - xmin, ymax - ymin, zmax - zmin);
    core::CurrentWorkPlane = plane;
    // Menu and toolbar show the same plane.
    MarkWorkPlane(plane);
    RecordBlock(QStringLiteral("WorkPlane"), {plane});
    DrawP(true);
}
