#include "printing/FixedPages.h"

#include "core/MainWindowLink.h"
#include "core/clsCommand.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PrinterDevice.h"
#include "engine/EngineMacroReplay.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"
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
    return layout == QLatin1String("A4Q_1") || layout == QLatin1String("A4L_1");
}

void SetPageClock(std::function<QDateTime()> clock) { fixedPageClock() = std::move(clock); }

DrawingPassPlaces DrawingPassPlacesOf(const QString& layout)
{
    if (layout == QLatin1String("A4L_1"))
        return {250, 125, 10, 170, 250, 170};
    if (layout == QLatin1String("A4L_INSP"))
        return {150, 125, 10, 170, 140, 170};
    return {170, 180, 10, 250, 170, 250}; // "A4Q_1" and "A4Q"
}

double DrawFixedPagePass(plotwerk::Draw2D& d, const reports::GraphicFieldHost& host, const DrawingPassPlaces& at,
                         const QString& stamp, bool resetPenPerElement)
{
    const reports::GraphicFieldView v = host.view ? host.view() : reports::GraphicFieldView{};
    d.USEPDF(kFixedDrawFrame);
    d.SETPSC1(-50.0, 50.0, -50.0, 50.0, v.yAmp);
    const double drawFactor = d.GetXScale() / (d.GetYScale() * v.yAmp);

    // The screen's zoom, corrected when the paper is narrower than the screen.
    const double q = v.screenFactor / drawFactor;
    const double k = q >= 1 ? v.scaleFac * q : v.scaleFac * 1.1;
    d.SCALEPSC(k, k);
    double X = d.GetXScale(), Y = d.GetYScale();
    if (v.scaleFree == 0) {
        const double m = at.w / X;
        if (const double base = reports::StandardScaleBase(m)) {
            d.SCALEPSC(m / base, m / base);
            X = d.GetXScale();
            Y = d.GetYScale();
        }
    }
    d.MOVPSC1(v.dMovX, v.dMovY);

    if (host.checkSel)
        reports::DrawElementPass(d, host.checkSel, v.plane, host.pass, resetPenPerElement);

    if (v.showAxis) {
        const double step = reports::AxisTickStep(std::max(X / 10, Y / 10 * v.yAmp));
        if (v.autoAxis)
            d.DRAWAXIS(-10000, -10000, step, step / v.yAmp, 0.01, v.showGrid, v.plane);
        else
            d.DRAWAXIS(v.axisXOri, v.axisYOri, v.axisXDiv, v.axisYDiv, 0.01, v.showGrid, v.plane);
    }

    // Caption and stamp in the font the frame's note left on "MainPDF".
    d.USEPDF(kFixedMainFrame);
    const auto text = [&](const char* key) { return host.text ? host.text(QLatin1String(key)) : QString(); };
    const QString caption = reports::ScaleCaption(text("DRLAB10"), text("DRLAB09"), v.plane, v.yAmp, at.w / X, at.h / Y);
    d.DRAWSTR(at.captionX, at.captionY, caption, QStringLiteral("left"), QStringLiteral("up"), false);
    d.DRAWSTR(at.stampX, at.stampY, stamp, QStringLiteral("right"), QStringLiteral("up"), false);
    return drawFactor;
}

bool PrintFixedPage(core::MainWindowLink& link, const QString& layout)
{
    if (!ServesLayout(layout))
        return false;
    plotwerk::Draw2D& d = link.Draw2D1();
    if (d.CountPSeq() == 0) {
        engine::ReportFailure(link.GetText(QStringLiteral("MERRM08")), platform::vbExclamation);
        return false;
    }
    const bool portrait = layout == QLatin1String("A4Q_1");
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    d.SetDev(core::CurrentPrinterName.isEmpty() ? d.printerDevice().deviceName() : core::CurrentPrinterName);
    reports::DrawStandardPageFrame(
        d, reports::PageFrameInputsFromProgram(link, portrait ? QStringLiteral("Portrait") : QStringLiteral("Landscape")));
    link.DrawFactor() =
        DrawFixedPagePass(d, reports::GraphicFieldHostFromProgram(link), DrawingPassPlacesOf(layout), fixedPageStamp());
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

engine::ReplayOutcome ReplayPrintBlock(core::MainWindowLink& link, const std::vector<clsCommand>& block,
                                       const std::function<void()>& countPage)
{
    if (block.empty() || block.front().CommandName != QLatin1String("Print"))
        return engine::ReplayOutcome::NotEngineBlock;
    bool ok = true;
    for (const clsCommand& line : block) {
        if (line.Arg1 == QLatin1String("Start")) {
            const QString code = line.Arg2;
            const bool known = ServesLayout(code) || code == QLatin1String("A4L_INSP") || code == QLatin1String("A4Q")
                               || code == QLatin1String("A4Q_S");
            if (!known)
                continue;
            if (countPage)
                countPage();
            if (!ServesLayout(code)) {
                engine::ReportFailure(QStringLiteral("This page cannot be printed yet: ") + code);
                ok = false;
            } else if (!PrintFixedPage(link, code)) {
                ok = false;
            }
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
