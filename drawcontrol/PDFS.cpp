#include "PDFS.h"

#include "DrawDevice.h"

#include "platform/numtext/NumText.h"

namespace plotwerk {

int PDFS::positionOf(const QString& name) const
{
    int i = 0;
    for (const auto& entry : frames_) {
        ++i;
        if (entry.value->PDFName == name)
            return i;
    }
    return 0;
}

void PDFS::DFNPDF(const QString& PDFName, double xoff, double yoff, double xsize, double ysize, double saf)
{
    DELPDF(PDFName);
    Add(PDFName, xoff, yoff, xsize, ysize, saf, 0, 0, 0, 0, 0, 0, 0, 0, QString(), 0, false, false);
}

void PDFS::DFNPDF1(const DrawDevice& prObj, const QString& PDFName, double xcenp, double ycenp, double wp, double hp,
                   double saf)
{
    // Whole twips, with no 16-bit limit: wide screens work.
    const double W = numtext::RoundHalfEven(prObj.Width());
    const double H = numtext::RoundHalfEven(prObj.Height());
    const double xs = W * wp, ys = H * hp;
    DFNPDF(PDFName, W * xcenp - xs * 0.5, H * ycenp - ys * 0.5, xs, ys, saf);
}

void PDFS::DELPDF(const QString& PDFName)
{
    if (const int i = positionOf(PDFName))
        frames_.Remove(i);
}

void PDFS::RenamePDF(const QString& PDFName, const QString& NewName)
{
    if (const int i = positionOf(PDFName))
        frames_.Item(i)->PDFName = NewName;
}

PDFS::FramePtr PDFS::USEPDF(const QString& PDFName) const
{
    const int i = positionOf(PDFName);
    return i ? frames_.Item(i) : nullptr;
}

PDFS::FramePtr PDFS::Add(const QString& PDFName, double xoff, double yoff, double xsize, double ysize, double saf,
                         double xmin, double ymin, double xmax, double ymax, qint32 BackColor, qint32 ForeColor,
                         int DrawStyle, int DrawWidth, const QString& FontName, double FontSize, bool FontBold,
                         bool FontItalic, const QString& sKey)
{
    auto f = std::make_shared<PDF>();
    f->PDFName = PDFName;
    f->xoff = xoff;
    f->yoff = yoff;
    f->xsize = xsize;
    f->ysize = ysize;
    f->saf = saf;
    f->xmin = xmin;
    f->ymin = ymin;
    f->xmax = xmax;
    f->ymax = ymax;
    f->BackColor = BackColor;
    f->ForeColor = ForeColor;
    f->DrawStyle = DrawStyle;
    f->DrawWidth = DrawWidth;
    f->FontName = FontName;
    f->FontSize = FontSize;
    f->FontBold = FontBold;
    f->FontItalic = FontItalic;
    if (!frames_.Add(f, sKey))
        return nullptr;
    return f;
}

} // namespace plotwerk
