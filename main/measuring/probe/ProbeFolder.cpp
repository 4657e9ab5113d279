#include "measuring/probe/ProbeFolder.h"

#include "core/ProgramValues.h"
#include "engine/DialogSupport.h"
#include "measuring/probe/ProbeConfiguration.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace probe {

QString ConfigurationFolder() { return core::ProgramFolder + QStringLiteral("ProbeConfigurations/"); }

QString ConfigurationPath(const QString& fileName)
{
    const QString folder = ConfigurationFolder();
    const QString exact = folder + fileName;
    if (fileName.isEmpty() || QFileInfo::exists(exact))
        return exact;
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& entry : entries)
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return folder + entry;
    return exact;
}

QString CurrentConfiguration() { return engine::DefaultsSetting(QStringLiteral("ProbeConfiguration")); }

void SetCurrentConfiguration(const QString& fileName)
{
    engine::SaveDefaultsSetting(QStringLiteral("ProbeConfiguration"), fileName);
}

bool LoadCurrentConfiguration(clsPRBCFG& cfg)
{
    const QString name = CurrentConfiguration();
    if (name.isEmpty() || !cfg.Load(ConfigurationPath(name)))
        return false;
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
