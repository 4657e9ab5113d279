// Mouse and keys on the drawing: picking the nearest element, the Screen menu, panning with
// Shift and the right button, a zoom window with Shift and the left button, the cursor
// read-out, and the feedback of commands that wait for a pick (a dimension label that follows
// the mouse, a rubber line), drawn in invert mode so that drawing it again erases it.
#include "window/frmMain.h"

#include "drawcontrol/ColorCodes.h"

#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "core/WorkPlaneProps.h"
#include "core/modOthers_pick.h"
#include "core/modOthers_text.h"
#include "drawcontrol/Draw2D.h"
#include "platform/numtext/NumText.h"
#include "window/ProgramIcons.h"
#include "window/ViewMath.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cmath>

using namespace mainwindow;

namespace {

constexpr int kLeft = 1, kRight = 2;
constexpr int kShift = 1;
constexpr int kInvert = 6, kCopyPen = 13;
using plotwerk::colorcode::kBlue;
using plotwerk::colorcode::kRed;

} // namespace

void frmMain::connectDrawing()
{
    plotwerk::Draw2D* d = draw2D1_;
    connect(d, &plotwerk::Draw2D::MouseDown1, this,
            [this](int& b, int& s, double x, double y) { Draw2D1_MouseDown1(b, s, x, y); });
    connect(d, &plotwerk::Draw2D::MouseMove1, this,
            [this](int& b, int& s, double x, double y) { Draw2D1_MouseMove1(b, s, x, y); });
    connect(d, &plotwerk::Draw2D::MouseUp1, this,
            [this](int& b, int& s, double x, double y) { Draw2D1_MouseUp1(b, s, x, y); });
    connect(d, &plotwerk::Draw2D::FieldDoubleClick, this, &frmMain::Draw2D1_FieldDoubleClick);
    // The Delete key is the shortcut of Edit > Delete Current and runs on its press: no key-up
    // handler runs it a second time.
    // The user's scrolling; a redraw sets the bars without these events.
    connect(HS, &QScrollBar::valueChanged, this, [this](int v) {
        dMovX_ = v;
        DrawP(false);
    });
    connect(VS, &QScrollBar::valueChanged, this, [this](int v) {
        dMovY_ = v;
        DrawP(false);
    });
}

void frmMain::Draw2D1_MouseDown1(int Button, int Shift, double x, double y)
{
    if (Button == kLeft && Shift == 0)
        PickElementAt(x, y);
    if (Button == kRight && Shift == kShift) {
        draw2D1_->setCursor(Qt::SizeAllCursor);
        oldX_ = x;
        oldY_ = y;
        panBaseX_ = dMovX_;
        panBaseY_ = dMovY_;
    }
    if (Button == kLeft && Shift == kShift) {
        draw2D1_->setCursor(ProgramCursor(1005));
        oldX1_ = oldX2_ = x;
        oldY1_ = oldY2_ = y;
    }
    if (Button == kRight && Shift == 0 && draw2D1_->CountPSeq() != 0)
        if (QMenu* m = Menu(QStringLiteral("mnuScreen")))
            m->popup(QCursor::pos());
}

bool frmMain::PickElementAt(double x, double y)
{
    plotwerk::Draw2D& d = *draw2D1_;
    core::AppSettings.ContextMenu = 0;
    if (d.CountPSeq() == 0 || core::PickDialogOpenFlag)
        return false;
    double distance = 0;
    const int found = modOthers::FindNearestElement(x, y, true, true, true, true, true, distance, QString());
    if (found == 0)
        return false;
    d.LoadPseq(found);
    activeName_ = d.GetPSeqName();
    d.LoadPseqName(activeName_);
    SetCurveFlags(activeName_);
    selectTreeNode(activeName_);
    DrawP(false);
    if (core::AppSettings.HighLAllways == 1)
        modOthers::DrawElementHighlight(kRed);
    return true;
}

void frmMain::selectTreeNode(const QString& name)
{
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
        if ((*it)->text(0) == name) {
            TreeView1->setCurrentItem(*it);
            return;
        }
    }
}

// Writes a plane position into the current element's position by the work plane.
void frmMain::moveLabelTo(double x, double y)
{
    const core::WorkPlaneProps* p = core::workPlaneProps(core::CurrentWorkPlane);
    if (!p)
        return;
    draw2D1_->SetDoubleProp(p->first, x);
    draw2D1_->SetDoubleProp(p->second, y);
}

