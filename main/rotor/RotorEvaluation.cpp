#include "rotor/RotorEvaluation.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/Draw2D.h"
#include "engine/EngineReport.h"
#include "platform/numtext/NumText.h"
#include "rotor/RotorEvaluationSteps.h"

#include <cmath>

namespace rotor {

RotorQuietSteps::RotorQuietSteps()
    : plane_(core::CurrentWorkPlane), abort_(core::MacroAbortFlag)
{
    core::CurrentWorkPlane = QStringLiteral("XY");
    engine::ClearLastFailure();
}

RotorQuietSteps::~RotorQuietSteps()
{
    core::CurrentWorkPlane = plane_;
    core::MacroAbortFlag = abort_;
}

QString RotorStepFailed(const QString& step)
{
    const QString why = engine::LastFailure();
    return why.isEmpty() ? step + QStringLiteral(" failed.") : step + QStringLiteral(" failed: ") + why;
}

plotwerk::Draw2D& RotorDocument() { return core::mainWindow()->Draw2D1(); }

bool RotorProfilesOfEveryGap(const clsSCRCOMP& rotor, bool* isNumber)
{
    bool ok = false;
    const double which = numtext::ParseUserNumber(QString::fromStdString(rotor.ProfilesToMeasure), &ok);
    if (isNumber)
        *isNumber = ok;
    return ok && which == 2;
}

QString RotorHand(const clsSCRCOMP& rotor) { return rotor.LeadIsLeft != 0 ? QStringLiteral("R") : QStringLiteral("L"); }

double RotorProfileCutOff(double perimeter, double filterProfile)
{
    return filterProfile != 0 ? std::abs(perimeter / filterProfile) : 100000.0;
}

bool LoadRotorNominal(plotwerk::ElementStore& store, const clsSCRCOMP& rotor, const QString& name, QString* why)
{
    if (rotor.CountLines() == 0) {
        if (why)
            *why = QStringLiteral("The rotor %1 has no nominal profile.").arg(QString::fromStdString(rotor.ID));
        return false;
    }
    // The rows as the point file hands them over (x y z i j k d ut lt), without the file.
    store.InitPSeq();
    for (const core::Point& p : rotor.Points())
        store.LoadLine(p.X, p.Y, p.Z, p.u, p.v, p.w, p.d, p.UT, p.LT);
    modOthers::SetNewElementDefaults(store);
    store.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    store.SetBoolProp(QStringLiteral("ShowPoints"), false);
    store.SetBoolProp(QStringLiteral("ConnectPoints"), true);
    store.SavePseq(name);
    store.LoadPseqName(name);
    return true;
}

void EvaluateRotorPitch(const RotorEvalInput& in, const QString& pitchName)
{
    if (in.report)
        modOthers::CopyElementFromControl(pitchName, QStringLiteral("PITCH"), RotorDocument(), *in.report);
}

void CreateRotorLineElement(plotwerk::ElementStore& s, const QString& name, double x, double y, double z, double u,
                            double v, double w, double D, double E, double F)
{
    s.InitPSeq();
    modOthers::SetNewElementDefaults(s);
    s.SetBoolProp(QStringLiteral("ShowPoints"), false);
    s.SetBoolProp(QStringLiteral("ConnectPoints"), true);
    s.SetStringProp(QStringLiteral("EleType"), QStringLiteral("LIN"));
    const char* keys[] = {"X", "Y", "Z", "U", "V", "W", "D", "E", "F"};
    const double values[] = {x, y, z, u, v, w, D, E, F};
    for (int k = 0; k < 9; ++k) s.SetDoubleProp(QLatin1String(keys[k]), values[k]);
    s.SetLongProp(QStringLiteral("Color"), 16711680);
    s.SavePseq(name);
}

} // namespace rotor
