#include "window/MainLayout.h"

#include <algorithm>

namespace mainwindow {

MainLayout LayoutMain(double W, double H, double treeWidth, double drawLeft, double hsHeight, double vsWidth)
{
    W = std::max(W, kMinWidth);
    H = std::max(H, kMinHeight);
    MainLayout l;
    l.drawing = {drawLeft, kDrawTop, W - treeWidth - 500, H - 2300};
    l.tree = {kTreeLeft, kTreeTop, treeWidth, H - 6500};
    l.chkVisible = {240, H - 5200, 1572, 252};
    l.frameProperties = {kTreeLeft, H - 4950, treeWidth, 1572};
    l.frameDevTols = {kTreeLeft, H - 3350, treeWidth, 2175};
    // The vertical bar lies over the drawing's left edge, the horizontal one along its bottom.
    l.VS = {l.drawing.left, l.drawing.top, vsWidth, l.drawing.height - hsHeight};
    l.HS = {l.drawing.left + vsWidth, l.drawing.bottom() - hsHeight, l.drawing.width - vsWidth, hsHeight};
    l.ScreenFactor = l.drawing.height > 0 ? static_cast<float>(l.drawing.width) / static_cast<float>(l.drawing.height)
                                          : 1.0;
    return l;
}

double ClampDivider(double x, double W)
{
    if (x > W / 2)
        x = W / 2;
    if (x < 2400)
        x = 2400;
    return x;
}

bool OnDividerStrip(double x, double drawLeft) { return x > drawLeft - 120 && x < drawLeft - 20; }

} // namespace mainwindow
