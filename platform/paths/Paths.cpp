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

QString ensurePrivateFolder(const QString& path, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("The private folder %1 cannot be used: %2").arg(path, why);
        return QString();
    };
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0) {
        if (errno != ENOENT)
            return fail(QString::fromLocal8Bit(std::strerror(errno)));
        const QFileInfo fi(path);
        if (!QDir().mkpath(fi.absolutePath()))
            return fail(QStringLiteral("its parent folder cannot be created"));
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return fail(QString::fromLocal8Bit(std::strerror(errno)));
        if (::lstat(native.constData(), &st) != 0)
            return fail(QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (S_ISLNK(st.st_mode))
        return fail(QStringLiteral("it is a symbolic link"));
    if (!S_ISDIR(st.st_mode))
        return fail(QStringLiteral("it is not a folder"));
    if (st.st_uid != ::geteuid())
        return fail(QStringLiteral("it belongs to another user"));
    if ((st.st_mode & 077) != 0)
        return fail(QStringLiteral("other users have access to it (mode %1)")
                        .arg(st.st_mode & 0777, 3, 8, QLatin1Char('0')));
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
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
