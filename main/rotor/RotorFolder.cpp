#include "rotor/RotorFolder.h"

#include "core/ProgramValues.h"

#include <QDir>
#include <QFileInfo>

namespace rotor {

QString RotorFolder()
{
    const QString folder = core::ProgramFolder + QStringLiteral("SCRCOMP/");
    QDir().mkpath(folder);
    return folder;
}

QStringList ListRotorFiles(const QString& folder)
{
    QStringList names;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& f : entries)
        if (!f.fileName().contains(QLatin1Char('.')))
            names << f.fileName();
    return names;
}

QString RotorFilePath(const QString& folder, const QString& name)
{
    for (const QString& existing : ListRotorFiles(folder))
        if (existing.compare(name, Qt::CaseInsensitive) == 0)
            return QDir(folder).filePath(existing);
    return QDir(folder).filePath(name);
}

QString RotorNameProblem(const QString& name)
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("The name is empty.");
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QStringLiteral("..")))
        return QStringLiteral("The name \"%1\" must not hold \"/\", \"\\\" or \"..\".").arg(name);
    // A rotor file has no extension: a name with "." would be written and never listed.
    if (name.contains(QLatin1Char('.')))
        return QStringLiteral("The name \"%1\" must not hold \".\".").arg(name);
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("The name must not hold a control character.");
    if (name.trimmed() != name)
        return QStringLiteral("The name \"%1\" must not begin or end with a blank.").arg(name);
    return QString();
}

QString RotorResultsPath(const QString& folder, const QString& name)
{
    return folder + QStringLiteral("Results_") + name + QStringLiteral(".crv");
}

} // namespace rotor
