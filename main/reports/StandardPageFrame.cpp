#include "reports/StandardPageFrame.h"

#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_ui.h"
#include "drawcontrol/Draw2D.h"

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

    if (!in.partData.Header.isEmpty()) {
        modOthers::SetFontSize(d, in.partData.Header, portrait ? 90 : 150, kFrameFont, 16, true, false);
        d.DRAWSTR(W / 2, 10, in.partData.Header, QStringLiteral("center"), QStringLiteral("center"));
    } else {
        d.CharProp(kFrameFont, 16, true, true);
        d.DRAWSTR(W / 2, 10, text("DRLAB01"), QStringLiteral("center"), QStringLiteral("center"));
    }

    d.CharProp(kFrameFont, 8, true, true);
    if (extras.heads)
        extras.heads(d);
    static const char* const labelKeys[] = {"DRWKP01", "DRWKP02", "DRWKP03", "DRWKP04", "DRWKP05", "DRWKP06"};
    // Columns of the labels and values (portrait, landscape) and the rows 30 and 24.
    static const double labelX[3][2] = {{3, 3}, {59, 105}, {115, 185}};
    static const double valueX[3][2] = {{25, 25}, {81, 130}, {137, 210}};
    static const double valueWidthPortrait[3] = {34, 34, 44};
    const int o = portrait ? 0 : 1;
    for (int i = 0; i < 6; ++i) {
        d.CharProp(kFrameFont, 8, true, true);
        d.DRAWSTR(labelX[i / 2][o], i % 2 == 0 ? 30 : 24, text(labelKeys[i]), QStringLiteral("left"),
                  QStringLiteral("up"));
    }
    const QString values[] = {in.partData.PartName, in.partData.Drawing,    in.partData.Order,
                              in.partData.PartNumber, in.partData.Operator, in.partData.Note};
    for (int i = 0; i < 6; ++i) {
        const double width = portrait ? valueWidthPortrait[i / 2] : 70;
        modOthers::SetFontSize(d, values[i], width, kFrameFont, 8, true, false);
        d.DRAWSTR(valueX[i / 2][o], i % 2 == 0 ? 30 : 24, values[i], QStringLiteral("left"), QStringLiteral("up"));
    }
}

} // namespace reports
