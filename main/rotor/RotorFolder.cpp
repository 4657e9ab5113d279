#include "rotor/RotorFolder.h"

#include "core/ProgramValues.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/paths/UserFolders.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace rotor {

QString RotorFolder()
{
    // The user's rotor folder. Rotor files made in the program folder's "SCRCOMP" by earlier
    // versions are copied in when the folder is first made (the originals stay), and the user
    // is told where they are now.
    const platform::UserFolders files(core::ProgramFolder);
    QStringList copied;
    QString error;
    const QString folder = files.adopt(QStringLiteral("SCRCOMP"), &copied, &error);
    if (folder.isEmpty()) {
        engine::ReportFailure(error, platform::vbExclamation);
        return files.userPath(QStringLiteral("SCRCOMP"));
    }
    if (!copied.isEmpty()) {
        const QString text = QStringLiteral("The rotor files of %1 (%2) were copied to %3, where rotor files are kept "
                                            "now. The originals stay where they were.")
                                 .arg(files.shipped(QStringLiteral("SCRCOMP")), copied.join(QStringLiteral(", ")), folder);
        if (core::MacroRunningFlag)
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        else
            platform::MsgBox(text, platform::vbInformation);
    }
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
