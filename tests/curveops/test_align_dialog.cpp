// The alignment of the whole document: the angle from a line, the offsets from elements, Apply
// on every element type and work plane, the block it records and its replay.
#include "CurveOpsTest.h"

#include "curveops/AlignmentMotion.h"
#include "curveops/CurveOpsMacroReplay.h"
#include "curveops/frmAlign.h"
#include "engine/DialogSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

class AlignDialogTest : public CurveOpsTest {
protected:
    // An element without points: type, position (x, y, z) and direction (u, v, w).
    void addAlignElement(const QString& name, const QString& type, std::array<double, 3> xyz,
                         std::array<double, 3> uvw = {0, 0, 0}, double a = 0)
    {
        d.InitPSeq();
        d.SetStringProp(QStringLiteral("EleType"), type);
        const char* keys[] = {"X", "Y", "Z", "U", "V", "W"};
        for (int k = 0; k < 3; ++k) {
            d.SetDoubleProp(QString::fromLatin1(keys[k]), xyz[static_cast<size_t>(k)]);
            d.SetDoubleProp(QString::fromLatin1(keys[k + 3]), uvw[static_cast<size_t>(k)]);
        }
        d.SetDoubleProp(QStringLiteral("A"), a);
        d.SavePseq(name);
    }
    std::array<double, 6> alignParams(const QString& name)
    {
        d.LoadPseqName(name);
        return {d.GetDoubleProp("X"), d.GetDoubleProp("Y"), d.GetDoubleProp("Z"),
                d.GetDoubleProp("U"), d.GetDoubleProp("V"), d.GetDoubleProp("W")};
    }
    // Point (3, 4), line through (1, 1) along (0, 1), circle at (2, 0) of diameter 5, curve C.
    void buildAlignDocument()
    {
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
        addAlignElement(QStringLiteral("P"), QStringLiteral("PNT"), {3, 4, 7});
        addAlignElement(QStringLiteral("L"), QStringLiteral("LIN"), {1, 1, 0}, {0, 1, 0});
        addAlignElement(QStringLiteral("K"), QStringLiteral("CIR"), {2, 0, 1}, {0, 0, 1}, 5);
        addCurveOps(QStringLiteral("C"), {{3, 4, 1}, {5, 4, 2}});
        d.SetBoolProp(QStringLiteral("Visible"), false);
    }
    // Splits recorded lines into blocks ending with "End" and replays each.
    void replayAlignRecording(const clsMacro& recorded)
    {
        std::vector<clsCommand> block;
        for (int i = 1; i <= recorded.CountCommands(); ++i) {
            block.push_back(recorded.Command(i));
            if (recorded.Command(i).Arg1.trimmed() == QLatin1String("End")) {
                if (block.front().CommandName.trimmed() == QLatin1String("Alignment")) {
                    ASSERT_EQ(curveops::ReplayCurveOpsBlock(block), curveops::ReplayOutcome::Done);
                }
                block.clear();
            }
        }
    }
};

// Independent reference: the turn that brings the direction onto the half axis, in [-180, 180).
double alignReferenceAngle(double na, double nb, int k)
{
    const double pi = std::acos(-1.0);
    double deg = (k * pi / 2 - std::atan2(nb, na)) * 180 / pi;
    while (deg >= 180 - 1e-12)
        deg -= 360;
    while (deg < -180 - 1e-12)
        deg += 360;
    return deg;
}

// A user's pick in a list: the entry chosen, then the list's Click.
void alignUserPick(QComboBox* combo, const QString& text)
{
    const int i = combo->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    combo->setCurrentIndex(i);
    emit combo->activated(i);
}

} // namespace

