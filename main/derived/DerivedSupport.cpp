#include "derived/DerivedSupport.h"

#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PlaneAxes.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"

#include <set>

namespace derived {

bool ReadElementValues(const QString& name, plotwerk::Point& values, double* diameter)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    if (!d.LoadPseqName(name)) {
        engine::ReportFailure(engine::MissingElementText(name), platform::vbExclamation);
        return false;
    }
    values.x = d.GetDoubleProp(QStringLiteral("X"));
    values.y = d.GetDoubleProp(QStringLiteral("Y"));
    values.z = d.GetDoubleProp(QStringLiteral("Z"));
    values.U = d.GetDoubleProp(QStringLiteral("U"));
    values.V = d.GetDoubleProp(QStringLiteral("V"));
    values.w = d.GetDoubleProp(QStringLiteral("W"));
    if (diameter)
        *diameter = d.GetDoubleProp(QStringLiteral("A"));
    return true;
}

bool ElementsExist(const QStringList& names)
{
    const plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    for (const QString& n : names) {
        if (!d.HasPseqName(n)) {
            engine::ReportFailure(engine::MissingElementText(n), platform::vbExclamation);
            return false;
        }
    }
    return true;
}

bool ElementsListed(std::initializer_list<QString> names, const QStringList& types, const QString& construction)
{
    return engine::ElementTypesListed(core::mainWindow()->Draw2D1(), names, types, construction);
}

const plotwerk::PlaneAxes* CurrentPlaneAxes()
{
    const plotwerk::PlaneAxes* ax = plotwerk::planeAxes(core::CurrentWorkPlane);
    if (!ax)
        engine::ReportFailure(QStringLiteral("Unknown work plane \"%1\".").arg(core::CurrentWorkPlane));
    return ax;
}

bool ResultNameGiven(const QString& name)
{
    if (!name.trimmed().isEmpty())
        return engine::AcceptNewName(name);
    engine::ReportFailure(engine::KeyText(QStringLiteral("G23"), QStringLiteral("Please enter a name!")),
                          platform::vbExclamation);
    return false;
}

bool AcceptResultNames(const QStringList& names)
{
    const plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    QStringList existing;
    for (const QString& n : names) {
        if (!ResultNameGiven(n))
            return false;
        if (d.HasPseqName(n))
            existing << n;
    }
    return existing.isEmpty() || core::mainWindow()->MayReplace(existing);
}

QString ProposeCountedName(const plotwerk::ElementStore& store, const QString& base)
{
    // The numbers taken: n of every name base_n or base_n_...; one pass over the document.
    const QString prefix = base + QLatin1Char('_');
    std::set<qint64> taken;
    for (int i = 1; i <= store.CountPSeq(); ++i) {
        const auto e = store.PeekPseq(i);
        if (!e)
            continue;
        const QString& name = e->PSeqName;
        if (!name.startsWith(prefix))
            continue;
        const qsizetype end = name.indexOf(QLatin1Char('_'), prefix.size());
        bool ok = false;
        const QString digits = name.mid(prefix.size(), end < 0 ? -1 : end - prefix.size());
        const qint64 n = digits.toLongLong(&ok);
        if (ok && n > 0 && QString::number(n) == digits)
            taken.insert(n);
    }
    qint64 n = 1;
    while (taken.count(n))
        ++n;
    return prefix + QString::number(n);
}

void StoreLineElement(plotwerk::ElementStore& store, const QString& name, const plotwerk::Point& geometry,
                      bool pointsShown)
{
    store.InitPSeq();
    const std::pair<const char*, double> values[] = {{"X", geometry.x}, {"Y", geometry.y}, {"Z", geometry.z},
                                                     {"U", geometry.U}, {"V", geometry.V}, {"W", geometry.w},
                                                     {"D", 0},          {"E", 0},          {"F", 0}};
    for (const auto& [key, value] : values)
        store.SetDoubleProp(QString::fromLatin1(key), value);
    modOthers::SetNewElementDefaults(store);
    if (!pointsShown) {
        store.SetBoolProp(QStringLiteral("ShowPoints"), false);
        store.SetBoolProp(QStringLiteral("ConnectPoints"), true);
    }
    store.SetStringProp(QStringLiteral("EleType"), QStringLiteral("LIN"));
    store.SetLongProp(QStringLiteral("Color"), core::AppSettings.DefColorLIN);
    store.SavePseq(name);
}

} // namespace derived
