#include "measuring/probe/ProbeFolder.h"

#include "core/ProgramValues.h"
#include "engine/DialogSupport.h"
#include "measuring/probe/ProbeConfiguration.h"
#include "platform/paths/UserFolders.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace probe {

namespace {

const QString kFolder = QStringLiteral("ProbeConfigurations");

platform::UserFolders userFolders() { return platform::UserFolders(core::ProgramFolder); }

} // namespace

QString ConfigurationFolder() { return userFolders().userPath(kFolder); }

QStringList ConfigurationNames()
{
    return userFolders().names(kFolder, {QStringLiteral("*") + kProbeExtension});
}

QString ConfigurationPath(const QString& fileName) { return userFolders().find(kFolder, fileName); }

QString WritableConfigurationPath(const QString& fileName)
{
    const QString found = ConfigurationPath(fileName);
    return userFolders().isShipped(found) ? ConfigurationFolder() + QFileInfo(found).fileName() : found;
}

QString CurrentConfiguration() { return engine::DefaultsSetting(QStringLiteral("ProbeConfiguration")); }

void SetCurrentConfiguration(const QString& fileName)
{
    engine::SaveDefaultsSetting(QStringLiteral("ProbeConfiguration"), fileName);
}

bool LoadCurrentConfiguration(clsPRBCFG& cfg, QString* why)
{
    const QString name = CurrentConfiguration();
    if (name.isEmpty()) {
        if (why)
            *why = QStringLiteral("No probe configuration is chosen.");
        return false;
    }
    QString reason;
    if (!cfg.Load(ConfigurationPath(name), &reason)) {
        if (why)
            *why = QStringLiteral("The probe configuration \"%1\" cannot be read (%2).").arg(name, reason);
        return false;
    }
    cfg.CfgName = name;
    return true;
}

bool AcceptConfigurationName(const QString& name, QString* why)
{
    QString reason;
    if (name.trimmed().isEmpty())
        reason = QStringLiteral("No name for the configuration!");
    else if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QStringLiteral("..")))
        reason = QStringLiteral("The name \"%1\" may not hold \"/\", \"\\\" or \"..\".").arg(name);
    else if (std::any_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        reason = QStringLiteral("The name may not hold control characters.");
    if (reason.isEmpty())
        return true;
    if (why)
        *why = reason;
    return false;
}

} // namespace probe
