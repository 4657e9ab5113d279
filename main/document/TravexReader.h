#pragma once
// Import of Travex point files: every element block ("$ELE (NAM=name,TYP=APT, ...)", rows of
// x, y, z, i, j, k, deviation, "$END") becomes one curve of the document, in file order. A
// block without a name is called "CRV_" and a number counted from 1 in each file.
//
// Rows with fewer than seven values leave the missing ones 0, so a row x, y, z has no normal
// and no deviation. A block whose rows run to the end of the file without "$END" keeps every
// row. The file is read whole before anything is stored: a row value that is not a number, or
// one out of range, fails the import with its line, the value's head and why, and the document
// stays as it was.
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
