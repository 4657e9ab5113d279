// The nominal point and circle tool windows: what they create from typed values, expressions,
// picks and source elements, their name checks in and outside a run, and their recorded blocks.
#include "GenerateTest.h"

#include "core/ExpressionBuilderEntry.h"
#include "generate/frmGenPNT.h"
#include "generate/frmGenTeoCir.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

class NominalTest : public GenerateTest {};

TEST_F(NominalTest, PointFromAnExpressionOverAnotherElement)
{
    addElement(QStringLiteral("PNT_1"), QStringLiteral("PNT"), 1, 2, 3);
    addElement(QStringLiteral("PNT_3"), QStringLiteral("PNT"), 0, 0, 0);
    frmGenPNT dlg;
    EXPECT_TRUE(core::PickDialogOpenFlag);
    EXPECT_EQ(dlg.txtName->text(), QStringLiteral("PNT_2"));
    dlg.txtX->setText(QStringLiteral("PNT_1.X * 2"));
    dlg.txtZ->setText(QStringLiteral("PNT_1.Z + 1"));
    dlg.OKButton->click();
    EXPECT_EQ(prop(QStringLiteral("PNT_2"), "X"), 2);
    EXPECT_EQ(prop(QStringLiteral("PNT_2"), "Y"), 0);
    EXPECT_EQ(prop(QStringLiteral("PNT_2"), "Z"), 4);
    d.LoadPseqName(QStringLiteral("PNT_2"));
    EXPECT_EQ(d.GetStringProp(QStringLiteral("EleType")), QStringLiteral("PNT"));
    EXPECT_TRUE(d.GetBoolProp(QStringLiteral("ShowPoints")));
    EXPECT_EQ(d.CountLines(), 0);
    EXPECT_EQ(main.active, QStringLiteral("PNT_2"));
    EXPECT_EQ(dlg.txtName->text(), QStringLiteral("PNT_4")) << "the next free name";
    EXPECT_EQ(dlg.txtX->text(), QStringLiteral("PNT_1.X * 2")) << "fields stay without recording";
    dlg.reject();
    EXPECT_FALSE(core::PickDialogOpenFlag);
}

// The name checks: outside a run an empty or existing name is refused; in a run the point is
// replaced, the circle still refuses an empty name.
TEST_F(NominalTest, NameChecksInAndOutsideARun)
{
    addElement(QStringLiteral("P"), QStringLiteral("PNT"), 1, 1, 1);
    addElement(QStringLiteral("Q"), QStringLiteral("PNT"), 0, 0, 0);
    {
        frmGenPNT dlg;
        dlg.txtName->setText(QStringLiteral("P"));
        dlg.txtX->setText(QStringLiteral("9"));
        EXPECT_FALSE(dlg.OKButton_ClickMacro());
        EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("An element with this name already exists!"));
        dlg.txtName->clear();
        EXPECT_FALSE(dlg.OKButton_ClickMacro());
        EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Please enter a name!"));
        EXPECT_EQ(prop(QStringLiteral("P"), "X"), 1);

        core::MacroRunningFlag = true;
        boxes.clear();
        dlg.txtName->setText(QStringLiteral("P"));
        ASSERT_TRUE(dlg.OKButton_ClickMacro());
        EXPECT_EQ(prop(QStringLiteral("P"), "X"), 9);
        EXPECT_EQ(names(), (QStringList{"Q", "P"})) << "replaced and moved to the end";
        EXPECT_TRUE(boxes.shown().isEmpty());
    }
    frmGenTeoCir circle;
    circle.txtName->clear();
    EXPECT_FALSE(circle.OKButton_ClickMacro());
    EXPECT_TRUE(core::MacroAbortFlag) << "\"No name is given!\" stops the run";
    EXPECT_EQ(engine::LastFailure(), QStringLiteral("No name is given!"));
}

TEST_F(NominalTest, CircleTakesTheWorkPlaneNormalDiameterAndColour)
{
    core::AppSettings.DefColorCIR = 65280;
    struct Case {
        const char* plane;
        double u, v, w;
    } cases[] = {{"XY", 0, 0, 1}, {"YZ", 1, 0, 0}, {"ZX", 0, 1, 0}};
    for (const Case& c : cases) {
        core::CurrentWorkPlane = QLatin1String(c.plane);
        frmGenTeoCir dlg;
        dlg.txtX->setText(QStringLiteral("1.5"));
        dlg.txtD->setText(QStringLiteral("-4"));
        ASSERT_TRUE(dlg.OKButton_ClickMacro()) << c.plane;
        const QString name = main.active;
        EXPECT_EQ(prop(name, "X"), 1.5);
        EXPECT_EQ(prop(name, "A"), -4) << "stored unchanged";
        EXPECT_EQ(prop(name, "U"), c.u) << c.plane;
        EXPECT_EQ(prop(name, "V"), c.v) << c.plane;
        EXPECT_EQ(prop(name, "W"), c.w) << c.plane;
        d.LoadPseqName(name);
        EXPECT_EQ(d.GetStringProp(QStringLiteral("EleType")), QStringLiteral("CIR"));
        EXPECT_EQ(d.GetLongProp(QStringLiteral("Color")), 65280);
    }
    EXPECT_EQ(names(), (QStringList{"CIR_1", "CIR_2", "CIR_3"}));
    frmGenTeoCir dlg;
    dlg.txtD->clear();
    EXPECT_FALSE(dlg.OKButton_ClickMacro()) << "an empty diameter creates nothing";
    EXPECT_EQ(names().size(), 3);
    for (const auto& [before, after] : {std::pair{"10", "20"}, {"2.5", "5"}, {"CIR_1.A + 1", "CIR_1.A + 1"}}) {
        dlg.txtD->setText(QLatin1String(before));
        dlg.Command1_Click();
        EXPECT_EQ(dlg.txtD->text(), QLatin1String(after));
    }
}

