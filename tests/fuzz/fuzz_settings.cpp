// The settings file as the program reads it at start-up: every number taken is finite, and
// "Decimals" lies within the list of the preferences; at most one message names what was not
// taken.
#include "FuzzSupport.h"
#include "core/AppSettings.h"

#include <QDir>

#include <cmath>
#include <cstdlib>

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
    const core::AppSettingsRecord& s = core::AppSettings;
    for (double v : {s.DXFLineDens, s.DXFArcDens, s.DXFArcRad, s.DIMFontSize, s.MaxPointsPerElement, s.FindNoms,
                     s.FilterProfile, s.FilterLead})
        if (!std::isfinite(v))
            std::abort();
    if (s.Decimals < core::kMinDecimals || s.Decimals > core::kMaxDecimals)
        std::abort();
    if (w.boxes->shown().size() > 1)
        std::abort();

    qputenv("XDG_CONFIG_HOME", before);
    QDir(w.dir.path() + QLatin1Char('/') + folder).removeRecursively();
    return 0;
}
