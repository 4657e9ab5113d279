#include "curveops/CurveOpsMacroReplay.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "curveops/AlignmentMacroReplay.h"
#include "curveops/CamLaws.h"
#include "curveops/CurveFilter.h"
#include "curveops/ConicalProjection.h"
#include "curveops/CurveResampling.h"
#include "curveops/frmConvDevtoPoints.h"
#include "curveops/PointSelection.h"
#include "curveops/PointSorting.h"
#include "curveops/PointTransform.h"
#include "curveops/TolBandCopy.h"
#include "curveops/frmAssignTolBand.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "platform/numtext/NumText.h"

#include <algorithm>

namespace curveops {
namespace {

ReplayOutcome replayOutcome(bool ok) { return ok ? ReplayOutcome::Done : ReplayOutcome::Failed; }

// Makes the recorded element current and active; false (reported) when it is not in the store.
bool replayMakeCurrent(const QString& name)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    if (!d.LoadPseqName(name)) {
        engine::ReportFailure(QStringLiteral("The element \"%1\" is not in the document.").arg(name));
        return false;
    }
    core::mainWindow()->ActiveName() = name;
    return true;
}

ReplayOutcome replayGenPts(const clsCommand& s)
{
    if (!replayMakeCurrent(s.Arg3))
        return ReplayOutcome::Failed;
    const QString entry = s.Arg2.trimmed();
    if (entry == QLatin1String("0")) {
        int code = 0;
        if (!engine::ReplayInt(s, s.Arg4, code))
            return ReplayOutcome::Failed;
        QString why;
        if (!GenPts(code, s.Arg5, &why)) {
            engine::ReportFailure(QStringLiteral("The expression \"%1\" cannot be used: %2").arg(s.Arg5, why));
            return ReplayOutcome::Failed;
        }
        return ReplayOutcome::Done;
    }
    if (entry == QLatin1String("1")) {
        double start = 0;
        if (!engine::ReplayNumber(s, s.Arg4, start))
            return ReplayOutcome::Failed;
        return replayOutcome(SortAng(start, true, s.Arg5));
    }
    if (entry == QLatin1String("2") || entry == QLatin1String("9")) {
        double xExt = 0, start = 0;
        if (!engine::ReplayNumber(s, s.Arg4, xExt) || !engine::ReplayNumber(s, s.Arg5, start))
            return ReplayOutcome::Failed;
        return replayOutcome(entry == QLatin1String("2") ? CreateLow(s.Arg6, xExt, start) : CreateCylLow(s.Arg6, start));
    }
    if (entry == QLatin1String("7") || entry == QLatin1String("8")) {
        core::mainWindow()->Draw2D1().ConvertCoord(entry == QLatin1String("7") ? QStringLiteral("YZ")
                                                                                 : QStringLiteral("ZX"));
        return ReplayOutcome::Done;
    }
    return ReplayOutcome::Done; // the library entries the dialog records no block for compute nothing
}

ReplayOutcome replaySelectPoints(const std::vector<clsCommand>& block)
{
    QString source;
    std::vector<char> selected;  // the dialog's point list: entry k-1 stands for point k
    for (const clsCommand& c : block) {
        const QString key = c.Arg1.trimmed();
        if (key == QLatin1String("Start")) {
            if (!replayMakeCurrent(c.Arg2))
                return ReplayOutcome::Failed;
            source = c.Arg2;
            selected.assign(static_cast<size_t>(core::mainWindow()->Draw2D1().CountLines()), 0);
        } else if (key == QLatin1String("Click")) {
            double v[6];
            for (int k = 0; k < 6; ++k)
                if (!engine::ReplayNumber(c, c.Arg(k + 2), v[k]))
                    return ReplayOutcome::Failed;
            if (!replayMakeCurrent(source))
                return ReplayOutcome::Failed;
            const PointRange r = NearestPointRange(v[0], v[1], v[2], v[3], v[4], v[5], core::CurrentWorkPlane);
            for (int n = r.first; n >= 1 && n <= r.last && static_cast<size_t>(n) <= selected.size(); ++n)
                selected[static_cast<size_t>(n - 1)] = 1;
        } else if (key == QLatin1String("Invert")) {
            for (char& s : selected)
                s = s ? 0 : 1;
        } else if (key == QLatin1String("Deselect")) {
            std::fill(selected.begin(), selected.end(), 0);
        } else if (key == QLatin1String("Created")) {
            if (!engine::AcceptNewName(c.Arg3) || !replayMakeCurrent(source))
                return ReplayOutcome::Failed;
            const QString mode = c.Arg2.trimmed();
            bool ok = false;
            if (mode == QLatin1String("0")) {
                std::vector<int> chosen;
                for (size_t k = 0; k < selected.size(); ++k)
                    if (selected[k])
                        chosen.push_back(static_cast<int>(k) + 1);
                ok = SLCPTS0(c.Arg3, chosen);
            } else if (mode == QLatin1String("1")) {
                ok = SLCPTS1(c.Arg3, c.Arg4, c.Arg5, c.Arg6, c.Arg7);
            } else if (mode == QLatin1String("2")) {
                ok = SLCPTS2(c.Arg3, c.Arg4, c.Arg5, c.Arg6, c.Arg7);
            } else if (mode == QLatin1String("3")) {
                ok = SLCPTS3(c.Arg3, c.Arg4);
            } else if (mode == QLatin1String("4")) {
                int field = 0;
                ok = engine::ReplayInt(c, c.Arg4, field) && SLCPTS4(c.Arg3, field, c.Arg5, c.Arg6);
            } else {
                engine::ReportFailure(QStringLiteral("Error executing macro command SelectPoints"));
            }
            if (!ok)
                return ReplayOutcome::Failed;
            core::mainWindow()->List_UpDate();
        }
    }
    return ReplayOutcome::Done;
}

ReplayOutcome replayFFilter(const clsCommand& s)
{
    int type = 0;
    if (!engine::ReplayInt(s, s.Arg6, type))
        return ReplayOutcome::Failed;
    const bool ok = CurveFFilter(s.Arg2, s.Arg3, s.Arg4, s.Arg5, QString::number(type),
                                 numtext::FileToUser(s.Arg7), numtext::FileToUser(s.Arg8));
    if (ok)
        core::mainWindow()->List_UpDate();
    return replayOutcome(ok);
}

ReplayOutcome replayNormalizePoints(const clsCommand& s)
{
    const bool ok = NormalizePoints(s.Arg2, s.Arg3, s.Arg4, s.Arg5, s.Arg6, s.Arg7, s.Arg8);
    if (ok)
        core::mainWindow()->List_UpDate();
    return replayOutcome(ok);
}

ReplayOutcome replayConvDevToPoints(const clsCommand& s)
{
    bool invert = false, zero = false;
    return replayOutcome(engine::ReplayBool(s, s.Arg3, invert) && engine::ReplayBool(s, s.Arg4, zero)
                         && ConvertDeviationsToPoints(s.Arg2, invert, zero));
}

// Arg4 (the plane of the recording) is not read: the "WorkPlane" block before it set the plane.
ReplayOutcome replayCopyTolBand(const clsCommand& s)
{
    const bool ok = AssignTolBand(s.Arg2, s.Arg3, core::CurrentWorkPlane);
    frmAssignTolBand::Unload();
    return replayOutcome(ok);
}

// Every "Start" line of the block is one projection.
ReplayOutcome replayConicalProjection(const std::vector<clsCommand>& block)
{
    for (const clsCommand& c : block)
        if (c.Arg1.trimmed() == QLatin1String("Start") && !MyAdjCon(c.Arg2, c.Arg3, c.Arg4, c.Arg5, c.Arg6, c.Arg7, c.Arg8))
            return ReplayOutcome::Failed;
    core::mainWindow()->DrawP(false);
    return ReplayOutcome::Done;
}

} // namespace

