#pragma once
// Everything an element keeps, as lines of text (name, type, flags, parameters, references,
// colour, every value of every point), so that two documents compare field by field and a
// difference names the element and the field. Numbers are written whole (17 digits) unless
// fewer significant digits are asked for (a macro file carries 15 of a clicked position).
#include "drawcontrol/ElementStore.h"
#include "drawcontrol/PSeq.h"

#include <QString>
#include <QStringList>

inline QStringList ElementFields(const plotwerk::PSeq& e, int digits = 17)
{
    const auto num = [digits](double v) { return QString::number(v, 'g', digits); };
    const QString at = e.PSeqName + QStringLiteral(": ");
    QStringList out{at + QStringLiteral("type=") + e.EleType, at + QStringLiteral("Rif=") + e.Rif,
                    at + QStringLiteral("Rif1=") + e.Rif1, at + QStringLiteral("Color=%1").arg(e.Color)};
    const std::pair<const char*, bool> flags[] = {
        {"Visible", e.Visible},       {"ShowPoints", e.ShowPoints}, {"ConnectPoints", e.ConnectPoints},
        {"ShowVectors", e.ShowVectors}, {"Closed", e.Closed},       {"Numbering", e.Numbering},
        {"UseGenTols", e.UseGenTols}, {"ShowDev", e.ShowDev},       {"ShowTols", e.ShowTols},
        {"ConnectDev", e.ConnectDev}, {"HighlightOut", e.HighlightOut}};
    for (const auto& [name, value] : flags)
        out << at + QLatin1String(name) + QLatin1Char('=') + QString::number(value);
    out << at + QStringLiteral("NumberingShowEach=%1").arg(e.NumberingShowEach);
    const std::pair<const char*, double> reals[] = {
        {"Amp", e.Amp}, {"UT", e.UT}, {"LT", e.LT}, {"X", e.x}, {"Y", e.y}, {"Z", e.z}, {"U", e.U}, {"V", e.V},
        {"W", e.w},     {"L", e.L},   {"M", e.m},   {"N", e.n}, {"A", e.a}, {"B", e.b}, {"C", e.C}, {"D", e.d},
        {"E", e.e},     {"F", e.f}};
    for (const auto& [name, value] : reals)
        out << at + QLatin1String(name) + QLatin1Char('=') + num(value);
    int k = 0;
    for (const plotwerk::Point& p : e.points()) {
        QStringList v;
        for (double x : {p.x, p.y, p.z, p.U, p.V, p.w, p.d, p.UT, p.LT, p.a})
            v << num(x);
        out << at + QStringLiteral("point %1=").arg(++k) + v.join(QLatin1Char(' '));
    }
    return out;
}

// Every element of the store in store order.
inline QStringList DocumentFields(const plotwerk::ElementStore& store, int digits = 17)
{
    QStringList out;
    for (int i = 1; i <= store.CountPSeq(); ++i)
        out << ElementFields(*store.PeekPseq(i), digits);
    return out;
}
