#include "autoconstruct/EngineSegmentation.h"

#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "engine/modCurveIFC_parameters.h"

namespace autoconstruct {
namespace {

void setSegmentDisplay(plotwerk::ElementStore& d)
{
    d.SetBoolProp(QStringLiteral("Visible"), false);
    d.SetBoolProp(QStringLiteral("ConnectPoints"), true);
    d.SetBoolProp(QStringLiteral("UseGenTols"), true);
    d.SetIntProp(QStringLiteral("NumberingShowEach"), 5);
    d.SetDoubleProp(QStringLiteral("Amp"), 20);
    d.SetDoubleProp(QStringLiteral("UT"), 0.02);
    d.SetDoubleProp(QStringLiteral("LT"), -0.02);
    d.SetBoolProp(QStringLiteral("ShowDev"), true);
    d.SetBoolProp(QStringLiteral("ConnectDev"), true);
}

// The normal of the work plane, as the circles carry it.
void planeNormal(const QString& plane, double& u, double& v, double& w)
{
    u = plane == QLatin1String("YZ") ? 1 : 0;
    v = plane == QLatin1String("ZX") ? 1 : 0;
    w = plane == QLatin1String("XY") ? 1 : 0;
}

} // namespace

bool AutoSearchCRV(const QString& source, double MaxForm, double MaxRad, const QString& Prefix,
                   const QString& PrefixInt, QStringList* made)
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    if (!d.HasPseqName(source)) {
        engine::ReportFailure(engine::MissingElementText(source));
        return false;
    }
    const engine::EngineResult run = engine::CallEngine(
        modCurveIFC::CurveAutoSegment(core::CurrentWorkPlane, 1, MaxForm, MaxRad), QStringList{source});
    if (!run.ok) {
        engine::ReportFailure(run.error);
        return false;
    }
    const std::vector<engine::ResultBlock>& blocks = run.result.blocks;
    for (size_t i = 0; i < blocks.size(); i += 2) {
        if (i + 1 >= blocks.size() || blocks[i].rows.empty() || blocks[i + 1].rows.empty()) {
            engine::ReportFailure(QStringLiteral("The segmentation result of the engine is incomplete: segment %1 "
                                                 "lacks its points or its fitted element. Nothing was made.")
                                      .arg(i / 2 + 1));
            return false;
        }
    }

    int lines = 0, circles = 0, interruptions = 0;
    for (size_t i = 0; i < blocks.size(); i += 2) {
        const engine::ResultBlock& segment = blocks[i];
        const engine::ResultRow& fit = blocks[i + 1].rows.front();
        const bool isLine = segment.name.contains(QLatin1String("LINE"));
        const QString base = Prefix + (isLine ? QStringLiteral("Lin_") + QString::number(++lines)
                                              : QStringLiteral("Cir_") + QString::number(++circles));
        d.InitPSeq();
        for (const engine::ResultRow& r : segment.rows)
            d.LoadLine(r[engine::ColX], r[engine::ColY], r[engine::ColZ], r[engine::ColU], r[engine::ColV],
                       r[engine::ColW], r[engine::ColValue], 0, 0);
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        setSegmentDisplay(d);
        d.SavePseq(base + QStringLiteral("_CRV"));

        d.InitPSeq();
        double u = fit[engine::ColU], v = fit[engine::ColV], w = fit[engine::ColW];
        if (!isLine)
            planeNormal(core::CurrentWorkPlane, u, v, w);
        const std::pair<const char*, double> values[] = {{"X", fit[engine::ColX]}, {"Y", fit[engine::ColY]},
                                                         {"Z", fit[engine::ColZ]}, {"U", u}, {"V", v}, {"W", w},
                                                         {"A", 2 * fit[engine::ColValue]}};
        for (const auto& [key, value] : values)
            d.SetDoubleProp(QString::fromLatin1(key), value);
        d.SetBoolProp(QStringLiteral("Visible"), true);
        d.SetLongProp(QStringLiteral("Color"), isLine ? core::AppSettings.DefColorLIN : core::AppSettings.DefColorCIR);
        d.SetStringProp(QStringLiteral("EleType"), isLine ? QStringLiteral("LIN") : QStringLiteral("CIR"));
        d.SavePseq(base);
        main->ActiveName() = base;
        if (made)
            *made << base + QStringLiteral("_CRV") << base;

        if (!PrefixInt.isEmpty()) {
            const engine::ResultRow& first = segment.rows.front();
            const QString name = Prefix + PrefixInt + QString::number(++interruptions);
            d.InitPSeq();
            d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("PNT"));
            d.SetDoubleProp(QStringLiteral("X"), first[engine::ColX]);
            d.SetDoubleProp(QStringLiteral("Y"), first[engine::ColY]);
            d.SetDoubleProp(QStringLiteral("Z"), first[engine::ColZ]);
            d.SetDoubleProp(QStringLiteral("A"), fit[engine::ColValue]);
            setSegmentDisplay(d);
            d.SetBoolProp(QStringLiteral("Visible"), true);
            d.SavePseq(name);
            if (made)
                *made << name;
        }
        d.LoadPseqName(main->ActiveName());
    }
    main->List_UpDate();
    return true;
}

} // namespace autoconstruct
