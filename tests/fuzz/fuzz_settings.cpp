// The settings file as the program reads it at start-up: every number taken lies in the range
// its dialog offers (or the span the program works with), written out here on their own; at
// most one message names what was not taken.
#include "FuzzSupport.h"
#include "core/AppSettings.h"

#include <QDir>

#include <cmath>
#include <cstdlib>

namespace {

struct Range {
    double (*field)(const core::AppSettingsRecord&);
    double low;
    double high;
    bool lowExcluded;
};

#define FIELD(name) [](const core::AppSettingsRecord& r) { return double(r.name); }
constexpr double kCheck = 1;
const Range kRanges[] = {
    {FIELD(ZoomExtToVis), 0, kCheck, false},
    {FIELD(DXFLineDens), 0, 1e8, true},
    {FIELD(DXFVariableArcDens), 0, kCheck, false},
    {FIELD(DXFArcDens), 0, 1e8, true},
    {FIELD(DXFArcRad), 0, 1e150, true},
    {FIELD(MaxPointsPerElement), 1, 1e8, false},
    {FIELD(ScaleFree), 0, kCheck, false},
    {FIELD(AutoAdjDim), 0, kCheck, false},
    {FIELD(ShowScrollBars), 0, kCheck, false},
    {FIELD(HighLAllways), 0, kCheck, false},
    {FIELD(ShowMinMaxDev), 0, kCheck, false},
    {FIELD(BackgroundC), 0, 16777215, false},
    {FIELD(Decimals), 1, 5, false},
    {FIELD(DegMinSec), 0, kCheck, false},
    {FIELD(DefColorCIR), 0, 16777215, false},
    {FIELD(DefColorLIN), 0, 16777215, false},
    {FIELD(ColorSchema), 0, 3, false},
    {FIELD(MRDImportMode), 0, 2, false},
    {FIELD(DIMFontSize), 1, 512, false},
    {FIELD(DIMFontBold), 0, kCheck, false},
    {FIELD(DIMFontItalic), 0, kCheck, false},
    {FIELD(MacroRunIsVisible), 0, kCheck, false},
    {FIELD(ConnectionType), 0, 1, false},
    {FIELD(Protocol), 0, 1, false},
    {FIELD(ScanHead), 0, kCheck, false},
    {FIELD(Baud), 110, 115200, false},
    {FIELD(Bits), 5, 8, false},
    {FIELD(StopBits), 1, 2, false},
    {FIELD(Parity), 0, 1, false},
    {FIELD(FlowControl), 0, 3, false},
    {FIELD(DblClickFun), 0, 1, false},
    {FIELD(RememberPrinter), 0, kCheck, false},
    {FIELD(ContextMenu), 0, kCheck, false},
    {FIELD(IndexedHead), 0, kCheck, false},
    {FIELD(FindNoms), 0, 1e150, true},
    {FIELD(FilterProfile), 0, 1e150, false},
    {FIELD(FilterLead), 0, 1e150, false},
    // No language table in the program folder here: any language from 1 is taken.
    {FIELD(Language), 1, 2147483647, false},
};
#undef FIELD

bool inRange(const Range& r, double v)
{
    return std::isfinite(v) && v <= r.high && (r.lowExcluded ? v > r.low : v >= r.low);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzWorld& w = fuzzsupport::world();
    // A folder of its own per input: the store's reader may keep a file it has read before.
    static int input = 0;
    const QString folder = QStringLiteral("cfg%1").arg(++input);
    QDir(w.dir.path()).mkpath(folder + QStringLiteral("/zolvane"));
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", (w.dir.path() + QLatin1Char('/') + folder).toLocal8Bit());
    w.write(data, size, folder + QStringLiteral("/zolvane/Quenby.ini"));

    core::MacroRunningFlag = false; // the message is shown, answered by the recorder
    modMain::LoadSettings();
    for (const Range& r : kRanges)
        if (!inRange(r, r.field(core::AppSettings)))
            std::abort();
    if (w.boxes->shown().size() > 1)
        std::abort();

    qputenv("XDG_CONFIG_HOME", before);
    QDir(w.dir.path() + QLatin1Char('/') + folder).removeRecursively();
    return 0;
}
