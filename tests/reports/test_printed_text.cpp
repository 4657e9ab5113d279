// Texts fitted to boxes on a recording sheet whose characters are 0.2 mm per point wide and
// whose lines are 0.35 mm per point high: over generated texts and boxes, every line inside the
// box, the size between the floor and the start, nothing lost but what the cut mark stands for,
// and no larger size that would have held the text on one line.
#include "PrintSheetFixture.h"

#include "reports/PrintedText.h"

#include <QRandomGenerator>

#include <cmath>

namespace {

class PrintedTextTest : public PrintSheetTest {
protected:
    void SetUp() override
    {
        PrintSheetTest::SetUp();
        sheet.setTextMetrics(2.0, 3.5);
        d.DFNPDF(QStringLiteral("Box"), 10, 10, 100, 50);
        d.USEPDF(QStringLiteral("Box"));
        d.SETPSC(0, 100, 0, 50); // one unit a millimetre
    }
    static double width(const QString& t, double size) { return t.size() * 0.2 * size; }
    static double lineHeight(double size) { return 0.35 * size; }
};

TEST_F(PrintedTextTest, FittedTextsStayInTheirBoxes)
{
    QRandomGenerator random(106);
    const QString mark = reports::CutMark();
    for (int c = 0; c < 400; ++c) {
        // Words of 1 to 14 letters, some blanks doubled; boxes from 4 to 60 mm wide, 2 to 20 high.
        QString text;
        const int words = 1 + random.bounded(25);
        for (int w = 0; w < words; ++w)
            text += QString(1 + random.bounded(14), QChar(u'a' + random.bounded(26))) + (random.bounded(5) ? " " : "  ");
        const double bw = 4 + random.bounded(56.0), bh = 2 + random.bounded(18.0);
        const double start = 4 + random.bounded(12.0);
        const reports::TextFit fit = random.bounded(2) ? reports::TextFit::Wrap : reports::TextFit::OneLine;
        const reports::FittedText t = reports::FitTextInBox(d, text, {0, 0, bw, bh}, {QStringLiteral("Arial"), start}, fit);
        SCOPED_TRACE(QStringLiteral("\"%1\" in %2 x %3 mm from %4 pt, %5")
                         .arg(text)
                         .arg(bw)
                         .arg(bh)
                         .arg(start)
                         .arg(fit == reports::TextFit::Wrap ? "wrapped" : "one line")
                         .toStdString());
        ASSERT_FALSE(t.lines.isEmpty());
        EXPECT_LE(t.size, start);
        EXPECT_GE(t.size, std::min(start, reports::kReadableFontFloor));
        for (const QString& line : t.lines)
            EXPECT_LE(width(line, t.size), bw + 1e-9) << line.toStdString();
        if (t.lines.size() > 1) {
            EXPECT_EQ(fit, reports::TextFit::Wrap);
            EXPECT_LE(lineHeight(t.size) * (1 + (t.lines.size() - 1) * 1.06), bh + 1e-9);
        }
        QString joined = t.lines.join(QString());
        joined.remove(QLatin1Char(' '));
        QString whole = text;
        whole.remove(QLatin1Char(' '));
        if (t.cut) {
            EXPECT_TRUE(t.lines.last().endsWith(mark));
            EXPECT_TRUE(whole.startsWith(joined.chopped(1)));
            EXPECT_EQ(t.size, std::min(start, reports::kReadableFontFloor)) << "cut only at the floor";
        } else {
            EXPECT_EQ(joined, whole) << "nothing lost";
        }
        // One line at a size a quarter point larger would not have fitted.
        if (t.lines.size() == 1 && !t.cut && t.size < start && lineHeight(t.size + 0.25) <= bh) {
            EXPECT_GE(width(text, t.size + 0.25), bw) << "the largest size that fits";
        }
    }
}

TEST_F(PrintedTextTest, DrawnLinesStandOnHangFromOrCentreInTheirBox)
{
    // Three lines at 8 pt ("aaaa bbbb" is 14.4 mm, wider than the box even at 5 pt) in a box
    // from y 2 to 30 of the frame whose foot is 10 mm above the sheet's foot.
    const double block = lineHeight(8) * (1 + 2 * 1.06);
    struct Row {
        const char* vmode;
        double top; // the block's top in the frame
    } rows[] = {{"up", 2 + block}, {"down", 30}, {"center", (2 + 30 + block) / 2}};
    for (const Row& r : rows) {
        sheet.clear();
        const reports::FittedText t =
            reports::DrawTextInBox(d, QStringLiteral("aaaa bbbb cccc"), {1, 2, 13, 30}, {QStringLiteral("Arial"), 8},
                                   QStringLiteral("left"), QLatin1String(r.vmode), reports::TextFit::Wrap);
        EXPECT_EQ(t.size, 8) << r.vmode;
        ASSERT_EQ(t.lines, (QStringList{"aaaa", "bbbb", "cccc"})) << r.vmode;
        const auto texts = ofKind(plotwerk::DeviceRecord::Kind::Text);
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_NEAR(texts[0].y1, 297 - 10 - r.top, 1e-9) << r.vmode;
        EXPECT_NEAR(texts[1].y1 - texts[0].y1, lineHeight(8) * 1.06, 1e-9) << r.vmode;
        EXPECT_NEAR(texts[0].x1, 11, 1e-9) << r.vmode;
    }
}

// A box too low for a line at the floor, or too narrow for a character and the mark, once kept
// the text "not cut" and drew it over what lay beside the box: now nothing of it is placed,
// nothing is drawn, and the caller is told. Boxes from 0 mm up in both directions; at 5 pt a
// line is 1.75 mm high and a character 1 mm wide.
TEST_F(PrintedTextTest, BoxesTooSmallForALineAtTheFloorHoldNothing)
{
    using reports::TextFit;
    const struct {
        const char* text;
        double w, h;
        TextFit fit;
        bool placed;
        const char* lines; // joined by "|"
    } cases[] = {
        {"abc", 50, 0, TextFit::OneLine, false, ""},
        {"abc", 50, 1.74, TextFit::OneLine, false, ""},
        {"abc", 50, 1.74, TextFit::Wrap, false, ""},
        {"abc", 50, 1.75, TextFit::OneLine, true, "abc"},
        {"abc", 0, 10, TextFit::Wrap, false, ""},
        {"abcdef", 1.9, 10, TextFit::OneLine, false, ""},
        {"abcdef", 2, 1.75, TextFit::OneLine, true, "a\u2026"},
        {"abc def", 3.1, 1.75, TextFit::Wrap, true, "ab\u2026"},
        {"abc def", 3.1, 3.7, TextFit::Wrap, true, "abc|def"},
        {"", 0, 0, TextFit::Wrap, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("\"%1\" in %2 x %3 mm, %4")
                         .arg(QLatin1String(c.text))
                         .arg(c.w)
                         .arg(c.h)
                         .arg(c.fit == TextFit::Wrap ? "wrapped" : "one line")
                         .toStdString());
        sheet.clear();
        const reports::FittedText t = reports::DrawTextInBox(d, QLatin1String(c.text), {0, 0, c.w, c.h},
                                                             {QStringLiteral("Arial"), 8}, QStringLiteral("left"),
                                                             QStringLiteral("up"), c.fit);
        EXPECT_EQ(t.placed, c.placed);
        if (c.placed) {
            EXPECT_EQ(t.lines.join(QLatin1Char('|')), QString::fromUtf8(c.lines));
        } else {
            EXPECT_TRUE(t.cut);
            EXPECT_TRUE(t.lines.isEmpty());
            EXPECT_TRUE(ofKind(plotwerk::DeviceRecord::Kind::Text).empty()) << "nothing drawn";
        }
    }
}

// On the screen a frame may cover a share of the control and run its window either way: a text
// fitted to a box takes the widest size whose drawn width (in the device's units, from its own
// metrics) stays inside the box as the device draws the box's edges.
class PrintedTextOnScreen : public ZolvaneTest {};

TEST_F(PrintedTextOnScreen, FramesCoveringAShareOfTheControlFitTheirOwnBoxes)
{
    plotwerk::Draw2D d;
    plotwerk::RecordingDevice screen(1200, 900);
    screen.setExtent(1200, 900, 1200, 900);
    screen.setTextMetrics(6, 14); // per 10 pt
    d.setDeviceOverride(plotwerk::Draw2D::DeviceRole::Screen, &screen);
    d.SetDev(QStringLiteral("TT"));
    const QString text(30, QLatin1Char('x'));
    struct Case {
        double share;
        double xmin, xmax;
    } cases[] = {{1, 0, 1}, {0.5, 0, 1}, {0.19, 0, 1}, {0.4, -100, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("share %1, window %2..%3").arg(c.share).arg(c.xmin).arg(c.xmax).toStdString());
        d.DFNPDF1(QStringLiteral("F"), 0.5, 0.5, c.share, c.share);
        d.USEPDF(QStringLiteral("F"));
        d.SETPSC(c.xmin, c.xmax, 0, 1);
        const double left = c.xmin + 0.1 * (c.xmax - c.xmin), right = c.xmin + 0.9 * (c.xmax - c.xmin);
        screen.clear();
        d.DRAWLINE(left, 0.5, right, 0.5, 0);
        ASSERT_FALSE(screen.records().empty());
        const auto line = screen.records().back();
        const double room = std::abs(line.x2 - line.x1);
        screen.clear();
        const reports::FittedText t =
            reports::DrawTextInBox(d, text, {std::min(left, right), 0, std::max(left, right), 1},
                                   {QStringLiteral("Arial"), 12}, QStringLiteral("left"), QStringLiteral("center"),
                                   reports::TextFit::OneLine);
        ASSERT_EQ(t.lines.size(), 1);
        const double drawn = t.lines.first().size() * 0.6 * t.size;
        EXPECT_LE(drawn, room + 1e-6);
        if (!t.cut && t.size < 12) {
            EXPECT_GT(30 * 0.6 * (t.size + 0.25), room) << "the largest size that fits";
        }
        if (t.cut) {
            EXPECT_EQ(t.size, reports::kReadableFontFloor);
        }
    }
    d.setDeviceOverride(plotwerk::Draw2D::DeviceRole::Screen, nullptr);
}

} // namespace
