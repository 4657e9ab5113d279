#include "airfoil/NominalAirfoil.h"

#include "airfoil/MeanLine.h"
#include "core/MacroRun.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_text.h"
#include "drawcontrol/Draw2D.h"
#include "platform/numtext/NumText.h"

namespace airfoil {

bool ComputeNominalAirfoil(const NominalAirfoilRequest& request, AirfoilMeasures& out, const AirfoilProgress& progress)
{
    const core::MacroRecordingPause pause; // recording off while the nominal work runs
    auto say = [&](const char* literal) {
        if (progress)
            progress(QString::fromLatin1(literal));
    };
    say(" Airfoil basic calculations start...");
    const MeanLineOutcome made = CalcMeanLine(request.section, request.wpl, request.LEDir, request.section,
                                              MeanLineChoice::All(), request.lePerc, request.tePerc);
    if (!made.ok)
        return false;
    say(" Gravity point start...");
    say(" Rotation angle start...");
    say(" Chord length start...");
    if (request.inputs.teAt > 0)
        say(" TE Edge thickness start...");
    if (request.inputs.leAt > 0)
        say(" LE Edge thickness start...");
    say(" LE Radius...");
    say(" TE Radius...");
    out = MeasureAirfoil(core::mainWindow()->Draw2D1(), request.section, request.section, request.wpl, request.inputs);
    return true;
}

QString NominalText(double value, int decimals)
{
    return numtext::Format(value, modOthers::DecimalsFormat(decimals + 1));
}

double NominalRounded(double value, int decimals) { return NominalText(value, decimals).toDouble(); }

} // namespace airfoil
