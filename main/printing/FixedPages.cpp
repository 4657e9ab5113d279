#include "printing/FixedPages.h"

#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/clsCommand.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "drawcontrol/PrinterDevice.h"
#include "engine/EngineMacroReplay.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"
#include "printing/CurveTablePage.h"
#include "printing/InspectionTable.h"
#include "printing/PageSheets.h"
#include "reports/DimensionTable.h"
#include "reports/PrintPlace.h"
#include "reports/StandardPageFrame.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocale>
#include <QThread>

#include <algorithm>

namespace printing {

namespace {

std::function<QDateTime()>& fixedPageClock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

QString fixedPageStamp()
{
    const QDateTime now = fixedPageClock() ? fixedPageClock()() : QDateTime::currentDateTime();
    return QLocale().toString(now, QLocale::ShortFormat);
}

const QString kFixedDrawFrame = QStringLiteral("DrawPDF");
const QString kFixedMainFrame = QStringLiteral("MainPDF");

} // namespace

bool ServesLayout(const QString& layout)
{
    return layout == QLatin1String("A4Q_1") || layout == QLatin1String("A4L_1") || layout == QLatin1String("A4L_INSP")
           || layout == QLatin1String("A4Q") || layout == QLatin1String("A4Q_S");
}

void SetPageClock(std::function<QDateTime()> clock) { fixedPageClock() = std::move(clock); }

DrawingPassPlaces DrawingPassPlacesOf(const QString& layout)
{
    if (layout == QLatin1String("A4L_1"))
        return {250, 125, 10, 170, 250, 170};
    if (layout == QLatin1String("A4L_INSP"))
        return {150, 125, 10, 170, 140, 170};
    return {170, 180, 10, 250, 170, 250}; // "A4Q_1", "A4Q" and "A4Q_S"
}

namespace {

// The screen's zoom, corrected when the paper is narrower than the screen, then the standard
// scale when it is not free. Returns DrawFactor of the window as fitted.
double zoomFittedWindow(plotwerk::Draw2D& d, const reports::GraphicFieldView& v, double w, double screenFactorScale)
{
    const double drawFactor = d.GetXScale() / (d.GetYScale() * v.yAmp);
    const double q = v.screenFactor / drawFactor;
    const double k = q >= 1 ? screenFactorScale * q : screenFactorScale * 1.1;
    d.SCALEPSC(k, k);
    if (v.scaleFree == 0) {
        const double m = w / d.GetXScale();
        if (const double base = reports::StandardScaleBase(m))
            d.SCALEPSC(m / base, m / base);
    }
    return drawFactor;
}

// Axes in "DrawPDF" for the window's ranges X and Y, then the caption and the stamp in "MainPDF"
// in a font of their own (whatever the frame's note left there), each inside its part of the line.
void finishDrawingPass(plotwerk::Draw2D& d, const reports::GraphicFieldHost& host, const reports::GraphicFieldView& v,
                       const DrawingPassPlaces& at, double X, double Y, const QString& stamp)
{
    if (v.showAxis) {
        const double step = reports::AxisTickStep(std::max(X / 10, Y / 10 * v.yAmp));
        if (v.autoAxis)
            d.DRAWAXIS(-10000, -10000, step, step / v.yAmp, 0.01, v.showGrid, v.plane);
        else
            d.DRAWAXIS(v.axisXOri, v.axisYOri, v.axisXDiv, v.axisYDiv, 0.01, v.showGrid, v.plane);
    }
    d.USEPDF(kFixedMainFrame);
    const auto text = [&](const char* key) { return host.text ? host.text(QLatin1String(key)) : QString(); };
    const QString caption = reports::ScaleCaption(text("DRLAB10"), text("DRLAB09"), v.plane, v.yAmp, at.w / X, at.h / Y);
    DrawCaptionLine(d, at, caption, stamp);
}

} // namespace

double DrawFixedPagePass(plotwerk::Draw2D& d, const reports::GraphicFieldHost& host, const DrawingPassPlaces& at,
                         const QString& stamp, bool resetPenPerElement, DrawingWindowBounds* keptBounds)
{
    const reports::GraphicFieldView v = host.view ? host.view() : reports::GraphicFieldView{};
    d.USEPDF(kFixedDrawFrame);
    d.SETPSC1(-50.0, 50.0, -50.0, 50.0, v.yAmp);
    const double drawFactor = zoomFittedWindow(d, v, at.w, v.scaleFac);
    const double X = d.GetXScale(), Y = d.GetYScale();
    d.MOVPSC1(v.dMovX, v.dMovY);
    if (keptBounds)
        *keptBounds = {d.GetXmin().toDouble(), d.GetXmax().toDouble(), d.GetYmin().toDouble(), d.GetYmax().toDouble()};

    if (host.checkSel)
        reports::DrawElementPass(d, host.checkSel, v.plane, host.pass, resetPenPerElement);
    finishDrawingPass(d, host, v, at, X, Y, stamp);
    return drawFactor;
}

double DrawSingleCurvePass(plotwerk::Draw2D& d, const reports::GraphicFieldHost& host, const QString& stamp)
{
    const reports::GraphicFieldView v = host.view ? host.view() : reports::GraphicFieldView{};
    const DrawingPassPlaces at = DrawingPassPlacesOf(QStringLiteral("A4Q_S"));
    d.USEPDF(kFixedDrawFrame);
    plotwerk::Point lo, hi; // a curve without points: a plain window
    lo.x = lo.y = lo.z = -50;
    hi.x = hi.y = hi.z = 50;
    if (d.CountLines() > 0)
        d.FindExt(lo.x, lo.y, lo.z, hi.x, hi.y, hi.z);
    const plotwerk::PlaneAxes* axes = plotwerk::planeAxes(v.plane);
    if (!axes)
        axes = &plotwerk::kPlaneXY;
    d.SETPSC1(lo.*axes->p, hi.*axes->p, lo.*axes->q, hi.*axes->q, v.yAmp);
    const double drawFactor = zoomFittedWindow(d, v, at.w, 1.0);
    const double X = d.GetXScale(), Y = d.GetYScale();

    qint32 width = 0;
    if (!numtext::RoundToInt32(d.GetDoubleProp(QStringLiteral("D")), &width))
        width = 0;
    d.DrawProp();
    d.DrawProp(0, 0, width);
    d.DrawPSEQ(v.plane, host.pass.showMinMaxDev != 0, false, host.pass.dimFontSize);
    finishDrawingPass(d, host, v, at, X, Y, stamp);
    return drawFactor;
}

namespace {

bool isPortraitLayout(const QString& layout)
{
    return layout == QLatin1String("A4Q_1") || layout == QLatin1String("A4Q") || layout == QLatin1String("A4Q_S");
}

// Steps of every page after its guard: the printer, the frame, the layout's drawing and table,
// the end of the job, the active element current again. False when the printer failed.
bool runFixedPage(core::MainWindowLink& link, const QString& layout, const QString& curveName)
{
    plotwerk::Draw2D& d = link.Draw2D1();
    const bool portrait = isPortraitLayout(layout);
    const bool curveTable = layout == QLatin1String("A4Q") || layout == QLatin1String("A4Q_S");
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    d.SetDev(core::CurrentPrinterName.isEmpty() ? d.printerDevice().deviceName() : core::CurrentPrinterName);
    const reports::PageFrameInputs in =
        reports::PageFrameInputsFromProgram(link, portrait ? QStringLiteral("Portrait") : QStringLiteral("Landscape"));
    reports::DrawStandardPageFrame(d, in, curveTable ? CurveTableFrameExtras(in.text) : reports::PageFrameExtras{});
    // The table pages move or narrow the drawing frame of the standard frame.
    if (curveTable)
        d.DFNPDF(kFixedDrawFrame, 20, 90, 170, 180);
    else if (layout == QLatin1String("A4L_INSP"))
        d.DFNPDF(kFixedDrawFrame, 25, 55, 150, 125);

    const reports::GraphicFieldHost host = reports::GraphicFieldHostFromProgram(link);
    const int decimals = core::AppSettings.Decimals;
    const QString stamp = fixedPageStamp();
    const DrawingPassPlaces places = DrawingPassPlacesOf(layout);
    if (layout == QLatin1String("A4Q_S")) {
        d.LoadPseqName(curveName);
        link.DrawFactor() = DrawSingleCurvePass(d, host, stamp);
        d.LoadPseqName(curveName);
        const CurveTableRow row = CurveTableRowOf(link, curveName);
        d.USEPDF(kFixedMainFrame);
        // The one row may take every slot of the table.
        DrawCurveTableRow(d, kFirstSheetSlotY, CurveTableSlots(d, row, kCurveTableRows), row, decimals);
    } else if (layout == QLatin1String("A4L_INSP")) {
        const int count = d.CountPSeq(); // the drawing's element count
        DrawingWindowBounds bounds;
        link.DrawFactor() = DrawFixedPagePass(d, host, places, stamp, true, &bounds);
        const reports::GraphicFieldView v = host.view ? host.view() : reports::GraphicFieldView{};
        const std::vector<InspectionLine> lines = CollectInspectionLines(d, count, bounds, v.plane, host.checkSel);
        PrintInspectionSheets(d, in, places, stamp, lines, reports::DimTableSettingsFromProgram(link));
    } else {
        link.DrawFactor() = DrawFixedPagePass(d, host, places, stamp, !curveTable);
    }
    if (layout == QLatin1String("A4Q")) {
        std::vector<CurveTableRow> rows;
        for (int i = 1; i <= d.CountPSeq(); ++i) {
            d.LoadPseq(i);
            const QString name = d.GetPSeqName();
            if (!link.CheckSel(name) || d.GetStringProp(QStringLiteral("EleType")) != QLatin1String("CRV"))
                continue;
            rows.push_back(CurveTableRowOf(link, name));
        }
        PrintCurveTableSheets(d, in, places, stamp, rows, decimals);
    }

    const bool sent = d.PrinterEndDoc();
    d.LoadPseqName(link.ActiveName());
    QGuiApplication::restoreOverrideCursor();
    if (!sent) {
        // The control goes back to the screen so the failed job does not stay open.
        d.SetDev(QStringLiteral("TT"));
        engine::ReportFailure(QStringLiteral("The page could not be printed: ") + d.printerDevice().errorString());
    }
    return sent;
}

} // namespace

bool PrintFixedPage(core::MainWindowLink& link, const QString& layout)
{
    if (!ServesLayout(layout))
        return false;
    if (layout == QLatin1String("A4Q_S"))
        return PrintSingleCurvePage(link, link.ActiveName());
    if (link.Draw2D1().CountPSeq() == 0) {
        engine::ReportFailure(link.GetText(QStringLiteral("MERRM08")), platform::vbExclamation);
        return false;
    }
    return runFixedPage(link, layout, QString());
}

bool PrintSingleCurvePage(core::MainWindowLink& link, const QString& curveName)
{
    // A name that is not in the store prints nothing (never another element under its name).
    const auto curve = link.Draw2D1().PeekPseqName(curveName);
    if (!curve || curve->EleType != QLatin1String("CRV")) {
        engine::ReportFailure(link.GetText(QStringLiteral("MERRM09")), platform::vbExclamation);
        return false;
    }
    return runFixedPage(link, QStringLiteral("A4Q_S"), curveName);
}

engine::ReplayOutcome ReplayPrintBlock(core::MainWindowLink& link, const std::vector<clsCommand>& block,
                                       const std::function<void()>& countPage)
{
    if (block.empty() || block.front().CommandName != QLatin1String("Print"))
        return engine::ReplayOutcome::NotEngineBlock;
    bool ok = true;
    for (const clsCommand& line : block) {
        if (line.Arg1 == QLatin1String("Start")) {
            const QString code = line.Arg2;
            if (!ServesLayout(code)) {
                // Nothing to print and nothing counted, but not without a word: a mistyped code
                // would otherwise end the run as if its page had been printed.
                platform::MsgBox(QStringLiteral("Print: \"%1\" is not a page layout (A4Q_1, A4L_1, A4L_INSP, A4Q, "
                                                "A4Q_S); nothing was printed for it.")
                                     .arg(code),
                                 platform::vbInformation);
                continue;
            }
            if (countPage)
                countPage();
            if (PrintFixedPage(link, code))
                reports::TellPrinted(reports::CurrentPrintPlace());
            else
                ok = false;
        } else if (line.Arg1 == QLatin1String("End")) {
            QElapsedTimer second;
            second.start();
            while (second.elapsed() < 1000) {
                QCoreApplication::processEvents();
                QThread::msleep(10);
            }
        }
    }
    return ok ? engine::ReplayOutcome::Done : engine::ReplayOutcome::Failed;
}

} // namespace printing
