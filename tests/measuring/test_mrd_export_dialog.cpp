// The dialog that sends curves to the part program: the commands it appends on the simulated
// measuring software, split on probe tips with clearance moves, and what it keeps of the
// document and the settings.
#include "MeasuringLinkTest.h"

#include "engine/DialogSupport.h"
#include "measuring/frmExportMRD.h"
#include "measuring/probe/ProbeConfiguration.h"
#include "measuring/probe/ProbeFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>

namespace {

// Types of the commands appended after the two the program starts with.
QStringList exportDialogAppendedTypes(const meridel::sim::SimProgram& p)
{
    QStringList out;
    for (size_t i = 2; i < p.commands.size(); ++i)
        out << QString::number(p.commands[i]->type);
    return out;
}

} // namespace

class MrdExportDialogTest : public MeasuringLinkTest {
protected:
    void SetUp() override
    {
        MeasuringLinkTest::SetUp();
        // Four tips at 0, 90, 180 and 270 degrees; with a delay of 10 tip 3 owns 325 to 55
        // degrees of polar angle and tip 4 the quarter after it.
        clsPRBCFG star;
        for (int k = 0; k < 4; ++k)
            star.AddTip(QStringLiteral("TIP%1").arg(k + 1), 50 * std::cos(k * M_PI / 2), 50 * std::sin(k * M_PI / 2),
                        0, 0, 0, 0, 3, 0, 0, QStringLiteral("MT5"));
        QDir().mkpath(probe::ConfigurationFolder());
        ASSERT_TRUE(star.Save(probe::ConfigurationFolder() + QStringLiteral("Star4.prbcfg")));
        probe::SetCurrentConfiguration(QStringLiteral("Star4.prbcfg"));
        engine::SaveDefaultsSetting(QStringLiteral("UseProbeConfiguration"), QStringLiteral("1"));
    }
    // Points at polar angles (degrees) on the circle of 10, normals outward.
    void addPolarCurve(const QString& name, const std::vector<double>& angles)
    {
        std::vector<std::array<double, 6>> pts;
        for (double a : angles) {
            const double c = std::cos(a * M_PI / 180), s = std::sin(a * M_PI / 180);
            pts.push_back({10 * c, 10 * s, 1.5, c, s, 0});
        }
        addLinkCurve(name, pts);
    }
    // A dialog set for a polar tip split with delay 10 and the given clearance.
    static void setTipSplit(frmExportMRD& dlg, const QString& clearance)
    {
        dlg.chkUsePrbCfg->setChecked(true);
        dlg.txtDelay->setText(QStringLiteral("10"));
        dlg.txtClear->setText(clearance);
    }
};

