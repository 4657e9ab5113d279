#include "gear/modGear.h"

#include "common/geometry/DegMath.h"
#include "engine/DialogSupport.h"
#include "platform/numtext/NumText.h"

#include <QHeaderView>
#include <QTableWidget>

#include <cmath>

namespace modGear {
namespace {

// The tooth thickness at diameter d from the thickness s on the reference circle (involute).
double gearThicknessAt(const GearData& g, double s, double d)
{
    const double a = geom::AcosDeg(geom::CosDeg(g.AlphaT) * g.D / d);
    return d * (s / g.D + geom::TanDegMinusRadians(g.AlphaT) - geom::TanDegMinusRadians(a));
}

bool gearFinite(double v) { return std::isfinite(v); }

} // namespace

bool GearReadData(GearData& gear, const GearTexts& texts, const GearLists& lists, GearReadFailure* failure)
{
    const auto fail = [failure](int field, const QString& message) {
        if (failure) {
            failure->field = field;
            failure->message = message;
        }
        return false;
    };
    std::array<double, GearTextCount> v{};
    for (int k = 0; k < GearTextCount; ++k)
        if (!engine::IsNumericText(texts[k], &v[k]))
            return fail(k, engine::KeyText(QStringLiteral("G35"), QStringLiteral("The value is not a valid number!")));

    // A pressure angle of 0 or less, or of 90 or more, gives no involute: the base circle
    // shrinks to a point (90) or the flank has no tooth thickness to speak of (0 and below).
    if (!(v[TxtAlphaN] > 0 && v[TxtAlphaN] < 90))
        return fail(TxtAlphaN, QStringLiteral("0 < Alpha < 90 !"));

    // Worked on a copy: a refused entry leaves the window's record as it was.
    GearData g = gear;
    g.GearType = lists[ListType] == 0 ? 1 : 0;
    const bool external = g.GearType == 1;
    qint32 z = 0;
    if (numtext::RoundToInt32(numtext::RoundHalfEven(v[TxtZ]), &z))
        g.Z = z;
    g.Alpha = v[TxtAlphaN];
    if (lists[ListMn] == 0) {
        g.Mn = v[TxtMn];
        g.ModuleDP = v[TxtMn] * 25.4;
    } else {
        g.Mn = v[TxtMn] / 25.4;
        g.ModuleDP = v[TxtMn];
    }
    switch (lists[ListHelix]) {
    case 1: g.HelixSense = 1; g.Beta = v[TxtBeta]; break;
    case 2: g.HelixSense = -1; g.Beta = v[TxtBeta]; break;
    default: g.HelixSense = 0; g.Beta = 0; break;
    }
    g.BetaB = geom::AsinDeg(geom::SinDeg(g.Beta) * geom::CosDeg(g.Alpha));
    g.Mt = g.Mn / geom::CosDeg(g.Beta);
    g.D = g.Z * g.Mn / geom::CosDeg(g.Beta);
    g.AlphaT = geom::AtnDeg(geom::TanDeg(g.Alpha) / geom::CosDeg(g.Beta));
    g.Db = geom::CosDeg(g.AlphaT) * g.D;
    // A tooth count below 1, a module of 0 or less or a helix angle of 90 or more gives no
    // gear: every later step would divide by these.
    if (!(gearFinite(g.Mt) && g.Mt > 0 && gearFinite(g.D) && g.D > 0 && std::abs(g.Beta) < 90))
        return fail(-1, QStringLiteral("D > 0 !"));
    if (!(gearFinite(g.Db) && g.Db > 0))
        return fail(-1, QStringLiteral("Db > 0 !"));

    if (lists[ListDa] == 0) {
        g.Da = v[TxtDa];
        g.Ha = (v[TxtDa] - g.D) * 0.5 / g.Mt;
    } else {
        g.Da = external ? g.D + 2 * v[TxtDa] * g.Mt : g.D - 2 * v[TxtDa] * g.Mt;
        g.Ha = v[TxtDa];
    }
    if (lists[ListDf] == 0) {
        g.Df = v[TxtDf];
        // The dedendum of an entered root diameter, positive for a root inside the pitch
        // circle of an external gear and outside it for an internal one.
        g.Hf = (external ? g.D - g.Df : g.Df - g.D) * 0.5 / g.Mt;
    } else {
        g.Df = external ? g.D - 2 * v[TxtDf] * g.Mt : g.D + 2 * v[TxtDf] * g.Mt;
        g.Hf = v[TxtDf];
    }
    if (external && !(g.Da > g.Df))
        return fail(-1, QStringLiteral("Da > Df !"));
    if (!external && !(g.Da < g.Df))
        return fail(-1, QStringLiteral("Da < Df !"));
    if (external && !(g.Da > g.Db))
        return fail(-1, QStringLiteral("Da > Db !"));
    if (!external && !(g.Df > g.Db))
        return fail(-1, QStringLiteral("Df > Db !"));

    // The profile shift from the thickness entry: X itself, X times Mn, or the normal
    // thickness Sn = Mn (pi / 2 + 2 X tan alpha).
    switch (lists[ListSn]) {
    case 1: g.X = v[TxtSn] / g.Mn; break;
    case 2: g.X = (v[TxtSn] / g.Mn - geom::kPi / 2) / (2 * geom::TanDeg(g.Alpha)); break;
    default: g.X = v[TxtSn]; break;
    }
    const double s = (geom::kPi / 2 + 2 * g.X * geom::TanDeg(g.Alpha)) * g.Mt;
    const double st = gearThicknessAt(g, s, g.D);
    const double sb = gearThicknessAt(g, s, g.Db);
    if (gearFinite(st))
        g.St = st;
    if (gearFinite(sb))
        g.Sb = sb;
    g.B = v[TxtB];
    g.PosZ = v[TxtPosZ];
    gear = g;
    return true;
}

void GearFillGrid(const GearData& gear, QTableWidget& grid)
{
    grid.clear();
    grid.setRowCount(18);
    grid.setColumnCount(2);
    grid.horizontalHeader()->hide();
    grid.verticalHeader()->hide();
    const int width = static_cast<int>(std::lround(0.45 * grid.width()));
    grid.setColumnWidth(0, width);
    grid.setColumnWidth(1, width);
    const auto shown = [](double v) { return numtext::FileToUser(numtext::Format(v, u"##0.0000")); };
    const std::pair<QString, QString> rows[] = {
        {"Z", QString::number(gear.Z)},
        {"Mn", shown(gear.Mn)},
        {"Mt", shown(gear.Mt)},
        {"D", shown(gear.D)},
        {"Db", shown(gear.Db)},
        {"Da", shown(gear.Da)},
        {"Df", shown(gear.Df)},
        {"Ha", shown(gear.Ha)},
        {"Hf", shown(gear.Hf)},
        {"Alpha", shown(gear.Alpha)},
        {"Alpha Trans.", shown(gear.AlphaT)},
        {"Beta", shown(gear.Beta)},
        {"Beta Base", shown(gear.BetaB)},
        {engine::KeyText(QStringLiteral("GEARG01"), QStringLiteral("Spessore Sn")), shown(gear.St)},
    };
    int row = 0;
    for (const auto& [label, value] : rows) {
        auto* fixed = new QTableWidgetItem(label);
        fixed->setFlags(Qt::ItemIsEnabled);
        fixed->setBackground(grid.palette().button());
        grid.setItem(row, 0, fixed);
        auto* item = new QTableWidgetItem(value);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid.setItem(row, 1, item);
        ++row;
    }
}

} // namespace modGear
