// The engine program as the main program runs it: exchange files in the private folder,
// started with an argument list, judged by its end flag, result file and exit code.
#include "ProcessTest.h"

#include <QFileInfo>

#include <functional>

TEST_F(ProcessTest, EachFunctionWritesItsResultAndOk)
{
    struct Case {
        const char* name;
        QByteArray parameters;
        PointList input;
        std::function<void(const ElementList&)> check;
    } cases[] = {
        {"normals", "function=1\r\nplane=XY\r\nclosed=Y\r\nexternal=Y\r\nmaterial=L\r\nthreshold=0.00000\r\n"
                    "intermediate=1\r\nminline=0.00000\r\nsort=N\r\n",
         circle(36, 10),
         [](const ElementList& e) {
             ASSERT_EQ(e[0].rows.size(), 72u);
             for (const Row& r : e[0].rows) {
                 EXPECT_NEAR(r.u * r.x + r.v * r.y, 10, 1e-3); // unit normals out of the contour
                 EXPECT_EQ(r.z, 1.5);
                 EXPECT_EQ(r.d, -0.02);
             }
         }},
        {"inversion", "function=2\r\nplane=XY\r\ninvertdirection=Y\r\ninvertsequence=Y\r\n",
         {pt(1, 0, 0, 1), pt(2, 0, 0, 1), pt(3, 0.5, 0.6, 0.8)},
         [](const ElementList& e) {
             ASSERT_EQ(e[0].rows.size(), 3u);
             EXPECT_EQ(e[0].rows[0].x, 3);
             EXPECT_EQ(e[0].rows[0].u, -0.6);
             EXPECT_EQ(e[0].rows[0].v, -0.8);
             EXPECT_EQ(e[0].rows[2].x, 1);
         }},
        {"radius", "function=3\r\nplane=XY\r\nclosed=Y\r\nexternal=Y\r\nmaterial=L\r\nradius_corr=2.00000\r\nsort=N\r\n",
         circle(90, 10),
         [](const ElementList& e) {
             ASSERT_EQ(e[0].rows.size(), 90u);
             for (const Row& r : e[0].rows)
                 EXPECT_NEAR(std::hypot(r.x, r.y), 12, 1e-3);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(exchangeDir() + "2dout.dat");
        QFile::remove(exchangeDir() + "2dend.dat");
        writeExchange("2dpar.dat", c.parameters);
        writeExchange("2dinp.dat", block("CRV1", c.input));
        EXPECT_EQ(runEngine(), 0);
        EXPECT_TRUE(exchange("2dend.dat").startsWith("OK\r\n"));
        const QByteArray out = exchange("2dout.dat");
        EXPECT_TRUE(out.startsWith("$ELE (NAM=INPUTNAME, TYP=APT, FLD=(X,Y,Z))\r\n"));
        EXPECT_TRUE(out.endsWith("$END\r\n\r\n"));
        const ElementList e = result();
        ASSERT_EQ(e.size(), 1u);
        c.check(e);
    }
    EXPECT_NE(programLog().find("DEBUG: function number: 3"), std::string::npos);
}

TEST_F(ProcessTest, FailuresLeaveErrorAndNoResult)
{
    struct Case {
        const char* name;
        QByteArray parameters; // empty: no parameter file
        QByteArray input;      // empty: no input file
        const char* logLine;
    } cases[] = {
        {"calculation fails", "function=1\r\nplane=XY\r\n", block("A", line({{0, 0}, {1, 0}})),
         "ERROR: Error occured in Function calculate"},
        {"no parameter file", "", block("A", circle(8, 1)), "DEBUG: cannot load Dat2dPar data file: "},
        {"unknown plane", "function=1\r\nplane=AB\r\n", block("A", circle(8, 1)), "unrecognized *plane: AB"},
        {"no function", "function=9\r\nplane=XY\r\n", block("A", circle(8, 1)), "DEBUG: Unknown Function: 9"},
        {"no input", "function=1\r\nplane=XY\r\n", "", "ERROR: No input element in "},
        {"one point", "function=3\r\nplane=XY\r\n", block("A", line({{4, 4}})), "Can't calculate cos vectors."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(exchangeDir() + "2dpar.dat");
        QFile::remove(exchangeDir() + "2dinp.dat");
        writeExchange("2dout.dat", "stale result of an earlier run\r\n");
        QFile::remove(exchangeDir() + "2dend.dat");
        if (!c.parameters.isEmpty())
            writeExchange("2dpar.dat", c.parameters);
        if (!c.input.isEmpty())
            writeExchange("2dinp.dat", c.input);
        EXPECT_NE(runEngine(), 0);
        EXPECT_TRUE(exchange("2dend.dat").startsWith("ERROR\r\n"));
        EXPECT_FALSE(exists("2dout.dat"));
        EXPECT_NE(programLog().find(c.logLine), std::string::npos);
    }
}

TEST_F(ProcessTest, RegistrationAndAutomationSwitchesCalculateNothing)
{
    writeExchange("2dpar.dat", "function=2\r\nplane=XY\r\n");
    writeExchange("2dinp.dat", block("A", circle(8, 1)));
    for (const QStringList& args : {QStringList {"/RegServer"}, QStringList {"-unregister"}, QStringList {"/Embedding"},
                                    QStringList {"other", "-AUTOMATION"}}) {
        EXPECT_EQ(runEngine(args), 0) << args.join(' ').toStdString();
        EXPECT_FALSE(exists("2dout.dat"));
        EXPECT_FALSE(exists("2dend.dat"));
    }
    EXPECT_NE(programLog().find("DEBUG: parsing: RegServer flag: 1 last 1"), std::string::npos);
    EXPECT_NE(programLog().find("DEBUG: parsing: other flag: 0 last 0"), std::string::npos);
    EXPECT_NE(programLog().find("DEBUG: b_au: 1 "), std::string::npos);
    // Any other argument leaves the calculation as it is.
    EXPECT_EQ(runEngine({"C:/some/file.crv"}), 0);
    EXPECT_TRUE(exchange("2dend.dat").startsWith("OK"));
}

TEST_F(ProcessTest, LogInTheStateFolderOrBesideTheExchangeFiles)
{
    writeExchange("2dpar.dat", "function=1\r\nplane=XY\r\n");
    writeExchange("2dinp.dat", block("A", circle(8, 1)));
    ASSERT_EQ(runEngine(), 0);
    const std::string log = programLog();
    EXPECT_EQ(log.find(" - DEBUG: Numeric library Curve version 2.75.0 build on 08-JUN-2009\r\n"), 23u);
    // The log names each file it wrote: the result, then the end flag.
    const std::string written = "DEBUG: file " + (exchangeDir() + "2dout.dat").toStdString() + " successfully written\r\n";
    const std::string last = "DEBUG: file " + (exchangeDir() + "2dend.dat").toStdString() + " successfully written\r\n";
    EXPECT_EQ(log.substr(log.size() - last.size()), last);
    EXPECT_EQ(log.substr(log.size() - last.size() - written.size() - 26, written.size()), written) << log;

    EXPECT_FALSE(QFile::exists(binDir_ + "/Log.log")) << "the program folder is never written";

    // A state folder that takes no log: the lines go to the private folder instead.
    QFile::remove(programLogPath());
    QDir().mkpath(programLogPath());
    ASSERT_EQ(runEngine(), 0);
    EXPECT_NE(readFile(exchangeDir() + "Log.log").indexOf("DEBUG: function number: 1"), -1);
}

TEST_F(ProcessTest, DecimalPointsUnderACommaLocale)
{
    writeExchange("2dpar.dat", "function=3\r\nplane=XY\r\nradius_corr=0.25\r\nmaterial=R\r\n");
    writeExchange("2dinp.dat", block("A", line({{0, 0}, {1.5, 0}, {3, 0}})));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "de_DE.UTF-8");
    env.insert("LANG", "de_DE.UTF-8");
    ASSERT_EQ(runEngine({}, env), 0);
    const QByteArray out = exchange("2dout.dat");
    EXPECT_TRUE(out.contains("\r\n1.500000,0.250000,1.500000,0.020000,0.000000,1.000000,0.000000,0.000000,-0.020000\r\n"))
        << out.toStdString();
}

TEST_F(ProcessTest, AMissingOrRelativeFolderIsNeitherMadeNorWritten)
{
    struct Case {
        const char* shows;
        QString folder;
        QString mustNotExist;
    } cases[] = {
        {"missing", workDir() + "/missing/deeper", workDir() + "/missing"},
        {"relative", "relative/exchange", workDir() + "/relative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZOLVANE_TEMP", c.folder);
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(workDir());
        p.start(program_, {});
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(p.exitCode(), 0);
        EXPECT_TRUE(p.readAllStandardError().contains("cannot be used"));
        EXPECT_FALSE(QFileInfo::exists(c.mustNotExist));
    }
}

TEST_F(ProcessTest, RefusedPrivateFolderEndsWithFailure)
{
    const QString real = workDir() + "/real";
    ASSERT_TRUE(QDir().mkpath(real));
    ASSERT_TRUE(QFile::link(real, workDir() + "/linked"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZOLVANE_TEMP", workDir() + "/linked");
    EXPECT_NE(runEngine({}, env), 0);
    EXPECT_NE(programLog().find("symbolic link"), std::string::npos);
}
