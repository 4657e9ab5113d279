// The transverse profile evaluation (see RotorEvaluation.h).
#include "rotor/RotorEvaluation.h"

#include "core/MainWindowLink.h"
#include "core/modOthers_elements.h"
#include "curveops/CurveFilter.h"
#include "drawcontrol/Draw2D.h"
#include "engine/EngineCall.h"
#include "engine/frmACNO.h"
#include "engine/frmBFIT2D.h"
#include "engine/frmCalcVectors.h"
#include "engine/frmRCORHelix.h"
#include "engine/NominalSide.h"
#include "engine/PartSideNormals.h"
#include "platform/numtext/NumText.h"
#include "rotor/RotorEvaluationSteps.h"

#include <exception>

namespace rotor {

namespace {

QString rotorProfileSteps(const RotorEvalInput& in, const QString& P, double nomAngOffset)
{
    plotwerk::Draw2D& doc = RotorDocument();
    const clsSCRCOMP& r = in.rotor;
    const QString hand = RotorHand(r);
    QString why;
    if (!LoadRotorNominal(doc, r, kRotorNominalName, &why))
        return why;
    core::mainWindow()->ActiveName() = kRotorNominalName;
    const double cutOff = RotorProfileCutOff(doc.Perimeter(false), in.filterProfile);
    doc.LoadPseqName(kRotorNominalName);
    doc.SpiCor(r.Lead, hand, r.ProfilesHeight);
    if (nomAngOffset != 0) {
        doc.LoadPseqName(kRotorNominalName);
        doc.RotatePoints(QStringLiteral("XY"), nomAngOffset);
    }
    if (in.log)
        in.log(QStringLiteral(": Profile evaluation..."));

    if (!doc.LoadPseqName(P))
        return engine::MissingElementText(P);
    core::mainWindow()->ActiveName() = P;
    if (doc.CountLines() < 3)
        return QStringLiteral("The scan %1 has too few points.").arg(P);
    doc.DeleteLine(1);
    doc.DeleteLine(1);

    // The material's side comes from the part, never from the order of the rotor file's rows or
    // of the scan's points: the nominal's vectors point out of the rotor, and the scan takes the
    // side those of its nearest nominal points give along its own travel.
    const auto nominalRows = doc.PeekPseqName(kRotorNominalName);
    const std::vector<plotwerk::Point> nominal = nominalRows ? nominalRows->points() : std::vector<plotwerk::Point>{};
    const QString plane = QStringLiteral("XY");
    const auto scanLetter = [&] {
        const auto scan = doc.PeekPseqName(P);
        const auto side = scan ? engine::MaterialFromVectors(scan->points(), plane, false, &nominal)
                               : engine::MaterialSide::Unknown;
        return engine::MaterialLetter(side, QStringLiteral("L"));
    };
    const auto normals = [&] {
        return engine::Calc2DOnPartSide(P, QStringLiteral("N"), 0.02, QStringLiteral("Y"), QStringLiteral("Y"),
                                        scanLetter);
    };
    if (!normals())
        return RotorStepFailed(QStringLiteral("The normal vectors of %1").arg(P));
    if (!frmRCORHelix::RCorHelix(P, P, r.Lead, in.probeDiameter / 2, r.ProfilesHeight, hand, scanLetter(), 0.02))
        return RotorStepFailed(QStringLiteral("The probe radius correction of %1").arg(P));
    if (!normals())
        return RotorStepFailed(QStringLiteral("The normal vectors of %1").arg(P));
    for (int pass = 0; pass < 2; ++pass)
        if (!frmBFIT2D::BestFit(P, kRotorNominalName, P, 0, 0, 0, 1, 0))
            return RotorStepFailed(QStringLiteral("The best fit of %1").arg(P));
    // Place 1 evaluates the nominal along its own travel, place 2 the scan along its own.
    const int place = r.ProfileRefIsMeasured == 0 ? 1 : 2;
    const QString material =
        place == 1 ? engine::MaterialLetter(engine::MaterialFromVectors(nominal, plane, false), QStringLiteral("L"))
                   : scanLetter();
    if (!frmACNO::Comp2D(kRotorNominalName, P, P, 0, 1, material == QLatin1String("L") ? 1 : 0, place, 1,
                         in.findNoms))
        return RotorStepFailed(QStringLiteral("The comparison of %1").arg(P));
    if (!curveops::CurveFFilter(P, P, QStringLiteral("N"), QStringLiteral("polar"), QStringLiteral("0"),
                                numtext::NumberText(cutOff), QStringLiteral("0")))
        return RotorStepFailed(QStringLiteral("The filter of %1").arg(P));

    doc.LoadPseqName(P);
    doc.SetDoubleProp(QStringLiteral("Amp"), r.AmpProf);
    doc.SetBoolProp(QStringLiteral("ShowTols"), true);
    doc.SetBoolProp(QStringLiteral("ShowDev"), true);
    doc.SetBoolProp(QStringLiteral("ConnectDev"), true);
    const bool band = r.UpTol != 0 || r.LowTol != 0;
    doc.SetBoolProp(QStringLiteral("UseGenTols"), band);
    if (band) {
        doc.SetDoubleProp(QStringLiteral("UT"), r.UpTol);
        doc.SetDoubleProp(QStringLiteral("LT"), r.LowTol);
    }
    doc.SetDoubleProp(QStringLiteral("B"), static_cast<double>(r.CountLines()) / 2);
    if (in.report)
        modOthers::CopyElementFromControl(P, QStringLiteral("Profile"), doc, *in.report);
    doc.LoadPseqName(P);
    core::mainWindow()->ActiveName() = P;
    core::mainWindow()->DrawP(false);
    return QString();
}

} // namespace

QString EvaluateRotorProfile(const RotorEvalInput& in, const QString& profName, double nomAngOffset)
{
    const RotorQuietSteps quiet;
    try {
        return rotorProfileSteps(in, profName, nomAngOffset);
    } catch (const std::exception& e) {
        return QStringLiteral("The profile evaluation of %1 failed: %2").arg(profName, QString::fromUtf8(e.what()));
    }
}

} // namespace rotor
