// A PDF file is written as documents are: its pages collect in a private temporary file, every
// write is checked, and the file takes its place only when whole. Read back with the PDF tools.
#include "FileSizeLimit.h"
#include "PdfTools.h"
#include "ReadOnlyFolder.h"
#include "ZolvaneTest.h"

#include "common/savefile/PdfFile.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QRegularExpression>

using savefile::PdfFile;

namespace {

class PdfFileTest : public ZolvaneTest {
protected:
    void SetUp() override
    {
        ZolvaneTest::SetUp();
        out = workDir() + QStringLiteral("/out");
        QDir().mkpath(out);
    }
    static QPageLayout a4(QPageLayout::Orientation o = QPageLayout::Portrait)
    {
        return QPageLayout(QPageSize(QPageSize::A4), o, QMarginsF(10, 10, 10, 10));
    }
    // Pages of text and lines, enough to make a file of some 20 kB (an embedded font).
    static bool writePages(PdfFile& pdf, const QStringList& texts, QString* error)
    {
        for (int k = 0; k < texts.size(); ++k) {
            QPainter* p = k == 0 ? pdf.begin(a4(), 600, QStringLiteral("Zolvane"), error)
                                 : (pdf.newPage(a4(k % 2 ? QPageLayout::Landscape : QPageLayout::Portrait), error)
                                        ? pdf.painter()
                                        : nullptr);
            if (!p)
                return false;
            p->setFont(QFont(QStringLiteral("Liberation Sans"), 14));
            p->drawText(300, 600, texts[k]);
            for (int i = 0; i < 50; ++i)
                p->drawLine(100 + 40 * i, 900, 300 + 30 * i, 3000);
        }
        return true;
    }
    static int pages(const QString& file)
    {
        const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(RunPdfTool("pdfinfo", {file}));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }
    QStringList filesInOut() const { return QDir(out).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    QString out;
};

} // namespace

TEST_F(PdfFileTest, ThePagesTakeThePlaceOfTheOlderFileOnlyWhenWhole)
{
    const QString file = out + "/report.pdf";
    writeFile("out/report.pdf", "older");
    {
        PdfFile pdf(file);
        QString error;
        ASSERT_TRUE(writePages(pdf, {"Alpha", "Bravo", "Charlie"}, &error)) << error.toStdString();
        EXPECT_EQ(pdf.pages(), 3);
        // While it is written the folder shows the older file alone: the pages have no name yet.
        EXPECT_EQ(filesInOut(), QStringList{"report.pdf"});
        EXPECT_EQ(readFile(file), "older");
        ASSERT_TRUE(pdf.commit(&error)) << error.toStdString();
        EXPECT_EQ(pdf.path(), file);
    }
    EXPECT_EQ(filesInOut(), QStringList{"report.pdf"});
    ASSERT_EQ(pages(file), 3);
    const QString text = RunPdfTool("pdftotext", {file, "-"});
    EXPECT_LT(text.indexOf("Alpha"), text.indexOf("Bravo"));
    EXPECT_LT(text.indexOf("Bravo"), text.indexOf("Charlie"));

    // Dropped, or never committed: nothing of it stays, the older file neither changes.
    const QByteArray before = readFile(file);
    {
        PdfFile pdf(file);
        QString error;
        ASSERT_TRUE(writePages(pdf, {"Delta"}, &error));
    }
    PdfFile dropped(file);
    QString error;
    ASSERT_TRUE(writePages(dropped, {"Echo"}, &error));
    dropped.cancel();
    EXPECT_FALSE(dropped.commit(&error));
    EXPECT_EQ(readFile(file), before);
    EXPECT_EQ(filesInOut(), QStringList{"report.pdf"});
}

// A disk that filled up left a cut file in place of the older one, and the writer said nothing.
TEST_F(PdfFileTest, AFailedWriteKeepsTheOlderFileByteForByteAndSaysWhy)
{
    const QString file = out + "/report.pdf";
    {
        PdfFile older(file);
        QString error;
        ASSERT_TRUE(writePages(older, {"Older one", "Older two"}, &error));
        ASSERT_TRUE(older.commit(&error)) << error.toStdString();
    }
    const QByteArray before = readFile(file);
    ASSERT_GT(before.size(), 8192);
    const QString heading = "The PDF file " + file + " could not be written: ";
    struct Row {
        const char* what;
        int pageCount;
        const char* reason;
    };
    for (const Row& r : {Row{"a disk full after 4 kB, one page", 1, "File too large"},
                         Row{"a disk full after 4 kB, many pages", 6, "File too large"}}) {
        SCOPED_TRACE(r.what);
        PdfFile pdf(file);
        QString error;
        bool written = false;
        {
            const FileSizeLimit full(4096);
            written = writePages(pdf, QStringList(r.pageCount, QStringLiteral("New")), &error) && pdf.commit(&error);
        }
        EXPECT_FALSE(written);
        EXPECT_TRUE(error.startsWith(heading)) << error.toStdString();
        EXPECT_TRUE(error.contains(r.reason)) << error.toStdString();
        EXPECT_EQ(readFile(file), before);
        EXPECT_EQ(filesInOut(), QStringList{"report.pdf"});
    }

    // A folder that takes no file, at the start or by the end.
    for (const bool atStart : {true, false}) {
        SCOPED_TRACE(atStart ? "read-only at the start" : "read-only by the end");
        PdfFile pdf(file);
        QString error;
        bool written = false;
        if (atStart) {
            const ReadOnlyFolder locked(out);
            if (!locked.held())
                GTEST_SKIP() << "no folder can be made read-only here";
            written = writePages(pdf, {"New"}, &error) && pdf.commit(&error);
        } else {
            ASSERT_TRUE(writePages(pdf, {"New"}, &error));
            const ReadOnlyFolder locked(out);
            if (!locked.held())
                GTEST_SKIP() << "no folder can be made read-only here";
            written = pdf.commit(&error);
        }
        EXPECT_FALSE(written);
        EXPECT_TRUE(error.startsWith(heading)) << error.toStdString();
        EXPECT_GT(error.size(), heading.size() + 2);
        EXPECT_EQ(readFile(file), before);
        EXPECT_EQ(filesInOut(), QStringList{"report.pdf"});
    }
}

// Two prints that made the same name (a time stamp of the same second) shared one file: the
// later replaced the earlier. A made name never replaces a file.
TEST_F(PdfFileTest, AMadeNameNeverReplacesAFile)
{
    const QString file = out + "/Zolvane-20240305-140709.pdf";
    writeFile("out/Zolvane-20240305-140709.pdf", "someone's file");
    PdfFile first(file, PdfFile::Naming::Fresh), second(file, PdfFile::Naming::Fresh);
    QString error;
    ASSERT_TRUE(writePages(first, {"First"}, &error));
    ASSERT_TRUE(writePages(second, {"Second", "Second"}, &error));
    ASSERT_TRUE(second.commit(&error)) << error.toStdString();
    ASSERT_TRUE(first.commit(&error)) << error.toStdString();
    EXPECT_EQ(second.path(), out + "/Zolvane-20240305-140709-2.pdf");
    EXPECT_EQ(first.path(), out + "/Zolvane-20240305-140709-3.pdf");
    EXPECT_EQ(readFile(file), "someone's file");
    EXPECT_EQ(pages(second.path()), 2);
    EXPECT_EQ(pages(first.path()), 1);
    EXPECT_EQ(filesInOut().size(), 3) << filesInOut().join(' ').toStdString();

    const struct {
        const char* path;
        const char* second;
    } names[] = {{"/x/a.pdf", "/x/a-2.pdf"}, {"/x/a.b.PDF", "/x/a.b-2.PDF"}, {"/x/plain", "/x/plain-2"},
                 {"a.pdf", "a-2.pdf"}};
    for (const auto& n : names)
        EXPECT_EQ(savefile::NumberedName(QString::fromLatin1(n.path), 2), QString::fromLatin1(n.second)) << n.path;
}

// A made name near the longest a file name may be (255 bytes) failed at the end, after every
// page, for its private name (the made name and some 20 characters more): the file was never
// written. Names of 250 and 255 bytes, of one-byte and of two- and four-byte characters, each
// made twice: the first takes the name, the second a numbered one the system takes too,
// shortened where the number would not fit; nothing else is left in the folder.
TEST_F(PdfFileTest, MadeNamesUpToTheLongestNameAreWritten)
{
    const struct {
        const char* what;
        QString unit;   // repeated to make the name
    } alphabets[] = {{"one-byte", QStringLiteral("a")}, {"two-byte", QStringLiteral("\u00e9")},
                     {"four-byte", QString::fromUtf8("\xF0\x9F\x93\x90")}};
    for (const auto& a : alphabets) {
        for (int bytes : {250, 255}) {
            SCOPED_TRACE(std::string(a.what) + ", " + std::to_string(bytes) + " bytes");
            QString base;
            while (QFile::encodeName(base + a.unit + QStringLiteral(".pdf")).size() <= bytes)
                base += a.unit;
            const QString file = out + '/' + base + QStringLiteral(".pdf");
            PdfFile first(file, PdfFile::Naming::Fresh), second(file, PdfFile::Naming::Fresh);
            QString error;
            ASSERT_TRUE(writePages(first, {"First"}, &error)) << error.toStdString();
            ASSERT_TRUE(writePages(second, {"Second", "Second"}, &error)) << error.toStdString();
            ASSERT_TRUE(first.commit(&error)) << error.toStdString();
            ASSERT_TRUE(second.commit(&error)) << error.toStdString();
            EXPECT_EQ(first.path(), file);
            EXPECT_EQ(pages(first.path()), 1);
            EXPECT_EQ(pages(second.path()), 2);
            const QString numbered = QFileInfo(second.path()).fileName();
            EXPECT_TRUE(numbered.endsWith(QStringLiteral("-2.pdf"))) << numbered.toStdString();
            EXPECT_TRUE(base.startsWith(numbered.left(numbered.size() - 6))) << numbered.toStdString();
            EXPECT_LE(QFile::encodeName(numbered).size(), 255);
            EXPECT_EQ(filesInOut().size(), 2) << filesInOut().join(' ').toStdString();
            QFile::remove(first.path());
            QFile::remove(second.path());
        }
    }
}
