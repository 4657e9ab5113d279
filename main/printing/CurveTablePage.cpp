#include "printing/CurveTablePage.h"

#include "core/MainWindowLink.h"
#include "core/modOthers_text.h"
#include "drawcontrol/Draw2D.h"
#include "platform/numtext/NumText.h"

namespace printing {

namespace {

QString curveTableNumber(double v, const QString& pattern)
{
    return numtext::FileToUser(numtext::Format(v, pattern));
}

} // namespace

CurveTableRow CurveTableRowOf(core::MainWindowLink& link, const QString& name)
{
    CurveTableRow r;
    r.name = name;
    bool showPoints, connectPoints, showVectors, numbering, showTols, showDev, connectDev, highlight, closed;
    int numberingEach = 0;
    link.InqSet(name, showPoints, connectPoints, showVectors, numbering, numberingEach, r.amp, showTols, r.useGenTols,
                r.upperTol, r.lowerTol, showDev, connectDev, highlight, closed);
    plotwerk::Draw2D& d = link.Draw2D1();
    r.hasPoints = d.CountLines() > 0;
    if (r.hasPoints) {
        int maxN = 0, minN = 0;
        d.FindMaxErr(r.maxDev, r.minDev, maxN, minN);
    }
    return r;
}

reports::PageFrameExtras CurveTableFrameExtras(const std::function<QString(const QString&)>& text)
{
    reports::PageFrameExtras x;
    x.userLogoHeight = 19;
    x.programLogoHeight = 20;
    x.linesAfterBorder = {66, 65};
    x.linesAfterDividers = {58};
    x.heads = [text](plotwerk::Draw2D& d) {
        struct Head {
            const char* key;
            double x;
        };
        static const Head heads[] = {{"DRLAB03", 47.5},  {"DRLAB04", 62.5},  {"DRLAB05", 87.5},
                                     {"DRLAB06", 112.5}, {"DRLAB07", 137.5}, {"DRLAB08", 162.5}};
        const auto t = [&](const char* key) { return text ? text(QLatin1String(key)) : QString(); };
        d.DRAWSTR(3, 60, t("DRLAB02"), QStringLiteral("left"), QStringLiteral("up"));
        for (const Head& h : heads)
            d.DRAWSTR(h.x, 60, t(h.key), QStringLiteral("center"), QStringLiteral("up"));
    };
    return x;
}

void DrawCurveTableRow(plotwerk::Draw2D& d, int row, const CurveTableRow& r, int decimals)
{
    const double y = 60 - 6.0 * row;
    const QString right = QStringLiteral("right"), up = QStringLiteral("up");
    const QString pattern = modOthers::DecimalsFormat(decimals);
    d.DRAWSTR(3, y, r.name, QStringLiteral("left"), up);
    if (r.useGenTols) {
        d.DRAWSTR(50, y, curveTableNumber(r.upperTol, pattern), right, up);
        d.DRAWSTR(65, y, curveTableNumber(r.lowerTol, pattern), right, up);
    }
    if (r.hasPoints) {
        d.DRAWSTR(90, y, curveTableNumber(r.maxDev, pattern), right, up);
        d.DRAWSTR(115, y, curveTableNumber(r.minDev, pattern), right, up);
        d.DRAWSTR(140, y, curveTableNumber(r.maxDev - r.minDev, pattern), right, up);
    }
    d.DRAWSTR(165, y, curveTableNumber(r.amp, QStringLiteral("####0")), right, up);
}

} // namespace printing
