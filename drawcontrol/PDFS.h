#pragma once
// The named frames of a drawing control, in order. Frames defined by name carry no key and are
// found by their name, exactly and case-sensitively, the first match winning.
#include "PDF.h"

#include "platform/collection/KeyedCollection.h"

#include <memory>

namespace plotwerk {

class DrawDevice;

class PLOTWERK_EXPORT PDFS {
public:
    using FramePtr = std::shared_ptr<PDF>;

    // Replaces the first frame of that name (the new one goes to the end) by a frame with this
    // device rectangle and everything else zero or empty.
    void DFNPDF(const QString& PDFName, double xoff, double yoff, double xsize, double ysize, double saf = 0);
    // The same, placed by fractions of the device's outer size: centre (xcenp, ycenp) with y from
    // the bottom, width wp and height hp; the outer size is first rounded to whole twips.
    void DFNPDF1(const DrawDevice& prObj, const QString& PDFName, double xcenp, double ycenp, double wp, double hp,
                 double saf = 0);
    void DELPDF(const QString& PDFName);
    void RenamePDF(const QString& PDFName, const QString& NewName);
    // The first frame of that name, or nullptr.
    FramePtr USEPDF(const QString& PDFName) const;

    // A frame with these values, appended under sKey when it is not empty; nullptr when the key is taken.
    FramePtr Add(const QString& PDFName, double xoff, double yoff, double xsize, double ysize, double saf,
                 double xmin, double ymin, double xmax, double ymax, qint32 BackColor, qint32 ForeColor,
                 int DrawStyle, int DrawWidth, const QString& FontName, double FontSize, bool FontBold,
                 bool FontItalic, const QString& sKey = QString());
    // By 1-based position or by key; throws std::out_of_range when there is none.
    FramePtr Item(int position) const { return frames_.Item(position); }
    FramePtr Item(const QString& key) const { return frames_.Item(key); }
    int Count() const { return frames_.Count(); }
    void Remove(int position) { frames_.Remove(position); }
    bool Remove(const QString& key) { return frames_.Remove(key); }

    auto begin() const { return frames_.begin(); }
    auto end() const { return frames_.end(); }

private:
    int positionOf(const QString& name) const; // 0 when absent

    platform::KeyedCollection<FramePtr> frames_;
};

} // namespace plotwerk
