#pragma once
// Boxes around runs of consecutive points of a curve in a work plane, each widened by how far
// the points' figures reach (band, deviation, normal vector), so a drawing pass visits only the
// runs that can touch the window. Each box also holds the point before its run, so segments
// from that point are found with the run.
#include "PlotwerkExport.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace plotwerk {

class PSeq;
struct PlaneAxes;

class PLOTWERK_EXPORT CurveBlocks {
public:
    using Ranges = std::vector<std::pair<size_t, size_t>>; // [first, last) point indexes

    // `vectorLength`: the normal vectors' length in user units; `head`: the arrow heads' size.
    CurveBlocks(const PSeq& curve, const PlaneAxes& axes, double vectorLength, double head);

    // The runs whose boxes, widened by mx and my, meet the window; neighbouring runs joined.
    Ranges visible(double xmin, double xmax, double ymin, double ymax, double mx = 0, double my = 0) const;

private:
    static constexpr size_t kRun = 256; // points per box

    struct Box {
        double xlo, xhi, ylo, yhi;
    };
    std::vector<Box> boxes_;
    size_t count_ = 0;
};

} // namespace plotwerk
