#pragma once
// A PDF file written as documents are: the pages go into a private temporary file beside the
// target (QSaveFile: a file without a name where the system has them, so a run that is killed
// leaves nothing behind, and never a name another run could share), every write is checked,
// and the file takes its place by a rename only when it is whole. A failure names the file and
// the system's reason; an older file of that name stays as it was, byte for byte.
//
//   savefile::PdfFile pdf(path);
//   QPainter* p = pdf.begin(layout, 600, QStringLiteral("Zolvane"), &error);   // the first page
//   ... draw ...; pdf.newPage(layout, &error); ... draw ...
//   if (!pdf.commit(&error))
//       report(error);   // "The PDF file /x/r.pdf could not be written: No space left on device."
#include <QPageLayout>
#include <QString>

#include <memory>

class QPainter;
class QPdfWriter;
class QSaveFile;

namespace savefile {

class PdfFile {
public:
    // How the finished file takes its place.
    enum class Naming {
        Replace,   // over an older file of that name: the user named the file
        Fresh,     // a name the program made (a time stamp): it never replaces a file; when the
                   // name is taken by then, the file gets "-2", "-3", ... before its extension
    };
    explicit PdfFile(const QString& target, Naming naming = Naming::Replace);
    ~PdfFile();   // a file not committed is dropped: nothing of it remains
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;

    // Opens the file on its first page; the painter, or nullptr with the reason in *error.
    QPainter* begin(const QPageLayout& layout, int resolution, const QString& title, QString* error);
    // Ends the page and starts the next in that layout; false with the reason.
    bool newPage(const QPageLayout& layout, QString* error);
    QPainter* painter() const;
    int pages() const { return pages_; }
    // Ends the last page, checks that every byte reached the file and puts it in place; false
    // with the reason, the older file untouched.
    bool commit(QString* error);
    // Drops the file.
    void cancel();
    // The file's place: the target, or after a committed Fresh file the name it took.
    QString path() const { return path_; }
    const QString& target() const { return target_; }

private:
    class CheckedWrites;
    QString failure(const QString& why) const;
    bool placeFresh(const QString& written, QString* error);

    QString target_, path_;
    Naming naming_;
    std::unique_ptr<QSaveFile> file_;
    std::unique_ptr<CheckedWrites> writes_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    int pages_ = 0;
};

// "name-2.pdf" for "name.pdf" and 2: the n-th name tried for a Fresh file. Where the number would
// make the name longer than the folder takes, the name before it is shortened.
QString NumberedName(const QString& path, int n);

} // namespace savefile
