#include "generate/RoderProfile.h"

#include "core/MacroRun.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/clsMacro.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "platform/numtext/NumText.h"

#include <cmath>

namespace generate {
namespace {

QString roderNum(double v) { return numtext::NumberText(v); }

} // namespace

const std::vector<RoderSize>& RoderSizes()
{
    static const std::vector<RoderSize> sizes{{"C3", 22, 1.4},  {"C4", 28, 1.8}, {"C5", 35, 2.24},
                                              {"C6", 44, 2.8},  {"C8", 55, 4},   {"C10", 72, 5.6}};
    return sizes;
}

QString RoderResultName(double dm, double twoE)
{
    return QStringLiteral("Roder_Dm") + roderNum(dm) + QStringLiteral("_2E") + roderNum(twoE);
}

QString RoderInputProblem(const RoderInput& in)
{
    if (!(in.dens > 0) || !std::isfinite(in.dens))
        return QStringLiteral("Pts/deg must be greater than 0.");
    if (!(in.a > 0 && in.a < 120))
        return QStringLiteral("A must lie between 0 and 120 degrees.");
    if (core::CurrentWorkPlane != QLatin1String("XY"))
        return QStringLiteral("This function works only in XY plane!");
    return {};
}

RoderWorkNames FreeRoderWorkNames(const plotwerk::ElementStore& store)
{
    RoderWorkNames names;
    names.origin = engine::FreeElementName(store, QStringLiteral("ORI$"));
    QStringList taken{names.origin};
    for (int k = 1; k <= 7; ++k) {
        names.segments << engine::FreeElementName(store, QStringLiteral("seg_%1$").arg(k), taken);
        taken << names.segments.back();
    }
    return names;
}

std::vector<QStringList> RoderMacroLines(const RoderInput& in, const RoderWorkNames& names, bool deleteOld)
{
    const QString result = RoderResultName(in.dm, in.twoE);
    const double R = in.dm / 2, e = in.twoE / 2;
    const QString r = roderNum(R), es = roderNum(e);
    const QString start = QStringLiteral("Start"), end = QStringLiteral("End");
    std::vector<QStringList> lines;
    auto block = [&](const QString& command, QStringList startArgs) {
        lines.push_back(QStringList{command, start} + startArgs);
        lines.push_back({command, end});
    };

    block(QStringLiteral("GenerateLine"), {});
    if (deleteOld)
        block(QStringLiteral("Delete"), {result});
    const QString par = QStringLiteral("GenerateParametric");
    lines.push_back({par, start, names.origin, QStringLiteral("0"), QStringLiteral("359"), roderNum(1 / in.dens)});
    lines.push_back({par, QStringLiteral("Formula"),
                     r + QStringLiteral(" * Cos(deg(n)) - 2 * ") + es + QStringLiteral(" * Cos(deg(2 * n)) + ") + es +
                         QStringLiteral(" * Cos(deg(4 * n))"),
                     r + QStringLiteral(" * Sin(deg(n)) + 2 * ") + es + QStringLiteral(" * Sin(deg(2 * n)) + ") + es +
                         QStringLiteral(" * Sin(deg(4 * n))"),
                     QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")});
    lines.push_back({par, end});

    // Zone borders: flats from 0, lobes of width A centred on 60, 180 and 300 degrees.
    const double h = in.a / 2;
    const double borders[8] = {0, 60 - h, 60 + h, 180 - h, 180 + h, 300 - h, 300 + h, 360};
    const QString sel = QStringLiteral("SelectPoints");
    for (int k = 0; k < 7; ++k) {
        lines.push_back({sel, start, names.origin});
        lines.push_back({sel, QStringLiteral("Created"), QStringLiteral("2"), names.segments[k], QStringLiteral("0"),
                         QStringLiteral("1000"), roderNum(borders[k]),
                         k == 6 ? QStringLiteral("360") : roderNum(borders[k + 1])});
        lines.push_back({sel, end});
    }
    // Flats (odd segments) first, then the lobes; each gets its upper (7) and lower (8) tolerance.
    for (int k : {0, 2, 4, 6, 1, 3, 5}) {
        const bool lobe = k % 2 == 1;
        block(QStringLiteral("GenPts"), {QStringLiteral("0"), names.segments[k], QStringLiteral("7"),
                                         roderNum(lobe ? in.t3 : in.t1)});
        block(QStringLiteral("GenPts"), {QStringLiteral("0"), names.segments[k], QStringLiteral("8"),
                                         roderNum(lobe ? in.t4 : in.t2)});
    }
    block(QStringLiteral("Delete"), {names.origin});

    const QString collect = QStringLiteral("CurveCollect");
    lines.push_back({collect, start});
    for (const QString& s : names.segments)
        lines.push_back({collect, QStringLiteral("Source"), s});
    lines.push_back({collect, QStringLiteral("Created"), result, QStringLiteral("1"), QStringLiteral("1")});
    lines.push_back({collect, end});

    block(QStringLiteral("Calc2D"), {result, result, QStringLiteral("Y"), QStringLiteral("0"), QStringLiteral("0"),
                                     QStringLiteral("Y"), in.internal ? QStringLiteral("n") : QStringLiteral("y"),
                                     QStringLiteral("0")});

    const QString show = QStringLiteral("ShowOptions");
    lines.push_back({show, start, result});
    lines.push_back({show, QStringLiteral("Appearance"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"),
                     QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("1")});
    lines.push_back({show, QStringLiteral("Dev&Tols"), QStringLiteral("500"), QStringLiteral("1"), QStringLiteral("0"),
                     roderNum(0.02), roderNum(-0.02), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0")});
    lines.push_back({show, end});
    return lines;
}

bool GenerateRoder(const RoderInput& in)
{
    const QString problem = RoderInputProblem(in);
    if (!problem.isEmpty()) {
        engine::ReportFailure(problem, 48);
        return false;
    }
    core::MainWindowLink& main = *core::mainWindow();
    plotwerk::Draw2D& d = main.Draw2D1();
    const QString result = RoderResultName(in.dm, in.twoE);
    const RoderWorkNames names = FreeRoderWorkNames(d);

    clsMacro macro;
    macro.ShowsInMacroWindow = false;
    for (const QStringList& l : RoderMacroLines(in, names, d.HasPseqName(result))) {
        QString a[10];   // a command line holds ten arguments at the most
        for (int k = 1; k < l.size() && k <= 10; ++k)
            a[k - 1] = l[k];
        macro.AddCommand(l[0], a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]);
    }
    bool completed = false;
    {
        const core::MacroRecordingPause pause;
        completed = core::RunMacro(macro);
    }
    // Whatever stopped the run, no working element stays behind.
    bool removed = false;
    for (const QString& name : QStringList{names.origin} + names.segments)
        if (d.HasPseqName(name)) {
            d.DeletePseqName(name);
            removed = true;
        }
    if (removed)
        main.List_UpDate();
    if (!completed || !d.HasPseqName(result)) {
        engine::ReportFailure(QStringLiteral("The polygon profile %1 was not generated.").arg(result), 48);
        return false;
    }
    d.LoadPseqName(result);
    return true;
}

} // namespace generate
