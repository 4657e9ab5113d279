#include "reports/StandardPageFrame.h"

#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PrinterDevice.h"
#include "reports/PrintedText.h"

namespace reports {

namespace {

const QString kFrameFont = QStringLiteral("Arial");


} // namespace

PageFrameGeometry StandardFrameGeometry(bool portrait)
{
    if (portrait)
        return {15, 20, 180, 260, 20, 70, 170, 180};
    return {20, 15, 260, 180, 25, 55, 250, 125};
}

PageFrameInputs PageFrameInputsFromProgram(core::MainWindowLink& link, const QString& layout)
{
    PageFrameInputs in;
    in.layout = layout;
    in.partData = core::PartData;
    in.userLogo = core::AppSettings.UserLogo;
    in.programLogo = core::ProgramFolder + QStringLiteral("Zolvane.bmp");
    in.text = [&link](const QString& key) { return link.GetText(key); };
    return in;
}

void DrawStandardPageFrame(plotwerk::Draw2D& d, const PageFrameInputs& in, const PageFrameExtras& extras)
{
    const bool portrait = in.layout == QLatin1String("Portrait");
    const PageFrameGeometry g = StandardFrameGeometry(portrait);
    const double W = g.width, H = g.height;
    const auto text = [&](const char* key) { return in.text ? in.text(QLatin1String(key)) : QString(); };

    d.PrinterOrientation(portrait ? 1 : 2);
    d.PrinterScaleMode(6);
    d.DFNPDF(QStringLiteral("MainPDF"), g.mainX, g.mainY, g.width, g.height);
    d.DFNPDF(QStringLiteral("DrawPDF"), g.drawX, g.drawY, g.drawW, g.drawH);
    d.USEPDF(QStringLiteral("MainPDF"));
    d.SETPSC1(0.0, W, 0.0, H, 1.0);

    d.DRAWPICTURE(in.userLogo, 7, 18, 28, extras.userLogoHeight);
    d.DRAWPICTURE(in.programLogo, W - 37, 18, 28, extras.programLogoHeight);
    d.DRAWBORDER(0);
    for (double y : extras.linesAfterBorder)
        d.DRAWLINE(0, y, W, y, 0);
    d.DRAWLINE(0, 20, W, 20, 0);
    d.DRAWLINE(0, 19, W, 19, 0);
    d.DRAWLINE(45, 19, 45, 0, 0);
    d.DRAWLINE(W - 45, 19, W - 45, 0, 0);
    for (double y : extras.linesAfterDividers)
        d.DRAWLINE(0, y, W, y, 0);
    for (double y : extras.partDataRules)
        d.DRAWLINE(0, y, W, y, 0);

    // The title between the logos' dividers: the report header (bold) or the default title (bold
    // italic), centred on (W / 2, 10).
    const TextBox titleBox{W / 2 - (portrait ? 45 : 75), 1.5, W / 2 + (portrait ? 45 : 75), 18.5};
    if (!in.partData.Header.isEmpty())
        DrawTextInBox(d, in.partData.Header, titleBox, {kFrameFont, 16, true, false}, QStringLiteral("center"),
                      QStringLiteral("center"));
    else
        DrawTextInBox(d, text("DRLAB01"), titleBox, {kFrameFont, 16, true, true}, QStringLiteral("center"),
                      QStringLiteral("center"));

    d.CharProp(kFrameFont, 8, true, true);
    if (extras.heads)
        extras.heads(d);
    static const char* const labelKeys[] = {"DRWKP01", "DRWKP02", "DRWKP03", "DRWKP04", "DRWKP05", "DRWKP06"};
    // Columns of the labels and values (portrait, landscape); each value reaches to 1 mm before
    // the next label or the border. Rows stand on 30 and 24 and end 0.3 mm below the line above.
    static const double labelX[3][2] = {{3, 3}, {59, 105}, {115, 185}};
    static const double valueX[3][2] = {{25, 25}, {81, 130}, {137, 210}};
    const int o = portrait ? 0 : 1;
    const auto rowBox = [](int i, double left, double right) {
        return i % 2 == 0 ? TextBox{left, 30, right, 35.7} : TextBox{left, 24, right, 29.7};
    };
    for (int i = 0; i < 6; ++i)
        DrawTextInBox(d, text(labelKeys[i]), rowBox(i, labelX[i / 2][o], valueX[i / 2][o] - 1),
                      {kFrameFont, 8, true, true}, QStringLiteral("left"), QStringLiteral("up"), TextFit::OneLine);
    const QString values[] = {in.partData.PartName, in.partData.Drawing,    in.partData.Order,
                              in.partData.PartNumber, in.partData.Operator, in.partData.Note};
    for (int i = 0; i < 6; ++i) {
        const double right = i / 2 < 2 ? labelX[i / 2 + 1][o] - 1 : W - 1;
        TextBox box = rowBox(i, valueX[i / 2][o], right);
        const PrintedFont font{kFrameFont, 8, true, false};
        // The lower row may also take the band down to the title block when it needs lines.
        if (i % 2 == 1 && FitTextInBox(d, values[i], box, font).cut)
            box.bottom = 20.5;
        DrawTextInBox(d, values[i], box, font, QStringLiteral("left"), QStringLiteral("up"));
    }
}

void StartNextSheet(plotwerk::Draw2D& d)
{
    // A stand-in for the printer (a recorder) takes every sheet as one.
    if (!d.onScreen() && &d.currentDevice() == &d.printerDevice())
        d.PrinterNewPage();
}

QString SheetMark(int sheet, int sheets)
{
    return sheets > 1 ? QStringLiteral("Page %1 of %2").arg(sheet).arg(sheets) : QString();
}

} // namespace reports
