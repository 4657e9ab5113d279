#include "platform/paths/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QString exchangeFolderPath()
{
    const QString explicitPath = qEnvironmentVariable("ZOLVANE_TEMP");
    if (!explicitPath.isEmpty())
        return QDir::cleanPath(explicitPath);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return QDir::cleanPath(runtime + QStringLiteral("/zolvane"));
    return QStringLiteral("/tmp/zolvane-%1").arg(static_cast<qulonglong>(::getuid()));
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
    if (S_ISLNK(st.st_mode))
        return refused(path, QStringLiteral("it is a symbolic link"), error);
    if (!S_ISDIR(st.st_mode))
        return refused(path, QStringLiteral("it is not a folder"), error);
    if (st.st_uid != ::geteuid())
        return refused(path, QStringLiteral("it belongs to another user"), error);
    if ((st.st_mode & 077) != 0)
        return refused(path,
                       QStringLiteral("other users have access to it (mode %1)").arg(st.st_mode & 0777, 3, 8, QLatin1Char('0')),
                       error);
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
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
    if (!QDir::isAbsolutePath(path))
        return refused(path, QStringLiteral("it is not an absolute path"), error);
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return refused(path, systemError(), error);
    return checkedFolder(path, st, error);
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
    QString dir;
    if (QCoreApplication::instance())
        dir = QCoreApplication::applicationDirPath();
    if (dir.isEmpty())
        dir = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    return dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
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
