#include "document/KestrinMeaReader.h"

#include "core/MainWindowLink.h"
#include "document/ImportSupport.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"

#include <array>
#include <vector>

namespace document {

int LoadKestrinMEA(const QString& FName)
{
    QStringList lines;
    if (!ReadImportFile(FName, lines))
        return 0;

    std::vector<ImportedPoint> points;
    std::array<double, 3> c{};
    std::array<bool, 3> given{};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString t = lines[i].trimmed();
        if (t.isEmpty())
            continue;
        const int axis = t[0] == QLatin1Char('X') ? 0 : t[0] == QLatin1Char('Y') ? 1 : t[0] == QLatin1Char('Z') ? 2 : -1;
        if (axis < 0)
            continue;
        if (!ReadFileNumber(t.mid(2), c[axis])) {
            ReportImportFailure(NotANumberReason(static_cast<int>(i + 1), t));
            return 0;
        }
        given[axis] = true;
        if (given[0] && given[1] && given[2]) {
            points.push_back({c[0], c[1], c[2]});
            given = {};
        }
    }
    if (points.empty()) {
        engine::ReportFailure(engine::KeyText(QStringLiteral("MERRM18"), QStringLiteral("No points found!")),
                              platform::vbOKOnly);
        return 0;
    }

    core::MainWindowLink& main = *core::mainWindow();
    plotwerk::Draw2D& d = main.Draw2D1();
    const int count = static_cast<int>(points.size());
    d.InitPSeq();
    SetImportAppearance(d);
    AppendPoints(d, points);
    const QString name = FreeImportName(d, QStringLiteral("MEA_") + QString::number(count));
    d.SavePseq(name);
    main.ActiveName() = name;
    main.List_UpDate();
    return count;
}

} // namespace document