ReplayOutcome ReplayCurveOpsBlock(const std::vector<clsCommand>& block)
{
    if (block.empty())
        return ReplayOutcome::NotEngineBlock;
    const QString name = block.front().CommandName.trimmed();
    if (name == QLatin1String("Alignment"))
        return ReplayAlignmentBlock(block);
    const bool mine = name == QLatin1String("GenPts") || name == QLatin1String("SelectPoints") ||
                      name == QLatin1String("SortToAngle") || name == QLatin1String("FFilter") ||
                      name == QLatin1String("NormalizePoints") || name == QLatin1String("ConvDevToPoints") ||
                      name == QLatin1String("CopyTolBand") || name == QLatin1String("ConicalProjection");
    const clsCommand* s = engine::BlockLine(block, "Start");
    if (!mine || !s)
        return ReplayOutcome::NotEngineBlock;
    if (name == QLatin1String("GenPts"))
        return replayGenPts(*s);
    if (name == QLatin1String("SelectPoints"))
        return replaySelectPoints(block);
    if (name == QLatin1String("FFilter"))
        return replayFFilter(*s);
    if (name == QLatin1String("NormalizePoints"))
        return replayNormalizePoints(*s);
    if (name == QLatin1String("ConvDevToPoints"))
        return replayConvDevToPoints(*s);
    if (name == QLatin1String("CopyTolBand"))
        return replayCopyTolBand(*s);
    if (name == QLatin1String("ConicalProjection"))
        return replayConicalProjection(block);
    return replayOutcome(SortToAngle(s->Arg2, s->Arg3, s->Arg4, s->Arg5, s->Arg6));
}

} // namespace curveops
