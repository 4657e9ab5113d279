#pragma once
// The graphic field of a report and the pieces the fixed pages share with it: the standard
// scale bands, the axis tick steps, the element pass that draws the visible elements into the
// current frame, and the width over height of the visible elements' box.
//
//     reports::GraphicFieldHost host = reports::GraphicFieldHostFromProgram(link);
//     reports::DrawGraphicField(d, host, view, 20, 70, 170, 180, 0, false);
#include <QString>
#include <QStringList>

#include <functional>

namespace plotwerk {
class Draw2D;
}

namespace core {
class MainWindowLink;
}

namespace reports {

// The standard magnification m (paper millimetres per drawing unit) is brought down to: the
// base of its band (1000 for 1000 <= m < 1250, ..., 0.075 for 0.075 <= m < 0.1); 0 when m lies
// outside every band and stays as it is.
double StandardScaleBase(double m);
// The axis tick step for a tenth s of the window (0.0001, 0.0005, 0.001, ... 5000; s itself
// from 4000 on).
double AxisTickStep(double s);

// Width over height, in the work plane, of the box of the visible elements inside the current
// frame's window, the origin always included; an extent of 0 counts as 0.00001.
double GetPointsFactor(plotwerk::Draw2D& d, const QString& plane);

// The scale caption: f, the plane, " (", g and the paper factor fx ("###0.0##"), or with an
// amplified Y both factors by the plane's letters; it ends " x) ".
QString ScaleCaption(const QString& f, const QString& g, const QString& plane, double yAmp, double fx, double fy);

struct ElementPassSettings {
    int showMinMaxDev = 0;
    int autoAdjDim = 1;
    QString dimFontName = QStringLiteral("Arial");
    double dimFontSize = 8;
    int dimFontBold = 1;
    int dimFontItalic = 0;
};
ElementPassSettings ElementPassSettingsFromProgram();

// Every visible element (checkSel: makes it current by name and tells its "Visible") drawn by
// type into the current frame; a curve with D > 0 with a pen of widthFactor x D. The pen is
// reset before each element unless resetPenPerElement is false, and after the last.
void DrawElementPass(plotwerk::Draw2D& d, const std::function<bool(const QString&)>& checkSel,
                     const QString& plane, const ElementPassSettings& s, bool resetPenPerElement = true,
                     int widthFactor = 3);

// The view the field reads after recalling a saved view.
struct GraphicFieldView {
    QString plane = QStringLiteral("XY");
    double yAmp = 1;
    bool showAxis = false, autoAxis = true, showGrid = false;
    double axisXOri = 0, axisYOri = 0, axisXDiv = 10, axisYDiv = 10;
    double scaleFac = 1, dMovX = 0, dMovY = 0;
    double screenFactor = 1;
    int scaleFree = 1;
};

struct GraphicFieldHost {
    std::function<void(const QString&)> recallView; // a saved view for printing; others: nothing
    std::function<GraphicFieldView()> view;
    std::function<bool(const QString&)> checkSel;
    std::function<QString(const QString&)> text;    // "DRLAB09", "DRLAB10"
    ElementPassSettings pass;
};
// The main window's views, view state, settings and language table. DrawFactor and
// PointsFactor of the main window are written by DrawGraphicFieldOfProgram.
GraphicFieldHost GraphicFieldHostFromProgram(core::MainWindowLink& link);

struct GraphicFieldResult {
    double drawFactor = 1;
    double pointsFactor = 1;
    QStringList captionsNotPrinted; // captions the room beside the field cannot hold (not drawn)
};

// The room in millimetres that the field's captions may take above and below it: up to the
// next field or the sheet's edge (a template print measures it), at most what they ask for
// (5 mm for the full caption, 10 mm for the compact one and the view's name).
struct CaptionRoom {
    double above = 10;
    double below = 10;
};

// The field: "DrawPDF" over it, the view recalled, the screen's zoom corrected for the aspect,
// the automatic size, a margin, the standard scale and the pan; the visible elements; axes or a
// border; the scale caption by LabelStyle (0 full above, 1 compact, 2 view name only), inside
// the room given: a caption it cannot hold is not drawn, and returned.
GraphicFieldResult DrawGraphicField(plotwerk::Draw2D& d, const GraphicFieldHost& host, const QString& ViewName,
                                    double Xoff, double Yoff, double xsize, double ysize, int LabelStyle,
                                    bool AutoSize, const CaptionRoom& room = {});
// The same for the main window, whose DrawFactor and PointsFactor take the results.
GraphicFieldResult DrawGraphicFieldOfProgram(core::MainWindowLink& link, const QString& ViewName, double Xoff,
                                             double Yoff, double xsize, double ysize, int LabelStyle, bool AutoSize,
                                             const CaptionRoom& room = {});

} // namespace reports
