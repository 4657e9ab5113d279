// Nominal lines: the direction each work plane gives an angle, the name proposal, the
// two-point pick and the refusals.
#include "GenerateTest.h"

#include "engine/DialogSupport.h"
#include "generate/frmGenLIN.h"

#include <QLineEdit>

namespace {

class TheoreticalLineTest : public GenerateTest {
protected:
    static core::PickResult theoLinePickAt(double x, double y)
    {
        core::PickResult p;
        p.picked = true;
        p.x = p.planeX = x;
        p.y = p.planeY = y;
        return p;
    }
};

TEST_F(TheoreticalLineTest, AngleGivesTheDirectionOfEachPlane)
{
    struct Case {
        const char* plane;
        const char* angle;
        double u, v, w;
    } cases[] = {
        {"XY", "0", 1, 0, 0}, {"XY", "90", 0, 1, 0}, {"YZ", "0", 0, 1, 0},
        {"YZ", "90", 0, 0, 1}, {"ZX", "0", 0, 0, 1}, {"ZX", "90", 1, 0, 0},
        {"XY", "30", 0.8660254037844386, 0.5, 0},
    };
    core::AppSettings.DefColorLIN = 4321;
    for (const Case& c : cases) {
        core::CurrentWorkPlane = QLatin1String(c.plane);
        frmGenLIN dlg;
        dlg.txtAngle->setText(QLatin1String(c.angle));
        dlg.txtX->setText(QStringLiteral("1"));
        dlg.txtZ->setText(QStringLiteral("-2.5"));
        const QString name = dlg.txtName->text();
        ASSERT_TRUE(dlg.OKButton_ClickMacro()) << c.plane << c.angle;
        const std::string what = std::string(c.plane) + " " + c.angle;
        EXPECT_NEAR(prop(name, "U"), c.u, 1e-10) << what;
        EXPECT_NEAR(prop(name, "V"), c.v, 1e-10) << what;
        EXPECT_NEAR(prop(name, "W"), c.w, 1e-10) << what;
        EXPECT_EQ(prop(name, "X"), 1) << what;
        EXPECT_EQ(prop(name, "Z"), -2.5) << what;
        d.LoadPseqName(name);
        EXPECT_EQ(d.GetStringProp(QStringLiteral("EleType")), QStringLiteral("LIN"));
        EXPECT_EQ(d.GetLongProp(QStringLiteral("Color")), 4321);
        EXPECT_EQ(d.CountLines(), 0);
        dlg.reject();
    }
}

TEST_F(TheoreticalLineTest, ProposalTakesTheFirstFreeNumberAndMovesOnAfterCreate)
{
    addElement(QStringLiteral("LIN_1"), QStringLiteral("LIN"), 0, 0, 0, 1);
    addElement(QStringLiteral("LIN_3"), QStringLiteral("LIN"), 0, 0, 0, 1);
    frmGenLIN dlg;
    EXPECT_EQ(dlg.txtName->text(), QStringLiteral("LIN_2"));
    dlg.txtAngle->setText(QStringLiteral("10"));
    ASSERT_TRUE(dlg.OKButton_ClickMacro());
    EXPECT_EQ(dlg.txtName->text(), QStringLiteral("LIN_4"));
    EXPECT_EQ(dlg.txtAngle->text(), QStringLiteral("10")) << "without recording the fields keep their texts";

    dlg.txtName->setText(QStringLiteral("LIN_1"));
    EXPECT_FALSE(dlg.OKButton_ClickMacro()) << "a name in use is refused outside a macro";
    dlg.txtName->clear();
    EXPECT_FALSE(dlg.OKButton_ClickMacro());
    dlg.txtName->setText(QStringLiteral("LIN_9"));
    dlg.txtAngle->setText(QStringLiteral("45 *"));
    EXPECT_FALSE(dlg.OKButton_ClickMacro()) << "an angle that does not evaluate";
    EXPECT_EQ(boxes.shown().size(), 3);
    EXPECT_FALSE(d.HasPseqName(QStringLiteral("LIN_9")));
}

TEST_F(TheoreticalLineTest, TwoPointPickGivesPointAndAngle)
{
    core::CurrentWorkPlane = QStringLiteral("XY");
    struct Case {
        double x2, y2;
        const char* angle;
    } cases[] = {{-3, 2, "180"}, {2, -5, "-90"}, {6, 6, "45"}, {2, 7, "90"}};
    for (const Case& c : cases) {
        frmGenLIN dlg;
        main.picker.positions = {theoLinePickAt(2, 2), theoLinePickAt(c.x2, c.y2)};
        ASSERT_TRUE(dlg.butClick_Click()) << c.angle;
        EXPECT_EQ(dlg.txtX->text(), QStringLiteral("2.000"));
        EXPECT_EQ(dlg.txtY->text(), QStringLiteral("2.000"));
        EXPECT_NEAR(dlg.txtAngle->text().toDouble(), QByteArray(c.angle).toDouble(), 1e-9) << c.angle;
        EXPECT_EQ(main.picker.requests.back().feedback, core::PickFeedback::RubberLine);
        dlg.reject();
    }
    frmGenLIN dlg;
    main.picker.positions = {theoLinePickAt(2, 2), theoLinePickAt(2, 2)};
    EXPECT_FALSE(dlg.butClick_Click()) << "one spot gives no direction";
    EXPECT_EQ(dlg.txtAngle->text(), QStringLiteral("45"));
    EXPECT_EQ(boxes.shown().size(), 1);
}

TEST_F(TheoreticalLineTest, BlockIsHandedOverWholeAtCreate)
{
    record();
    frmGenLIN dlg;
    dlg.txtY->setText(QStringLiteral("3"));
    main.picker.positions = {theoLinePickAt(1, 1), theoLinePickAt(4, 1)};
    ASSERT_TRUE(dlg.butClick_Click());
    // Another command records its block while the window is open.
    engine::RecordMacro(QStringLiteral("Delete"), QStringLiteral("Start"), QStringLiteral("X"));
    engine::RecordMacro(QStringLiteral("Delete"), QStringLiteral("End"));
    ASSERT_TRUE(dlg.OKButton_ClickMacro());
    EXPECT_EQ(dlg.txtAngle->text(), QStringLiteral("45")) << "recording: the fields start again";
    dlg.reject();
    EXPECT_EQ(recorded(), (QStringList{"Delete|Start|X", "Delete|End", "CreateTheoLine|Start", "  CreateTheoLine|X|1.000",
                                       "  CreateTheoLine|Y|1.000", "  CreateTheoLine|Z|0.000", "  CreateTheoLine|A|0",
                                       "  CreateTheoLine|A|0", "  CreateTheoLine|Created|LIN_1", "CreateTheoLine|End"}));
}

} // namespace
