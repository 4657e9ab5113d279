#include "window/InsertDimValues.h"

#include "drawcontrol/DimKindTable.h"
#include "drawcontrol/ElementStore.h"

namespace mainwindow {
namespace {

struct Code {
    const char* sax;
    int kind;
};
constexpr Code kCodes[] = {{"R", 2},    {"D", 3},        {"AM", 4}, {"AS", 5}, {"F", 12}, {"FMin", 13},
                           {"FMax", 14}, {"FMaxAbs", 15}, {"L", 16},  {"M", 17},  {"S", 18}};

} // namespace

DimValue InsertDimValue(plotwerk::ElementStore& store, const QString& plane, const QString& Sax)
{
    DimValue out;
    for (const Code& c : kCodes)
        if (Sax == QLatin1String(c.sax)) {
            out.known = true;
            out.kind = c.kind;
        }
    if (!out.known)
        return out;
    const std::vector<double> v = plotwerk::dimtable::rowValues(out.kind, *store.GetPSeq(), nullptr, plane);
    out.value = v.empty() ? 0 : v.front();
    return out;
}

QString StoreDimension(plotwerk::ElementStore& store, const QString& source, const dimensions::LabelPlace& at,
                       const QString& Sax, const DimValue& value)
{
    plotwerk::dimtable::DimensionSpec spec;
    spec.x = at.x, spec.y = at.y, spec.z = at.z;
    spec.u = at.u, spec.v = at.v, spec.w = at.w;
    if (value.known) {
        spec.kind = value.kind;
        spec.rows = {{true, value.value}};
    }
    spec.rif = source;
    const QString name = DimensionName(source, Sax);
    plotwerk::dimtable::WriteDimension(store, name, spec);
    store.LoadPseqName(name);
    return name;
}

} // namespace mainwindow
