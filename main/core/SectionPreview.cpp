#include "core/SectionPreview.h"

#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/ColorCodes.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"

#include <algorithm>

namespace core {

void SectionPreview::SetUp()
{
    preview_.SetDev(QStringLiteral("TT"));
    preview_.DFNPDF1(QStringLiteral("A"), 0.5, 0.5, 0.9, 0.9);
    preview_.USEPDF(QStringLiteral("A"));
    preview_.SETPSC(-100, 100, -100, 100);
    preview_.SetBgrC(AppSettings.BackgroundC);
}

void SectionPreview::noData()
{
    preview_.USEPDF(QStringLiteral("A"));
    preview_.SETPSC(-100, 100, -100, 100);
    preview_.DRAWSTR(0, 0, QStringLiteral("No Data"), QStringLiteral("center"), QStringLiteral("center"));
}

bool SectionPreview::planeBox(const QString& name, const QString& workPlane, double box[4])
{
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(workPlane);
    if (!ax || !preview_.LoadPseqName(name) || preview_.CountLines() == 0)
        return false;
    plotwerk::Point lo, hi;
    preview_.FindExt(lo.x, lo.y, lo.z, hi.x, hi.y, hi.z);
    box[0] = lo.*(ax->p);
    box[1] = hi.*(ax->p);
    box[2] = lo.*(ax->q);
    box[3] = hi.*(ax->q);
    return true;
}

void SectionPreview::drawCopy(const QString& name, int colour, const QString& workPlane)
{
    preview_.LoadPseqName(name);
    preview_.SetLongProp(QStringLiteral("Color"), colour);
    preview_.DrawPSEQ(workPlane, false, false);
}

bool SectionPreview::RefreshSingle(bool anyCurrent, const QStringList& selected, const QString& workPlane,
                                   double widen)
{
    preview_.CLSDRAW();
    if (!anyCurrent) {
        noData();
        return false;
    }
    double lo1 = 100000, hi1 = -100000, lo2 = 100000, hi2 = -100000;
    QStringList shown;
    for (const QString& name : selected) {
        if (!CopyChosen(name, name))
            continue;
        double box[4];
        if (planeBox(name, workPlane, box)) {
            lo1 = std::min(lo1, box[0]);
            hi1 = std::max(hi1, box[1]);
            lo2 = std::min(lo2, box[2]);
            hi2 = std::max(hi2, box[3]);
        }
        shown << name;
    }
    if (shown.isEmpty())
        return false;
    preview_.SETPSC1(lo1, hi1, lo2, hi2);
    if (widen != 1)
        preview_.SCALEPSC(widen, widen);
    for (const QString& name : std::as_const(shown))
        drawCopy(name, plotwerk::colorcode::kBlue, workPlane);
    preview_.DrawProp();
    return true;
}

bool SectionPreview::CopyChosen(const QString& documentName, const QString& copyName)
{
    if (!modOthers::CopyElementFromControl(documentName, copyName, mainWindow()->Draw2D1(), preview_)
        || !preview_.LoadPseqName(copyName))
        return false;
    preview_.SetBoolProp(QStringLiteral("Visible"), true);
    return true;
}

void SectionPreview::RefreshPaired(bool anyChosen, const QString& first, const QString& second,
                                   const QString& workPlane)
{
    preview_.CLSDRAW();
    if (!anyChosen) {
        noData();
        return;
    }
    double one[4], two[4];
    const bool hasFirst = planeBox(first, workPlane, one);
    const bool hasSecond = planeBox(second, workPlane, two);
    if (!hasFirst && !hasSecond)
        return;
    if (!hasSecond)
        std::copy(one, one + 4, two);
    if (!hasFirst)
        std::copy(two, two + 4, one);
    preview_.SETPSC1(std::min(one[0], two[0]), std::max(one[1], two[1]), std::min(one[2], two[2]),
                     std::max(one[3], two[3]));
    if (hasFirst)
        drawCopy(first, plotwerk::colorcode::kGreen, workPlane);
    if (hasSecond)
        drawCopy(second, plotwerk::colorcode::kBlue, workPlane);
    preview_.DrawProp();
}

void SectionPreview::RefreshWithOrigin(bool chosen, const QString& name, int colour, const QString& workPlane)
{
    preview_.CLSDRAW();
    if (!chosen) {
        noData();
        return;
    }
    double box[4] = {0, 0, 0, 0};
    const bool has = planeBox(name, workPlane, box);
    preview_.SETPSC1(std::min(0.0, box[0]), std::max(0.0, box[1]), std::min(0.0, box[2]), std::max(0.0, box[3]));
    if (has)
        drawCopy(name, colour, workPlane);
    preview_.DrawProp();
}

} // namespace core
