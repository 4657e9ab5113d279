// The ASCII column import replayed by the program itself under "/MACRO=": lines of a hundred
// million characters are read in seconds; one that is no row of numbers is skipped, one that
// begins with the row's numbers but holds more values than the file's rows is skipped and named
// (its columns may mean something else), and a file of nothing else stops the run at the import.
#include "ZolvaneTest.h"

#include "document/DocumentReader.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <vector>

namespace {

class AsciiImportProcessTest : public ZolvaneTest {
protected:
    // A file of these pieces, each written as it stands (no line ends added).
    QString writePieces(const QString& name, const std::vector<QByteArray>& pieces)
    {
        const QString path = workDir() + QLatin1Char('/') + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QByteArray& p : pieces)
            EXPECT_EQ(f.write(p), p.size());
        return path;
    }
    // The LoadASCII block of columns 1 to 3 as X, Y, Z with ";" between values, then the
    // document saved to `saved` and the program ended.
    QString importMacro(const QString& file, const QString& saved)
    {
        const QByteArray m = "LoadASCII,Start," + file.toUtf8() + ",0\r\n"
                             "  LoadASCII,  Interpret,1,5,1\x0e" "2\x0e" "3,X\x0e" "Y\x0e" "Z,.,;,0\r\n"
                             "  LoadASCII,  Created,LONG\r\nLoadASCII,End\r\n"
                             "SaveCRV,Start," + saved.toUtf8() + "\r\nSaveCRV,End\r\nExit,Start\r\nExit,End\r\n";
        return writeFile("import.crm", m);
    }
    // Runs the program on the macro until it ends by itself (a stopped run ends it with code 1).
    // The exit code (-1 when it was killed) and standard error.
    std::pair<int, QString> runProgram(const QString& macroFile)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(workDir());
        p.start(programFile("Zolvane"), {"/MACRO=" + macroFile});
        EXPECT_TRUE(p.waitForStarted());
        // Seconds are enough; the bound only keeps a regression from hanging the suite.
        if (!p.waitForFinished(180000)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "the program did not end by itself";
            return {-1, QString()};
        }
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromLocal8Bit(p.readAllStandardError())};
    }
};

} // namespace

TEST_F(AsciiImportProcessTest, LinesOfAHundredMillionCharactersAreReadInSeconds)
{
    constexpr int kLong = 100'000'000;
    const QByteArray digits = QByteArray("1234567890").repeated(kLong / 10);    // no row of numbers
    const QByteArray values = QByteArray("1.5;2.5;").repeated(kLong / 8);      // a row, and more values
    const QString saved = workDir() + "/out.crv";
    const struct {
        const char* what;
        std::vector<QByteArray> pieces;
        bool stops;
        std::vector<std::array<double, 3>> points;
    } cases[] = {
        {"a long line among rows", {"x;y;z\r\n1;2;3\r\n", digits, "\r\n", values, "\r\n4;5;6\r\n"}, false,
         {{1, 2, 3}, {4, 5, 6}}},
        {"nothing but a long line", {"x;y;z\r\n", digits, "\r\n"}, true, {}},
    };
    for (const auto& c : cases) {
        QFile::remove(saved);
        const QString file = writePieces("long.txt", c.pieces);
        const auto [code, err] = runProgram(importMacro(file, saved));
        QFile::remove(file);
        if (c.stops) {
            EXPECT_EQ(code, 1) << c.what << ": " << err.toStdString();
            EXPECT_TRUE(err.contains("Macro stopped at line 2, command LoadASCII")) << c.what << ": " << err.toStdString();
            EXPECT_FALSE(QFile::exists(saved)) << c.what;
            continue;
        }
        ASSERT_EQ(code, 0) << c.what << ": " << err.toStdString();
        EXPECT_TRUE(err.contains("1 line holds another number of values than line 2 (3 values) and was skipped (line 4)."))
            << c.what << ": " << err.left(500).toStdString();
        document::DocumentContent doc;
        QString why;
        ASSERT_TRUE(document::ReadDocument(saved, doc, &why)) << why.toStdString();
        ASSERT_EQ(doc.elements.size(), 1u) << c.what;
        const std::vector<plotwerk::Point>& pts = doc.elements.front().points();
        ASSERT_EQ(pts.size(), c.points.size()) << c.what;
        for (size_t i = 0; i < pts.size(); ++i) {
            EXPECT_EQ(pts[i].x, c.points[i][0]) << c.what << " point " << i;
            EXPECT_EQ(pts[i].y, c.points[i][1]) << c.what << " point " << i;
            EXPECT_EQ(pts[i].z, c.points[i][2]) << c.what << " point " << i;
        }
    }
}
