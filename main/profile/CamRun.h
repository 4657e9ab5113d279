#pragma once
// The cam evaluation: the nominal (a lift law, or a profile) and the measured cam profile turned
// into lift laws of a flat or roller follower, the measured law brought onto the nominal one in
// lift and, on request, in angle, the two compared, and the lift error left as an amplified
// deviation curve along the angle axis, shown alone and saved as the view named after the
// measured cam. Nothing is recorded.
//
// Steps: every choice and expression checked before anything is made (a refusal is reported
// and leaves the store as it was); the nominal law N + "_Law"; the measured profile moved onto
// the centre of the chosen circle and turned by the nominal angular position (M + "_Prepared");
// its law N + "_MLaw"; the lift fit; the angle fit (its offsets kept as M + "_BF"); the
// comparison M + "_Result" unrolled onto the angle axis, filtered on request, amplified; the
// view. A law that cannot be formed, or a failed fit or comparison, stops the run with its
// reason; the user's nominal and measured curves are never replaced. The working copies
// (N + "_Dummy", M + "_Pass1", M + "_PassN", M + "_Dummy") are gone however the run ends.
//
//   cam::CamRunSettings s = ...;                  // gathered by the window
//   const cam::CamRunResult r = cam::CamEval(s);
//   if (r.completed) statusBar->showMessage(r.angleStatus);
#include <QString>
#include <QStringList>

namespace cam {

struct CamRunSettings {
    QString N, M;                       // the nominal and the measured curve
    QString wpl = QStringLiteral("XY");
    int camType = 0;                    // 0 flat, 1 roller follower
    QString D = QStringLiteral("0");    // roller offset (the roller radius, not halved)
    int nomType = 0;                    // 0 a law (angle against lift), 1 a profile
    QString nomAng = QStringLiteral("0");
    int centreZero = 0;                 // 0 no, 1 on the circle centreCircle
    QString centreCircle;
    int liftZero = 5;                   // 0 no, 1 on value, 2 basic circle, 3 lowest, 4 highest, 5 best fit
    QString liftZeroVal = QStringLiteral("0");
    int angleZero = 0;                  // 0 no, 1 highest point, 2 best fit
    bool filter = false;
    QString filterCutOff = QStringLiteral("50");   // passed as typed
    QString amp = QStringLiteral("1000");
};

struct CamRunResult {
    bool completed = false;
    QString failure;                    // why the run refused or stopped (already reported)
    QString angleStatus;                // "Last Best-fit on angle :1.5000" after an angle best fit
    QStringList notes;                  // what the user should know: fits that shift nothing, left-out points
    double angleOffset = 0;
    int leftOut = 0;                    // nominal law points the comparison left out
};

CamRunResult CamEval(const CamRunSettings& settings);

// The elements a run makes, kept or deleted at its end.
QStringList CamRunNames(const QString& N, const QString& M);

} // namespace cam
