// The probe configuration file: what the writer puts down byte for byte, what the reader takes
// (and refuses), numbers across locales, rotation and the drawing of a configuration.
#include "ProbeTest.h"
#include "FileSizeLimit.h"

#include "drawcontrol/Draw2D.h"
#include "drawcontrol/RecordingDevice.h"

#include <QDir>
#include <QListWidget>

#include <cerrno>
#include <cstring>

TEST_F(ProbeTest, TheFirstTipOfAFourTipStarIsWrittenByteForByte)
{
    const clsPRBCFG c = star(4);
    const QByteArray text = c.FileText();
    const QByteArray first = "$TipStart\r\nID=TIP1\r\nD=3\r\nX=50\r\nY=0\r\nZ=0\r\nI=0\r\nJ=0\r\nK=0\r\nA=0\r\n"
                             "B=0\r\nSNT=MT5\r\n$TipEnd\r\n";
    EXPECT_TRUE(text.startsWith(first)) << text.toStdString();
    EXPECT_EQ(text.count("\r\n"), 4 * 13);
    EXPECT_EQ(text.count('\n'), text.count("\r\n"));
    // No tips: an empty file, which reads back as no tips.
    const QString empty = probe::ConfigurationFolder() + "none.prbcfg";
    ASSERT_TRUE(clsPRBCFG().Save(empty));
    EXPECT_EQ(readFile(empty), QByteArray());
    clsPRBCFG back = star(2);
    EXPECT_TRUE(back.Load(empty));
    EXPECT_EQ(back.CountTips(), 0);
}

