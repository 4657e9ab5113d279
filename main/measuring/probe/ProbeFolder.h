#pragma once
// Where the probe configurations live ("ProbeConfigurations" of the user's data folder, beside
// those of the program folder, which are read but never written) and which one is current
// (setting "ProbeConfiguration" of section "Defaults").
#include <QString>
#include <QStringList>

class clsPRBCFG;

namespace probe {

inline const QString kProbeExtension = QStringLiteral(".prbcfg");

// The user's folder with a trailing "/" (not created).
QString ConfigurationFolder();
// The configuration files of the user's folder and the program folder's, by name.
QStringList ConfigurationNames();
// The path to read a configuration file: the user's, else the program folder's. A file whose
// name differs only in case is found too; with none the path names the file as given in the
// user's folder.
QString ConfigurationPath(const QString& fileName);
// The path to write it: ConfigurationPath, but in the user's folder for a file of the program
// folder.
QString WritableConfigurationPath(const QString& fileName);

// The current configuration's file name (empty when none was chosen) and its change.
QString CurrentConfiguration();
void SetCurrentConfiguration(const QString& fileName);

// Loads the current configuration into `cfg`; on success its CfgName becomes the file name.
// False (cfg's tips as Load left them, CfgName unchanged) when there is none or it does not
// load whole, with the reason in `why`.
bool LoadCurrentConfiguration(clsPRBCFG& cfg, QString* why = nullptr);

// Whether a typed configuration name can become a file name in the folder: not empty after
// trimming, no "/" or "\", no "..", no control character. False with the reason in `why`.
bool AcceptConfigurationName(const QString& name, QString* why);

} // namespace probe
