#pragma once
// Profile files ".PRF" of a roughness and form tester: a header with the X and Z scale factors
// ("CX", "CZ": the number in the 15 characters from position 22; one that begins before the
// field or runs past it is refused, never cut to it), the spacing ("SPACING CX": the rest after
// 11 characters) and "EOR"; then one height a line up to a line "EOR". Height i (from 1) is the
// point (i x spacing x X scale, height x Z scale, 0).
#include <QString>

namespace document {

// Reads the file into one curve with the import appearance, thinned so that each point taken
// lies farther than `PDens` (in space) from the previous point taken, saved as "PRF_" and the
// number of height lines read (the next free "PRF_n_k" when an earlier import holds that name),
// made active, and the element tree rebuilt. False, reported ("MERRM06") and the document
// unchanged, when the file cannot be read, ends inside the header or the data, or holds a
// value that is not a number; a file of its head and no height says so ("MERRM18") and makes
// nothing.
bool LoadPFR(const QString& FName, double PDens);

} // namespace document