TEST_F(ProbeTest, AFullDiskIsNamedAndTheOlderFileStays)
{
    // 100 tips write some 17 KB; the disk takes 4 KB.
    const clsPRBCFG c = star(100);
    const QString path = probe::ConfigurationFolder() + "full.prbcfg";
    writeFile("older", "the older file");
    ASSERT_TRUE(QFile::rename(workDir() + "/older", path));
    QString why;
    {
        const FileSizeLimit full(4096);
        EXPECT_FALSE(c.Save(path, &why));
    }
    EXPECT_TRUE(why.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << why.toStdString();
    EXPECT_EQ(readFile(path), "the older file");
    EXPECT_EQ(QDir(probe::ConfigurationFolder()).entryList(QDir::Files), QStringList{"full.prbcfg"});
}

TEST_F(ProbeTest, ValuesComeBackToFifteenDigitsInEitherLocale)
{
    for (const char* locale : {"C", "de_DE"}) {
        useLocale(QString::fromLatin1(locale));
        clsPRBCFG c;
        c.AddTip("A=B tip", 1.23456789012345, -0.000123456789012345, 1e-20, 0.6, -0.8, 0, 2.5, 123456.789, -7,
                 "MT5 x");
        const QString path = probe::ConfigurationFolder() + "round.prbcfg";
        ASSERT_TRUE(c.Save(path));
        EXPECT_FALSE(readFile(path).contains(',')) << locale;
        clsPRBCFG back;
        ASSERT_TRUE(back.Load(path)) << locale;
        ASSERT_EQ(back.CountTips(), 1);
        const clsPRBTIP& t = back.Tip(1);
        const clsPRBTIP& o = c.Tip(1);
        for (auto [got, want] : {std::pair{t.xc, o.xc}, {t.yc, o.yc}, {t.zc, o.zc}, {t.uc, o.uc}, {t.vc, o.vc},
                                 {t.d, o.d}, {t.a, o.a}, {t.b, o.b}})
            EXPECT_NEAR(got, want, std::abs(want) * 1e-14) << locale;
        EXPECT_EQ(t.ID, "A=B tip");
        EXPECT_EQ(t.snt, "MT5 x");
        EXPECT_EQ(back.GetTipPropByN(1, "ID"), back.GetTipPropByN(1, "id"));
        EXPECT_FALSE(back.GetTipPropByN(1, "radius").isValid());
    }
}

TEST_F(ProbeTest, TheReaderTakesWhatTheWriterWrites)
{
    struct Case {
        const char* what;
        QByteArray text;
        int tips;
        double x1;           // xc of tip 1 when there is one
        const char* id1;
    };
    QByteArray lf = tipLines("T", {"X=12.5"});
    lf.replace("\r\n", "\n");
    QByteArray unended = tipLines("T", {"X=9"});
    unended.chop(2);
    const Case cases[] = {
        {"keys in any case, blanks around", tipLines("T", {"x = 12.5"}), 1, 12.5, "T"},
        {"LF lines", lf, 1, 12.5, "T"},
        {"keys in any order", tipLines("T", {"SNT=", "K=1", "Y=3", "X=2"}) + tipLines("U"), 2, 2, "U"},
        {"the rest of the line after the first =", tipLines("A=B"), 1, 0, "A=B"},
        {"empty and blank lines between", "\r\n" + tipLines("T", {"X=4"}) + "  \r\n\r\n" + tipLines("U"), 2, 4, "U"},
        {"a byte-order mark", "\xEF\xBB\xBF" + tipLines("T", {"X=5"}), 1, 5, "T"},
        {"an empty file", "", 0, 0, ""},
        {"no line end after the last line", unended, 1, 9, "T"},
    };
    for (const Case& c : cases) {
        const QString path = writeConfiguration("t.prbcfg", c.text);
        clsPRBCFG cfg;
        QString why;
        EXPECT_TRUE(cfg.Load(path, &why)) << c.what << ": " << why.toStdString();
        ASSERT_EQ(cfg.CountTips(), c.tips) << c.what;
        if (c.tips > 0) {
            EXPECT_EQ(cfg.Tip(1).xc, c.x1) << c.what;
            EXPECT_EQ(cfg.Tip(c.tips).ID, QString::fromLatin1(c.id1)) << c.what;
        }
    }
    clsPRBCFG missing = star(3);
    EXPECT_FALSE(missing.Load(probe::ConfigurationFolder() + "nothing.prbcfg"));
    EXPECT_EQ(missing.CountTips(), 0);
}

// A tip cut short, a missing D line, a misspelt key and a binary file were read as success (the
// tip lost, or a diameter of 0, or no tips at all). Every line that is not what the writer writes
// is refused, the file and the line named; the tips read whole before it stay.
TEST_F(ProbeTest, ALineTheWriterWouldNotWriteIsRefusedByItsNumber)
{
    struct Case {
        const char* what;
        QByteArray text;
        int line;
        const char* says;
        int tips;  // read whole before it
    };
    QByteArray noD = tipLines("T2");
    noD.replace("D=0\r\n", "");
    const QByteArray t1 = tipLines("T1"); // lines 1 to 13
    const Case cases[] = {
        {"a tip cut short by the end", t1 + "$TipStart\r\nID=T2\r\nD=2\r\n", 14, "has no $TipEnd", 1},
        {"a tip cut short by the next", t1 + "$TipStart\r\nID=T2\r\n" + tipLines("T3"), 16,
         "$TipStart before the $TipEnd of the tip begun on line 14", 1},
        {"a missing D line", t1 + noD, 25, "the tip begun on line 14 has no D", 1},
        {"several keys missing", "$TipStart\r\nID=T\r\nX=1\r\n$TipEnd\r\n", 4, "has no D, Y, Z, I, J, K, A, B, SNT", 0},
        {"a misspelt key", tipLines("T1", {"Dia=3"}), 2, "the key \"Dia\" is not one of", 0},
        {"an unknown key", t1 + tipLines("T2", {"Q=5"}), 15, "the key \"Q\"", 1},
        {"a key given twice", tipLines("T1", {"X=1", "x=2"}), 3, "x is given a second time", 0},
        {"an empty identifier", tipLines("T1", {"ID="}), 2, "empty ID", 0},
        {"an empty number", t1 + tipLines("T2", {"D="}), 15, "the value \"\" of D is not a number", 1},
        {"a number that does not convert", tipLines("T", {"X=abc"}), 2, "is not a number", 0},
        {"a key before any tip", "X=1\r\n" + t1, 1, "X lies outside a tip", 0},
        {"a key after a $TipEnd", t1 + "Y=2\r\n", 14, "Y lies outside a tip", 1},
        {"a $TipEnd without a $TipStart", t1 + "$TipEnd\r\n", 14, "$TipEnd without a $TipStart", 1},
        {"a marker in other letters", "$tipstart\r\n", 1, "\"$tipstart\" is neither", 0},
        {"a blank before the marker", t1 + " $TipStart\r\n", 14, "is neither", 1},
        {"a line without =", tipLines("T", {"nothing"}), 2, "\"nothing\" is neither", 0},
        {"control characters after a tip", t1 + QByteArray("\x01\x02\xff", 3), 14, "binary content", 1},
        // A file of NUL bytes or an image is named as binary content, not read line by line.
        {"a file of zero bytes", QByteArray(64, '\0'), 0, "it holds binary content (NUL bytes), not text", 0},
        {"an image", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), 0, "binary content", 0},
        {"a tip and NUL bytes", t1 + QByteArray("\0\x01\x02\xff", 4), 0, "binary content", 0},
        // The tip is sent to the measuring software by its ID: the second T1 was never used.
        {"two tips of one ID", t1 + tipLines("T2") + tipLines("T1"), 28,
         "the ID \"T1\" is the ID of the tip on line 2 already", 2},
        {"an ID given with blanks", t1 + tipLines("T1", {"ID= T1 "}), 15, "the ID \"T1\" is the ID of the tip on line 2", 1},
    };
    for (const Case& c : cases) {
        const QString path = writeConfiguration("bad.prbcfg", c.text);
        clsPRBCFG cfg;
        QString why;
        EXPECT_FALSE(cfg.Load(path, &why)) << c.what;
        // Line 0: the file as a whole.
        EXPECT_TRUE(why.startsWith(c.line == 0 ? path + QStringLiteral(": ") : path + QStringLiteral(", line %1: ").arg(c.line)))
            << c.what << ": " << why.toStdString();
        EXPECT_TRUE(why.contains(QString::fromLatin1(c.says))) << c.what << ": " << why.toStdString();
        ASSERT_EQ(cfg.CountTips(), c.tips) << c.what;
        if (c.tips > 0) {
            EXPECT_EQ(cfg.Tip(1).ID, "T1") << c.what;
        }
    }
}

