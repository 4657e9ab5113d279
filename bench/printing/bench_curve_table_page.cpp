// The "A4Q" page (the drawing above the curve table) of a document holding a visible
// 10^6-point curve with its deviations, printed on the virtual PDF printer: frame, element pass,
// the table row with its deviation search, and the page sent.
#include <benchmark/benchmark.h>

#include "bench/DeviationCircleDocument.h"
#include "drawcontrol/VirtualPdfPrinter.h"
#include "platform/msgbox/MsgBox.h"
#include "printing/FixedPages.h"
#include "tests/core/MainWindowStub.h"

#include <QFileInfo>
#include <QTemporaryDir>


namespace {

constexpr int kCurveTablePoints = 1000000;

MainWindowStub& curveTableDocument()
{
    static QTemporaryDir folder;
    static MainWindowStub main;
    static const bool filled = [] {
        plotwerk::VirtualPdfPrinter::setOutputFile(folder.path() + QStringLiteral("/table.pdf"));
        SaveDeviationCircle(main.draw, kCurveTablePoints, QStringLiteral("PROFILE"));
        main.draw.LoadPseqName(QStringLiteral("PROFILE"));
        main.draw.SetBoolProp(QStringLiteral("UseGenTols"), true);
        main.active = QStringLiteral("PROFILE");
        main.scaleFac = 1.2;
        return true;
    }();
    (void)filled;
    return main;
}

void BM_CurveTablePageOfAMillionPointCurve(benchmark::State& state)
{
    MainWindowStub& main = curveTableDocument();
    platform::MsgBoxRecorder quietBoxes; // missing logos
    for (auto _ : state) {
        if (!printing::PrintFixedPage(main, QStringLiteral("A4Q")))
            state.SkipWithError("the page could not be printed");
    }
    state.counters["pdf_bytes"] = double(QFileInfo(plotwerk::VirtualPdfPrinter::outputFile()).size());
    state.SetItemsProcessed(state.iterations() * kCurveTablePoints);
}
BENCHMARK(BM_CurveTablePageOfAMillionPointCurve)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
