#pragma once
// Import of only the point entities of a drawing (ASCII DXF) into one curve, DXF_PNTSEQ0,
// in file order: a point is kept only when it lies farther than a given distance from the
// last point kept, so that a dense cloud of scanned points becomes a thinned, connected curve.
// Groups are read in pairs, so a point without a Z value stays a point of its own (its Z is
// 0) instead of merging with the next one. Afterwards the work plane is chosen from the
// curve's extents.
#include <QString>

namespace document {

// LoadDXFPointsOnly: the number of points kept, or -1 when the file cannot be read (`error`
// says why; the document is unchanged). With no point kept, DXF_PNTSEQ0 is removed, the
// active name emptied and "MERRM18" shown. A file cut off inside its entities keeps the points
// before the cut and says so (ShowNote).
qint64 LoadDXFPointsOnly(const QString& FName, double PDens, QString* error = nullptr);

// File > Import Points > Special Format > DXF Points ONLY: file dialog, distance question
// ("IDXF01", 0.02 when the answer is no number), "ImportDXFPointsOnly" block while recording.
void mnuImportSpecialDXF_Click();

} // namespace document
