#include "common/savefile/SaveFileWrite.h"

#include <QFileDevice>

namespace savefile {

bool Open(QFileDevice& file, QIODevice::OpenMode mode)
{
    return file.open(mode | QIODevice::Unbuffered);
}

bool WriteAll(QFileDevice& file, const char* data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 n = file.write(data + done, size - done);
        // A part taken is no failure for Qt; the next write of the rest meets the system's
        // refusal and keeps its reason.
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace savefile
