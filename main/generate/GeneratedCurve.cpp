#include "generate/GeneratedCurve.h"

#include "core/MainWindowLink.h"
#include "core/modMath.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "generate/GenerateSupport.h"
#include "platform/msgbox/MsgBox.h"

#include <new>
#include <stdexcept>

namespace generate {

QString TooManyPointsText(double wanted)
{
    return QStringLiteral("Too many points: %1 asked for one element, the limit is %2 (setting MaxPointsPerElement).")
        .arg(wanted, 0, 'g', 12)
        .arg(modMath::MaxPointsPerElement(), 0, 'g', 12);
}

bool AppendGeneratedRows(const QString& name, const std::function<void()>& rows)
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    // A new curve takes the name; one in the document has it already.
    if (!d.HasPseqName(name) && !engine::AcceptNewName(name))
        return false;
    const bool exists = d.LoadPseqName(name);
    if (exists && d.GetStringProp(QStringLiteral("EleType")) != QLatin1String("CRV")) {
        engine::ReportFailure(
            QStringLiteral("\"%1\" is not a curve: generated points are added to curves only.").arg(name),
            platform::vbExclamation);
        return false;
    }
    if (!exists) {
        d.InitPSeq();
        SetGeneratedCurveDefaults(d);
    }
    // The generators fail before they append a row.
    const auto refuse = [&](const QString& text) {
        if (!exists)
            d.InitPSeq();
        engine::ReportFailure(text, platform::vbExclamation);
        return false;
    };
    try {
        rows();
    } catch (const modMath::TooManyPoints& e) {
        return refuse(TooManyPointsText(e.wanted));
    } catch (const std::overflow_error&) {
        return refuse(QStringLiteral("Too many points: the count does not fit a 32-bit number."));
    } catch (const std::bad_alloc&) {
        return refuse(QStringLiteral("Too many points: there is not enough memory for them."));
    } catch (const std::length_error&) {
        return refuse(QStringLiteral("Too many points: there is not enough memory for them."));
    }
    d.SavePseq(name);
    d.LoadPseqName(name);
    if (d.CountLines() == 0) {
        // Told, but not an error of a macro run.
        if (core::MacroRunningFlag)
            qWarning("%s", qPrintable(kEmptyCurveNote));
        else
            platform::MsgBox(kEmptyCurveNote, platform::vbInformation);
        d.DeletePseqName(name);
    }
    main->ActiveName() = name;
    main->List_UpDate();
    return true;
}

} // namespace generate
