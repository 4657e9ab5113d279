#pragma once
// Import of a milling path with circular interpolation into one closed curve, sampled at a
// density in points per mm of arc length, in the current work plane with radial normals and
// the import appearance. The element is saved under the name given, replacing one of that name.
// The points are counted before any is made (document::CheckImportPointCount): past the count
// each format asks at, the user is asked and a macro run is refused; past the setting
// MaxPointsPerElement the import is refused.
//
// Every failure is told in a message box and leaves the document unchanged: a file that cannot
// be read, a first line not in the format or with a field that is not a number, a later arc
// block with such a field, a decimal comma, a word the format does not take or one missing
// (its line number and the value are named), no block after the first, and (radius format) an
// arc that no circle of its radius can make. Lines that are no arc blocks of the format (a
// linear move, a comment) are skipped and named in a note (ShowNote). The contour returns to
// its start: the element is closed.
#include <QString>

namespace modSpecialImport {

// Radius format "G2X..Y..R..": asks first whether the cutter is inside (it decides between the
// two possible centres of an arc) and, past 10000 points, whether to go on. True when saved.
bool LoadMTC_R(const QString& path, const QString& name, double density);

// Centre format "G02X..Y..R..I..J.." (I, J the arc's centre); asks past
// document::kImportAskAbovePoints (10^6) points. True when saved.
bool LoadMTC_IJ(const QString& path, const QString& name, double density);

} // namespace modSpecialImport