TEST_F(NominalTest, SourceAndPickFillShownValues)
{
    addElement(QStringLiteral("CIR_9"), QStringLiteral("CIR"), 12.5, -0.25, 3, 0, 0, 1, 6);
    addRows(QStringLiteral("CRV_1"), {{1, 1, 1, 0, 0, 0, 0, 0, 0}});
    frmGenTeoCir dlg;
    ASSERT_EQ(dlg.Combo1->count(), 1) << "points and circles only";
    dlg.txtD->setText(QStringLiteral("7"));
    dlg.Combo1->setCurrentIndex(0);
    dlg.Combo1_Click();
    EXPECT_EQ(dlg.txtX->text(), QStringLiteral("12.500"));
    EXPECT_EQ(dlg.txtY->text(), QStringLiteral("-0.250"));
    EXPECT_EQ(dlg.txtZ->text(), QStringLiteral("3.000"));
    EXPECT_EQ(dlg.txtD->text(), QStringLiteral("7"));

    core::CurrentWorkPlane = QStringLiteral("ZX");
    core::PickResult r;
    r.picked = true;
    r.z = 4;
    r.x = 5.125;
    r.planeX = 4;
    r.planeY = 5.125;
    main.picker.positions = {r};
    record();
    ASSERT_TRUE(dlg.pickPosition());
    EXPECT_EQ(dlg.txtX->text(), QStringLiteral("5.125"));
    EXPECT_EQ(dlg.txtY->text(), QStringLiteral("0.000"));
    EXPECT_EQ(dlg.txtZ->text(), QStringLiteral("4.000"));
    EXPECT_TRUE(recorded().isEmpty()) << "the window holds its lines until a Create";
    ASSERT_TRUE(dlg.OKButton_ClickMacro());
    EXPECT_EQ(recorded().mid(0, 4), (QStringList{"CreateTheoCir|Start", "  CreateTheoCir|X|5.125",
                                                 "  CreateTheoCir|Y|0.000", "  CreateTheoCir|Z|4.000"}));
}

TEST_F(NominalTest, RecordedCreationClosesItsBlockAndOpensTheNext)
{
    addElement(QStringLiteral("P"), QStringLiteral("PNT"), 1, 1, 1);
    record();
    frmGenTeoCir dlg;
    dlg.Combo1->setCurrentIndex(0);
    dlg.Combo1_Click();
    dlg.txtD->setText(QStringLiteral("P.X*3"));
    ASSERT_TRUE(dlg.OKButton_ClickMacro());
    EXPECT_EQ(dlg.txtD->text(), QStringLiteral("10"));
    EXPECT_EQ(dlg.txtX->text(), QStringLiteral("0"));
    EXPECT_EQ(dlg.txtName->text(), QStringLiteral("CIR_2"));
    EXPECT_EQ(dlg.Combo1->count(), 2) << "P and CIR_1, each once";
    dlg.reject();
    EXPECT_EQ(recorded(),
              (QStringList{"CreateTheoCir|Start", "  CreateTheoCir|Source|P", "  CreateTheoCir|D|P.X*3",
                           "  CreateTheoCir|Created|CIR_1", "CreateTheoCir|End"}));
    EXPECT_EQ(prop(QStringLiteral("CIR_1"), "A"), 3);
}

TEST_F(NominalTest, CtrlEHandsTheFieldToTheExpressionBuilderOnceThereIsOne)
{
    frmGenTeoCir dlg;
    QKeyEvent ctrlE(QEvent::KeyPress, Qt::Key_E, Qt::ControlModifier);
    QApplication::sendEvent(dlg.txtD, &ctrlE);
    EXPECT_EQ(dlg.txtD->text(), QStringLiteral("10")) << "no builder yet: the key does nothing";
    core::ExpressionBuilderEntry() = [](QWidget*, QString& text) {
        text += QStringLiteral(" * MacroVar1");
        return true;
    };
    QApplication::sendEvent(dlg.txtD, &ctrlE);
    EXPECT_EQ(dlg.txtD->text(), QStringLiteral("10 * MacroVar1"));
    core::ExpressionBuilderEntry() = [](QWidget*, QString&) { return false; };
    QApplication::sendEvent(dlg.txtX, &ctrlE);
    EXPECT_EQ(dlg.txtX->text(), QStringLiteral("0")) << "Cancel leaves the field";
    core::ExpressionBuilderEntry() = nullptr;
}

} // namespace
