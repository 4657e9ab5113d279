#pragma once
// Evaluation of measured profile and helix scans of a gear against the nominal flanks of its
// gear record. Each call works on the document (the main window's store): it copies the scan
// to the work element `names.dummy`, brings it onto the nominal flank (copied to
// `names.nominal` from `flanks`, the gear preview's store with "ProfileLeft"/"ProfileRight")
// through the engine workers, and leaves there the evaluated measurement:
//   profile: x = deviation from the nominal involute, y = roll length, `Rif1` the flank;
//   helix:   x = minus the deviation, y = height, `Rif1` the flank chosen.
// Every point of the scan inside the evaluation range stays, the points on its ends too (within
// 1e-5 of the range's length, for rounding); close points only sit out the normals. An internal
// gear's deviations take the signs an external gear's take for the same material.
// `E` and `F` come from the least-squares mean trace over the evaluation range (GearTraceFit.h):
// `E` the first component of its direction, `F` the form deviation about it. The slope and total
// deviations follow at drawing time from the evaluation limits (GearCharts.h).
//
//   gear::GearEvaluation r = gear::EvaluateProfile(input, page->Draw2D1->..., names);
//   if (!r.ok) engine::ReportFailure(r.failure);
//
// On failure `failure` names the scan and says why, and the document is as it was before the
// call (core/DocumentKeeper.h): no work element is left and none that stood there is changed.
#include "gear/GearData.h"

#include <QString>

#include <memory>

namespace plotwerk {
class ElementStore;
class PSeq;
}

namespace gear {

// Names of the work elements of an evaluation.
struct GearWorkNames {
    QString dummy = QStringLiteral("Dummy");
    QString nominal = QStringLiteral("Nominal");
    QString lead = QStringLiteral("Lead1Dev");
};

struct GearEvaluation {
    bool ok = false;
    QString failure;                               // for the user, names the scan
    std::shared_ptr<const plotwerk::PSeq> measurement; // a copy of the evaluated work element
};

struct ProfileScanInput {
    QString scan;
    GearData gear;
    double startDiameter = 0;   // SAP: the smaller one on an external gear, the larger on an internal
    double endDiameter = 0;     // EAP
    double probeDiameter = 0;
};

struct HelixScanInput {
    QString scan;
    GearData gear;
    double z1 = 0;              // lower end of the evaluation range
    double z2 = 0;              // upper end
    bool leftFlank = true;      // "SX"
};

GearEvaluation EvaluateProfile(const ProfileScanInput& in, plotwerk::ElementStore& flanks,
                               const GearWorkNames& names = {});
GearEvaluation EvaluateHelix(const HelixScanInput& in, plotwerk::ElementStore& flanks,
                             const GearWorkNames& names = {});

// True when the gear has a lead: a hand and a helix angle whose tangent is not 0. A spur gear
// (or a hand given with a helix angle of 0) has none, and its helix scans are not untwisted.
bool GearHasLead(const GearData& gear);

// The lead used to untwist a helical gear: D pi / tan(Beta); 1e6 for a spur gear and for a
// hand given with a helix angle of 0 (the probe-radius correction of a profile scan takes it).
double GearHelixLead(const GearData& gear);

// "Evaluation range incorrect! No points in this range!"
QString GearRangeIncorrectText();

} // namespace gear