TEST_F(ProbeTest, TheDecimalPointIsReadInACommaLocaleToo)
{
    useLocale("de_DE");
    clsPRBCFG cfg;
    ASSERT_TRUE(cfg.Load(writeConfiguration("p.prbcfg", tipLines("T", {"X=12.5", "Y=-0.25"}))));
    EXPECT_EQ(cfg.Tip(1).xc, 12.5);
    EXPECT_EQ(cfg.Tip(1).yc, -0.25);
}

TEST_F(ProbeTest, RotationTurnsCentresAndDirectionsAboutTheOrigin)
{
    clsPRBCFG c;
    c.AddTip("T", 50, 0, 7, 1, 0, 0.5, 3, 0, 0, "MT5");
    c.RotateAll(90);
    EXPECT_NEAR(c.Tip(1).xc, 0, 1e-9);
    EXPECT_NEAR(c.Tip(1).yc, 50, 1e-9);
    EXPECT_NEAR(c.Tip(1).uc, 0, 1e-9);
    EXPECT_NEAR(c.Tip(1).vc, 1, 1e-9);
    EXPECT_EQ(c.Tip(1).zc, 7);
    EXPECT_EQ(c.Tip(1).wc, 0.5);
    clsPRBCFG four = star(4);
    four.RotateAll(45);
    EXPECT_NEAR(four.Tip(1).xc, 50 / std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(four.Tip(1).yc, 50 / std::sqrt(2.0), 1e-6);
}

TEST_F(ProbeTest, TheDrawingShowsTitleLinesAndDotsAsWideAsThreeDiameters)
{
    plotwerk::RecordingDevice screen;
    d.setDeviceOverride(plotwerk::Draw2D::DeviceRole::Screen, &screen);
    d.SetDev("TT");
    d.DFNPDF1("A", 0.5, 0.5, 0.9, 0.9);
    d.USEPDF("A");
    d.SETPSC(-100, 100, -100, 100);
    clsPRBCFG c;
    c.AddTip("T1", 50, 0, 0, 0, 0, 0, 0.1, 0, 0, "MT5");
    c.AddTip("T2", -50, 0, 0, 0, 0, 0, 2, 0, 0, "MT5");
    const auto texts = [&] {
        QStringList out;
        for (const auto& r : screen.records())
            if (r.kind == plotwerk::DeviceRecord::Kind::Text)
                out << r.text;
        return out;
    };
    c.DrawCFG(d, "A.prbcfg");
    EXPECT_TRUE(texts().contains("A"));
    std::vector<int> redWidths;
    for (const auto& r : screen.records())
        if (r.color == 255)
            redWidths.push_back(r.width);
    EXPECT_EQ(redWidths, (std::vector<int>{1, 6}));
    for (const char* untitled : {".prbcfg", ""}) {
        screen.clear();
        c.DrawCFG(d, untitled);
        EXPECT_FALSE(texts().contains("A")) << untitled;
    }
    d.setDeviceOverride(plotwerk::Draw2D::DeviceRole::Screen, nullptr);
}

TEST_F(ProbeTest, TipsAreListedInOrderAndRenamedOnlyByANonEmptyAnswerOfItsOwn)
{
    clsPRBCFG c = star(3);
    QListWidget list;
    c.ListTips(list);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(2)->text(), "TIP3");
    boxes.queueInput("");
    c.EditTip(2);
    EXPECT_EQ(c.Tip(2).ID, "TIP2");
    EXPECT_EQ(boxes.shown().back().defaultText, "TIP2");
    boxes.queueInput("LEFT");
    c.EditTip(2);
    EXPECT_EQ(c.Tip(2).ID, "LEFT");
    // Another tip's ID is refused (the file would not load again); blanks around are dropped,
    // as the reader drops them.
    boxes.queueInput("TIP3");
    c.EditTip(2);
    EXPECT_EQ(c.Tip(2).ID, "LEFT");
    EXPECT_TRUE(boxes.lastPrompt().contains("each tip needs an ID of its own")) << boxes.lastPrompt().toStdString();
    boxes.queueInput(" RIGHT ");
    c.EditTip(2);
    EXPECT_EQ(c.Tip(2).ID, "RIGHT");
    boxes.queueInput("RIGHT");
    c.EditTip(2);
    EXPECT_EQ(c.Tip(2).ID, "RIGHT");
}

