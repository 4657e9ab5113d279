#pragma once
// The sketches of the formula library (pictures 2001 to 2012 for entries 0 to 11), drawn in
// code from each entry's own formulas with example values for its parameters.
#include <QPixmap>

namespace generate {

// The sketch of library entry k (0 to 11), `size` pixels square; an empty picture for another k.
QPixmap LibrarySketch(int k, int size = 120);

} // namespace generate
