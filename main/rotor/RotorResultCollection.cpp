#include "rotor/RotorResultCollection.h"

#include "core/MainWindowLink.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/Draw2D.h"
#include "measuring/FeatureListControl.h"
#include "measuring/modMRD.h"
#include "measuring/modMRD_features.h"
#include "rotor/RotorEvaluation.h"
#include "rotor/RotorEvaluationSteps.h"

#include <stdexcept>

namespace rotor {

namespace {

void collectLog(const RotorCollectInput& in, const QString& text)
{
    if (in.log)
        in.log(text);
}

// The scan imported as name + "$M", moved by the tip radius along its normals.
QString collectScan(const RotorCollectInput& in, const QString& scan, int droppedFirst)
{
    const QString element = scan + QStringLiteral("$M");
    modMRD::ImportScanByName(scan, 0, QString(), in.importMode);
    plotwerk::Draw2D& d = RotorDocument();
    d.LoadPseqName(element);
    for (int k = 0; k < droppedFirst; ++k)
        d.DeleteLine(1);
    d.LoadPseqName(element);
    d.ShiftNor(in.tipRadius);
    return element;
}

// The selected point features imported as one element `name` (replacing one); current.
void collectPoints(const modMRD::FeatureListControl& list, const QString& name)
{
    plotwerk::Draw2D& d = RotorDocument();
    const QString imported = modMRD::GetFreeCurveName();
    modMRD::ImportSelectedPoints(list, 0);
    if (d.HasPseqName(name))
        d.DeletePseqName(name);
    if (!d.LoadPseqName(imported))
        throw std::runtime_error("the point features could not be imported");
    d.RenamePseq(name);
    d.LoadPseqName(name);
}

// Profile points in program order cut into runs of the nominal's point count: run 1 is the
// reference gap, run i + 1 gap i.
void collectProfilePoints(const RotorCollectInput& in, const modMRD::NameListFeatures& points, int gaps)
{
    const int perGap = static_cast<int>(in.rotor.CountLines());
    plotwerk::Draw2D& d = RotorDocument();
    for (int gap = 0; gap < gaps && perGap > 0 && (gap + 1) * perGap <= points.count(); ++gap) {
        modMRD::NameListFeatures run;
        for (int k = gap * perGap; k < (gap + 1) * perGap; ++k)
            run.addSelected(points.text(k));
        const QString element = gap == 0 ? QStringLiteral("SCR_PRO_TR$M")
                                         : QStringLiteral("SCR_PRO_TR_%1$M").arg(gap);
        collectPoints(run, element);
        d.ShiftNor(in.tipRadius);
        core::mainWindow()->ActiveName() = element;
    }
}

} // namespace

QStringList CollectRotorResults(const RotorCollectInput& in)
{
    const clsSCRCOMP& r = in.rotor;
    plotwerk::Draw2D& d = RotorDocument();
    QStringList missing;
    modMRD::ConnectMeridel(true);
    modMRD::NameListFeatures all, found;
    modMRD::ListPartProgramFeatures(all);
    const auto scans = [&](const QString& prefix) {
        return modMRD::FilterFeatureList(all, found, 0, prefix);
    };

    if (r.MeaProfile == 1) {
        const int gaps = RotorProfilesOfEveryGap(r, nullptr) && RotorLobeCountInRange(r.LeadsNumber) ? r.LeadsNumber : 1;
        bool scanned = false;
        if (scans(QStringLiteral("SCR_PRO_TR")) > 0) {
            scanned = true;
            collectLog(in, QStringLiteral(": Get Profile (Scan 1)..."));
            collectScan(in, found.text(0), 0);
        }
        for (int i = 1; i < gaps; ++i) {
            const QString prefix = QStringLiteral("SCR_PRO_TR_%1").arg(i);
            if (scans(prefix) > 0) {
                collectLog(in, QStringLiteral(": Get Profile (Scan %1)...").arg(i + 1));
                collectScan(in, found.text(0), 0);
            } else if (scanned) {
                missing << prefix;
            }
        }
        if (modMRD::FilterFeatureList(all, found, 1, QStringLiteral("SCR_PRO_TR")) > 0) {
            collectLog(in, QStringLiteral(": Get Profile (Points)..."));
            if (!scanned)
                collectProfilePoints(in, found, gaps);
        } else if (!scanned) {
            missing << QStringLiteral("SCR_PRO_TR");
        }
    }

    if (r.MeaLead == 1.0) {
        for (int flank : {1, 2}) {
            const QString prefix = QStringLiteral("SCR_LEA_%1").arg(flank);
            if (scans(prefix) == 0) {
                missing << prefix;
                continue;
            }
            collectLog(in, QStringLiteral(": Get Lead %1...").arg(flank));
            QStringList segments;
            for (int j = 0; j < found.count(); ++j) {
                collectLog(in, QStringLiteral(": Segment %1...").arg(j + 1));
                segments << collectScan(in, found.text(j), 2);
            }
            const QString joined = QStringLiteral("S%1$M").arg(flank);
            modOthers::MergeElements(d, joined, segments);
            for (const QString& s : segments)
                d.DeletePseqName(s);
        }
    }

    if (r.MeaPitch == 1) {
        if (modMRD::FilterFeatureList(all, found, 1, QStringLiteral("PITCH")) > 0) {
            collectLog(in, QStringLiteral(": Get Pitch Points..."));
            for (int k = 0; k < found.count(); ++k)
                found.setSelected(k, true);
            collectPoints(found, QStringLiteral("PITCH"));
            LoadRotorNominal(d, r, kRotorNominalName, nullptr);
            d.LoadPseqName(QStringLiteral("PITCH"));
            d.SpiCor(r.Lead, RotorHand(r), r.ProfilesHeight);
            core::mainWindow()->ActiveName() = QStringLiteral("PITCH");
        } else {
            missing << QStringLiteral("PITCH");
        }
    }
    return missing;
}

QStringList MissingRotorResults(const clsSCRCOMP& r)
{
    QStringList needed;
    if (r.MeaProfile == 1 || (r.MeaLead != 1.0 && r.MeaPitch != 1)) {
        needed << QStringLiteral("SCR_PRO_TR$M");
        if (r.MeaProfile == 1 && RotorProfilesOfEveryGap(r, nullptr))
            for (int i = 1; i < r.LeadsNumber; ++i)
                needed << QStringLiteral("SCR_PRO_TR_%1$M").arg(i);
    }
    if (r.MeaLead == 1.0)
        needed << QStringLiteral("S1$M") << QStringLiteral("S2$M");
    if (r.MeaPitch == 1)
        needed << QStringLiteral("PITCH");
    const plotwerk::Draw2D& d = RotorDocument();
    QStringList missing;
    for (const QString& name : needed)
        if (!d.HasPseqName(name))
            missing << name;
    return missing;
}

} // namespace rotor
