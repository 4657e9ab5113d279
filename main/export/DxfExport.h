#pragma once
// The drawing export: curves of a scope as POINT entities or one POLYLINE each, flat in the
// work plane or (as points) in 3D, and optionally the visible fitted lines and circles as LINE
// and CIRCLE entities, in one ENTITIES section of a plain R12-style text file.
//
// The file is streamed through a temporary file and renamed when whole: a failure leaves an
// older file as it was and gives the reason. When no entity qualifies nothing is written or
// changed (`written` false). Entity handles run on from `*handle` (raised before each entity,
// written in upper-case hexadecimal). The element current before is current again afterwards.
//
//   int handle = exports::kDxfFirstHandle;
//   exports::DxfExportOutcome outcome;
//   if (!exports::ExportDxf(store, path, choice, &handle, &outcome, &why)) report(why);
#include <QByteArray>
#include <QString>

namespace plotwerk {
class ElementStore;
}

namespace exports {

// The handle counter as a dialog starts it: the first entity gets 148 ("94").
inline constexpr qint32 kDxfFirstHandle = 147;

struct DxfExportChoice {
    int scope = 0;              // PointScope
    bool points = true;         // false: one polyline per curve (2D only)
    bool plane2D = true;        // false: 3D points
    bool geometry = true;       // also the visible "LIN" and "CIR" elements
    QString workPlane = QStringLiteral("XY");
};

struct DxfExportOutcome {
    bool written = false;
    bool currentNotCurve = false;   // scope 0 on an element that is not a curve
    qint64 entities = 0;
};

bool ExportDxf(plotwerk::ElementStore& store, const QString& path, const DxfExportChoice& choice, qint32* handle,
               DxfExportOutcome* outcome, QString* error);

// A number as the file writes it: "#####0.000000" with ".".
QByteArray DxfNumber(double value);

} // namespace exports
