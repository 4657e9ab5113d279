#include "platform/paths/UserFolders.h"

#include "platform/paths/Paths.h"
#include "platform/paths/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace platform {
namespace {

const QString kApp = QStringLiteral("Zolvane");

// An XDG base folder: the variable when it holds an absolute path, else the default below home.
QString xdgFolder(const char* variable, const QString& underHome)
{
    const QString set = qEnvironmentVariable(variable);
    const QString base = QDir::isAbsolutePath(set) ? set : QDir::homePath() + QLatin1Char('/') + underHome;
    return QDir::cleanPath(base) + QLatin1Char('/') + kApp + QLatin1Char('/');
}

QString withSlash(const QString& folder)
{
    return folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QStringList filesIn(const QString& folder, const QStringList& filters)
{
    return QDir(folder).entryList(filters, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
}

} // namespace

QString dataFolderPath() { return xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share")); }
// The engine finds the same folder without Qt.
QString stateFolderPath() { return QString::fromLocal8Bit(stateFolderRulePath()); }

QString logFolder(QString* error)
{
    const QString state = stateFolderPath();
    if (!state.isEmpty() && makeFolders(QFile::encodeName(state).toStdString()) && QFileInfo(state).isWritable())
        return state;
    return exchangeFolder(error);
}

UserFolders::UserFolders(const QString& programFolder) : program_(withSlash(programFolder)) {}

QString UserFolders::userPath(const QString& sub) const { return dataFolderPath() + sub + QLatin1Char('/'); }

QString UserFolders::writable(const QString& sub, QString* error) const
{
    const QString folder = userPath(sub);
    if (QDir().mkpath(folder))
        return folder;
    if (error)
        *error = QStringLiteral("The folder %1 cannot be created.").arg(folder);
    return QString();
}

QString UserFolders::shipped(const QString& sub) const { return program_ + sub + QLatin1Char('/'); }

std::vector<UserFile> UserFolders::list(const QString& sub, const QStringList& nameFilters) const
{
    std::vector<UserFile> out;
    const QString mine = userPath(sub), theirs = shipped(sub);
    for (const QString& name : filesIn(mine, nameFilters))
        out.push_back({name, mine + name, false});
    if (QDir(theirs).absolutePath() != QDir(mine).absolutePath()) {
        const size_t own = out.size();
        for (const QString& name : filesIn(theirs, nameFilters)) {
            const auto end = out.begin() + static_cast<std::ptrdiff_t>(own);
            if (std::none_of(out.begin(), end, [&](const UserFile& f) { return f.name == name; }))
                out.push_back({name, theirs + name, true});
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const UserFile& a, const UserFile& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return out;
}

QStringList UserFolders::names(const QString& sub, const QStringList& nameFilters) const
{
    QStringList out;
    for (const UserFile& f : list(sub, nameFilters))
        out << f.name;
    return out;
}

QString UserFolders::find(const QString& sub, const QString& name) const
{
    const QString mine = userPath(sub) + name;
    if (name.isEmpty())
        return mine;
    for (const QString& folder : {userPath(sub), shipped(sub)})
        if (QFileInfo::exists(folder + name))
            return folder + name;
    for (const QString& folder : {userPath(sub), shipped(sub)})
        for (const QString& entry : filesIn(folder, {}))
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return folder + entry;
    return mine;
}

QString UserFolders::adopt(const QString& sub, QStringList* copied, QString* error) const
{
    const QString mine = userPath(sub);
    const bool existed = QFileInfo(mine).isDir();
    const QString folder = writable(sub, error);
    if (folder.isEmpty() || existed)
        return folder;
    const QString theirs = shipped(sub);
    if (QDir(theirs).absolutePath() == QDir(mine).absolutePath())
        return folder;
    // Hidden files (a placeholder that keeps the shipped folder) are nobody's work.
    for (const QString& name : filesIn(theirs, {}))
        if (!name.startsWith(QLatin1Char('.')) && QFile::copy(theirs + name, folder + name) && copied)
            *copied << name;
    return folder;
}

bool UserFolders::isShipped(const QString& path) const
{
    if (program_.isEmpty() || path.isEmpty())
        return false;
    const QString program = QDir::cleanPath(QFileInfo(program_).absoluteFilePath()) + QLatin1Char('/');
    const QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString data = QDir::cleanPath(dataFolderPath()) + QLatin1Char('/');
    // A data folder placed inside the program folder is still the user's.
    return p.startsWith(program) && !p.startsWith(data);
}

} // namespace platform
