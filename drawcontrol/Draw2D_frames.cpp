// Frame members of the control: they act on the current frame and the current device.
#include "Draw2D.h"

#include "DrawField.h"
#include "PrinterDevice.h"

namespace plotwerk {

PDF& Draw2D::frame()
{
    if (!current_)
        current_ = std::make_shared<PDF>();
    return *current_;
}

void Draw2D::DFNPDF(const QString& PDFName, double xoff, double yoff, double xsize, double ysize, double saf)
{
    frames_.DFNPDF(PDFName, xoff, yoff, xsize, ysize, saf);
}

void Draw2D::DFNPDF1(const QString& PDFName, double xcenp, double ycenp, double wp, double hp, double saf)
{
    frames_.DFNPDF1(currentDevice(), PDFName, xcenp, ycenp, wp, hp, saf);
}

void Draw2D::DELPDF(const QString& PDFName) { frames_.DELPDF(PDFName); }
void Draw2D::RenamePDF(const QString& PDFName, const QString& NewName) { frames_.RenamePDF(PDFName, NewName); }

void Draw2D::GETPDFPos(double& xoff, double& yoff, double& xsize, double& ysize)
{
    frame().GETPDFPos(xoff, yoff, xsize, ysize);
}

void Draw2D::USEPDF(const QString& PDFName) { current_ = frames_.USEPDF(PDFName); }

void Draw2D::SETPSC(double xmin, double xmax, double ymin, double ymax) { frame().SETPSC(xmin, xmax, ymin, ymax); }

bool Draw2D::SETPSC1(double& xmin, double& xmax, double& ymin, double& ymax, double YAmp)
{
    if (xmin == xmax)
        xmax = xmin + 0.00001;
    if (ymin == ymax)
        ymax = ymin + 0.00001;
    return frame().SETPSC1(currentDevice(), xmin, xmax, ymin, ymax, YAmp);
}

bool Draw2D::SETPSC1(const double& xmin, const double& xmax, const double& ymin, const double& ymax, double YAmp)
{
    double x0 = xmin, x1 = xmax, y0 = ymin, y1 = ymax;
    return SETPSC1(x0, x1, y0, y1, YAmp);
}

void Draw2D::MOVPSC(double xoff, double yoff) { frame().MOVPSC(xoff, yoff); }
void Draw2D::MOVPSC1(double xoff, double yoff) { frame().MOVPSC1(xoff, yoff); }
void Draw2D::SCALEPSC(double xsca, double ysca) { frame().SCALEPSC(xsca, ysca); }

void Draw2D::CharProp(const QString& FName, double FSize, bool FBold, bool FItalic)
{
    frame().CharProp(FName, FSize, FBold, FItalic);
    if (!onScreen()) {
        DrawDevice& p = currentDevice();
        p.FontName = FName;
        p.FontSize = static_cast<float>(FSize);
        p.FontBold = FBold;
        p.FontItalic = FItalic;
    }
}

void Draw2D::GetAttributesProp(QString& sAtt1, QString& sAtt2, double& dAtt1, double& dAtt2, bool& bAtt1, bool& bAtt2)
{
    const PDF& f = frame();
    sAtt1 = f.sAtt1;
    sAtt2 = f.sAtt2;
    dAtt1 = f.dAtt1;
    dAtt2 = f.dAtt2;
    bAtt1 = f.bAtt1;
    bAtt2 = f.bAtt2;
}

void Draw2D::SetAttributesProp(const QString& sAtt1, const QString& sAtt2, double dAtt1, double dAtt2, bool bAtt1,
                               bool bAtt2)
{
    PDF& f = frame();
    f.sAtt1 = sAtt1;
    f.sAtt2 = sAtt2;
    f.dAtt1 = dAtt1;
    f.dAtt2 = dAtt2;
    f.bAtt1 = bAtt1;
    f.bAtt2 = bAtt2;
}

void Draw2D::DrawProp(qint32 FColor, int DStyle, int& DWidth)
{
    if (onScreen()) {
        frame().DrawProp(screenDevice(), FColor, DStyle, DWidth);
        return;
    }
    if (DWidth == 0)
        DWidth = 1;
    // The screen field takes the pen as well.
    frame().DrawProp(screenDevice(), FColor, DStyle, DWidth);
    DrawDevice& p = currentDevice();
    p.ForeColor = FColor;
    p.DrawStyle = DStyle;
    p.DrawWidth = DWidth;
}

void Draw2D::DrawProp(qint32 FColor, int DStyle, const int& DWidth)
{
    int w = DWidth;
    DrawProp(FColor, DStyle, w);
}

QVariant Draw2D::GetXmin() { return frame().xmin; }
QVariant Draw2D::GetYmin() { return frame().ymin; }
QVariant Draw2D::GetXmax() { return frame().xmax; }
QVariant Draw2D::GetYmax() { return frame().ymax; }
double Draw2D::GetXScale() { return frame().xmax - frame().xmin; }
double Draw2D::GetYScale() { return frame().ymax - frame().ymin; }
double Draw2D::GetXScale1() { return frame().GetXScale1(currentDevice()); }
double Draw2D::GetYScale1() { return frame().GetYScale1(currentDevice()); }

} // namespace plotwerk
