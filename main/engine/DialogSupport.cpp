#include "engine/DialogSupport.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/clsMacro.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/Draw2D.h"
#include "platform/numtext/NumText.h"
#include "platform/settings/Settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace engine {
namespace {
const QString kApp = QStringLiteral("Quenby");
const QString kDefaults = QStringLiteral("Defaults");
} // namespace

QString KeyText(const QString& key, const QString& fallback)
{
    core::MainWindowLink* main = core::mainWindow();
    const QString text = main ? main->GetText(key) : QString();
    return text.isEmpty() ? fallback : text;
}

QString KeyTextWithName(const QString& key, const QString& fallback, const QString& name)
{
    QString t = KeyText(key, fallback);
    t.replace(QLatin1Char('%'), name);
    return t;
}

bool IsNumericText(const QString& text, double* value)
{
    bool ok = false;
    const double v = numtext::ParseUserNumber(text, &ok);
    if (ok && value)
        *value = v;
    return ok;
}

QString WithDecimalPoint(const QString& text)
{
    QString t = text;
    t.replace(numtext::DecimalSeparator(), QLatin1Char('.'));
    return t;
}

QString UserNumberText(double value) { return numtext::FileToUser(numtext::NumberText(value)); }

void RecordMacro(const QString& command, const QString& arg1, const QString& arg2, const QString& arg3,
                 const QString& arg4, const QString& arg5, const QString& arg6, const QString& arg7,
                 const QString& arg8, const QString& arg9, const QString& arg10)
{
    if (!core::MacroRecordingFlag)
        return;
    core::MainWindowLink* main = core::mainWindow();
    if (!main)
        return;
    std::unique_ptr<clsMacro>& macro = main->MyMacro();
    if (!macro)
        macro = std::make_unique<clsMacro>();
    macro->AddCommand(command, arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10);
}

void RecordWorkPlane()
{
    RecordMacro(QStringLiteral("WorkPlane"), QStringLiteral("Start"), core::CurrentWorkPlane);
    RecordMacro(QStringLiteral("WorkPlane"), QStringLiteral("End"));
}

QString DefaultsSetting(const QString& key) { return platform::GetSetting(kApp, kDefaults, key); }
void SaveDefaultsSetting(const QString& key, const QString& value) { platform::SaveSetting(kApp, kDefaults, key, value); }

QString ProposeResultName()
{
    return modOthers::ProposeName(core::mainWindow()->Draw2D1(), core::NameBaseCRV);
}

QStringList CurveNames(const QString& except)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const QString current = d.CountPSeq() > 0 ? d.GetPSeqName() : QString();
    QStringList names;
    for (int i = 1; i <= d.CountPSeq(); ++i) {
        d.LoadPseq(i);
        const QString name = d.GetPSeqName();
        if (d.GetStringProp(QStringLiteral("EleType")) == QLatin1String("CRV") && name != except)
            names << name;
    }
    if (!current.isEmpty())
        d.LoadPseqName(current);
    return names;
}

QString FreeElementName(const plotwerk::ElementStore& store, const QString& base, const QStringList& avoid)
{
    auto free = [&](const QString& name) { return !store.HasPseqName(name) && !avoid.contains(name); };
    if (free(base))
        return base;
    for (qint64 n = 1;; ++n) {
        const QString name = base + QLatin1Char('_') + QString::number(n);
        if (free(name))
            return name;
    }
}

void CentreOnScreen(QWidget& w)
{
    w.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect a = screen->availableGeometry();
        w.move(a.x() + (a.width() - w.width()) / 2, a.y() + (a.height() - w.height()) / 2);
    }
}

void PlaceTopLeft(QWidget& w)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        w.move(screen->availableGeometry().topLeft());
}

} // namespace engine