TEST(AlignmentAngle, MatchesTheTurnOntoEachHalfAxis)
{
    const struct {
        double na, nb;
        int k;
    } cases[] = {{0, 1, 0}, {0, 1, 1}, {-1, 0, 0}, {1, 0, 2}, {1, 1, 3}, {-0.3, -2, 1}, {0.5, -1, 2}, {2, 0.1, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(curveops::AlignmentAngleFromLine(c.na, c.nb, c.k), alignReferenceAngle(c.na, c.nb, c.k), 1e-9)
            << c.na << " " << c.nb << " k=" << c.k;
    EXPECT_EQ(curveops::AlignmentAngleFromLine(0, 1, 0), -90);
    EXPECT_EQ(curveops::AlignmentAngleFromLine(-1, 0, 0), -180);
    EXPECT_EQ(curveops::AlignmentAngleFromLine(0, 0, 1), 90) << "a null direction lies on the first axis";
}

TEST_F(AlignDialogTest, LineAndPointPicksThenApplyMoveEveryElementAndRecordTheBlockWhole)
{
    buildAlignDocument();
    main.dMovX = 1;
    main.dMovY = 0;
    core::MacroRecordingFlag = true;
    {
        curveops::frmAlign dlg;
        ASSERT_EQ(dlg.Combo1->count(), 1);
        EXPECT_EQ(dlg.Combo3->count(), 3) << "points, lines and circles";
        EXPECT_EQ(dlg.Combo2->itemText(3), QStringLiteral("-Y"));
        alignUserPick(dlg.Combo2, QStringLiteral("+Y"));
        EXPECT_EQ(dlg.Text1->text(), QStringLiteral("0")) << "no line chosen yet";
        alignUserPick(dlg.Combo1, QStringLiteral("L"));
        EXPECT_EQ(dlg.Text1->text(), QStringLiteral("0.000000"));
        alignUserPick(dlg.Combo2, QStringLiteral("+X"));
        EXPECT_EQ(dlg.Text1->text(), QStringLiteral("-90.000000"));
        alignUserPick(dlg.Combo3, QStringLiteral("P"));
        alignUserPick(dlg.Combo4, QStringLiteral("P"));
        EXPECT_EQ(dlg.Text2->text(), QStringLiteral("-3.000000"));
        EXPECT_EQ(dlg.Text3->text(), QStringLiteral("-4.000000"));
        EXPECT_FALSE(dlg.SelectOrigin(0, QStringLiteral("C"))) << "curves are not listed";
        engine::RecordWorkPlane();  // another command meanwhile
        dlg.Command2->click();
        EXPECT_EQ(dlg.Text1->text(), QStringLiteral("0")) << "reset while recording";
    }
    core::MacroRecordingFlag = false;

    const auto p = alignParams(QStringLiteral("P"));
    EXPECT_NEAR(p[0], 0, 1e-9);
    EXPECT_NEAR(p[1], 0, 1e-9);
    EXPECT_EQ(p[2], 7) << "the third coordinate stays";
    const auto l = alignParams(QStringLiteral("L"));
    EXPECT_NEAR(l[0], -3, 1e-9);
    EXPECT_NEAR(l[1], 2, 1e-9);
    EXPECT_NEAR(l[3], 1, 1e-9);
    EXPECT_NEAR(l[4], 0, 1e-9);
    d.LoadPseqName(QStringLiteral("K"));
    EXPECT_EQ(d.GetDoubleProp("A"), 5) << "a diameter is no position";
    EXPECT_NEAR(d.GetDoubleProp("X"), -4, 1e-9);
    EXPECT_NEAR(d.GetDoubleProp("Y"), 1, 1e-9);
    // Hidden curve: (3, 4) -> (0, 0), (5, 4) -> (2, 0) -> (0, -2); normal (0.1, 0.2) -> (0.2, -0.1).
    d.LoadPseqName(QStringLiteral("C"));
    const auto& pts = d.GetPSeq()->points();
    ASSERT_EQ(pts.size(), 2u);
    EXPECT_NEAR(pts[0].x, 0, 1e-6);
    EXPECT_NEAR(pts[0].y, 0, 1e-6);
    EXPECT_NEAR(pts[1].x, 0, 1e-6);
    EXPECT_NEAR(pts[1].y, -2, 1e-6);
    EXPECT_NEAR(pts[0].U, 0.2, 1e-7);
    EXPECT_NEAR(pts[0].V, -0.1, 1e-7);
    EXPECT_EQ(pts[1].z, 2);
    // View offsets moved like a point: (1, 0) -> (-2, -4) -> (-4, 2).
    EXPECT_NEAR(main.dMovX, -4, 1e-9);
    EXPECT_NEAR(main.dMovY, 2, 1e-9);

    EXPECT_EQ(main.recordedLines(),
              QStringList({"WorkPlane|Start|XY", "WorkPlane|End", "Alignment|Start", "  Alignment|RotateSource|L|+Y",
                           "  Alignment|RotateSource|L|+X", "  Alignment|OriginSourceX|P",
                           "  Alignment|OriginSourceY|P", "  Alignment|Created", "Alignment|End"}));

    // Replayed on the first document: the same result.
    const clsMacro recorded = *main.macro;
    buildAlignDocument();
    replayAlignRecording(recorded);
    const auto l2 = alignParams(QStringLiteral("L"));
    EXPECT_NEAR(l2[0], -3, 1e-9);
    EXPECT_NEAR(l2[1], 2, 1e-9);
    const auto p2 = alignParams(QStringLiteral("P"));
    EXPECT_NEAR(p2[0], 0, 1e-9);
    EXPECT_NEAR(p2[1], 0, 1e-9);
}

TEST_F(AlignDialogTest, ExpressionOffsetsAreReadOnceAlsoWhenReplayedUnderACommaLocale)
{
    // P first: "-P.X" read per element would move later elements by 0 once P is at the origin.
    for (const QString& locale : {QStringLiteral("C"), QStringLiteral("de_DE")}) {
        useLocale(locale);
        buildAlignDocument();
        clsCommand start, rotate, ox, oy, created, end;
        start.CommandName = end.CommandName = QStringLiteral("Alignment");
        rotate.CommandName = ox.CommandName = oy.CommandName = created.CommandName = QStringLiteral("  Alignment");
        start.Arg1 = QStringLiteral("Start");
        end.Arg1 = QStringLiteral("End");
        created.Arg1 = QStringLiteral("Created");
        rotate.Arg1 = QStringLiteral("Rotate");
        rotate.Arg2 = QStringLiteral("0.5");
        ox.Arg1 = QStringLiteral("OriginX");
        ox.Arg2 = QStringLiteral("-P.X");
        oy.Arg1 = QStringLiteral("OriginY");
        oy.Arg2 = QStringLiteral("-P.Y");
        ASSERT_EQ(curveops::ReplayCurveOpsBlock({start, rotate, ox, oy, created, end}), curveops::ReplayOutcome::Done)
            << locale.toStdString();
        const double c = std::cos(0.5 * std::acos(-1.0) / 180), s = std::sin(0.5 * std::acos(-1.0) / 180);
        const auto l = alignParams(QStringLiteral("L"));  // (1, 1) - (3, 4) = (-2, -3), turned by 0.5 degrees
        EXPECT_NEAR(l[0], -2 * c + 3 * s, 1e-9) << locale.toStdString();
        EXPECT_NEAR(l[1], -2 * s - 3 * c, 1e-9) << locale.toStdString();
        const auto p = alignParams(QStringLiteral("P"));
        EXPECT_NEAR(p[0], 0, 1e-9);
        EXPECT_NEAR(p[1], 0, 1e-9);
    }
    useLocale(QStringLiteral("C"));
}

TEST_F(AlignDialogTest, PlaneYZLeavesXAndU)
{
    buildAlignDocument();
    core::CurrentWorkPlane = QStringLiteral("YZ");
    curveops::frmAlign dlg;
    EXPECT_EQ(dlg.Combo2->itemText(0), QStringLiteral("+Y"));
    dlg.Text1->setText(QStringLiteral("90"));
    dlg.Text2->setText(QStringLiteral("1"));
    dlg.Text3->setText(QStringLiteral("2"));
    ASSERT_TRUE(dlg.Command2_ClickMacro());
    const auto p = alignParams(QStringLiteral("P"));  // (y, z) = (4, 7) -> (5, 9) -> (-9, 5)
    EXPECT_EQ(p[0], 3);
    EXPECT_NEAR(p[1], -9, 1e-9);
    EXPECT_NEAR(p[2], 5, 1e-9);
    const auto k = alignParams(QStringLiteral("K"));  // direction (v, w) = (0, 1) -> (-1, 0)
    EXPECT_NEAR(k[4], -1, 1e-9);
    EXPECT_NEAR(k[5], 0, 1e-9);
    d.LoadPseqName(QStringLiteral("C"));
    const auto& pts = d.GetPSeq()->points();  // point 2: (y, z) = (4, 2) -> (5, 4) -> (-4, 5)
    EXPECT_EQ(pts[1].x, 5);
    EXPECT_EQ(pts[1].U, 0.2);
    EXPECT_NEAR(pts[1].y, -4, 1e-6);
    EXPECT_NEAR(pts[1].z, 5, 1e-6);
}

TEST_F(AlignDialogTest, BadTextsAndUnknownEntriesChangeNothing)
{
    const struct {
        const char *angle, *dA, *dB, *message;
    } cases[] = {{"2*(", "0", "0", "The value is not a valid number or expression!"}, {"", "0", "0", "The value is not a valid number or expression!"}, {"0", "1+", "0", "The offset is not a valid number or expression!"},
                 {"0", "0", "", "The offset is not a valid number or expression!"}};
    for (const auto& c : cases) {
        buildAlignDocument();
        curveops::frmAlign dlg;
        dlg.Text1->setText(QString::fromLatin1(c.angle));
        dlg.Text2->setText(QString::fromLatin1(c.dA));
        dlg.Text3->setText(QString::fromLatin1(c.dB));
        boxes.clear();
        EXPECT_FALSE(dlg.Command2_ClickMacro()) << c.angle << "|" << c.dA << "|" << c.dB;
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.lastPrompt(), QString::fromLatin1(c.message));
        EXPECT_EQ(alignParams(QStringLiteral("P"))[0], 3);
    }
    // A replayed pick of an element that is not listed stops the macro.
    buildAlignDocument();
    clsCommand start, pick;
    start.CommandName = QStringLiteral("Alignment");
    start.Arg1 = QStringLiteral("Start");
    pick.CommandName = QStringLiteral("  Alignment");
    pick.Arg1 = QStringLiteral("OriginSourceX");
    pick.Arg2 = QStringLiteral("C");
    core::MacroRunningFlag = true;
    EXPECT_EQ(curveops::ReplayCurveOpsBlock({start, pick}), curveops::ReplayOutcome::Failed);
    EXPECT_TRUE(core::MacroAbortFlag);
}
