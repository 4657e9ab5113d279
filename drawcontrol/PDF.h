#pragma once
// A named drawing frame: it ties a rectangle of the output device (device units, y down) to a
// user window (user units, y up) and carries the pen and font of drawing in it, the last mouse
// positions converted into it and six free slots for the host. Every drawing member takes the
// device it draws on as its first argument.
#include "PlotwerkExport.h"

#include <QImage>
#include <QPointF>
#include <QString>
#include <QtGlobal>

namespace plotwerk {

class DrawDevice;

class PLOTWERK_EXPORT PDF {
public:
    // ---- Fields (a new frame: every number 0, every text empty, every flag false)
    QString PDFName;
    double xoff = 0, yoff = 0, xsize = 0, ysize = 0;  // device rectangle; yoff from the bottom
    double saf = 0;                                   // margin in percent (margin mapping only)
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;    // user window
    qint32 BackColor = 0;
    qint32 ForeColor = 0;
    int DrawStyle = 0;
    int DrawWidth = 0;
    QString FontName;                                 // empty: no font set yet
    double FontSize = 0;
    bool FontBold = false, FontItalic = false;
    double xmouseup = 0, xmousedown = 0, ymouseup = 0, ymousedown = 0;  // user units
    double xmup = 0, xmdown = 0, ymup = 0, ymdown = 0;                  // device units in the frame
    QString sAtt1, sAtt2;
    double dAtt1 = 0, dAtt2 = 0;
    bool bAtt1 = false, bAtt2 = false;

    // ---- Window, pen and font
    void GETPDFPos(double& xoffOut, double& yoffOut, double& xsizeOut, double& ysizeOut) const;
    double GetCurrentFontSize() const { return FontSize; }
    void CharProp(const QString& FName, double FSize, bool FBold, bool FItalic);
    // Stores the pen and gives it to the device.
    void DrawProp(DrawDevice& prObj, qint32 FColor, int DStyle, int DWidth);
    // Device position (from the top-left corner of the drawable area) to user position, in place;
    // keeps it as the press position when MouseDown, else as the release position.
    void CalcPos(const DrawDevice& prObj, double& Xpos, double& YPos, bool MouseDown);
    void SETPSC(double xmin, double xmax, double ymin, double ymax);
    // The smallest window holding the given one, centred, in which one user unit in y is YAmp times
    // as long on the device as one in x. False when the frame or the window has no height (then
    // nothing, or for a frame without width only the x range, is stored).
    bool SETPSC1(const DrawDevice& prObj, double xmin, double xmax, double ymin, double ymax, double YAmp = 1);
    void MOVPSC(double xoff, double yoff);   // fractions of the window
    void MOVPSC1(double xoff, double yoff);  // user units
    void SCALEPSC(double xsca, double ysca); // about the centre
    // User units per twip across the frame; 0 when the frame or the device has no extent.
    double GetXScale1(const DrawDevice& prObj) const;
    double GetYScale1(const DrawDevice& prObj) const;

    // ---- Primitives and text (user units of the window)
    void DRAWPNT(DrawDevice& prObj, double x = 0, double y = 0, const QString& ShowAs = QStringLiteral("."),
                 double Dimension = 0.02, qint32 BorderColor = 0);
    void DRAWBORDER(DrawDevice& prObj, qint32 BorderColor = 0);
    void DRAWSTR(DrawDevice& prObj, double x, double y, const QString& sText, const QString& HMode,
                 const QString& VMode, bool Suppress = true);
    void DRAWSTR1(DrawDevice& prObj, double x, double y, const QString& sText, double Ang = 0, bool Suppress = true);
    void DRAWLINE(DrawDevice& prObj, double X1, double Y1, double x2, double y2, qint32 Color = 0, bool Suppress = true);
    void DRAWCIR(DrawDevice& prObj, double Diameter, double x = 0, double y = 0, qint32 BorderColor = 0,
                 bool Suppress = true);
    void DRAWPICTURE(DrawDevice& prObj, const QString& FName, double x, double y, double pWidth, double pHeight,
                     bool Suppres = true);
    // The same with a picture already read.
    void DRAWPICTURE(DrawDevice& prObj, const QImage& picture, double x, double y, double pWidth, double pHeight,
                     bool Suppres = true);
    // The picture in a regular file, recognised by its content; a null image (and why in
    // `error`) when there is none.
    static QImage readPicture(const QString& path, QString* error = nullptr);
    double GetStringSize(DrawDevice& prObj, const QString& Stringa = QStringLiteral("X"), bool Vertical = true);

    // ---- Axes and grid
    void DRAWAXIS(DrawDevice& prObj, double xOri, double yOri, double xStep, double yStep, double ArrowLen = 0.02,
                  bool Grid = false, const QString& LabelXY = QStringLiteral("XY"), bool SuppresAxises = false);

    // p / q rounded to the nearest whole number (halves to even); 999999 when q is 0 or the
    // quotient leaves the 32-bit range.
    static qint32 SafeDiv(double p, double q);

    // ---- Mappings used by the members above
    // An empty window gets the width and height 0.000001, kept in the frame.
    void widenEmptyWindow();
    bool inside(double x, double y) const { return xmin <= x && x <= xmax && ymin <= y && y <= ymax; }
    // Without margin (lines and the border).
    QPointF frameMap(const DrawDevice& prObj, double x, double y) const;
    // Inside the margin of saf percent (markers, circles, texts, pictures, axes).
    QPointF marginMap(const DrawDevice& prObj, double x, double y) const;
    // The same for a device of that drawable height, for long runs of points.
    QPointF frameMap(double scaleHeight, double x, double y) const;
    QPointF marginMap(double scaleHeight, double x, double y) const;
    // The font default rule ("Arial" 10 black when no font was set), then the frame's font and
    // colour on the device.
    void applyFont(DrawDevice& prObj);
    // Cuts the segment to the window as the clipped DRAWLINE does; false when nothing is left.
    bool clipToWindow(double& X1, double& Y1, double& x2, double& y2) const;
    // Device position of the top-left corner where DRAWSTR writes the text in the device's
    // current font; a placement word it does not know keeps the device's current position.
    QPointF textCorner(const DrawDevice& prObj, double x, double y, const QString& sText, const QString& HMode,
                       const QString& VMode) const;
};

} // namespace plotwerk
