#pragma once
// The rotor folder "SCRCOMP" of the user's data folder: its rotor files (files without an
// extension), names found without regard to case, and the checks of a name typed for a copy.
#include <QString>
#include <QStringList>

namespace rotor {

// The user's "SCRCOMP/" (created when missing; rotor files that earlier versions kept in the
// program folder are copied in then, and the user is told).
QString RotorFolder();
// Names of the files without an extension, sorted without regard to case.
QStringList ListRotorFiles(const QString& folder);
// The path of the rotor file whose name equals `name` without regard to case; the folder
// plus `name` when none does (a new file).
QString RotorFilePath(const QString& folder, const QString& name);
// Why a name cannot be a rotor file name (empty when it can): "/", "\", "..", ".", a control
// character, or a leading or trailing blank are refused.
QString RotorNameProblem(const QString& name);
// The saved measurement of rotor `name`: the folder's "Results_<name>.crv".
QString RotorResultsPath(const QString& folder, const QString& name);

} // namespace rotor
