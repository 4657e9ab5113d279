#include "dimensions/DimensionWorkers.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "dimensions/DimensionMacro.h"
#include "drawcontrol/DimKindTable.h"
#include "drawcontrol/Draw2D.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"

#include <vector>

namespace dimensions {
namespace {

namespace dt = plotwerk::dimtable;

plotwerk::Draw2D& store() { return core::mainWindow()->Draw2D1(); }

// The saved element of that name, read without making it current.
std::shared_ptr<const plotwerk::PSeq> saved(const QString& name)
{
    plotwerk::Draw2D& d = store();
    if (!d.LoadPseqName(name))
        return nullptr;
    return d.GetPSeq();
}

template <size_t N>
std::vector<bool> flags(const std::array<bool, N>& a)
{
    return std::vector<bool>(a.begin(), a.end());
}

// The references are of the types the worker's dialog lists (reported when not).
bool listed(std::initializer_list<QString> refs, const QStringList& types, const QString& dimension)
{
    return engine::ElementTypesListed(store(), refs, types, dimension);
}

// The types the dialogs list as references.
const QStringList& linesCirclesPoints()
{
    static const QStringList types{QStringLiteral("LIN"), QStringLiteral("CIR"), QStringLiteral("PNT")};
    return types;
}
const QStringList& lines()
{
    static const QStringList types{QStringLiteral("LIN")};
    return types;
}
const QStringList& curves()
{
    static const QStringList types{QStringLiteral("CRV")};
    return types;
}

dt::DimensionSpec specAt(int kind, const LabelPlace& at)
{
    dt::DimensionSpec s;
    s.kind = kind;
    s.x = at.x, s.y = at.y, s.z = at.z;
    s.u = at.u, s.v = at.v, s.w = at.w;
    return s;
}

Inserted write(const QString& name, const dt::DimensionSpec& spec, bool finish)
{
    dt::WriteDimension(store(), name, spec);
    if (finish)
        FinishInsert(name);
    return Inserted::Yes;
}

} // namespace

int DistanceKind(int option) { return option == 0 ? 6 : option == 1 ? 7 : option == 2 ? 10 : 0; }

int DistanceOption(int kind) { return kind == 6 ? 0 : kind == 7 ? 1 : kind == 10 ? 2 : -1; }

Inserted InsertDimPos(const QString& tName, const LabelPlace& at, const QString& RifName, const PositionFlags& show,
                      bool FinishIt, bool replaceAsked)
{
    if (!listed({RifName}, linesCirclesPoints(), QStringLiteral("a position dimension")) ||
        !MayWrite(tName, {RifName}, replaceAsked))
        return Inserted::Refused;
    const auto rif = saved(RifName);
    dt::DimensionSpec spec = specAt(1, at);
    spec.rows = dt::rowsFrom(dt::rowValues(1, *rif, nullptr, core::CurrentWorkPlane), flags(show));
    spec.rif = RifName;
    return write(tName, spec, FinishIt);
}

Inserted InsertBFPos(const QString& tName, const LabelPlace& at, const QString& RifName, const BestFitFlags& show,
                     bool FinishIt, bool replaceAsked)
{
    if (!listed({RifName}, lines(), QStringLiteral("a best-fit position dimension")) ||
        !MayWrite(tName, {RifName}, replaceAsked))
        return Inserted::Refused;
    const auto line = saved(RifName);
    if (line->Rif.isEmpty()) {
        engine::ReportFailure(QStringLiteral("The line %1 was not fitted to an element: a best-fit position dimension "
                                             "needs a fitted line.")
                                  .arg(RifName),
                              platform::vbExclamation);
        return Inserted::Refused;
    }
    const auto v = dt::bestFitValues(*line, core::CurrentWorkPlane);
    dt::DimensionSpec spec = specAt(19, at);
    spec.rows = dt::rowsFrom({v.begin(), v.end()}, flags(show));
    spec.rif = RifName;
    spec.rif1 = line->Rif;
    return write(tName, spec, FinishIt);
}

Inserted InsertDimForm(const QString& tName, const LabelPlace& at, const QString& RifName, const FormFlags& show,
                       bool FinishIt, bool replaceAsked)
{
    if (!listed({RifName}, curves(), QStringLiteral("a form dimension")))
        return Inserted::Refused;
    // A curve without points has nothing to state: no element and no question, but a reason.
    const auto curve = saved(RifName);
    if (curve && !tName.trimmed().isEmpty() && curve->Count() == 0) {
        engine::ReportFailure(QStringLiteral("The curve %1 has no points: it has no form to state, so no form dimension "
                                             "was made.")
                                  .arg(RifName),
                              platform::vbExclamation);
        return Inserted::Refused;
    }
    if (!MayWrite(tName, {RifName}, replaceAsked))
        return Inserted::Refused;
    dt::DimensionSpec spec = specAt(20, at);
    spec.rows = dt::rowsFrom(dt::rowValues(20, *curve, nullptr, core::CurrentWorkPlane), flags(show));
    spec.rif = RifName;
    return write(tName, spec, FinishIt);
}

Inserted InsertDimDis(const QString& ResName, const LabelPlace& at, const QString& RifName, const QString& RifName1,
                      int kind, int AddRad1, int AddRad2, bool FinishAll, bool replaceAsked)
{
    if (DistanceOption(kind) < 0 ||
        !listed({RifName, RifName1}, linesCirclesPoints(), QStringLiteral("a distance dimension")) ||
        !MayWrite(ResName, {RifName, RifName1}, replaceAsked))
        return Inserted::Refused;
    if (FinishAll)
        RecordDimDisBlock(ResName, at, RifName, RifName1, kind, AddRad1, AddRad2);
    const auto first = saved(RifName);
    const auto second = saved(RifName1);
    // A radius counts only on the side of a circle.
    if (first->EleType != QLatin1String("CIR"))
        AddRad1 = 0;
    if (second->EleType != QLatin1String("CIR"))
        AddRad2 = 0;
    dt::DimensionSpec spec = specAt(kind, at);
    spec.rif = RifName;
    spec.rif1 = RifName1;
    spec.D = AddRad1;
    spec.E = AddRad2;
    spec.rows = {{true, dt::distanceValue(kind, *first, *second, core::CurrentWorkPlane, AddRad1, AddRad2)}};
    return write(ResName, spec, FinishAll);
}

Inserted InsertDimAng(const QString& tName, const LabelPlace& at, const QString& RName, const AngleFlags& show,
                      bool FinishIt, bool replaceAsked)
{
    if (!listed({RName}, lines(), QStringLiteral("a line angle dimension")) ||
        !MayWrite(tName, {RName}, replaceAsked))
        return Inserted::Refused;
    const auto line = saved(RName);
    dt::DimensionSpec spec = specAt(8, at);
    spec.rows = dt::rowsFrom(dt::rowValues(8, *line, nullptr, core::CurrentWorkPlane), flags(show));
    spec.rif = RName;
    return write(tName, spec, FinishIt);
}

Inserted InsertDimAng2(const QString& tName, const LabelPlace& at, const QString& RName, const QString& RName1,
                       bool opt1, bool opt2, bool FinishIt, bool replaceAsked)
{
    if (!listed({RName, RName1}, lines(), QStringLiteral("a two-line angle dimension")) ||
        !MayWrite(tName, {RName, RName1}, replaceAsked))
        return Inserted::Refused;
    const auto first = saved(RName);
    const auto second = saved(RName1);
    dt::DimensionSpec spec = specAt(11, at);
    spec.rows = dt::rowsFrom(dt::rowValues(11, *first, second.get(), core::CurrentWorkPlane), {opt1, opt2});
    spec.rif = RName;
    spec.rif1 = RName1;
    return write(tName, spec, FinishIt);
}

Inserted InsertText(const LabelPlace& at, const QString& txt, const QString& Res, bool FinishAll, bool replaceAsked)
{
    if (!MayWrite(Res, {}, replaceAsked))
        return Inserted::Refused;
    plotwerk::Draw2D& d = store();
    d.InitPSeq();
    plotwerk::PSeq& e = *d.GetPSeq();
    e.x = at.x, e.y = at.y, e.z = at.z;
    e.U = at.u, e.V = at.v, e.w = at.w;
    e.Visible = true;
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("TXT"));
    d.SetStringProp(QStringLiteral("Rif"), txt);
    d.SavePseq(Res);
    if (FinishAll)
        FinishInsert(Res);
    return Inserted::Yes;
}

} // namespace dimensions
