#pragma once
// Readers of the engine's result file. Each tells whether it succeeded; a caller goes on only
// with a true answer. The curve reader and the point reader report a failure to the user
// ("Some error reading the 2dout.dat!" and the reason; under a macro run the macro stops
// instead), the range reader is silent.
#include "engine/ResultFile.h"

#include <QString>

namespace plotwerk {
class ElementStore;
}

namespace modCurveIFC {

// Block 1 of the file as a new current element of the document's drawing (not saved, not
// named): x, y, z from columns 1-3, normal from 5-7, deviation 8, tolerances 4 and 9. On
// failure the store is as it was.
bool ReadCurveResult(const QString& path);

// Columns 1-3 of the first row of block 2 (a best fit's shift and rotation).
bool ReadResultPoint(const QString& path, double& x, double& y, double& z);

// ---- The same on a result already read
// A block into a new current element of `store`.
void LoadBlockAsCurrent(plotwerk::ElementStore& store, const engine::ResultBlock& block);
// The largest and smallest column-8 value of block 1 of a call's result (EngineResult::result,
// never a file another run may have left), and the first row of block 2 (a line fit's point
// and direction). False, outputs unchanged, when block 1 has no row or there is no block 2: no
// start value is ever handed out as a result.
bool ReadDeviationRangeAndResult(const engine::ResultFile& file, double& x, double& y, double& z, double& u,
                                 double& v, double& w, double& maxValue, double& minValue);
bool ResultPoint(const engine::ResultFile& file, double& x, double& y, double& z);
// The fit row (the first row of block 2) of a line fit: a point of the line in columns 1-3,
// its direction in 5-7; of a circle fit: the centre in columns 1-3, the radius in column 8.
// False, outputs unchanged, when the file has no block 2 or block 2 no row.
bool LineFitResult(const engine::ResultFile& file, double& x, double& y, double& z, double& u, double& v, double& w);
bool CircleFitResult(const engine::ResultFile& file, double& x, double& y, double& z, double& r);

// The message of a result that cannot be read.
QString ReadErrorText(const QString& reason);

} // namespace modCurveIFC
