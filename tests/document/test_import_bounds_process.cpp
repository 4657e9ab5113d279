// Every reader a macro can run, given a file with one bad value of a hundred million characters,
// as the program itself plays it under "/MACRO=" in a process of its own with a memory limit: the
// run stops at the import with code 1, the reason names the line and why, and what it writes to
// standard error and to the log quotes the value by its head only. The program's peak memory
// stays within a small multiple of the file (the file is mapped, not copied per message).
#include "LongValueFile.h"
#include "ZolvaneTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr qint64 kBad = 100'000'000;

// One reader: the file (the bad value written by `fill` between `head` and `tail`) and the
// macro block that imports it; `says` must stand in the reason.
struct BoundCase {
    const char* reader;
    const char* file;
    QByteArray head;
    char fill;
    QByteArray tail;
    QByteArray block;   // "%1" is the file's path
    const char* says;
    bool quotes = true;   // the reason quotes the value (the ASCII import names its line only)
};

struct BoundRun {
    const BoundCase* c = nullptr;
    pid_t pid = -1;
    QString folder;
    int code = -1;
    long peakKb = 0;
};

class ImportBoundsProcessTest : public ZolvaneTest {
protected:
    QString writeCase(const BoundCase& c, const QString& folder)
    {
        const QString path = folder + QLatin1Char('/') + QLatin1String(c.file);
        EXPECT_TRUE(WriteLongValueFile(path, c.head, c.fill, kBad, c.tail)) << path.toStdString();
        return path;
    }

    // Starts the program on the macro in its own state folder, standard error to a file, with
    // its address space limited: a reader that copies the value per message fails here.
    void start(BoundRun& run)
    {
        run.folder = workDir() + QStringLiteral("/run_") + QLatin1String(run.c->reader);
        QDir().mkpath(run.folder + QStringLiteral("/state"));
        const QString file = writeCase(*run.c, run.folder);
        const QByteArray macro = QString::fromLatin1(run.c->block).arg(file).toUtf8() + "Exit,Start\r\nExit,End\r\n";
        const QString macroFile = writeFile(QStringLiteral("run_%1/bound.crm").arg(QLatin1String(run.c->reader)), macro);

        const std::string program = programFile(QStringLiteral("Zolvane")).toStdString();
        const std::string argument = ("/MACRO=" + macroFile).toStdString();
        const std::string errFile = (run.folder + QStringLiteral("/stderr.txt")).toStdString();
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string v(*e);
            if (v.rfind("XDG_STATE_HOME=", 0) != 0 && v.rfind("QT_QPA_PLATFORM=", 0) != 0)
                env.push_back(v);
        }
        env.push_back("XDG_STATE_HOME=" + (run.folder + QStringLiteral("/state")).toStdString());
        env.push_back("QT_QPA_PLATFORM=offscreen");
        std::vector<char*> envp;
        for (std::string& v : env)
            envp.push_back(v.data());
        envp.push_back(nullptr);
        std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};

        run.pid = fork();
        if (run.pid == 0) {
            // Only async-signal-safe calls between fork and exec.
            const rlimit limit{kAddressLimit, kAddressLimit};
            setrlimit(RLIMIT_AS, &limit);
            const int fd = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd >= 0) {
                dup2(fd, 2);
                dup2(fd, 1);
            }
            execve(program.c_str(), argv.data(), envp.data());
            _exit(127);
        }
        ASSERT_GT(run.pid, 0);
    }

    // Waits for the run (killed after two minutes: only a regression takes that long).
    void finish(BoundRun& run)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        int status = 0;
        rusage usage{};
        for (;;) {
            const pid_t done = wait4(run.pid, &status, WNOHANG, &usage);
            if (done == run.pid)
                break;
            if (std::chrono::steady_clock::now() > until) {
                kill(run.pid, SIGKILL);
                wait4(run.pid, &status, 0, &usage);
                ADD_FAILURE() << run.c->reader << ": the program did not end by itself";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.peakKb = usage.ru_maxrss;
    }

    // What the program may hold beyond the file it reads: itself (about a hundred megabytes) and
    // working room. The address space limit keeps a runaway reader from taking the machine.
    static constexpr rlim_t kAddressLimit = rlim_t(6) << 30;
    static constexpr long kOwnKb = 400 * 1024;
};

} // namespace