TEST_F(MrdExportDialogTest, TipSplitAppendsTipsMovesAndExportsInOrder)
{
    addPolarCurve("P", {50, 52, 58, 60});  // tip 3 for the first two points, tip 4 for the rest
    const double r60 = 60;
    struct Case {
        const char* clearance;
        QStringList types;
        double radius;  // of every move, in the XY plane
    };
    const Case cases[] = {
        {"50", {"60", "150", "602", "602", "150", "60", "150", "150", "602", "602", "150"}, r60},
        {"0", {"60", "602", "602", "60", "602", "602"}, 0},
        // only the text "0" drops the moves; "0.0" moves onto the points themselves
        {"0.0", {"60", "150", "602", "602", "150", "60", "150", "150", "602", "602", "150"}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clearance);
        program = sim->createProgram(QString(), QString());
        modMRD::ResetLink();
        d.LoadPseqName("P");
        frmExportMRD dlg;
        setTipSplit(dlg, QString::fromLatin1(c.clearance));
        ASSERT_TRUE(dlg.OKButton_Click());
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        ASSERT_EQ(exportDialogAppendedTypes(*program), c.types);
        const auto tips = commandsOfType(60);
        EXPECT_EQ(tips[0]->text(2), "TIP3");
        EXPECT_EQ(tips[1]->text(2), "TIP4");
        const auto points = commandsOfType(602);
        EXPECT_EQ(points[0]->name(), "P_S1&TIP30");
        EXPECT_EQ(points[3]->name(), "P_S2&TIP41");
        // approach at 50, retract at 52, the clear position after the tip change at 52 again,
        // approach at 58, retract at 60 degrees; Z of the points
        const double expectedAngles[] = {50, 52, 52, 58, 60};
        const auto moves = commandsOfType(150);
        if (c.radius == 0) {
            EXPECT_TRUE(moves.empty());
            continue;
        }
        ASSERT_EQ(moves.size(), 5u);
        for (size_t m = 0; m < moves.size(); ++m) {
            const double a = expectedAngles[m] * M_PI / 180;
            EXPECT_NEAR(moves[m]->text(7).toDouble(), c.radius * std::cos(a), 1e-9) << m;
            EXPECT_NEAR(moves[m]->text(8).toDouble(), c.radius * std::sin(a), 1e-9) << m;
            EXPECT_NEAR(moves[m]->text(9).toDouble(), 1.5, 1e-12) << m;
        }
        // the segments are gone again; the split wrote the tips into the curve's points
        EXPECT_EQ(names(), QStringList{"P"});
        d.LoadPseqName("P");
        EXPECT_EQ(d.GetValueFromLine(4, "a"), 4);
    }
}

// A clearance the tip split's moves cannot evaluate once moved by 0: refused, nothing appended.
TEST_F(MrdExportDialogTest, AClearanceThatDoesNotEvaluateIsRefused)
{
    addPolarCurve("P", {50, 52, 58, 60});
    for (const char* clearance : {"R*2", "2==2", "1/0", "50+"}) {
        SCOPED_TRACE(clearance);
        program = sim->createProgram(QString(), QString());
        modMRD::ResetLink();
        boxes.clear();
        d.LoadPseqName("P");
        frmExportMRD dlg;
        setTipSplit(dlg, QString::fromLatin1(clearance));
        EXPECT_FALSE(dlg.OKButton_Click());
        EXPECT_TRUE(exportDialogAppendedTypes(*program).isEmpty());
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_TRUE(boxes.lastPrompt().startsWith("A value is not valid"));
    }
}

TEST_F(MrdExportDialogTest, VectorSelectionMovesAlongThePointVectorsAcrossCurves)
{
    // Normals at 40 and 60 degrees: with vector selection tip 3 and tip 4; both curves alike.
    addPolarCurve("A", {40, 60});
    addPolarCurve("B", {40, 60});
    frmExportMRD dlg;
    setTipSplit(dlg, QStringLiteral("5"));
    dlg.txtDelay->setText(QStringLiteral("0"));
    dlg.Combo3->setCurrentIndex(1);
    dlg.Combo2->setCurrentIndex(2);
    d.LoadPseqName("B");
    ASSERT_TRUE(dlg.OKButton_Click());
    const QStringList oneCurve = {"60", "150", "602", "150", "60", "150", "150", "602", "150"};
    // The first segment of B gets no move after its tip command although A's last point is known.
    EXPECT_EQ(exportDialogAppendedTypes(*program), oneCurve + oneCurve);
    const auto moves = commandsOfType(150);
    ASSERT_EQ(moves.size(), 10u);
    // approach, retract and the clear position after the tip change at 40 degrees, then
    // approach and retract at 60; each point pushed along its normal by 5
    const double angles[] = {40, 40, 40, 60, 60};
    for (size_t m = 0; m < moves.size(); ++m) {
        const double a = angles[m % 5] * M_PI / 180;
        EXPECT_NEAR(moves[m]->text(7).toDouble(), 15 * std::cos(a), 1e-9) << m;
        EXPECT_NEAR(moves[m]->text(8).toDouble(), 15 * std::sin(a), 1e-9) << m;
    }
    EXPECT_EQ(d.GetPSeqName(), "B");  // the element current at OK is current again
    EXPECT_EQ(names(), (QStringList{"A", "B"}));
}

