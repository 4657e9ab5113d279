#pragma once
// The mean camber line of a blade section and the features around it, computed by the engine
// (function 18) and stored as elements named after the section:
//   "_MCL" the mean line (CRV, trailing edge first), "_TE" / "_LE" its end points (PNT),
//   "_MaxDia" the largest inscribed circle (CIR), "_CntctL" the contact line (LIN) with
//   "_CntctL_CRV" its two contact points (hidden CRV), "_L1" / "_L2" the length points (PNT),
//   "_Segm_TE", "_Segm_LE", "_Segm_CC", "_Segm_CV" the four parts of the section (copies of the
//   section, never closed).
// Steps: the section must exist; the engine runs (engine::CallEngine: fresh files, end flag
// "OK"); only then the chosen results are stored. A failed run or a missing section changes
// nothing and says why (engine::ReportFailure: the abort flag under a macro run). A result
// block the engine did not give makes none of its reader's elements and is reported; the
// other readers still run.
//
//   airfoil::MeanLineChoice all = airfoil::MeanLineChoice::All();
//   const auto made = airfoil::CalcMeanLine("S1", "XY", 0, "S1", all, "5", "5");
//   if (!made.ok) return;   // reported
//   ... elements "S1_MCL", "S1_MaxDia", ...
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace engine {
class ResultFile;
}
namespace plotwerk {
class ElementStore;
}

namespace airfoil {

// Which results to make: a result is made only when its flag is exactly 1 (a ticked box).
struct MeanLineChoice {
    int MaxDiameter = 0;
    int MCL = 0;
    int MCLPoints = 0;
    int ContactLine = 0;
    int LPoints = 0;
    int SepSegments = 0;

    static MeanLineChoice All() { return {1, 1, 1, 1, 1, 1}; }
    bool any() const
    {
        return MaxDiameter == 1 || MCL == 1 || MCLPoints == 1 || ContactLine == 1 || LPoints == 1 || SepSegments == 1;
    }
};

struct MeanLineOutcome {
    bool ok = false;      // the engine ran and every chosen result was made
    QStringList made;     // the names stored, in order (a name stored twice appears twice)
    QString last;         // the name of the last result made; empty when none
};

// The suffixes of the result names.
inline const QString kSuffixMCL = QStringLiteral("_MCL");
inline const QString kSuffixTE = QStringLiteral("_TE");
inline const QString kSuffixLE = QStringLiteral("_LE");
inline const QString kSuffixMaxDia = QStringLiteral("_MaxDia");
inline const QString kSuffixContactLine = QStringLiteral("_CntctL");
inline const QString kSuffixContactCurve = QStringLiteral("_CntctL_CRV");
inline const QString kSuffixL1 = QStringLiteral("_L1");
inline const QString kSuffixL2 = QStringLiteral("_L2");

// The entries of a leading-edge direction list, in `LEDir` order: "Auto", "+X", "+Y", "-X",
// "-Y" for "XY".
QStringList LeadingEdgeDirections(const QString& workPlane);

// The whole construction on the document. `wpl` "XY", "YZ" or "ZX"; `LEDir` 0 automatic, 1 plus
// of the plane's first axis, 2 plus of the second, 3 minus of the first, 4 minus of the second.
// The percentages are expressions evaluated now (one that cannot be evaluated counts 0). On
// success ActiveName is the last result made and the element tree is rebuilt.
MeanLineOutcome CalcMeanLine(const QString& SourceName, const QString& wpl, int LEDir, const QString& ResName,
                             const MeanLineChoice& choice, const QString& sle_perc, const QString& ste_perc);

// The storing half on a result already in hand (the readers): `section` is the element whose
// copies become the segments. The circle, contact line and length points take `circleColour`.
MeanLineOutcome StoreMeanLineResult(plotwerk::ElementStore& store, const engine::ResultFile& result,
                                    const QString& wpl, const QString& ResName, const QString& section,
                                    const MeanLineChoice& choice, qint32 circleColour);

} // namespace airfoil