TEST_F(ImportBoundsProcessTest, AHundredMillionCharacterValueIsRefusedWithItsHeadOnly)
{
    const QByteArray dxfHead = "0\nSECTION\n2\nENTITIES\n";
    const std::vector<BoundCase> cases = {
        {"travex", "pts.dat", "$ELE (NAM=A,TYP=APT, FLD=(X,Y,Z))\r\n1, 2, ", '9', "\r\n$END\r\n",
         "ImportTVX,Start,%1\r\nImportTVX,End\r\n", "Line 2: \"9999"},
        {"dxf", "d.dxf", dxfHead + "0\nLINE\n10\n", 'x', "\n20\n0\n11\n5\n21\n0\n0\nENDSEC\n0\nEOF\n",
         "ImportDXF,Start,%1\r\nImportDXF,End\r\n", "is not a number"},
        {"dxfpoints", "p.dxf", dxfHead + "0\nPOINT\n10\n", 'x', "\n20\n0\n30\n0\n0\nENDSEC\n0\nEOF\n",
         "ImportDXFPointsOnly,Start,%1,0.02\r\nImportDXFPointsOnly,End\r\n", "of group 10 of a point is not a number"},
        {"kestrin", "s.mea", "first line\r\nX ", '9', "\r\nY 1\r\nZ 1\r\n", "ImportKestrinScan,Start,%1\r\nImportKestrinScan,End\r\n",
         "is out of range"},
        {"prf", "p.prf", "CX                   1.0\r\nCZ                   1.0\r\nSPACING CX 0.5\r\nEOR\r\n", 'h',
         "\r\nEOR\r\n", "ImportPRF,Start,%1,0.02\r\nImportPRF,End\r\n", "Line 5: \""},
        {"pivora", "s.xyz", "X ", 'q', " Y 1 Z 1\r\n", "ImportPivoraScan,Start,%1\r\nImportPivoraScan,End\r\n",
         "Line 1: \""},
        {"xyonly", "xy.txt", "1;", 'z', "\r\n", "LoadXYOnly,Start,%1,0,0\r\nLoadXYOnly,End\r\n", "line 1: \""},
        {"ascii", "a.txt", "", 'w', "\r\n",
         "LoadASCII,Start,%1,0\r\n  LoadASCII,  Interpret,1,1,1\x0e" "2,X\x0eY,.,;,0\r\n  LoadASCII,  Created,A\r\n"
         "LoadASCII,End\r\n",
         "1 line skipped (line 1)", false},
        {"document", "d.crv", "$GENERAL\r\nScaleFac=", 'n', "\r\n$END GENERAL\r\n", "LoadCRV,Start,%1,1\r\nLoadCRV,End\r\n",
         "of ScaleFac is not a number"},
        {"xml", "x.xml", "<E><BASICSCANS><BSCAN ID=\"S\"><H/><POINTS><PT MEAS_X=\"", 'k',
         "\" MEAS_Y=\"1\" MEAS_Z=\"1\"/></POINTS></BSCAN></BASICSCANS></E>",
         "LoadXMLExpDim,Start,%1\r\nLoadXMLExpDim,Load,S\r\nLoadXMLExpDim,End\r\n", "is no value of a dimension export"},
        {"variables", "v.txt", "", 'v', "\r\n", "LoadVars,Start,%1,0\r\nLoadVars,End\r\n", "field 1: \""},
    };
    // Three at a time: each run reads its own file while the next ones start.
    std::vector<BoundRun> runs(cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        runs[i].c = &cases[i];
    for (size_t first = 0; first < runs.size(); first += 3) {
        const size_t last = std::min(runs.size(), first + 3);
        for (size_t i = first; i < last; ++i)
            start(runs[i]);
        for (size_t i = first; i < last; ++i)
            finish(runs[i]);
        for (size_t i = first; i < last; ++i) {
            const BoundRun& r = runs[i];
            SCOPED_TRACE(r.c->reader);
            const QByteArray err = readFile(r.folder + QStringLiteral("/stderr.txt"));
            const QByteArray log = readFile(r.folder + QStringLiteral("/state/Zolvane/log.log"));
            EXPECT_EQ(r.code, 1) << err.left(2000).toStdString();
            EXPECT_LT(err.size(), 16 * 1024) << err.left(2000).toStdString();
            EXPECT_LT(log.size(), 16 * 1024) << log.left(2000).toStdString();
            EXPECT_TRUE(err.contains(r.c->says)) << err.left(2000).toStdString();
            if (r.c->quotes) {
                EXPECT_TRUE(err.contains("bytes in all]") || err.contains("characters in all]")) << err.left(2000).toStdString();
            }
            EXPECT_TRUE(log.contains(r.c->says)) << log.left(2000).toStdString();
            // The file is mapped: its pages count once, and nothing holds a copy of the value.
            EXPECT_LT(r.peakKb, kOwnKb + 3 * kBad / 1024) << "peak " << r.peakKb / 1024 << " MiB";
            QFile::remove(r.folder + QLatin1Char('/') + QLatin1String(r.c->file));
        }
    }
}
