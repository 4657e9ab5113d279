#pragma once
// Scan files ".XYZ" of the scanning software Pivora: a line holding "X" is a point ("X 1.5 Y 2.5
// Z 3.5"): each letter once, each followed by its own number, in any order; a line of X and Y
// only takes its Y as Z (2D scans). A line with a letter twice, a letter without a number, or
// without its Y is refused naming the line, and so is a line of letters and numbers without X
// ("Y2Z3"). A line holding "!I" ends the current scan when it has points; letters are read in any
// case and other lines are ignored. Numbers are written with "." whatever the locale; a point
// line holding a comma ("X 1,5 Y 2,5") is refused, as no reading of it gives the numbers meant.
#include <QString>

namespace document {

// Reads every scan of the file into a curve, saved as "PivoraScan_" and the scan's number in
// the file (the next free "PivoraScan_n_k" when an earlier import holds that name), visible
// with its points connected; the last scan becomes current and active and the element tree is
// rebuilt. True when the scans were imported. A file that cannot be read or holds a value that
// is not a number is reported ("MERRM06"); a file without point lines says so ("MERRM18");
// both change nothing and give false.
bool LoadPivoraScan(const QString& fn);

} // namespace document
