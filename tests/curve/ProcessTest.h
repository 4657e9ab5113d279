#pragma once
// Fixture of the tests that run the engine program as the main program does: exchange files
// in the private folder, started with an argument list, judged by its end flag, result file
// and exit code.
#include "CurveTest.h"

#include "curve/Dat2dInp.h"

#include <QDir>
#include <QFile>
#include <QProcess>

using namespace curve;

class ProcessTest : public CurveTest {
protected:
    void SetUp() override
    {
        CurveTest::SetUp();
        // A copy of the program in a folder of this test (the viewer beside it).
        binDir_ = workDir() + "/bin";
        QDir().mkpath(binDir_);
        program_ = binDir_ + "/curve";
        ASSERT_TRUE(QFile::copy(programFile("curve"), program_));
        QFile::setPermissions(program_, QFile::permissions(program_) | QFile::ExeOwner);
        // Function 5 runs as the viewer program beside the engine.
        const QString viewer = binDir_ + "/curveview";
        ASSERT_TRUE(QFile::copy(programFile("curveview"), viewer));
        QFile::setPermissions(viewer, QFile::permissions(viewer) | QFile::ExeOwner);
    }

    int runEngine(const QStringList& args = {}, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program_, args);
        EXPECT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        return p.exitCode();
    }

    void writeExchange(const QString& name, const QByteArray& text) const
    {
        QFile f(exchangeDir() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QByteArray exchange(const QString& name) const { return readFile(exchangeDir() + name); }
    bool exists(const QString& name) const { return QFile::exists(exchangeDir() + name); }
    // The engine's log in the user's state folder of this test.
    QString programLogPath() const { return userStateDir() + "Log.log"; }
    std::string programLog() const { return readFile(programLogPath()).toStdString(); }

    // An element block as the main program writes it.
    static QByteArray block(const QString& name, const PointList& pts)
    {
        QByteArray text = "$ELE (NAM=" + name.toUtf8() + ",TYP=APT, FLD=(X,Y,Z))\r\n";
        for (const Point2D& p : pts) {
            const double values[9] = {p.x, p.y, 1.5, 0.02, p.u, p.v, 0, p.a, -0.02};
            QStringList fields;
            for (double v : values)
                fields << QString::asprintf("%11.5f", v);
            text += fields.join(", ").toUtf8() + "\r\n";
        }
        return text + "$END\r\n";
    }

    // One calculation on fresh exchange files; true when it ended with exit code 0 and "OK".
    bool runWith(const QByteArray& parameters, const QByteArray& input)
    {
        QFile::remove(exchangeDir() + "2dout.dat");
        QFile::remove(exchangeDir() + "2dend.dat");
        writeExchange("2dpar.dat", parameters);
        writeExchange("2dinp.dat", input);
        return runEngine() == 0 && exchange("2dend.dat").startsWith("OK\r\n");
    }

    ElementList result() const
    {
        Dat2dInp reader;
        reader.parseText(exchange("2dout.dat").toStdString());
        return reader.elements;
    }

    QString binDir_, program_;
};
