#include "gear/ToothGapOutline.h"

#include "common/geometry/DegMath.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/WorkElementNames.h"
#include "core/modMath.h"
#include "drawcontrol/Draw2D.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "engine/modCurveIFC_elementfile.h"
#include "engine/modCurveIFC_parameters.h"
#include "engine/modCurveIFC_readers.h"

namespace gear {
namespace {

const char* const kToothGapOrder[] = {"RAD3", "ProfileRight", "RAD1", "ProfileLeft", "RAD2"};

// Polar angle in [0, 360) of the first or last point of a flank.
double flankEndAngle(plotwerk::ElementStore& store, const QString& name, bool last)
{
    store.LoadPseqName(name);
    double x = 0, y = 0, z = 0, u = 0, v = 0, w = 0, dv = 0, ut = 0, lt = 0;
    store.GetLine(last ? store.CountLines() : 1, x, y, z, u, v, w, dv, ut, lt);
    return geom::VectorAngleDeg(x, y);
}

// 10 points on a circle about the origin from one angle to the other, normals outwards, in
// the document's drawing.
void addToothGapArc(plotwerk::ElementStore& store, const QString& name, double radius, double from, double to)
{
    store.InitPSeq();
    modMath::GenerateArcPointsByCount(0, 0, radius, from, to, 10, 1, false, QStringLiteral("XY"));
    store.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    store.SetBoolProp(QStringLiteral("Visible"), true);
    store.SetBoolProp(QStringLiteral("ConnectPoints"), true);
    store.SavePseq(name);
}

} // namespace

void AddToothGapArcs(const GearData& gear)
{
    plotwerk::ElementStore& store = core::mainWindow()->Draw2D1();
    const bool external = gear.GearType == 1;
    const double rOut = (external ? gear.Da : gear.Df) / 2;
    const double rIn = (external ? gear.Df : gear.Da) / 2;
    const double aLo = flankEndAngle(store, QStringLiteral("ProfileLeft"), true);
    const double aLi = flankEndAngle(store, QStringLiteral("ProfileLeft"), false);
    const double aRo = flankEndAngle(store, QStringLiteral("ProfileRight"), true);
    const double aRi = flankEndAngle(store, QStringLiteral("ProfileRight"), false);
    const double half = 180.0 / gear.Z;
    addToothGapArc(store, QStringLiteral("RAD1"), rOut, aLo, aRo - 360);
    addToothGapArc(store, QStringLiteral("RAD2"), rIn, aLi, half);
    addToothGapArc(store, QStringLiteral("RAD3"), rIn, 360 - half, aRi);
}

QByteArray ToothGapInput(plotwerk::ElementStore& store)
{
    QByteArray out = "$ELE (NAM=Collect,TYP=APT, FLD=(X,Y,Z))\r\n";
    for (const char* name : kToothGapOrder) {
        store.LoadPseqName(QLatin1String(name));
        modCurveIFC::AppendElementLines(out, store, modCurveIFC::LayoutEngineRows, QLatin1String(name));
    }
    out += "$END\r\n";
    return out;
}

bool GenerateToothGap(const GearData& gear, double tipRadius)
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& store = main->Draw2D1();
    for (const char* name : {"ProfileLeft", "ProfileRight"}) {
        if (!store.HasPseqName(QLatin1String(name))) {
            engine::ReportFailure(engine::MissingElementText(QLatin1String(name)));
            return false;
        }
    }
    const bool external = gear.GearType == 1;
    // The arcs are work elements: the user's elements of their names stay out of the run.
    const core::WorkElementNames arcs({QStringLiteral("RAD1"), QStringLiteral("RAD2"), QStringLiteral("RAD3")});
    AddToothGapArcs(gear);
    main->ActiveName() = QStringLiteral("RAD3");
    main->List_UpDate();

    const QByteArray input = ToothGapInput(store);
    const engine::EngineResult run = engine::CallEngine(
        modCurveIFC::CurveCalcVectors(core::CurrentWorkPlane, QStringLiteral("N"), QStringLiteral("Y"),
                                      external ? QStringLiteral("L") : QStringLiteral("R"), 0, 0,
                                      QStringLiteral("Y"), 0),
        [&input](const QString& path, QString& error) {
            return modCurveIFC::WriteTextFile(path, input, true, &error);
        });
    for (const char* arc : {"RAD1", "RAD2", "RAD3"})
        store.DeletePseqName(QLatin1String(arc));
    const bool stored = run.ok && !run.result.blocks.empty();
    if (stored) {
        const QString name = external ? QStringLiteral("Tooth") : QStringLiteral("Gap");
        modCurveIFC::LoadBlockAsCurrent(store, run.result.blocks.front());
        main->UpDateCurveFlags(QString(), true);
        store.SetBoolProp(QStringLiteral("Visible"), true);
        store.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        store.SetBoolProp(QStringLiteral("ShowVectors"), false);
        store.SetBoolProp(QStringLiteral("Closed"), false);
        store.SavePseq(name);
        store.LoadPseqName(name);
        main->ActiveName() = name;
        if (tipRadius != 0 && external) {
            store.InitPSeq();
            store.SetDoubleProp(QStringLiteral("X"), (gear.Da + gear.Df) / 4);
            store.SetDoubleProp(QStringLiteral("Y"), 0);
            store.SetDoubleProp(QStringLiteral("A"), 2 * tipRadius);
            store.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CIR"));
            store.SavePseq(QStringLiteral("DUMMY"));
        }
    } else {
        if (main->ActiveName().startsWith(QLatin1String("RAD")))
            main->ActiveName().clear();
        engine::ReportFailure(run.ok ? QStringLiteral("Some error reading the 2dout.dat!") : run.error);
    }
    main->List_UpDate();
    return stored;
}

} // namespace gear
