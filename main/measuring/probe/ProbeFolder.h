#pragma once
// Where the probe configurations live ("ProbeConfigurations" below the program folder) and
// which one is current (setting "ProbeConfiguration" of section "Defaults").
#include <QString>

class clsPRBCFG;

namespace probe {

inline const QString kProbeExtension = QStringLiteral(".prbcfg");

// The folder with a trailing "/".
QString ConfigurationFolder();
// The path of a configuration file in the folder. A file whose name differs only in case is
// found too; with none the path names the file as given.
QString ConfigurationPath(const QString& fileName);

// The current configuration's file name (empty when none was chosen) and its change.
QString CurrentConfiguration();
void SetCurrentConfiguration(const QString& fileName);

// Loads the current configuration into `cfg`; on success its CfgName becomes the file name.
// False (cfg's tips as Load left them, CfgName unchanged) when there is none or it does not
// load whole.
bool LoadCurrentConfiguration(clsPRBCFG& cfg);

// Whether a typed configuration name can become a file name in the folder: not empty after
// trimming, no "/" or "\", no "..", no control character. False with the reason in `why`.
bool AcceptConfigurationName(const QString& name, QString* why);

} // namespace probe
