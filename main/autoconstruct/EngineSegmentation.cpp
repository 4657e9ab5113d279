#include "autoconstruct/EngineSegmentation.h"

#include "autoconstruct/ConstructionDisplay.h"
#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "engine/modCurveIFC_parameters.h"

namespace autoconstruct {

bool AutoSearchCRV(const QString& source, double MaxForm, double MaxRad, const QString& Prefix,
                   const QString& PrefixInt, QStringList* made)
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    if (!d.LoadPseqName(source)) {
        engine::ReportFailure(engine::MissingElementText(source));
        return false;
    }
    if (!engine::AcceptNamePrefix(Prefix) || !engine::AcceptNamePrefix(PrefixInt))
        return false;
    const int sourcePoints = d.CountLines();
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
    qint64 covered = 0;
    for (size_t i = 0; i < blocks.size(); i += 2) {
        const engine::ResultBlock& segment = blocks[i];
        covered += static_cast<qint64>(segment.rows.size());
        const engine::ResultRow& fit = blocks[i + 1].rows.front();
        const bool isLine = segment.name.contains(QLatin1String("LINE"));
        const QString base = Prefix + (isLine ? QStringLiteral("Lin_") + QString::number(++lines)
                                              : QStringLiteral("Cir_") + QString::number(++circles));
        d.InitPSeq();
        for (const engine::ResultRow& r : segment.rows)
            d.LoadLine(r[engine::ColX], r[engine::ColY], r[engine::ColZ], r[engine::ColU], r[engine::ColV],
                       r[engine::ColW], r[engine::ColValue], 0, 0);
        SetSegmentCurveDisplay(d);
        d.SavePseq(base + QStringLiteral("_CRV"));

        d.InitPSeq();
        double u = fit[engine::ColU], v = fit[engine::ColV], w = fit[engine::ColW];
        if (!isLine)
            WorkPlaneNormal(core::CurrentWorkPlane, u, v, w);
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
            SetSegmentCurveDisplay(d);
            d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("PNT"));
            d.SetBoolProp(QStringLiteral("Visible"), true);
            d.SetDoubleProp(QStringLiteral("X"), first[engine::ColX]);
            d.SetDoubleProp(QStringLiteral("Y"), first[engine::ColY]);
            d.SetDoubleProp(QStringLiteral("Z"), first[engine::ColZ]);
            d.SetDoubleProp(QStringLiteral("A"), fit[engine::ColValue]);
            d.SavePseq(name);
            if (made)
                *made << name;
        }
        d.LoadPseqName(main->ActiveName());
    }
    main->List_UpDate();
    // The segments run from the first point on; what they leave is the end of the curve.
    if (covered < sourcePoints)
        engine::ShowStatusNote(covered + 1 == sourcePoints
                                   ? QStringLiteral("Point %1 of %2 lies in no segment: too few points after the "
                                                    "last corner.")
                                         .arg(sourcePoints)
                                         .arg(source)
                                   : QStringLiteral("Points %1 to %2 of %3 lie in no segment: too few points for a "
                                                    "line or a circle.")
                                         .arg(covered + 1)
                                         .arg(sourcePoints)
                                         .arg(source));
    return true;
}

} // namespace autoconstruct
