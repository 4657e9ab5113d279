#pragma once
// A file holding one long value: `head`, `count` copies of `fill`, `tail`, written in chunks so
// the test never holds the value itself.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>

inline bool WriteLongValueFile(const QString& path, const QByteArray& head, char fill, qint64 count, const QByteArray& tail)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(head) != head.size())
        return false;
    const QByteArray chunk(1 << 20, fill);
    for (qint64 left = count; left > 0; left -= chunk.size())
        if (f.write(chunk.constData(), std::min<qint64>(left, chunk.size())) < 0)
            return false;
    return f.write(tail) == tail.size();
}
