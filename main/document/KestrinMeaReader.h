#pragma once
// Scan files ".MEA" of the older measuring software Kestrin: after a first line that is never
// data, lines beginning with "X", "Y" or "Z" give one coordinate each ("X 10.5", "X=10.5": the
// letter and one separator are dropped); a point is complete once all three were given since
// the previous one, in any order. A coordinate line whose letter is followed straight by its
// number ("X10.5") has no separator to drop: it is refused naming the line, as dropping a
// character would read 0.5. A coordinate given again before its point is complete replaces the
// earlier one, and a point the file ends inside is left out: both are named in a note
// (ShowNote) with their lines. No point is built of coordinates of two: a coordinate line
// written with a small letter ("x 4") is refused, not passed over; and a file that ends inside a
// point is refused when its first line is a coordinate (the file lacks its header line) or when
// a point gives its coordinates in another order than the first (one went missing before it).
#include <QString>

namespace document {

// Reads the file into one curve with the import appearance, saved as "MEA_" and the number of
// points (the next free "MEA_n_k" when an earlier import holds that name), made active, and the
// element tree rebuilt. Returns the number of points. A file that cannot be read or holds a
// coordinate that is not a number is reported ("MERRM06") and changes nothing; a file without
// one complete point says so (key "MERRM18") and changes nothing. Both return 0.
int LoadKestrinMEA(const QString& FName);

} // namespace document
