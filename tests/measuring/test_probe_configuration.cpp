// The probe configuration file: what the writer puts down byte for byte, what the reader takes
// (and refuses), numbers across locales, rotation and the drawing of a configuration.
#include "ProbeTest.h"

#include "drawcontrol/Draw2D.h"
#include "drawcontrol/RecordingDevice.h"

#include <QListWidget>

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

TEST_F(ProbeTest, TheReaderTakesWhatItsRulesSayAndNothingElse)
{
    struct Case {
        const char* what;
        QByteArray text;
        bool result;
        int tips;
        double x1;           // xc of tip 1 when there is one
        const char* id1;
    };
    const Case cases[] = {
        {"keys in any case, blanks around", "$TipStart\r\nx = 12.5\r\nID=T\r\n$TipEnd\r\n", true, 1, 12.5, "T"},
        {"upper case key, LF lines", "$TipStart\nX=12.5\nID=T\n$TipEnd\n", true, 1, 12.5, "T"},
        {"other case marker starts nothing",
         "$TipStart\r\nX=1\r\n$TipEnd\r\n$tipstart\r\nID=second\r\n$TipEnd\r\n", true, 2, 1, "second"},
        {"a blank before the marker starts nothing", "$TipStart\r\nX=3\r\n$TipEnd\r\n $TipStart\r\nY=4\r\n$TipEnd\r\n",
         true, 2, 3, ""},
        {"the rest of the line after the first =", "$TipStart\r\nID=A=B\r\n$TipEnd\r\n", true, 1, 0, "A=B"},
        {"an empty number ends the reading, earlier tips stay",
         "$TipStart\r\nX=7\r\n$TipEnd\r\n$TipStart\r\nD=\r\n$TipEnd\r\n", false, 1, 7, ""},
        {"a number that does not convert", "$TipStart\r\nX=abc\r\n$TipEnd\r\n", false, 0, 0, ""},
        {"unknown keys, empty lines and lines without =", "$TipStart\r\n\r\nQ=5\r\nnothing\r\nX=2\r\n$TipEnd\r\n",
         true, 1, 2, ""},
        {"an empty file", "", true, 0, 0, ""},
        {"no line end after the last line", "$TipStart\r\nX=9\r\n$TipEnd", true, 1, 9, ""},
    };
    for (const Case& c : cases) {
        const QString path = writeConfiguration("t.prbcfg", c.text);
        clsPRBCFG cfg;
        EXPECT_EQ(cfg.Load(path), c.result) << c.what;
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

TEST_F(ProbeTest, TheDecimalPointIsReadInACommaLocaleToo)
{
    useLocale("de_DE");
    clsPRBCFG cfg;
    ASSERT_TRUE(cfg.Load(writeConfiguration("p.prbcfg", "$TipStart\r\nX=12.5\r\nY=-0.25\r\n$TipEnd\r\n")));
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

TEST_F(ProbeTest, TipsAreListedInOrderAndRenamedOnlyByANonEmptyAnswer)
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
}

// "inf" and "nan" in a tip, and a negative diameter, were taken: with one NaN tip of a
// four-tip star the tip separation handed that tip's points to its neighbours. They are refused
// at their line, the file named; the tips before that line stay, as for any refused number.
TEST_F(ProbeTest, ATipValueThatIsNotFiniteOrANegativeDiameterIsRefusedAtItsLine)
{
    const QByteArray first = "$TipStart\r\nID=T1\r\nD=2\r\nX=10\r\n$TipEnd\r\n$TipStart\r\nID=T2\r\n";
    const struct {
        const char* line;
        const char* says;
    } cases[] = {
        {"X=inf", "not a finite number"}, {"Y=nan", "not a finite number"}, {"I=-Infinity", "not a finite number"},
        {"X=1e999", "not a finite number"}, {"D=NaN", "not a finite number"}, {"D=-0.001", "a negative diameter"},
        {"D=-3", "a negative diameter"},
    };
    for (const auto& c : cases) {
        const QString path = writeConfiguration("bad.prbcfg", first + c.line + "\r\n$TipEnd\r\n");
        clsPRBCFG cfg;
        QString why;
        EXPECT_FALSE(cfg.Load(path, &why)) << c.line;
        EXPECT_TRUE(why.contains(path + ", line 8")) << why.toStdString();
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
    const QByteArray first = "$TipStart\r\nID=T1\r\nD=2\r\nX=10\r\n$TipEnd\r\n$TipStart\r\nID=T2\r\nX=5\r\n";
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
            const QString path = writeConfiguration("tiny.prbcfg", first + c.line + "\r\n$TipEnd\r\n");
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
    const QByteArray first = "$TipStart\r\nID=T1\r\nD=2\r\nX=10\r\n$TipEnd\r\n$TipStart\r\nID=T2\r\n";
    const struct {
        const char* line;
        bool taken;
    } cases[] = {
        {"D=1e300", false}, {"D=1.0000001e150", false}, {"X=-2e150", false}, {"A=1e151", false},
        {"D=1e150", true},  {"Y=-1e150", true},         {"D=0", true},
    };
    for (const auto& c : cases) {
        const QString path = writeConfiguration("far.prbcfg", first + c.line + "\r\n$TipEnd\r\n");
        clsPRBCFG cfg;
        QString why;
        EXPECT_EQ(cfg.Load(path, &why), c.taken) << c.line;
        EXPECT_EQ(cfg.CountTips(), c.taken ? 2 : 1) << c.line;
        if (!c.taken) {
            EXPECT_TRUE(why.contains(path + ", line 8")) << why.toStdString();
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
