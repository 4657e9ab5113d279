#pragma once
// Per-user settings store addressed by application, section and key; every value is text.
// Each application name is one INI file under the user's configuration folder
// ($XDG_CONFIG_HOME/zolvane/<application>.ini). Sections and keys match without case,
// as users and older files spell them differently.
#include <QList>
#include <QPair>
#include <QString>

namespace platform {

// The text stored under the key, or defaultValue when there is none.
QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
// Stores the value; returns false (and leaves the file as it was) when it cannot be written.
bool SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value);
// Removes one key, or the whole section when key is empty.
bool DeleteSetting(const QString& appName, const QString& section, const QString& key = QString());
// All keys of a section with their values, in the order the store keeps them.
QList<QPair<QString, QString>> GetAllSettings(const QString& appName, const QString& section);

// The folder that holds the settings files.
QString settingsFolder();

} // namespace platform
