#pragma once
// The element parameters that a work plane takes, in order: the two in-plane coordinates and
// the matching direction components ("XY": X, Y and U, V; "YZ": Y, Z and V, W; "ZX": Z, X and
// W, U). The coordinate names are also the field words of point rows.
#include <QString>

namespace core {

struct WorkPlaneProps {
    QString first, second;        // position
    QString dirFirst, dirSecond;  // direction
};

// The plane words "XY", "YZ", "ZX" (exact); nullptr for any other word.
const WorkPlaneProps* workPlaneProps(const QString& plane);

} // namespace core
