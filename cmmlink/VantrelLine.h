#pragma once
// The controller's text protocol without any channel: reading its reply lines, building the
// scan commands, naming serial devices. Numbers always travel with "." whatever the locale.
#include "VantrelVersion.h"

#include <QString>
#include <QStringList>

namespace vantrel {

enum class LineKind { Other, Point, Pos, Interrupt };

struct ControllerLine {
    LineKind kind = LineKind::Other;
    double x = 0, y = 0, z = 0, r = 0;
};

// Reads one reply line. Protocol 0: "POINT x,y,z[,r]" and "POS x,y,z[,r]" (three or four
// finite numbers written with "."). Protocol 1 adds "XvalueYvalueZvalue" (letters in any case)
// and the interrupt lines "!I" / "!EOT". A point at (0, 0, 0) is the controller's empty
// report and is dropped; anything else is Other and only reaches the traffic list.
VANTRELCOM_EXPORT ControllerLine ParseControllerLine(const QString& line, int protocolType);

// A double in the general text form with "." ("2", "0.1", "-1.5e-07").
VANTRELCOM_EXPORT QString CmmNumber(double v);

struct ScanRequest {
    double startX = 0, startY = 0, startZ = 0;   // in: touch point; out: backed-off start
    int plane = 0;                               // 0 XY, 1 YZ, 2 ZX
    double i = 0, j = 0, k = 0;                  // start vector, from the surface to the probe
    double dirX = 0, dirY = 0, dirZ = 0;         // direction point
    double vel = 0, dens = 0;
};

// Moves the start back along (i, j, k) by probeDiameter / 2 + preHit and returns the five
// lines sent before "SCAN" (four when the plane index is not 0, 1 or 2).
VANTRELCOM_EXPORT QStringList BuildScanCommands(ScanRequest& req, double probeDiameter, double preHit);

// The probe diameter from the five "show prbpin" reply lines (joined and split at ",", the
// 13th field); false when the field is missing, not a finite number or not above 0.
VANTRELCOM_EXPORT bool ProbeDiameterFromReply(const QStringList& lines, double* diameter);

// Serial device of a port name: a name beginning with "/" is a device path; "COMn" is
// "/dev/ttyS(n-1)". Empty when the name is neither.
VANTRELCOM_EXPORT QString SerialDeviceName(const QString& comPort);

// Parity letter of the serial settings: 0 N, 1 O, 2 E, 3 M, 4 S (others N).
VANTRELCOM_EXPORT QChar ParityLetter(int parity);

} // namespace vantrel
