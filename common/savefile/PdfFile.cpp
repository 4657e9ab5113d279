#include "common/savefile/PdfFile.h"

#include "common/savefile/SaveFileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace savefile {

// Between the PDF writer and the temporary file: the writer takes a write that reached the
// file only in part as failed and writes nothing more, without telling the file; here the rest
// is written again (WriteAll), so the write that fails keeps the system's reason, and the first
// failure is remembered for the commit. Writes are gathered into blocks of 1 MiB.
class PdfFile::CheckedWrites : public QIODevice {
public:
    explicit CheckedWrites(QSaveFile& file) : file_(file) { open(QIODevice::WriteOnly); }
    bool flushBlock()
    {
        if (!failed_ && !block_.isEmpty() && !WriteAll(file_, block_))
            failed_ = true;
        block_.clear();
        return !failed_;
    }
    bool failed() const { return failed_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (failed_)
            return -1;
        block_.append(data, size);
        if (block_.size() >= (1 << 20) && !flushBlock())
            return -1;
        return size;
    }

private:
    QSaveFile& file_;
    QByteArray block_;
    bool failed_ = false;
};

namespace {

// The longest file name, in bytes, that the file systems in use take (the folder's own limit
// where it says one).
qsizetype longestName(const QString& folder)
{
    const long most = ::pathconf(QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder).constData(), _PC_NAME_MAX);
    return most > 0 ? most : 255;
}

// `head` + `tail`, the head shortened (whole characters from its end) until the name takes no
// more bytes than the folder allows: a name made from a long one stays a name the system takes.
QString nameWithin(const QString& head, const QString& tail, const QString& folder)
{
    const qsizetype most = longestName(folder);
    QString h = head;
    while (!h.isEmpty() && QFile::encodeName(h + tail).size() > most) {
        h.chop(1);
        if (!h.isEmpty() && h.back().isHighSurrogate())
            h.chop(1);
    }
    return h + tail;
}

} // namespace

QString NumberedName(const QString& path, int n)
{
    const QFileInfo f(path);
    const QString suffix = f.suffix();
    const QString base = suffix.isEmpty() ? f.fileName() : f.fileName().left(f.fileName().size() - suffix.size() - 1);
    const QString name = nameWithin(base, QStringLiteral("-%1").arg(n) + (suffix.isEmpty() ? QString() : "." + suffix),
                                    f.path());
    return f.path() == QLatin1String(".") && !path.startsWith(QLatin1String("./")) ? name : f.path() + '/' + name;
}

PdfFile::PdfFile(const QString& target, Naming naming) : target_(target), path_(target), naming_(naming) {}

PdfFile::~PdfFile() { cancel(); }

QString PdfFile::failure(const QString& why) const
{
    return QStringLiteral("The PDF file %1 could not be written: %2.").arg(target_, why);
}

QPainter* PdfFile::begin(const QPageLayout& layout, int resolution, const QString& title, QString* error)
{
    cancel();
    // A made name is written under a private name of its own first and takes its free name at
    // the end; a named file is written over its older self at the end.
    QString written = target_;
    if (naming_ == Naming::Fresh) {
        const QFileInfo t(target_);
        // The private name is the target's, cut where the two together would be longer than a
        // name may be: a made name that the system takes never fails for its private name.
        const QString tail = QStringLiteral(".%1.part").arg(QRandomGenerator::global()->generate64(), 16, 16,
                                                            QLatin1Char('0'));
        written = t.dir().filePath(nameWithin(QLatin1Char('.') + t.fileName(), tail, t.path()));
    }
    file_ = std::make_unique<QSaveFile>(written);
    if (!Open(*file_)) {
        const QString why = file_->errorString();
        file_.reset();
        if (error)
            *error = failure(why);
        return nullptr;
    }
    writes_ = std::make_unique<CheckedWrites>(*file_);
    writer_ = std::make_unique<QPdfWriter>(writes_.get());
    writer_->setResolution(resolution);
    writer_->setPageLayout(layout);
    writer_->setTitle(title);
    auto p = std::make_unique<QPainter>();
    if (!p->begin(writer_.get())) {
        cancel();
        if (error)
            *error = failure(QStringLiteral("the PDF output did not start"));
        return nullptr;
    }
    painter_ = std::move(p);
    pages_ = 1;
    return painter_.get();
}

bool PdfFile::newPage(const QPageLayout& layout, QString* error)
{
    if (!painter_)
        return false;
    // The PDF output takes a new page size or orientation for each page.
    writer_->setPageLayout(layout);
    if (!writer_->newPage() || writes_->failed()) {
        if (error)
            *error = failure(file_->errorString());
        return false;
    }
    ++pages_;
    return true;
}

QPainter* PdfFile::painter() const { return painter_.get(); }

bool PdfFile::commit(QString* error)
{
    if (!file_)
        return false;
    const bool ended = painter_ && painter_->end();
    painter_.reset();
    writer_.reset();
    QString why;
    if (!ended)
        why = QStringLiteral("the pages could not be completed");
    else if (!writes_->flushBlock() || !file_->commit())
        why = file_->errorString();
    const QString written = file_ ? file_->fileName() : QString();
    writes_.reset();
    file_.reset();
    if (!why.isEmpty()) {
        if (error)
            *error = failure(why);
        return false;
    }
    if (naming_ == Naming::Fresh)
        return placeFresh(written, error);
    path_ = target_;
    return true;
}

bool PdfFile::placeFresh(const QString& written, QString* error)
{
    const QByteArray from = QFile::encodeName(written);
    QString why;
    for (int n = 1; n < 10000; ++n) {
        const QString candidate = n == 1 ? target_ : NumberedName(target_, n);
        const QByteArray to = QFile::encodeName(candidate);
        // A link is made only where no file is: two prints that made the same name keep both.
        int done = ::link(from.constData(), to.constData());
        if (done != 0 && errno != EEXIST) {
            // A file system without links: a rename that replaces nothing, where it has one.
            done = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
            if (done != 0 && (errno == EINVAL || errno == ENOSYS)) {
                if (QFileInfo::exists(candidate))
                    errno = EEXIST;
                else
                    done = std::rename(from.constData(), to.constData());
            }
        }
        if (done == 0) {
            ::unlink(from.constData());
            path_ = candidate;
            return true;
        }
        if (errno != EEXIST) {
            why = QString::fromLocal8Bit(std::strerror(errno));
            break;
        }
    }
    ::unlink(from.constData());
    if (error)
        *error = failure(why.isEmpty() ? QStringLiteral("no free name was found") : why);
    return false;
}

void PdfFile::cancel()
{
    if (painter_) {
        // The writer's end still writes its tail: into the file that is dropped.
        painter_->end();
        painter_.reset();
    }
    writer_.reset();
    writes_.reset();
    if (file_)
        file_->cancelWriting();
    file_.reset();
    pages_ = 0;
}

} // namespace savefile
