#include "platform/paths/Paths.h"
#include "platform/paths/PrivateFolder.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QString exchangeFolderPath()
{
    return QString::fromLocal8Bit(privateFolderRulePath());
}

namespace {

QString refused(const QString& path, const QString& why, QString* error)
{
    if (error)
        *error = QStringLiteral("The private folder %1 cannot be used: %2").arg(path, why);
    return QString();
}

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// The folder as it stands: a real folder of this user that nobody else may enter.
QString checkedFolder(const QString& path, const struct stat& st, QString* error)
{
    std::string why;
    const std::string folder = checkedPrivateFolderStat(QFile::encodeName(path).toStdString(), st, &why);
    if (folder.empty() && error)
        *error = QString::fromLocal8Bit(why);
    return QString::fromLocal8Bit(folder);
}

} // namespace

QString ensurePrivateFolder(const QString& path, QString* error)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0) {
        if (errno != ENOENT)
            return refused(path, systemError(), error);
        const QFileInfo fi(path);
        if (!QDir().mkpath(fi.absolutePath()))
            return refused(path, QStringLiteral("its parent folder cannot be created"), error);
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return refused(path, systemError(), error);
        if (::lstat(native.constData(), &st) != 0)
            return refused(path, systemError(), error);
    }
    return checkedFolder(path, st, error);
}

QString existingPrivateFolder(const QString& path, QString* error)
{
    std::string why;
    const std::string folder = checkedExistingPrivateFolder(QFile::encodeName(path).toStdString(), &why);
    if (folder.empty() && error)
        *error = QString::fromLocal8Bit(why);
    return QString::fromLocal8Bit(folder);
}

QString existingExchangeFolder(QString* error)
{
    return existingPrivateFolder(exchangeFolderPath(), error);
}

QString exchangeFolder(QString* error)
{
    return ensurePrivateFolder(exchangeFolderPath(), error);
}

QString programFolder()
{
    return QString::fromLocal8Bit(executableFolder());
}

QString normalizeSeparators(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

QString joinPath(const QString& folder, const QString& name)
{
    QString f = normalizeSeparators(folder);
    const QString n = normalizeSeparators(name);
    if (f.isEmpty())
        return n;
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f + (n.startsWith(QLatin1Char('/')) ? n.mid(1) : n);
}

} // namespace platform
