#pragma once
// Where the main window's controls go, in twips, from the window's outer size: the drawing
// right of the element tree, the Visible box and the two panels below the tree, the scroll
// bars along the drawing's left and bottom edges. The divider between tree and drawing moves
// the drawing's left edge. Tops are counted from the top of the client area, where the two
// toolbars take the first 840 twips.
namespace mainwindow {

struct TwipsRect {
    double left = 0, top = 0, width = 0, height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

// The design places that never change with the size.
inline constexpr double kTreeLeft = 120;
inline constexpr double kTreeTop = 1080;
inline constexpr double kDrawTop = 1080;
inline constexpr double kDesignDrawLeft = 2400;
inline constexpr double kDesignTreeWidth = 2175;
inline constexpr double kToolbarsHeight = 840;
// The smallest outer size the layout works with.
inline constexpr double kMinWidth = 9204;
inline constexpr double kMinHeight = 7950;

struct MainLayout {
    TwipsRect drawing, tree, chkVisible, frameProperties, frameDevTols, HS, VS;
    double ScreenFactor = 1;   // drawing width / height
};

// The layout for outer width W and height H (each raised to its minimum), the tree's width and
// the drawing's left edge, with the scroll bars' thickness.
MainLayout LayoutMain(double W, double H, double treeWidth, double drawLeft, double hsHeight, double vsWidth);

// The divider position x clamped: at most half the window's width, at least 2400.
double ClampDivider(double x, double W);
// Whether a press at x starts a divider move: strictly between 120 and 20 twips left of the drawing.
bool OnDividerStrip(double x, double drawLeft);
// Drawing left and tree width for a divider at x.
inline double DrawLeftForDivider(double x) { return x + 50; }
inline double TreeWidthForDivider(double x) { return x - 200; }

} // namespace mainwindow
