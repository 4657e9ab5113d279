#pragma once
// Writing a file whole through a temporary file and a rename (QSaveFile), so that a failure
// names the system's reason. Qt takes a write that the system accepts only in part (a disk
// that fills up half-way) as done without a reason, and the failure then reads "Unknown
// error"; here each write reaches the system at once and the rest of a part-written one is
// written again, so the write that fails says why ("No space left on device").
//
//   QSaveFile file(path);
//   if (!savefile::Open(file) || !savefile::WriteAll(file, text) || !file.commit())
//       return fail(file.errorString());   // the old file stays whole
#include <QByteArray>
#include <QIODevice>

class QFileDevice;

namespace savefile {

// Opens for writing without Qt's write buffer (mode: WriteOnly, or WriteOnly | Append for a
// QFile that is added to).
bool Open(QFileDevice& file, QIODevice::OpenMode mode = QIODevice::WriteOnly);
// Writes all of `data`; false at the first write the system refuses.
bool WriteAll(QFileDevice& file, const char* data, qint64 size);
inline bool WriteAll(QFileDevice& file, const QByteArray& data) { return WriteAll(file, data.constData(), data.size()); }

} // namespace savefile
