#include "document/SpecialImportReplay.h"

#include "document/KestrinMeaReader.h"
#include "document/PivoraScanReader.h"
#include "document/PrfProfileReader.h"
#include "document/frmLoadXMLDimExp.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "engine/ReplayValues.h"
#include "platform/paths/Paths.h"

#include <optional>

namespace document {
namespace {

using engine::ReplayOutcome;

ReplayOutcome outcome(bool ok) { return ok ? ReplayOutcome::Done : ReplayOutcome::Failed; }

} // namespace

ReplayOutcome ReplaySpecialImportBlock(const std::vector<clsCommand>& block)
{
    const clsCommand* start = engine::BlockLine(block, "Start");
    if (!start)
        return ReplayOutcome::NotEngineBlock;
    const QString name = start->CommandName.trimmed();
    const QString path = platform::normalizeSeparators(start->Arg2.trimmed());
    if (name == QLatin1String("ImportKestrinScan"))
        return outcome(LoadKestrinMEA(path) > 0);
    if (name == QLatin1String("ImportPivoraScan"))
        return outcome(LoadPivoraScan(path));
    if (name == QLatin1String("ImportPRF")) {
        // Recorded with "."; it reads alike in every locale.
        const std::optional<double> density = macro::RecordedNumberAt(*start, start->Arg3);
        if (!density)
            return ReplayOutcome::Failed;
        return outcome(LoadPFR(path, *density));
    }
    if (name == QLatin1String("LoadXMLExpDim")) {
        QStringList scans;
        for (const clsCommand& c : block)
            if (c.Arg1.trimmed() == QLatin1String("Load"))
                scans << c.Arg2.trimmed();
        return outcome(frmLoadXMLDimExp::LoadXMLDimExp(path, scans));
    }
    return ReplayOutcome::NotEngineBlock;
}

} // namespace document