// "inf" and "nan" in a tip, and a negative diameter, were taken: with one NaN tip of a
// four-tip star the tip separation handed that tip's points to its neighbours. They are refused
// at their line, the file named; the tips before that line stay, as for any refused number.
TEST_F(ProbeTest, ATipValueThatIsNotFiniteOrANegativeDiameterIsRefusedAtItsLine)
{
    const QByteArray first = tipLines("T1", {"D=2", "X=10"});
    const struct {
        const char* line;
        const char* says;
    } cases[] = {
        {"X=inf", "not a finite number"}, {"Y=nan", "not a finite number"}, {"I=-Infinity", "not a finite number"},
        {"X=1e999", "not a finite number"}, {"D=NaN", "not a finite number"}, {"D=-0.001", "a negative diameter"},
        {"D=-3", "a negative diameter"},
    };
    for (const auto& c : cases) {
        const QString path = writeConfiguration("bad.prbcfg", first + tipLines("T2", {c.line}));
        clsPRBCFG cfg;
        QString why;
        EXPECT_FALSE(cfg.Load(path, &why)) << c.line;
        EXPECT_TRUE(why.contains(path + ", line 15")) << why.toStdString();
        EXPECT_TRUE(why.contains(c.says)) << why.toStdString();
        ASSERT_EQ(cfg.CountTips(), 1) << c.line;
        EXPECT_EQ(cfg.Tip(1).ID, "T1");
    }
    // Set through the editor's door, a number that is not finite is refused like a text.
    clsPRBCFG cfg = star(4);
    EXPECT_THROW(cfg.SetTipPropByN(2, "x", std::nan("")), std::invalid_argument);
    EXPECT_THROW(cfg.SetTipPropByN(2, "d", HUGE_VAL), std::invalid_argument);
    EXPECT_EQ(cfg.Tip(2).xc, star(4).Tip(2).xc);
}