TEST_F(MrdExportDialogTest, AnElementNamedLikeASegmentSurvivesAlsoAFailure)
{
    addPolarCurve("P", {50, 52, 58, 60});
    addLinkCurve("P_S2&TIP4", {{7, 8, 9, 0, 0, 1}, {1, 2, 3, 0, 0, 1}});
    addPolarCurve("Q", {0});
    for (bool failing : {false, true}) {
        SCOPED_TRACE(failing);
        boxes.clear();
        if (failing)
            sim->failures().refusedFields.insert({602, 234});
        d.LoadPseqName("P");
        frmExportMRD dlg;
        setTipSplit(dlg, QStringLiteral("50"));
        dlg.OKButton_Click();
        EXPECT_EQ(names(), (QStringList{"P", "P_S2&TIP4", "Q"}));
        ASSERT_EQ(points("P_S2&TIP4").size(), 2u);
        EXPECT_EQ(points("P_S2&TIP4")[0].x, 7);
        if (failing) {
            ASSERT_EQ(boxes.shown().size(), 1);
            EXPECT_TRUE(boxes.lastPrompt().contains("Points of \"P_S1&TIP3\"")) << boxes.lastPrompt().toStdString();
        } else {
            EXPECT_TRUE(boxes.shown().isEmpty());
        }
    }
}

