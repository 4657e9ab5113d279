#include "gear/PitchPrintPage.h"

#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PrinterDevice.h"
#include "engine/EngineReport.h"
#include "gear/PitchRunoutCurves.h"
#include "platform/msgbox/MsgBox.h"
#include "printing/PrintRoute.h"
#include "reports/PrintedText.h"
#include "reports/StandardPageFrame.h"

#include <QGuiApplication>
#include <QRegularExpression>

namespace gearpitch {

namespace {

void pitchPrintOn(plotwerk::Draw2D& d)
{
    d.SetDev(core::CurrentPrinterName.isEmpty() ? d.printerDevice().deviceName() : core::CurrentPrinterName);
    d.PrinterOrientation(1);
    d.PrinterScaleMode(6);
}

// Ends the job; a failure is reported and the control goes back to the screen.
bool pitchPrintEnd(plotwerk::Draw2D& d)
{
    const bool sent = d.PrinterEndDoc();
    if (!sent) {
        d.SetDev(QStringLiteral("TT"));
        engine::ReportFailure(QStringLiteral("The page could not be printed: ") + d.printerDevice().errorString());
    }
    return sent;
}

bool pitchPageReady(const plotwerk::Draw2D& d)
{
    return d.HasPseqName(kSinglePitchCurve) && d.HasPseqName(kCumulativePitchCurve);
}

bool pitchListingReady(const QString& listing) { return !listing.trimmed().isEmpty(); }

bool pitchNothingToPrint()
{
    engine::ReportFailure(QStringLiteral("Nothing to print yet: choose the source points first."),
                          platform::vbExclamation);
    return false;
}

} // namespace

bool PrintPitchPageAsAsked(QWidget* owner, plotwerk::Draw2D& d, core::MainWindowLink& link)
{
    if (!pitchPageReady(d))
        return PrintPitchPage(d, link);
    return printing::PrintAsAsked(owner, !core::MacroRunningFlag, [&] { return PrintPitchPage(d, link); })
           == printing::PrintOutcome::Printed;
}

bool PrintPitchPage(plotwerk::Draw2D& d, core::MainWindowLink& link)
{
    if (!pitchPageReady(d))
        return pitchNothingToPrint();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    pitchPrintOn(d);
    reports::PageFrameExtras extras;
    extras.userLogoHeight = 19;
    extras.programLogoHeight = 20;
    extras.partDataRules = {36};
    reports::DrawStandardPageFrame(d, reports::PageFrameInputsFromProgram(link, QStringLiteral("Portrait")), extras);
    d.DFNPDF(QStringLiteral("A1"), 30, 100, 150, 50);
    d.DFNPDF(QStringLiteral("B1"), 30, 170, 150, 50);
    d.USEPDF(QStringLiteral("A1"));
    d.CharProp();
    DrawStepDiagram(d, kSinglePitchCurve, QStringLiteral("fp"), false, QStringLiteral("A1"));
    d.USEPDF(QStringLiteral("B1"));
    d.CharProp();
    DrawStepDiagram(d, kCumulativePitchCurve, QStringLiteral("Fp"), true, QStringLiteral("B1"));
    const bool sent = pitchPrintEnd(d);
    QGuiApplication::restoreOverrideCursor();
    return sent;
}

bool PrintAxialPitchReportAsAsked(QWidget* owner, plotwerk::Draw2D& d, const QString& nominalText,
                                  const QString& listing)
{
    if (!pitchListingReady(listing))
        return pitchNothingToPrint();
    return printing::PrintAsAsked(owner, !core::MacroRunningFlag,
                                  [&] { return PrintAxialPitchReport(d, nominalText, listing); })
           == printing::PrintOutcome::Printed;
}

bool PrintAxialPitchReport(plotwerk::Draw2D& d, const QString& nominalText, const QString& listing)
{
    if (!pitchListingReady(listing))
        return pitchNothingToPrint();
    QStringList lines{QStringLiteral("Axial Pitch Data"), QString(31, QLatin1Char('=')),
                      QStringLiteral("Nominal pitch: ") + nominalText};
    lines += listing.split(QRegularExpression(QStringLiteral("\r\n|\n")));
    while (lines.last().trimmed().isEmpty())   // line ends closing the listing print nothing
        lines.removeLast();
    pitchPrintOn(d);
    const double W = d.printerDevice().ScaleWidth(), H = d.printerDevice().ScaleHeight();
    d.DFNPDF(QStringLiteral("Report"), 0, 0, W, H);
    d.USEPDF(QStringLiteral("Report"));
    d.SETPSC1(0.0, W, 0.0, H, 1.0);
    // Every line in the listing's own font, from 10 mm below the top edge down to 10 mm above
    // the foot, between 10 mm margins: a line wider than that is cut with a mark.
    const reports::PrintedFont font{QStringLiteral("Arial"), 10};
    const double step = 1.5 * reports::PrintedLineHeight(d, font);
    double y = H - 10;
    for (const QString& line : lines) {
        if (y - step < 10) {
            reports::StartNextSheet(d);
            y = H - 10;
        }
        reports::DrawTextInBox(d, line, {10, y - step, W - 10, y}, font, QStringLiteral("left"), QStringLiteral("down"),
                               reports::TextFit::OneLine);
        y -= step;
    }
    return pitchPrintEnd(d);
}

} // namespace gearpitch
