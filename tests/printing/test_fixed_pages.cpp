// The drawing pages on a recording sheet: DrawFactor, the screen's zoom, the standard scale and
// the scale caption of each orientation; the time stamp; guards; the page through the window link.
#include "tests/reports/PrintSheetFixture.h"

#include "platform/msgbox/MsgBox.h"
#include "printing/FixedPages.h"
#include "reports/StandardPageFrame.h"
#include "tests/core/MainWindowStub.h"

#include <QGuiApplication>
#include <QLocale>

namespace {

using PageRecord = plotwerk::DeviceRecord;

class FixedPagesTest : public PrintSheetTest {
protected:
    void SetUp() override
    {
        PrintSheetTest::SetUp();
        sheet.setTextMetrics(2.0, 3.5);
        host.text = [](const QString& key) { return key; };
        host.view = [this] { return view; };
        savedLocale = QLocale();
    }
    void TearDown() override
    {
        QLocale::setDefault(savedLocale);
        printing::SetPageClock({});
        PrintSheetTest::TearDown();
    }
    // The frame of the layout, then the pass; returns DrawFactor.
    double drawPage(const QString& layout, const QString& stamp = QStringLiteral("stamp"))
    {
        const bool portrait = layout == QLatin1String("A4Q_1");
        turnSheet(portrait);
        sheet.clear();
        reports::PageFrameInputs in;
        in.layout = portrait ? QStringLiteral("Portrait") : QStringLiteral("Landscape");
        in.text = host.text;
        reports::DrawStandardPageFrame(d, in);
        mainX = portrait ? 15 : 20;
        mainY = portrait ? 20 : 15;
        return printing::DrawFixedPagePass(d, host, printing::DrawingPassPlacesOf(layout), stamp);
    }
    const PageRecord* textStartingWith(const QString& head) const
    {
        for (const auto& r : sheet.records())
            if (r.kind == PageRecord::Kind::Text && r.text.startsWith(head))
                return &r;
        return nullptr;
    }
    double drawWindowWidth()
    {
        d.USEPDF(QStringLiteral("DrawPDF"));
        return d.GetXScale();
    }

    reports::GraphicFieldHost host;
    reports::GraphicFieldView view;
    double mainX = 15, mainY = 20;
    QLocale savedLocale;
};

TEST_F(FixedPagesTest, ZoomStandardScaleAndCaptionOfBothOrientations)
{
    // The fitted window is 100 units wide on the portrait frame (170 x 180 mm) and 200 on the
    // landscape frame (250 x 125 mm); k multiplies it.
    const double portraitAspect = 170.0 / 180.0;
    const double justAbove = portraitAspect * (1 + 1e-12); // q a hair above 1: k = ScaleFac
    struct Row {
        const char* what;
        QString layout;
        double screenFactor, scaleFac;
        int scaleFree;
        double drawFactor, windowWidth;
        QString factor;
    } rows[] = {
        {"portrait: k = ScaleFac x ScreenFactor / DrawFactor", "A4Q_1", 1.6, 1, 1, portraitAspect,
         100 * 1.6 / portraitAspect, "1.003"},
        {"landscape: q below 1 gives k = 1.1 x ScaleFac", "A4L_1", 1.6, 2, 1, 2, 200 * 2.2, "0.568"},
        {"free scale shown unrounded, at most three decimals", "A4Q_1", justAbove, 1.7 / 1.23448, 1, portraitAspect,
         170 / 1.23448, "1.234"},
        {"free scale of exactly 2 keeps one decimal", "A4Q_1", justAbove, 0.85, 1, portraitAspect, 85, "2.0"},
        {"standard scale: 1249.9 becomes 1000", "A4Q_1", justAbove, 170 / (100 * 1249.9), 0, portraitAspect, 0.17,
         "1000.0"},
        {"standard scale: 0.3 becomes 0.25", "A4Q_1", justAbove, 170 / 30.0, 0, portraitAspect, 680, "0.25"},
        {"standard scale: 1251 stays", "A4Q_1", justAbove, 170 / (100 * 1251.0), 0, portraitAspect, 170 / 1251.0, "1251.0"},
        {"standard scale: 0.07 stays", "A4Q_1", justAbove, 170 / 7.0, 0, portraitAspect, 170 / 0.07, "0.07"},
    };
    platform::MsgBoxRecorder quietBoxes; // missing logos
    for (const Row& r : rows) {
        view = {};
        view.screenFactor = r.screenFactor;
        view.scaleFac = r.scaleFac;
        view.scaleFree = r.scaleFree;
        EXPECT_NEAR(drawPage(r.layout), r.drawFactor, 1e-9) << r.what;
        EXPECT_NEAR(drawWindowWidth(), r.windowWidth, 1e-6 * r.windowWidth) << r.what;
        const QString caption = QStringLiteral("DRLAB10 XY (DRLAB09 ") + r.factor + QStringLiteral(" x) ");
        const PageRecord* c = textStartingWith(QStringLiteral("DRLAB10"));
        ASSERT_NE(c, nullptr) << r.what;
        EXPECT_EQ(c->text, caption) << r.what;
        const bool portrait = r.layout == QLatin1String("A4Q_1");
        EXPECT_NEAR(c->x1, mainX + 10, 1e-9) << r.what;
        EXPECT_NEAR(c->y1 + 3.5 * c->fontSize / 10, sheetH - mainY - (portrait ? 250 : 170), 1e-9) << r.what;
    }
}

TEST_F(FixedPagesTest, AmplifiedYGivesTwoFactorsAndKeepsDrawFactor)
{
    platform::MsgBoxRecorder quietBoxes; // missing logos
    view.plane = QStringLiteral("ZX");
    view.yAmp = 2;
    for (const QString& layout : {QStringLiteral("A4Q_1"), QStringLiteral("A4L_1")}) {
        const double expected = layout == QLatin1String("A4Q_1") ? 170.0 / 180.0 : 2.0;
        EXPECT_NEAR(drawPage(layout), expected, 1e-9) << layout.toStdString();
        const PageRecord* c = textStartingWith(QStringLiteral("DRLAB10"));
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->text.startsWith(QStringLiteral("DRLAB10 ZX (DRLAB09 Z:"))) << c->text.toStdString();
        EXPECT_TRUE(c->text.contains(QStringLiteral("x X:"))) << c->text.toStdString();
        EXPECT_TRUE(c->text.endsWith(QStringLiteral(" x) "))) << c->text.toStdString();
    }
}

