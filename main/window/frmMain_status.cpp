// The status bar: deviation range of the current element, cursor read-out (written by the
// drawing's mouse moves), work plane, current element with its point count, and the
// magnification with the view's offsets and scale.
#include "window/frmMain.h"

#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "core/modOthers_text.h"
#include "drawcontrol/Draw2D.h"
#include "platform/numtext/NumText.h"
#include "window/ViewMath.h"

#include <QLabel>
#include <QRegularExpression>

#include <exception>

namespace {

QString fmt(double v, const QString& pattern) { return numtext::FileToUser(numtext::Format(v, pattern)); }

} // namespace

void frmMain::MainStatusUpdate()
{
    plotwerk::Draw2D& d = *draw2D1_;
    try {
        const double width = d.width() * d.TwipsPerPixelX();
        const double magnification =
            d.hasCurrentFrame() ? mainwindow::Magnification(width, GetTwipsPerMM(), d.GetXScale()) : 0.0;
        StatusPanel(3)->setText(core::CurrentWorkPlane);
        const int count = d.CountPSeq();
        const QString name = d.GetPSeqName();
        const int points = d.CountLines();
        StatusPanel(4)->setText(count == 0 ? QString()
                                           : name + QStringLiteral(" (") + QString::number(points) + QLatin1Char(' ')
                                                 + dl_.GetText(QStringLiteral("G10"), QStringLiteral("points"))
                                                 + QLatin1Char(')'));
        StatusPanel(5)->setText(dl_.GetText(QStringLiteral("G12"), QStringLiteral("Magnification")) + QLatin1Char(' ')
                                + fmt(magnification, QStringLiteral("###0.00")) + QStringLiteral("x (")
                                + fmt(dMovX_, QStringLiteral("####0.000")) + QLatin1Char(',')
                                + fmt(dMovY_, QStringLiteral("####0.000")) + QLatin1Char(',')
                                + fmt(scaleFac_, QStringLiteral("####0.000")) + QLatin1Char(')'));
        double maxErr = 0, minErr = 0;
        int maxN = 0, minN = 0;
        if (!name.isEmpty() && points > 1)
            d.FindMaxErr(maxErr, minErr, maxN, minN);
        if (!statusNote_.isEmpty()) {
            ShowPanelText(1, statusNote_);
            return;
        }
        if (count == 0) {
            ShowPanelText(1, QString());
            return;
        }
        const QString p = modOthers::DecimalsFormat(core::AppSettings.Decimals);
        ShowPanelText(1, dl_.GetText(QStringLiteral("G11"), QStringLiteral("Dev. range")) + QStringLiteral(" : ")
                             + fmt(maxErr - minErr, p) + QStringLiteral(" (Max: ") + fmt(maxErr, p)
                             + QStringLiteral(", Min:") + fmt(minErr, p) + QLatin1Char(')'));
    } catch (const std::exception&) {
        // The status bar is a read-out: a failure leaves the remaining panels as they were.
    }
}

void frmMain::ShowPanelText(int panel, const QString& text)
{
    // A panel holds one line: a longer text shows its first line, and whole in the tooltip.
    static const QRegularExpression lineEnd(QStringLiteral("[\r\n]"));
    const qsizetype cut = text.indexOf(lineEnd);
    StatusPanel(panel)->setText(cut < 0 ? text : text.left(cut).trimmed());
    StatusPanel(panel)->setToolTip(cut < 0 ? QString() : text);
}

void frmMain::StatusBar1_PanelClick(int panel)
{
    if (panel != 2)
        return;
    core::ShowCurrentDevFlag = !core::ShowCurrentDevFlag;
    StatusPanel(2)->setFrameShadow(core::ShowCurrentDevFlag ? QFrame::Sunken : QFrame::Raised);
}
