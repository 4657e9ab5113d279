// A report's graphic field over a document holding a visible 10^6-point curve with its
// deviations, printed on the virtual PDF printer: the view, the element pass, axes and caption,
// and the page sent.
#include <benchmark/benchmark.h>

#include "bench/DeviationCircleDocument.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/VirtualPdfPrinter.h"
#include "reports/GraphicField.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>

namespace {

constexpr int kGraphicFieldPoints = 1000000;

plotwerk::Draw2D& graphicFieldDocument()
{
    static QTemporaryDir folder;
    static plotwerk::Draw2D d;
    static const bool filled = [] {
        plotwerk::VirtualPdfPrinter::setOutputFile(folder.path() + QStringLiteral("/field.pdf"));
        d.SetDev(QStringLiteral("PDFCreator"));
        d.PrinterOrientation(1);
        d.PrinterScaleMode(6);   // millimetres, as a report page
        SaveDeviationCircle(d, kGraphicFieldPoints, QStringLiteral("PROFILE"));
        return true;
    }();
    (void)filled;
    return d;
}

void BM_GraphicFieldOfAMillionPointCurve(benchmark::State& state)
{
    plotwerk::Draw2D& d = graphicFieldDocument();
    reports::GraphicFieldHost host;
    host.view = [] {
        reports::GraphicFieldView v;
        v.showAxis = true;
        return v;
    };
    host.recallView = [](const QString&) {};
    host.checkSel = [&d](const QString& name) { return d.LoadPseqName(name) && d.GetBoolProp(QStringLiteral("Visible")); };
    host.text = [](const QString& key) { return key; };
    for (auto _ : state) {
        reports::DrawGraphicField(d, host, QString(), 20, 40, 170, 200, 0, false);
        if (!d.PrinterEndDoc())
            state.SkipWithError("the page could not be sent");
    }
    // The size of the page sent, to see that the curve is on it.
    state.counters["pdf_bytes"] = double(QFileInfo(plotwerk::VirtualPdfPrinter::outputFile()).size());
    state.SetItemsProcessed(state.iterations() * kGraphicFieldPoints);
}
BENCHMARK(BM_GraphicFieldOfAMillionPointCurve)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
