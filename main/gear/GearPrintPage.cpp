#include "gear/GearPrintPage.h"

#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/PartData.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PrinterDevice.h"
#include "engine/EngineReport.h"
#include "reports/PrintPlace.h"
#include "reports/PrintedText.h"
#include "reports/StandardPageFrame.h"

#include <QGuiApplication>
#include <QLocale>

#include <algorithm>
#include <array>

namespace gear {
namespace {

const QString kGearPrintLeftBottom[2] = {QStringLiteral("left"), QStringLiteral("up")};

QString gearPrintNumber(double v) { return QLocale().toString(v, 'g', 15); }

void gearPrintTitleBlock(plotwerk::Draw2D& d, const GearPrintInput& in)
{
    d.DFNPDF(QStringLiteral("MainPDF"), 10, 15, 260, 180);
    d.USEPDF(QStringLiteral("MainPDF"));
    d.SETPSC1(0.0, 260.0, 0.0, 180.0);
    d.DRAWPICTURE(core::AppSettings.UserLogo, 7, 18, 28, 17);
    d.DRAWPICTURE(core::ProgramFolder + QStringLiteral("Zolvane.bmp"), 223, 18, 28, 17);
    d.DRAWBORDER(0);
    for (const auto& l : {std::array<double, 4>{0, 20, 260, 20}, {0, 19, 260, 19}, {45, 19, 45, 0},
                          {215, 19, 215, 0}, {0, 37, 260, 37}, {0, 36, 260, 36}})
        d.DRAWLINE(l[0], l[1], l[2], l[3], 0);

    const QString title = in.helix ? QStringLiteral("Elica") : QStringLiteral("Profile");
    reports::DrawTextInBox(d, title, {55, 1.5, 205, 18.5}, {QStringLiteral("Arial"), 16, true, true},
                           QStringLiteral("center"), QStringLiteral("center"), reports::TextFit::OneLine);

    // Every text of the data band in its own place (rows 4 mm apart), each in Arial 8 bold italic
    // whatever the text before it was fitted to: shrunk to the readable floor, then cut with a mark.
    const reports::PrintedFont font{QStringLiteral("Arial"), 8, true, true};
    const auto put = [&](double x, double right, double y, const QString& text) {
        reports::DrawTextInBox(d, text, {x, y, right, y + 3.8}, font, kGearPrintLeftBottom[0], kGearPrintLeftBottom[1],
                               reports::TextFit::OneLine);
    };
    core::MainWindowLink* link = core::mainWindow();
    const double labelAt[6][2] = {{3, 31}, {3, 27}, {3, 23}, {50, 31}, {50, 27}, {50, 23}};
    bool labelColon[6] = {};
    for (int i = 0; i < 6; ++i) {
        const QString label = link ? link->GetText(QStringLiteral("DRWKP0%1").arg(i + 1)) : QString();
        labelColon[i] = label.endsWith(QLatin1Char(':'));
        put(labelAt[i][0], labelAt[i][0] + 21, labelAt[i][1], label);
    }
    const core::PartDataTexts& p = core::PartData;
    const QString values[6] = {p.PartName, p.Drawing, p.Order, p.PartNumber, p.Operator, p.Note};
    for (int i = 0; i < 6; ++i) {
        // A label that ends in ":" (the language table's) gets no second colon. The first
        // column's values reach to the second column's labels, the second's to the gear data.
        put(labelAt[i][0] + 22, i < 3 ? 49 : 146, labelAt[i][1],
            (labelColon[i] ? QString() : QStringLiteral(": ")) + values[i]);
    }

    const GearData& g = in.gear;
    put(147, 176, 31, QStringLiteral("Num. denti Z"));
    put(147, 176, 27, QStringLiteral("Modulo Mn"));
    put(147, 176, 23, QStringLiteral("Ang. press. Alpha"));
    put(192, 227, 31, QStringLiteral("Ang. elica Beta"));
    put(192, 227, 27, QStringLiteral("Senso elica"));
    put(192, 227, 23, QStringLiteral("Larg. fascia B"));
    put(177, 191, 31, QStringLiteral(": ") + gearPrintNumber(g.Z));
    put(177, 191, 27, QStringLiteral(": ") + gearPrintNumber(g.Mn));
    put(177, 191, 23, QStringLiteral(": ") + gearPrintNumber(g.Alpha));
    put(228, 259, 31, QStringLiteral(": ") + gearPrintNumber(g.Beta));
    put(228, 259, 27, GearHandText(g.HelixSense));
    put(228, 259, 23, QStringLiteral(": ") + gearPrintNumber(g.B));
}

} // namespace

GearPrintGroups GearPrintGrouping(plotwerk::ElementStore& source, const QStringList& selected)
{
    GearPrintGroups g;
    for (const QString& name : selected) {
        const bool left =
            source.LoadPseqName(name) && source.GetStringProp(QStringLiteral("Rif1")) == QLatin1String("Left");
        (left ? g.left : g.right) << name;
    }
    return g;
}

double GearPrintColumnWidth(int left, int right)
{
    const int n = std::min(std::max(left, right), kGearColumnsPerSheet);
    return n > 0 ? 110.0 / n : 0.0;
}

QString GearHandText(int helixSense)
{
    if (helixSense == 1)
        return QStringLiteral(": SX");
    if (helixSense == -1)
        return QStringLiteral(": DX");
    return QStringLiteral(": Diritto");
}

bool PrintGearPage(plotwerk::Draw2D& print, plotwerk::ElementStore& source, const GearPrintInput& in,
                   GearPrintGroups* groups)
{
    const GearPrintGroups g = GearPrintGrouping(source, in.selected);
    if (groups)
        *groups = g;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    print.SetDev(core::CurrentPrinterName.isEmpty() ? print.printerDevice().deviceName() : core::CurrentPrinterName);
    print.PrinterOrientation(2);
    print.PrinterScaleMode();

    // A flank with more measurements than a sheet holds goes on over further sheets; past the
    // last sheet allowed, what is left out is named on it.
    const int most = static_cast<int>(std::max(g.left.size(), g.right.size()));
    const int needed = std::max(1, (most + kGearColumnsPerSheet - 1) / kGearColumnsPerSheet);
    const int sheets = std::min(needed, kGearMostSheets);
    const int printedPerFlank = sheets * kGearColumnsPerSheet;
    const int leftOut = static_cast<int>(std::max<qsizetype>(0, g.left.size() - printedPerFlank)
                                         + std::max<qsizetype>(0, g.right.size() - printedPerFlank));
    const double w = GearPrintColumnWidth(static_cast<int>(g.left.size()), static_cast<int>(g.right.size()));
    const auto values = in.helix ? DrawHelixValues : DrawProfileValues;
    const auto column = [&](const QString& name, double left) {
        print.DFNPDF(QStringLiteral("DrawPDF"), left, 85, w, 95);
        print.DFNPDF(QStringLiteral("DrawPDFN"), left, 55, w, 30);
        modOthers::CopyElementFromControl(name, QStringLiteral("Dummy"), source, print);
        print.USEPDF(QStringLiteral("DrawPDF"));
        print.LoadPseqName(QStringLiteral("Dummy"));
        print.SetStringProp(QStringLiteral("Rif"), name);
        if (in.helix)
            DrawHelixChart(print, in.setup, true, false, w, 95);
        else
            DrawProfileChart(print, in.setup, true, false, w, 95);
        print.USEPDF(QStringLiteral("DrawPDFN"));
        values(print, in.setup, 0);
    };
    for (int sheet = 0; sheet < sheets; ++sheet) {
        if (sheet > 0)
            reports::StartNextSheet(print);
        gearPrintTitleBlock(print, in);
        const QString mark = reports::SheetMark(sheet + 1, sheets);
        if (!mark.isEmpty())
            reports::DrawTextInBox(print, mark, {200, 175, 257, 179.5}, {QStringLiteral("Arial"), 8, true},
                                   QStringLiteral("right"), QStringLiteral("up"), reports::TextFit::OneLine);
        if (leftOut > 0 && sheet + 1 == sheets) {
            const QString note = QStringLiteral("%1 more measurement(s) not printed: the page is longer than %2 sheets")
                                     .arg(leftOut)
                                     .arg(kGearMostSheets);
            reports::DrawTextInBox(print, note, {3, 175, 195, 179.5}, {QStringLiteral("Arial"), 8, false, true},
                                   QStringLiteral("left"), QStringLiteral("up"), reports::TextFit::OneLine);
            reports::TellLeftOut(QStringLiteral("The gear page: ") + note + QLatin1Char('.'));
        }
        print.DrawProp();
        const int first = sheet * kGearColumnsPerSheet;
        for (int i = 1; i <= kGearColumnsPerSheet && first + i <= g.left.size(); ++i)
            column(g.left.at(first + i - 1), 125 - i * w);
        for (int i = 1; i <= kGearColumnsPerSheet && first + i <= g.right.size(); ++i)
            column(g.right.at(first + i - 1), 155 + (i - 1) * w);
        print.DFNPDF(QStringLiteral("DrawPDFN"), 140 - w / 2, 55, w, 30);
        print.USEPDF(QStringLiteral("DrawPDFN"));
        values(print, in.setup, 1);
        print.DFNPDF(QStringLiteral("DrawPDFN"), 125, 85, 30, 95);
        print.USEPDF(QStringLiteral("DrawPDFN"));
        values(print, in.setup, 2);
    }

    const bool sent = print.PrinterEndDoc();
    QGuiApplication::restoreOverrideCursor();
    if (!sent) {
        print.SetDev(QStringLiteral("TT"));
        engine::ReportFailure(QStringLiteral("The page could not be printed: ") + print.printerDevice().errorString());
    }
    return sent;
}

} // namespace gear
