#include "derived/ExtremePoints.h"

#include "core/MainWindowLink.h"
#include "core/modOthers_elements.h"
#include "derived/DerivedSupport.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"

#include <QStringList>

namespace derived {
namespace {

// The name of the current curve when it is a saved element with points; else reported.
bool currentCurveWithPoints(QString& curve)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    curve = d.GetPSeqName();
    if (curve.isEmpty() || !d.HasPseqName(curve) || !d.LoadPseqName(curve)) {
        engine::ReportFailure(QStringLiteral("Choose the curve whose extreme points are wanted."),
                              platform::vbExclamation);
        return false;
    }
    if (d.CountLines() > 0)
        return true;
    engine::ReportFailure(QStringLiteral("The curve %1 has no points.").arg(curve), platform::vbExclamation);
    return false;
}

void storeExtremePoint(const QString& name, double x, double y, double z)
{
    core::MainWindowLink* main = core::mainWindow();
    modOthers::CreatePointElement(name, x, y, z, 0, 0, 0);
    main->List_UpDate();
}

} // namespace

QString DirectionModeWord(const QString& caption)
{
    QString word = caption;
    word.remove(QLatin1Char(' '));
    static const QStringList known{"XMAX", "XMIN", "YMAX", "YMIN", "ZMAX", "ZMIN"};
    return known.contains(word.toUpper()) ? word : QString();
}

bool FGEX2D_CSY(const QString& Res, int m1, int m2, int m3, int m4, const QString& sm1, const QString& sm2,
                const QString& sm3, const QString& sm4)
{
    const int flags[] = {m1, m2, m3, m4};
    const QString captions[] = {sm1, sm2, sm3, sm4};
    QString words[4], curve;
    if (!currentCurveWithPoints(curve) || !ResultNameGiven(Res))
        return false;
    for (int i = 0; i < 4; ++i) {
        if (flags[i] != 1)
            continue;
        words[i] = DirectionModeWord(captions[i]);
        if (words[i].isEmpty()) {
            engine::ReportFailure(QStringLiteral("\"%1\" names no direction of the work plane.").arg(captions[i]),
                                  platform::vbExclamation);
            return false;
        }
    }
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    for (int i = 0; i < 4; ++i) {
        if (flags[i] != 1)
            continue;
        d.LoadPseqName(curve);
        double x = 0, y = 0, z = 0;
        d.FGEX2D(words[i], x, y, z);
        storeExtremePoint(Res + QLatin1Char('_') + words[i], x, y, z);
    }
    return true;
}

bool FGEX2D_REF(const QString& Res, const QString& Ref, int m1, int m2, const QString& sWPlane)
{
    QString curve;
    plotwerk::Point ref;
    if (!currentCurveWithPoints(curve) || !ResultNameGiven(Res))
        return false;
    if (!plotwerk::planeAxes(sWPlane)) {
        engine::ReportFailure(QStringLiteral("Unknown work plane \"%1\".").arg(sWPlane));
        return false;
    }
    if (!ReadElementValues(Ref, ref))
        return false;
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    const std::pair<int, const char*> modes[] = {{m1, "min"}, {m2, "max"}};
    for (const auto& [flag, mode] : modes) {
        if (flag != 1)
            continue;
        main->ActiveName() = curve;
        d.LoadPseqName(curve);
        double x = 0, y = 0, z = 0;
        d.FGEX2D_REF(QString::fromLatin1(mode).toUpper(), sWPlane, ref.x, ref.y, ref.z, x, y, z);
        storeExtremePoint(Res + QStringLiteral("_R_") + QString::fromLatin1(mode), x, y, z);
    }
    return true;
}

} // namespace derived
