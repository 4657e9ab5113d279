#include "engine/EngineLog.h"

#include "platform/paths/UserFolders.h"

#include <QFile>
#include <QFileInfo>

namespace engine {

EngineLog::EngineLog(const QString& programPath, const QString& exchangeFolder)
{
    Q_UNUSED(programPath);
    logs_[0].path = platform::stateFolderPath() + QStringLiteral("Log.log");
    logs_[1].path = exchangeFolder + QStringLiteral("Log.log");
    for (Log& log : logs_)
        log.start = QFileInfo(log.path).size();
}

QStringList EngineLog::newLines(const QByteArray& marker, int max) const
{
    QStringList errors;
    for (const Log& log : logs_) {
        QFile f(log.path);
        if (!f.open(QIODevice::ReadOnly) || f.size() <= log.start || !f.seek(log.start))
            continue;
        const QByteArray added = f.read(1 << 20);
        for (const QByteArray& line : added.split('\n')) {
            const qsizetype at = line.indexOf(marker);
            if (at >= 0)
                errors << QString::fromUtf8(line.mid(at + marker.size())).trimmed();
        }
    }
    while (errors.size() > max)
        errors.removeFirst();
    return errors;
}

} // namespace engine
