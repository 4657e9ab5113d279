#include "platform/settings/Settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace platform {
namespace {

QString filePath(const QString& appName)
{
    return settingsFolder() + QLatin1Char('/') + appName + QStringLiteral(".ini");
}

// A value written by hand as a,b comes back from QSettings as a list; give the text back.
QString asText(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

QString findChild(const QStringList& names, const QString& wanted)
{
    for (const QString& n : names)
        if (n.compare(wanted, Qt::CaseInsensitive) == 0)
            return n;
    return QString();
}

// The spelling of the section as the file has it, or the given one when it is new.
QString sectionName(QSettings& s, const QString& section)
{
    const QString found = findChild(s.childGroups(), section);
    return found.isEmpty() ? section : found;
}

bool syncOk(QSettings& s)
{
    s.sync();
    return s.status() == QSettings::NoError;
}

} // namespace

QString settingsFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/zolvane");
}

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue)
{
    QSettings s(filePath(appName), QSettings::IniFormat);
    s.beginGroup(sectionName(s, section));
    const QString k = findChild(s.childKeys(), key);
    if (k.isEmpty())
        return defaultValue;
    return asText(s.value(k));
}

bool SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value)
{
    if (!QDir().mkpath(settingsFolder()))
        return false;
    QSettings s(filePath(appName), QSettings::IniFormat);
    s.beginGroup(sectionName(s, section));
    const QString k = findChild(s.childKeys(), key);
    s.setValue(k.isEmpty() ? key : k, value);
    s.endGroup();
    return syncOk(s);
}

bool DeleteSetting(const QString& appName, const QString& section, const QString& key)
{
    QSettings s(filePath(appName), QSettings::IniFormat);
    const QString sec = findChild(s.childGroups(), section);
    if (sec.isEmpty())
        return true;
    if (key.isEmpty()) {
        s.remove(sec);
    } else {
        s.beginGroup(sec);
        const QString k = findChild(s.childKeys(), key);
        if (!k.isEmpty())
            s.remove(k);
        s.endGroup();
    }
    return syncOk(s);
}

QList<QPair<QString, QString>> GetAllSettings(const QString& appName, const QString& section)
{
    QList<QPair<QString, QString>> out;
    QSettings s(filePath(appName), QSettings::IniFormat);
    const QString sec = findChild(s.childGroups(), section);
    if (sec.isEmpty())
        return out;
    s.beginGroup(sec);
    for (const QString& k : s.childKeys())
        out.append({k, asText(s.value(k))});
    return out;
}

} // namespace platform
