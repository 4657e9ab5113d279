#pragma once
// Import of Travex point files: every element block ("$ELE (NAM=name,TYP=APT, ...)", rows of
// x, y, z, i, j, k, deviation, "$END") becomes one curve of the document, in file order. A
// block without a name is called "CRV_" and a number counted from 1 in each file.
//
// A row holds as many values as its block's header lists ("FLD=(X,Y,Z,U,V,W,A)": seven); under
// a header without a list, three to seven, those missing 0. Any other row is refused: a value
// missing, one that would be lost, or a number written with a decimal comma ("1,25") and so
// split in two, or one separating its values by ", " and by "," alike ("1,5, 2,5, 3,5"). A
// block whose rows run to the end of the file without "$END" keeps every row,
// with a note that the file may be cut off (ShowNote). The file is read whole before anything
// is stored: a row value that is not a number, or one out of range, fails the import with its
// line, the value's head and why, and the document stays as it was.
#include <QString>

namespace document {

// LoadTVX: reads the file into the document's store (an element of the same name is
// replaced). Neither redraws nor changes the active element; `lastName` gets the name of the
// last element stored, which the callers make active. False with the reason, also for a file
// without any element block.
bool LoadTVX(const QString& FName, QString* error = nullptr, QString* lastName = nullptr);

// File > Import Points > Travex Points...: file dialog, LoadTVX, "ImportTVX" block while
// recording, the last element active, tree rebuilt; a failure shows "MERRM06". Cancel does
// nothing.
void mnuImportTVX_Click();

} // namespace document
