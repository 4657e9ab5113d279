#pragma once
// The measured features of a rotor's executed part program read back into the main window's
// document, under the names the evaluation reads:
//   "SCR_PRO_TR$M" and "SCR_PRO_TR_<i>$M"  profile scans (or profile points cut into runs of
//                                          the nominal's point count, in program order),
//   "S1$M", "S2$M"                         the flank segments, each less its first two points,
//                                          joined in program order,
//   "PITCH" (and the nominal "SCR_PRO_TR")  the pitch points carried along the helix to the
//                                          section height.
// Every measured element is moved by the tip radius along its normals. Features the program
// lacks are named in the log and in `missing`; a failing automation call throws
// meridel::MeridelError (the elements read until then stay).
//
//   rotor::RotorCollectInput in{record, tipDiameter / 2, importMode, log};
//   const QStringList missing = rotor::CollectRotorResults(in);
#include "rotor/clsSCRCOMP.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace rotor {

struct RotorCollectInput {
    clsSCRCOMP rotor;
    double tipRadius = 0;
    int importMode = 0;
    std::function<void(const QString&)> log;   // a log line appended (text after the time)
};

// Attaches the active part program and reads its features; returns the features looked for
// and not found ("SCR_PRO_TR", "SCR_PRO_TR_2", "SCR_LEA_1", "PITCH" ...).
QStringList CollectRotorResults(const RotorCollectInput& in);

// The elements the evaluation of `rotor` reads that the document lacks after a collection:
// "SCR_PRO_TR$M" (and "SCR_PRO_TR_<i>$M" of every gap when every gap is measured), "S1$M",
// "S2$M", "PITCH", each only when the rotor measures it. A rotor that measures nothing lacks
// its profile. The results document is written only when this is empty.
QStringList MissingRotorResults(const clsSCRCOMP& rotor);

} // namespace rotor