// 1e-400 was refused as "not a finite number": it is finite, too small for a double, and a
// tip value reads it as 0 (the nearest double) in either locale. A text that is no number is
// refused as such.
TEST_F(ProbeTest, ANumberTooSmallForADoubleReadsAsZero)
{
    const QByteArray first = tipLines("T1", {"D=2", "X=10"});
    const struct {
        const char* line;
        const char* says; // nullptr: taken, the value 0
    } cases[] = {
        {"D=1e-400", nullptr}, {"X=-2e-324", nullptr}, {"Y=0.001E-330", nullptr}, {"X=1e-400x", "is not a number"},
        {"X=abc", "is not a number"}, {"X=1e400", "is not a finite number"},
    };
    for (const char* locale : {"C", "de_DE"}) {
        useLocale(QString::fromLatin1(locale));
        for (const auto& c : cases) {
            const QString path = writeConfiguration("tiny.prbcfg", first + tipLines("T2", {c.line}));
            clsPRBCFG cfg;
            QString why;
            const std::string label = std::string(c.line) + " in " + locale;
            EXPECT_EQ(cfg.Load(path, &why), c.says == nullptr) << label << ": " << why.toStdString();
            if (!c.says) {
                ASSERT_EQ(cfg.CountTips(), 2) << label;
                const QString key = QString::fromLatin1(c.line).section(QLatin1Char('='), 0, 0);
                EXPECT_EQ(cfg.GetTipPropByN(2, key).toDouble(), 0.0) << label;
            } else {
                EXPECT_TRUE(why.endsWith(QLatin1String(c.says))) << label << ": " << why.toStdString();
            }
        }
    }
}

// A diameter of 1e300 was taken from a file (and three of them as a pen width is past any int):
// a tip value beyond the largest coordinate is refused at its line like one that is not finite,
// and the editor refuses the typed diameter with the same words.
TEST_F(ProbeTest, ATipValueBeyondTheLargestCoordinateIsRefusedAtItsLine)
{
    const QByteArray first = tipLines("T1", {"D=2", "X=10"});
    const struct {
        const char* line;
        bool taken;
    } cases[] = {
        {"D=1e300", false}, {"D=1.0000001e150", false}, {"X=-2e150", false}, {"A=1e151", false},
        {"D=1e150", true},  {"Y=-1e150", true},         {"D=0", true},
    };
    for (const auto& c : cases) {
        const QString path = writeConfiguration("far.prbcfg", first + tipLines("T2", {c.line}));
        clsPRBCFG cfg;
        QString why;
        EXPECT_EQ(cfg.Load(path, &why), c.taken) << c.line;
        EXPECT_EQ(cfg.CountTips(), c.taken ? 2 : 1) << c.line;
        if (!c.taken) {
            EXPECT_TRUE(why.contains(path + ", line 15")) << why.toStdString();
            EXPECT_TRUE(why.contains("is out of range")) << why.toStdString();
        }
    }
    clsPRBCFG cfg = star(2);
    EXPECT_THROW(cfg.SetTipPropByN(1, "D", 1e300), std::invalid_argument);
    EXPECT_EQ(cfg.Tip(1).d, star(2).Tip(1).d);
    EXPECT_EQ(clsPRBCFG::TipValueProblem("d", 1e300), "is out of range");
    EXPECT_EQ(clsPRBCFG::TipValueProblem("d", -1), "is a negative diameter");
    EXPECT_EQ(clsPRBCFG::TipValueProblem("x", -1), QString());
}
