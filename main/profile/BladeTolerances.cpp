#include "profile/BladeTolerances.h"

#include "airfoil/MeanLine.h"
#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/Draw2D.h"
#include "engine/EngineReport.h"

#include <array>
#include <optional>

namespace blade {

namespace {

const QString kTolSegmLE = QStringLiteral("_Segm_LE");
const QString kTolSegmTE = QStringLiteral("_Segm_TE");
const QString kTolSegmCC = QStringLiteral("_Segm_CC");
const QString kTolSegmCV = QStringLiteral("_Segm_CV");

bool tolSectionPresent(const plotwerk::Draw2D& store, const QString& name)
{
    const auto e = store.PeekPseqName(name);
    if (e && e->EleType == QLatin1String("CRV"))
        return true;
    engine::ReportFailure(QStringLiteral("The curve \"%1\" is not in the document.").arg(name));
    return false;
}

// The values of the texts, or none when one does not evaluate.
template <size_t N>
std::optional<std::array<double, N>> tolValues(const std::array<QString, N>& texts)
{
    std::array<double, N> out{};
    for (size_t k = 0; k < N; ++k) {
        const modOthers::ExpressionValue v = modOthers::EvaluateExpression(texts[k]);
        if (v.isError())
            return std::nullopt;
        out[k] = v.toDouble();
    }
    return out;
}

void tolWriteBand(plotwerk::Draw2D& store, const QString& name, double ut, double lt)
{
    if (!store.LoadPseqName(name))
        return;
    for (plotwerk::Point& p : store.GetPSeq()->points())
        p.UT = ut, p.LT = lt;
}

void tolShowOwnTolerances(plotwerk::Draw2D& store, const QString& name)
{
    store.LoadPseqName(name);
    store.SetBoolProp(QStringLiteral("Closed"), true);
    store.SetDoubleProp(QStringLiteral("Amp"), 5);
    store.SetBoolProp(QStringLiteral("UseGenTols"), false);
    for (const char* flag : {"ShowTols", "ShowDev", "ConnectDev", "HighlightOut"})
        store.SetBoolProp(QString::fromLatin1(flag), true);
}

} // namespace

bool BladeAssignTol0(const QString& SourceName, const QString& sUT, const QString& sLT)
{
    plotwerk::Draw2D& store = core::mainWindow()->Draw2D1();
    if (!tolSectionPresent(store, SourceName))
        return false;
    const auto band = tolValues<2>({sUT, sLT});
    if (!band)
        return false;
    tolWriteBand(store, SourceName, (*band)[0], (*band)[1]);
    tolShowOwnTolerances(store, SourceName);
    core::mainWindow()->DrawP(false);
    return true;
}

bool BladeAssignTol1(const QString& SourceName, const QString& sUTT1, const QString& sLTT1, const QString& sUTT2,
                     const QString& sLTT2, int LEDir, const QString& LEL, const QString& TEL)
{
    plotwerk::Draw2D& store = core::mainWindow()->Draw2D1();
    if (!tolSectionPresent(store, SourceName))
        return false;
    const auto v = tolValues<6>({sUTT1, sLTT1, sUTT2, sLTT2, LEL, TEL});
    if (!v)
        return false;
    const auto [utMain, ltMain, utEdge, ltEdge, le, te] = *v;
    if (le < 0 || le >= 100) {
        engine::ReportFailure(QStringLiteral("Not valid value for LE percantage - between 0 and 100)!"), 48);
        return false;
    }
    if (te <= 0 || te >= 100) {
        engine::ReportFailure(QStringLiteral("Not valid value for TE percantage - between 0 and 100)!"), 48);
        return false;
    }
    const QString S = SourceName;
    const QStringList segments{S + kTolSegmLE, S + kTolSegmTE, S + kTolSegmCC, S + kTolSegmCV};
    const auto dropSegments = [&store, &segments] {
        for (const QString& name : segments)
            store.DeletePseqName(name);
    };
    dropSegments();   // only this run's pieces count
    airfoil::MeanLineChoice piecesOnly;
    piecesOnly.SepSegments = 1;
    const airfoil::MeanLineOutcome run =
        airfoil::CalcMeanLine(S, core::CurrentWorkPlane, LEDir, S, piecesOnly, le == 0 ? QStringLiteral("5") : LEL, TEL);
    if (!run.ok) {
        dropSegments();
        return false;   // the run said why
    }
    qsizetype held = 0;
    bool allFour = true;
    for (const QString& name : segments) {
        const auto e = store.PeekPseqName(name);
        allFour = allFour && e && e->Count() > 0;
        held += e ? e->Count() : 0;
    }
    if (!allFour || held != store.PeekPseqName(S)->Count()) {
        dropSegments();
        engine::ReportFailure(QStringLiteral("The four pieces of \"%1\" do not hold all its points: its tolerances "
                                             "were not changed.")
                                  .arg(S));
        return false;
    }
    tolWriteBand(store, S + kTolSegmLE, le == 0 ? utMain : utEdge, le == 0 ? ltMain : ltEdge);
    tolWriteBand(store, S + kTolSegmTE, utEdge, ltEdge);
    tolWriteBand(store, S + kTolSegmCC, utMain, ltMain);
    tolWriteBand(store, S + kTolSegmCV, utMain, ltMain);
    const bool convexStartsAtTE = modOthers::StartIsNearerToNext(S + kTolSegmCV, S + kTolSegmTE);
    const QStringList order = convexStartsAtTE
        ? QStringList{S + kTolSegmCV, S + kTolSegmLE, S + kTolSegmCC, S + kTolSegmTE, QString()}
        : QStringList{S + kTolSegmCV, S + kTolSegmTE, S + kTolSegmCC, S + kTolSegmLE, QString()};
    modOthers::MergeElements(store, S, order);
    tolShowOwnTolerances(store, S);
    dropSegments();
    core::mainWindow()->List_UpDate();
    return true;
}

} // namespace blade