// With the probe configuration cut short or missing the dialog appended nothing, said nothing
// and closed as done; a configuration whose two tips share an ID sent the second tip's segment
// to the first. Each now says why, appends nothing of the curve and stays open; in a macro run
// the failure stops the run.
TEST_F(MrdExportDialogTest, ACurveThatCannotBeSplitOnTheTipsIsNotReportedAsExported)
{
    addPolarCurve("P", {50, 52, 58, 60});
    addLinkCurve("EMPTY", {});
    QFile cfg(probe::ConfigurationFolder() + QStringLiteral("Star4.prbcfg"));
    ASSERT_TRUE(cfg.open(QIODevice::ReadOnly));
    const QByteArray whole = cfg.readAll();
    cfg.close();
    // The first tip named as the second.
    const QByteArray twice = QByteArray(whole).replace("ID=TIP1", "ID=TIP2");
    const struct {
        const char* what;
        QByteArray file;          // written over the configuration; empty: removed
        const char* curve;
        const char* said;
    } cases[] = {
        {"cut short", whole.left(whole.indexOf("$TipEnd")), "P", "line 1: the tip begun here has no $TipEnd"},
        {"missing", QByteArray(), "P", "cannot be read"},
        {"two tips of one ID", twice, "P", "line 15: the ID \"TIP2\" is the ID of the tip on line 2 already"},
        {"a curve without points", whole, "EMPTY", "The curve \"EMPTY\" has no points."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(cfg.fileName());
        if (!c.file.isEmpty()) {
            ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
            cfg.write(c.file);
            cfg.close();
        }
        program = sim->createProgram(QString(), QString());
        modMRD::ResetLink();
        boxes.clear();
        d.LoadPseqName(QLatin1String(c.curve));
        frmExportMRD dlg;
        setTipSplit(dlg, QStringLiteral("50"));
        EXPECT_FALSE(dlg.OKButton_Click());
        EXPECT_NE(dlg.result(), QDialog::Accepted);
        EXPECT_TRUE(exportDialogAppendedTypes(*program).isEmpty()) << exportDialogAppendedTypes(*program).join(' ').toStdString();
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_TRUE(boxes.lastPrompt().contains(QLatin1String(c.said))) << boxes.lastPrompt().toStdString();
        EXPECT_TRUE(boxes.lastPrompt().contains("Nothing")) << boxes.lastPrompt().toStdString();
        EXPECT_EQ(names(), (QStringList{"P", "EMPTY"}));
    }
}

TEST_F(MrdExportDialogTest, ModesChoicesAndRefusedFields)
{
    addLinkCurve("TWO", {{0, 0, 0, 1, 0, 0}, {1, 0, 0, 1, 0, 0}});
    addLinkCurve("HIDDEN", {{0, 0, 0, 1, 0, 0}, {1, 0, 0, 1, 0, 0}, {2, 0, 0, 1, 0, 0}});
    d.LoadPseqName("HIDDEN");
    d.SetBoolProp("Visible", false);
    d.SavePseq("HIDDEN");
    addPoint("PT");
    engine::SaveDefaultsSetting(QStringLiteral("UseProbeConfiguration"), QStringLiteral("0"));
    struct Case {
        const char* what;
        const char* current;
        int which, mode;
        const char* avoidance;
        QStringList types;
        bool accepted;
    };
    const Case cases[] = {
        {"points of a two-point curve", "TWO", 0, 0, "0", {"602", "602"}, true},
        {"a scan needs three points", "TWO", 0, 2, "0", {}, true},
        {"the current element is no curve", "PT", 0, 0, "0", {}, true},
        {"visible curves only", "PT", 1, 1, "0", {}, true},
        {"all curves, defined scan where three points", "PT", 2, 1, "0", {"211", "214", "213"}, true},
        {"avoidance that is no number", "TWO", 0, 0, "2*", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        program = sim->createProgram(QString(), QString());
        modMRD::ResetLink();
        boxes.clear();
        d.LoadPseqName(QString::fromLatin1(c.current));
        frmExportMRD dlg;
        EXPECT_TRUE(dlg.Frame3->isHidden());
        EXPECT_TRUE(dlg.Combo2->itemText(0).contains(QString::fromLatin1(c.current)));
        dlg.Combo2->setCurrentIndex(c.which);
        dlg.Combo1->setCurrentIndex(c.mode);
        EXPECT_EQ(dlg.txtDiaStop->isHidden(), c.mode != 2);
        dlg.txtAvoidanceMove->setText(QString::fromLatin1(c.avoidance));
        EXPECT_EQ(dlg.OKButton_Click(), c.accepted);
        EXPECT_EQ(exportDialogAppendedTypes(*program), c.types);
        if (c.types.contains("602")) {  // the title was the point export's progress line
            EXPECT_EQ(dlg.windowTitle(), "Finished!");
        }
        EXPECT_EQ(boxes.shown().size(), c.accepted ? 0 : 1);
        if (!c.accepted) {
            EXPECT_TRUE(boxes.lastPrompt().startsWith("A value is not valid"));
        }
        EXPECT_EQ(d.GetPSeqName(), QString::fromLatin1(c.current));
    }
}

TEST_F(MrdExportDialogTest, TheSettingFollowsTheBoxAndTheWorkPlane)
{
    const QString key = QStringLiteral("UseProbeConfiguration");
    {
        frmExportMRD dlg;
        EXPECT_TRUE(dlg.chkUsePrbCfg->isChecked());
        EXPECT_FALSE(dlg.Frame3->isHidden());
        EXPECT_EQ(dlg.Configuration().CfgName, "Star4.prbcfg");
        dlg.chkUsePrbCfg->setChecked(false);
        EXPECT_EQ(engine::DefaultsSetting(key), "0");
        EXPECT_TRUE(dlg.Frame3->isHidden());
        EXPECT_TRUE(dlg.Frame1->isHidden());
        dlg.chkUsePrbCfg->setChecked(true);
        EXPECT_EQ(engine::DefaultsSetting(key), "1");
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
    core::CurrentWorkPlane = QStringLiteral("YZ");
    frmExportMRD dlg;
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.lastPrompt(), "Tip selection works only in XY plane!");
    EXPECT_FALSE(dlg.chkUsePrbCfg->isChecked());
    EXPECT_TRUE(dlg.Frame3->isHidden());
    EXPECT_EQ(engine::DefaultsSetting(key), "0");
}