TEST_F(FixedPagesTest, TimeStampRightAlignedInTheLocalesShortForm)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    printing::SetPageClock([] { return QDateTime(QDate(2026, 3, 9), QTime(7, 5)); });
    platform::MsgBoxRecorder quietBoxes; // missing logos
    MainWindowStub main;
    main.draw.setDeviceOverride(plotwerk::Draw2D::DeviceRole::Printer, &sheet);
    main.draw.InitPSeq();
    main.draw.LoadLine(1, 2, 0, 0, 1, 0, 0, 0, 0);
    main.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    main.draw.SavePseq(QStringLiteral("C1"));
    for (const bool portrait : {true, false}) {
        turnSheet(portrait);
        sheet.clear();
        ASSERT_TRUE(printing::PrintFixedPage(main, portrait ? QStringLiteral("A4Q_1") : QStringLiteral("A4L_1")));
        const PageRecord* s = textStartingWith(QStringLiteral("09.03.26 07:05"));
        ASSERT_NE(s, nullptr) << portrait;
        const double right = s->x1 + s->text.size() * 2.0 * s->fontSize / 10;
        EXPECT_NEAR(right, (portrait ? 15 : 20) + (portrait ? 170 : 250), 1e-6) << portrait;
    }
    main.draw.setDeviceOverride(plotwerk::Draw2D::DeviceRole::Printer, nullptr);
}

TEST_F(FixedPagesTest, PageThroughTheLinkAndItsGuards)
{
    MainWindowStub main;
    main.draw.setDeviceOverride(plotwerk::Draw2D::DeviceRole::Printer, &sheet);
    main.texts.insert(QStringLiteral("MERRM08"), QStringLiteral("Nothing to print"));
    main.screenFactor = 1.6;
    main.draw.SetDev(QStringLiteral("TT"));
    platform::MsgBoxRecorder boxes;

    // Guards: an empty document and a code of another case print nothing and change nothing.
    for (const QString& code : {QStringLiteral("A4Q_1"), QStringLiteral("a4q_1")}) {
        sheet.clear();
        boxes.clear();
        EXPECT_FALSE(printing::PrintFixedPage(main, code)) << code.toStdString();
        EXPECT_TRUE(sheet.records().empty()) << code.toStdString();
        EXPECT_TRUE(main.draw.onScreen()) << code.toStdString();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << code.toStdString();
        EXPECT_EQ(main.drawFactor, 1.0) << code.toStdString();
    }

    // A hidden element prints nothing of itself; the page still prints; the active one is current again.
    main.draw.InitPSeq();
    main.draw.LoadLine(1, 2, 0, 0, 1, 0, 0, 0, 0);
    main.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    main.draw.SavePseq(QStringLiteral("C1"));
    main.draw.InitPSeq();
    main.draw.LoadLine(5, 5, 0, 0, 1, 0, 0, 0, 0);
    main.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("PNT"));
    main.draw.SetBoolProp(QStringLiteral("Visible"), false);
    main.draw.SavePseq(QStringLiteral("P1"));
    main.active = QStringLiteral("C1");
    sheet.clear();
    EXPECT_TRUE(printing::PrintFixedPage(main, QStringLiteral("A4Q_1")));
    EXPECT_NEAR(main.drawFactor, 170.0 / 180.0, 1e-9);
    EXPECT_EQ(main.draw.GetPSeqName(), QStringLiteral("C1"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(ofKind(PageRecord::Kind::Dot).size(), 0u) << "the hidden point is not drawn";
    EXPECT_FALSE(ofKind(PageRecord::Kind::Polyline).empty() && ofKind(PageRecord::Kind::Line).empty());
    main.draw.setDeviceOverride(plotwerk::Draw2D::DeviceRole::Printer, nullptr);
}

} // namespace