void frmMain::Draw2D1_MouseMove1(int Button, int Shift, double x, double y)
{
    plotwerk::Draw2D& d = *draw2D1_;
    const QString plane = core::CurrentWorkPlane;

    if (core::PlacingLabelFlag) {
        d.SetDrawMode(kInvert);
        if (core::PickFirstMoveFlag) {
            core::PickFirstMoveFlag = false;
        } else {
            moveLabelTo(oldX2_, oldY2_);
            drawDimensionLabel(plane);
        }
        moveLabelTo(x, y);
        drawDimensionLabel(plane);
        oldX2_ = x;
        oldY2_ = y;
        d.SetDrawMode(kCopyPen);
    }
    if (core::PickingPointFlag) {
        d.SetDrawMode(kInvert);
        d.DrawProp(kBlue, 2, 1);
        if (core::PickFirstMoveFlag)
            core::PickFirstMoveFlag = false;
        else
            d.DRAWLINE(oldX1_, oldY1_, oldX2_, oldY2_, kBlue);
        d.DRAWLINE(oldX1_, oldY1_, x, y, kBlue);
        oldX2_ = x;
        oldY2_ = y;
        d.SetDrawMode(kCopyPen);
        d.DrawProp();
    }
    if (Button == kRight && Shift == kShift) {
        // The grabbed point stays under the cursor; the redraw follows at most every 15 ms.
        dMovX_ = panBaseX_ - (x - oldX_);
        dMovY_ = panBaseY_ - (y - oldY_);
        if (!panTimer_->isActive())
            panTimer_->start();
    }
    if (Button == kLeft && Shift == kShift) {
        d.DrawProp(kRed, 2, 1);
        d.SetDrawMode(kInvert);
        const auto rectangle = [&d](double x1, double y1, double x2, double y2) {
            d.DRAWLINE(x1, y1, x2, y1, kRed);
            d.DRAWLINE(x1, y1, x1, y2, kRed);
            d.DRAWLINE(x2, y1, x2, y2, kRed);
            d.DRAWLINE(x2, y2, x1, y2, kRed);
        };
        if (oldX2_ != oldX1_ || oldY2_ != oldY1_)
            rectangle(oldX1_, oldY1_, oldX2_, oldY2_);
        rectangle(oldX1_, oldY1_, x, y);
        oldX2_ = x;
        oldY2_ = y;
        d.DrawProp();
        return; // no read-out while a zoom window is drawn
    }

    const QString p = modOthers::DecimalsFormat(core::AppSettings.Decimals);
    QString text = numtext::FileToUser(numtext::Format(x, p)) + QStringLiteral(", ")
                   + numtext::FileToUser(numtext::Format(y, p));
    if (d.CountPSeq() > 0 && core::ShowCurrentDevFlag && d.GetStringProp(QStringLiteral("EleType")) == QLatin1String("CRV")
        && d.CountLines() > 0) {
        int i = 1;
        double dev = 0;
        d.FindCurrentDev(x, y, i, dev, plane);
        text += QStringLiteral(" / Dev=") + numtext::FileToUser(numtext::Format(dev, p)) + QStringLiteral(" (")
                + QString::number(i) + QLatin1Char(')');
    }
    StatusPanel(2)->setText(text);
}

void frmMain::flushPan()
{
    panTimer_->stop();
    DrawP(false);
}

void frmMain::Draw2D1_MouseUp1(int Button, int Shift, double x, double y)
{
    plotwerk::Draw2D& d = *draw2D1_;
    d.SetDrawMode(kCopyPen);
    if (panTimer_->isActive())
        flushPan();
    if (Shift == 0) {
        const QString plane = core::CurrentWorkPlane;
        if (plane == QLatin1String("YZ")) {
            core::PickY = x, core::PickZ = y, core::PickX = 0;
        } else if (plane == QLatin1String("ZX")) {
            core::PickZ = x, core::PickX = y, core::PickY = 0;
        } else {
            core::PickX = x, core::PickY = y, core::PickZ = 0;
        }
    }
    core::PickDoneFlag = true;
    lastReleaseShift_ = Shift;

    bool recordView = true;
    if (Button == kLeft && Shift == kShift) {
        View v{scaleFac_, dMovX_, dMovY_};
        const double xmin = d.GetXmin().toDouble(), xmax = d.GetXmax().toDouble();
        const double ymin = d.GetYmin().toDouble(), ymax = d.GetYmax().toDouble();
        if (ZoomWindow(v, oldX1_, oldY1_, x, y, xmin, xmax, ymin, ymax)) {
            oldX1_ = (xmin + xmax) / 2;
            oldY1_ = (ymin + ymax) / 2;
            scaleFac_ = v.ScaleFac;
            dMovX_ = v.DMovX;
            dMovY_ = v.DMovY;
            DrawP(false);
        } else {
            recordView = false; // a window of no size changes nothing
        }
    }
    if (recordView && !(dMovX_ == 0 && dMovY_ == 0 && scaleFac_ == 1)) {
        const auto text = [](double v) { return numtext::FileToUser(numtext::NumberText(v)); };
        RecordBlock(QStringLiteral("View"), {text(dMovX_), text(dMovY_), text(scaleFac_)});
    }
    d.unsetCursor();
    emit drawingReleased();
}

void frmMain::Draw2D1_FieldDoubleClick(double x, double y)
{
    if (core::AppSettings.DblClickFun != 1 || draw2D1_->CountPSeq() == 0 || core::PickDialogOpenFlag)
        return;
    if (PickElementAt(x, y))
        runEntry(QStringLiteral("mnuEditObj"));
}
