// The rotor editor offscreen: the OK checks in their order, a profile of known geometry chosen
// from the document, the fields stored in the rotor file, editing an existing rotor, saving
// over another rotor's file and a failed save; the previews and the mouse rotation of the
// profile; and the rotor window opening the editor.
#include "RotorFolderTest.h"

#include "../core/MainWindowStub.h"
#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/RecordingDevice.h"
#include "measuring/probe/ProbeConfiguration.h"
#include "measuring/probe/ProbeFolder.h"
#include "rotor/RotorPreviews.h"
#include "platform/jorntoolbar/JornToolBar.h"
#include "platform/msgbox/MsgBox.h"
#include "rotor/clsSCRCOMP.h"
#include "rotor/frmSCRCOMPMain.h"
#include "rotor/frmSCRCOMPNew.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>
#include <functional>

namespace {

const double kEditorTestPi = std::acos(-1.0);

// 101 points on the arc of radius 12 about (37, 0) from radius 25 (the point nearest the
// origin) to radius 40, normals pointing away from the arc's centre.
void addArcCurveToDocument(plotwerk::Draw2D& doc, const QString& name, int points)
{
    const double cx = 37, rc = 12;
    const double xEnd = (40.0 * 40.0 - rc * rc + cx * cx) / (2 * cx);
    const double aEnd = std::atan2(std::sqrt(40.0 * 40.0 - xEnd * xEnd), xEnd - cx);
    doc.InitPSeq();
    for (int k = 0; k < points; ++k) {
        const double a = kEditorTestPi + (aEnd - kEditorTestPi) * k / (points - 1);
        doc.LoadLine(cx + rc * std::cos(a), rc * std::sin(a), 0, std::cos(a), std::sin(a), 0, 0, 0.01, -0.01);
    }
    doc.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    doc.SavePseq(name);
}

class RotorEditorTest : public RotorFolderTest {
protected:
    void SetUp() override
    {
        RotorFolderTest::SetUp();
        addArcCurveToDocument(main.draw, QStringLiteral("ARC"), 101);
        addArcCurveToDocument(main.draw, QStringLiteral("NINE"), 9);
        addArcCurveToDocument(main.draw, QStringLiteral("TEN"), 10);
    }
    static void chooseCurve(frmSCRCOMPNew& ed, const QString& name)
    {
        ed.comboCRV->setCurrentIndex(ed.comboCRV->findText(name));
        ed.comboCRV_Click();
    }
    // Every field an OK needs, on a chosen curve.
    static void fillValidRotor(frmSCRCOMPNew& ed, const QString& curve = QStringLiteral("ARC"))
    {
        ed.txtID->setText(QStringLiteral("R1"));
        chooseCurve(ed, curve);
        ed.txtLeadsNumber->setText(QStringLiteral("4"));
        ed.txtLead->setText(QStringLiteral("200"));
        ed.txtLength->setText(QStringLiteral("300"));
        ed.txtProfilesHeight->setText(QStringLiteral("-50"));
    }
    rotor::clsSCRCOMP loadSaved(const char* name) const
    {
        rotor::clsSCRCOMP r;
        std::string error;
        EXPECT_TRUE(r.LoadSCRCOMP((folder() + QLatin1String(name)).toStdString(), &error)) << error;
        return r;
    }
    static std::vector<core::Point> profileOf(plotwerk::Draw2D& d)
    {
        std::vector<core::Point> pts;
        if (!d.LoadPseqName(QStringLiteral("PROF_TR")))
            return pts;
        for (int i = 1; i <= d.CountLines(); ++i) {
            core::Point p;
            double z, w, dv, ut, lt;
            d.GetLine(i, p.X, p.Y, z, p.u, p.v, w, dv, ut, lt);
            pts.push_back(p);
        }
        return pts;
    }

    MainWindowStub main;
    QString editName;
};

} // namespace

TEST_F(RotorEditorTest, OkChecksRunInOrderAndStopAtTheFirstFault)
{
    // A field that is no number is named by its label (here without a language table).
    const QString g35 = QStringLiteral("The value is not a valid number!");
    const struct {
        const char* what;
        std::function<void(frmSCRCOMPNew&)> prepare;
        QString message;
        int page;
    } rows[] = {
        {"empty ID, no curve", [](frmSCRCOMPNew&) {}, QStringLiteral("ID?"), 0},
        {"no curve chosen", [](frmSCRCOMPNew& e) { e.txtID->setText(QStringLiteral(" ")); },
         QStringLiteral("No points loaded"), 0},
        {"9 points",
         [](frmSCRCOMPNew& e) {
             fillValidRotor(e, QStringLiteral("NINE"));
         },
         QStringLiteral("Few points for profile (must be greater than 9)"), 0},
        {"empty profile height, profile section on",
         [](frmSCRCOMPNew& e) {
             fillValidRotor(e, QStringLiteral("TEN"));
             e.txtProfilesHeight->clear();
         },
         g35 + QStringLiteral(" (Z)"), 3},
        {"bad pre-hit with alignment on shows the alignment page",
         [](frmSCRCOMPNew& e) {
             fillValidRotor(e);
             e.txtPrehit->setText(QStringLiteral("?"));
         },
         g35 + QStringLiteral(" (Pre-hit)"), 2},
        {"bad length before a bad clearance",
         [](frmSCRCOMPNew& e) {
             fillValidRotor(e);
             e.txtLength->setText(QStringLiteral("?"));
             e.txtClear->setText(QStringLiteral("?"));
         },
         g35 + QStringLiteral(" (Lungh. totale)"), 0},
        {"0.4 lobes",
         [](frmSCRCOMPNew& e) {
             fillValidRotor(e);
             e.txtLeadsNumber->setText(QStringLiteral("0.4"));
         },
         QStringLiteral("The number of lobes must be 1 or more."), 0},
        {"lead 0",
         [](frmSCRCOMPNew& e) {
             fillValidRotor(e);
             e.txtLead->setText(QStringLiteral("0"));
         },
         QStringLiteral("The lead must not be 0."), 0},
        {"ID with a control character",
         [](frmSCRCOMPNew& e) {
             fillValidRotor(e);
             e.txtID->setText(QStringLiteral("R\t1"));
         },
         QStringLiteral("The ID must not hold a control character."), 0},
    };
    for (const auto& row : rows) {
        platform::MsgBoxRecorder boxes;
        editName.clear();
        frmSCRCOMPNew ed(editName);
        row.prepare(ed);
        EXPECT_FALSE(ed.OKButton_Click()) << row.what;
        ASSERT_EQ(boxes.shown().size(), 1) << row.what;
        EXPECT_EQ(boxes.lastPrompt(), row.message) << row.what;
        EXPECT_EQ(ed.PageInView(), row.page) << row.what;
        EXPECT_TRUE(ed.Option1[static_cast<size_t>(row.page)]->isChecked()) << row.what;
        EXPECT_TRUE(editName.isEmpty()) << row.what;
        EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty()) << row.what;
    }

    // Switched-off sections are not checked: the same faults pass.
    platform::MsgBoxRecorder boxes;
    frmSCRCOMPNew ed(editName);
    fillValidRotor(ed, QStringLiteral("TEN"));
    ed.txtProfilesHeight->clear();
    ed.txtPrehit->setText(QStringLiteral("?"));
    for (QCheckBox* c : {ed.chkMeaProfile, ed.chkMeaAlign}) c->click();
    EXPECT_FALSE(ed.Frame21->isVisibleTo(&ed));
    EXPECT_EQ(ed.Option1[3]->palette().color(QPalette::Window), QColor(100, 100, 10));
    EXPECT_EQ(ed.Option1[4]->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_TRUE(ed.OKButton_Click());
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(editName, QStringLiteral("R1"));
    const rotor::clsSCRCOMP saved = loadSaved("R1");
    EXPECT_EQ(saved.MeaProfile, 0);
    EXPECT_EQ(saved.MeaAlign, 0);
}

// The arc's radii are 25 and 40 by construction, so the diameters are 50 and 80.
TEST_F(RotorEditorTest, ChosenCurveFillsDiametersCentringAndTheStoredRotor)
{
    platform::MsgBoxRecorder boxes;
    frmSCRCOMPNew ed(editName);
    EXPECT_EQ(ed.comboCRV->count(), 3);
    chooseCurve(ed, QStringLiteral("ARC"));
    EXPECT_EQ(ed.txtDInt->text(), QStringLiteral("   50.00000"));
    EXPECT_EQ(ed.txtDExt->text(), QStringLiteral("   80.00000"));
    EXPECT_EQ(ed.labPoints->text(), QStringLiteral("( N = 101 )"));
    EXPECT_EQ(ed.comboCen1->count(), 101);
    // 101 points: round(33.633) + 1 and round(67.266) + 1.
    for (QComboBox* first : {ed.comboCen1, ed.comboCenLead1}) EXPECT_EQ(first->currentText(), QStringLiteral("35"));
    for (QComboBox* second : {ed.comboCen2, ed.comboCenLead2}) EXPECT_EQ(second->currentText(), QStringLiteral("68"));
    ed.FillPointCombos(100);
    EXPECT_EQ(ed.comboCen1->currentText(), QStringLiteral("34"));
    EXPECT_EQ(ed.comboCenLead2->currentText(), QStringLiteral("68"));
    const struct {
        int count;
        int first, second;   // list indexes
    } small[] = {{3, 1, 2}, {1, 0, 0}, {0, -1, -1}};
    for (const auto& row : small) {
        ed.FillPointCombos(row.count);
        EXPECT_EQ(ed.comboCen1->currentIndex(), row.first) << row.count;
        EXPECT_EQ(ed.comboCen2->currentIndex(), row.second) << row.count;
    }
    chooseCurve(ed, QStringLiteral("ARC"));
    ed.comboCen1->setCurrentIndex(9);
    ed.comboCen2->setCurrentIndex(90);
    ed.Command1_Click();
    EXPECT_EQ(ed.comboCenLead1->currentText(), QStringLiteral("10"));
    EXPECT_EQ(ed.comboCenLead2->currentText(), QStringLiteral("91"));

    const struct {
        const char* lobes;
        int stored;
    } lobes[] = {{"2.5", 2}, {"3.5", 4}};
    for (const auto& row : lobes) {
        editName.clear();
        ed.txtID->setText(QStringLiteral("A/B:C.d"));
        ed.txtLeadsNumber->setText(QLatin1String(row.lobes));
        ed.txtLead->setText(QStringLiteral("-200"));
        ed.txtLength->setText(QStringLiteral("-3*100"));
        ed.txtProfilesHeight->setText(QStringLiteral("-50"));
        ed.txtLeadsToMeasure->setCurrentIndex(1);
        ed.comboLeadIsLeft->setCurrentIndex(1);
        boxes.queueButton(platform::vbYes);   // the second pass replaces the first file
        ASSERT_TRUE(ed.OKButton_Click()) << row.lobes;
        EXPECT_EQ(ed.txtID->text(), QStringLiteral("A_B_C_d"));
        EXPECT_EQ(editName, QStringLiteral("A_B_C_d"));
        const rotor::clsSCRCOMP r = loadSaved("A_B_C_d");
        EXPECT_EQ(r.LeadsNumber, row.stored) << row.lobes;
        EXPECT_EQ(r.Lead, 200);
        EXPECT_EQ(r.Length, 300);
        EXPECT_EQ(r.LeadsToMeasure, "2");
        EXPECT_EQ(r.ProfilesToMeasure, "1");
        EXPECT_EQ(r.LeadIsLeft, 1);
        EXPECT_EQ(r.Cen1, 10);
        EXPECT_EQ(r.CenLead2, 91);
        EXPECT_EQ(r.DExt, 80);
        EXPECT_EQ(r.UpTol, 0.01);
        EXPECT_EQ(r.LowerDiaZ, -200);
        EXPECT_EQ(r.ClearanceZ, 100);
        ASSERT_EQ(r.CountLines(), 101);
        EXPECT_NEAR(std::hypot(r.Points()[0].X, r.Points()[0].Y), 25, 1e-6);
        EXPECT_NEAR(r.Points()[0].u, -1, 1e-6) << "normals come along";
    }
}

TEST_F(RotorEditorTest, EditingShowsTheRotorAndSavingAsksBeforeReplacingAnother)
{
    rotor::clsSCRCOMP r;
    r.ID = "R1";
    r.LeadsNumber = 3;
    r.Lead = 150.5;
    r.Cen1 = 5;
    r.Cen2 = 9;
    r.CenLead1 = 2;
    r.CenLead2 = 11;
    r.MeaLead = 1;
    r.MeaPitch = 0;
    r.ProfilesToMeasure = "2";
    r.LeadsToMeasure = "1";
    for (int k = 0; k < 12; ++k) r.AddPoint(20 + k, k, 0, 1, 0, 0, 0.01, -0.01, 0);
    ASSERT_TRUE(r.SaveSCRCOMP((folder() + QStringLiteral("R1")).toStdString()));
    r.ID = "OTHER";
    ASSERT_TRUE(r.SaveSCRCOMP((folder() + QStringLiteral("OTHER")).toStdString()));

    platform::MsgBoxRecorder boxes;
    editName = QStringLiteral("r1");   // found without regard to case
    frmSCRCOMPNew ed(editName);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(ed.txtID->text(), QStringLiteral("R1"));
    EXPECT_EQ(ed.txtLeadsNumber->text(), QStringLiteral("3"));
    EXPECT_EQ(ed.txtLead->text(), QStringLiteral("  150.50000"));
    EXPECT_EQ(ed.txtPrehit_Aln->text(), QStringLiteral("    4.00000")) << "a pre-hit of 0 shows 4";
    EXPECT_EQ(ed.txtPrehit->text(), QStringLiteral("    2.00000"));
    EXPECT_EQ(ed.comboCen1->currentText(), QStringLiteral("5"));
    EXPECT_EQ(ed.comboCenLead2->currentText(), QStringLiteral("11"));
    EXPECT_EQ(ed.txtProfilesToMeasure->currentIndex(), 1);
    EXPECT_TRUE(ed.chkMeaLead->isChecked());
    EXPECT_FALSE(ed.chkMeaPitch->isChecked());
    EXPECT_FALSE(ed.Frame51->isVisibleTo(&ed));
    EXPECT_EQ(ed.labPoints->text(), QStringLiteral("( N = 12 )"));
    EXPECT_EQ(profileOf(*ed.Draw2D3).size(), 12u);

    // Renamed onto another rotor: asked; No keeps both files and the editor open.
    ed.txtID->setText(QStringLiteral("other"));
    boxes.queueButton(platform::vbNo);
    EXPECT_FALSE(ed.OKButton_Click());
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(loadSaved("OTHER").Lead, 150.5);
    EXPECT_EQ(editName, QStringLiteral("r1"));

    // Its own file: no question.
    ed.txtID->setText(QStringLiteral("R1"));
    ed.txtLead->setText(QStringLiteral("160"));
    EXPECT_TRUE(ed.OKButton_Click());
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(loadSaved("R1").Lead, 160);
    EXPECT_EQ(loadSaved("R1").Prehit_aln, 4);
    EXPECT_EQ(editName, QStringLiteral("R1"));
}

TEST_F(RotorEditorTest, ProbeConfigurationComesFromTheSettingOrTheEditedRotor)
{
    QDir().mkpath(probe::ConfigurationFolder());
    clsPRBCFG star;
    star.AddTip(QStringLiteral("T1"), 50, 0, 0, 0, 0, 0, 2, 0, 0, QStringLiteral("MT5"));
    for (const char* name : {"P1.prbcfg", "P2.prbcfg"}) ASSERT_TRUE(star.Save(probe::ConfigurationFolder() + QLatin1String(name)));
    probe::SetCurrentConfiguration(QStringLiteral("P1.prbcfg"));
    platform::MsgBoxRecorder boxes;
    {
        frmSCRCOMPNew ed(editName);
        EXPECT_TRUE(ed.labPRBCfg->text().contains(QStringLiteral("P1.prbcfg"))) << ed.labPRBCfg->text().toStdString();
        fillValidRotor(ed);
        ASSERT_TRUE(ed.OKButton_Click());
        EXPECT_EQ(loadSaved("R1").ProbeCFG, "p1.prbcfg") << "the reader lower-cases it";
    }
    // Editing a rotor of another configuration makes that one the current configuration.
    rotor::clsSCRCOMP r = loadSaved("R1");
    r.ProbeCFG = "P2.prbcfg";
    ASSERT_TRUE(r.SaveSCRCOMP((folder() + QStringLiteral("R1")).toStdString()));
    editName = QStringLiteral("R1");
    frmSCRCOMPNew ed(editName);
    EXPECT_EQ(probe::CurrentConfiguration(), QStringLiteral("p2.prbcfg")) << "found without regard to case";
    EXPECT_TRUE(ed.labPRBCfg->text().contains(QStringLiteral("p2.prbcfg")));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(RotorEditorTest, FailedSaveIsReportedAndTheEditorStays)
{
    QDir().mkpath(folder() + QStringLiteral("BAD"));   // a folder where the file should go
    platform::MsgBoxRecorder boxes(platform::vbYes);
    frmSCRCOMPNew ed(editName);
    fillValidRotor(ed);
    ed.txtID->setText(QStringLiteral("BAD"));
    EXPECT_FALSE(ed.OKButton_Click());
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral("BAD"))) << boxes.lastPrompt().toStdString();
    EXPECT_TRUE(editName.isEmpty());
    EXPECT_EQ(ed.result(), QDialog::Rejected);
}

TEST_F(RotorEditorTest, AFileReadOnlyInPartIsReplacedOnlyWhenTheUserSaysSo)
{
    rotor::clsSCRCOMP r;
    r.ID = "R1";
    r.Lead = 150.5;
    r.ProfilesToMeasure = "2";
    r.LeadsToMeasure = "1";
    for (int k = 0; k < 12; ++k) r.AddPoint(20 + k, k, 0, 1, 0, 0, 0.01, -0.01, 0);
    const QString path = folder() + QStringLiteral("R1");
    ASSERT_TRUE(r.SaveSCRCOMP(path.toStdString()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = QByteArrayLiteral("LeadsNumber=x\r\n") + file.readAll();   // the reading stops here
    file.close();
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(whole);
    file.close();

    platform::MsgBoxRecorder boxes;
    editName = QStringLiteral("R1");
    frmSCRCOMPNew ed(editName);
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_TRUE(boxes.shown().first().prompt.contains(QStringLiteral("Line 1"))) << "the reading fault is shown";
    fillValidRotor(ed);
    ed.txtID->setText(QStringLiteral("R1"));
    boxes.queueButton(platform::vbNo);
    EXPECT_FALSE(ed.OKButton_Click());
    EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral("could not be read whole"))) << boxes.lastPrompt().toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), whole) << "No leaves the file as it was";
    file.close();

    boxes.queueButton(platform::vbYes);
    EXPECT_TRUE(ed.OKButton_Click());
    EXPECT_EQ(loadSaved("R1").ID, "R1");
}

TEST_F(RotorEditorTest, PagesFollowBothSelectors)
{
    frmSCRCOMPNew ed(editName);
    EXPECT_EQ(ed.PageInView(), 0);
    EXPECT_TRUE(ed.Jorn_ToolBar1->Button(1)->isChecked());
    ed.Jorn_ToolBar1->Click(3);
    EXPECT_EQ(ed.PageInView(), 2);
    EXPECT_TRUE(ed.Jorn_ToolBar1->Button(3)->isChecked());
    EXPECT_FALSE(ed.Jorn_ToolBar1->Button(1)->isChecked());
    EXPECT_TRUE(ed.Option1[0]->isChecked()) << "the selectors do not follow each other";
    ed.Option1[5]->click();
    EXPECT_EQ(ed.PageInView(), 5);
    EXPECT_TRUE(ed.Jorn_ToolBar1->Button(3)->isChecked());
}

// ---- Previews ----------------------------------------------------------------------------

TEST_F(RotorEditorTest, SectionDrawsTurnedCopiesAndLeavesTheProfileBitForBit)
{
    frmSCRCOMPNew ed(editName);
    chooseCurve(ed, QStringLiteral("ARC"));
    const auto before = profileOf(*ed.Draw2D2);
    for (const char* lobes : {"4", "3", "1", "0", "x"}) {
        ed.txtLeadsNumber->setText(QLatin1String(lobes));
        ed.mnuS2->trigger();
        const auto after = profileOf(*ed.Draw2D2);
        ASSERT_EQ(after.size(), before.size()) << lobes;
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(after[i].X, before[i].X) << lobes << " " << i;
            EXPECT_EQ(after[i].Y, before[i].Y) << lobes << " " << i;
            EXPECT_EQ(after[i].u, before[i].u) << lobes << " " << i;
        }
        EXPECT_EQ(ed.Draw2D2->CountPSeq(), 1) << lobes;
    }
}

TEST_F(RotorEditorTest, AHugeLobeCountIsRefusedAndThePreviewDrawsTheProfileAlone)
{
    platform::MsgBoxRecorder boxes;
    frmSCRCOMPNew ed(editName);
    fillValidRotor(ed);
    for (const char* lobes : {"200000000", "2000000000", "101"}) {
        SCOPED_TRACE(lobes);
        ed.txtLeadsNumber->setText(QLatin1String(lobes));
        ed.mnuS2->trigger();   // the section preview: one copy per lobe would never end
        EXPECT_EQ(ed.Draw2D2->CountPSeq(), 1);
        EXPECT_FALSE(ed.OKButton_Click());
        EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("The number of lobes must be 100 or fewer."));
        EXPECT_EQ(ed.PageInView(), 0);
        EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty());
    }
    ed.txtLeadsNumber->setText(QStringLiteral("100"));
    EXPECT_TRUE(ed.OKButton_Click());
    EXPECT_EQ(loadSaved("R1").LeadsNumber, 100);
}

TEST_F(RotorEditorTest, MarkedPointsAndAlignmentSketch)
{
    plotwerk::RecordingDevice screen;
    frmSCRCOMPNew ed(editName);
    const auto count = [&screen](qint32 colour, int width) {
        int n = 0;
        for (const auto& r : screen.records())
            n += r.kind == plotwerk::DeviceRecord::Kind::Line && r.color == colour && r.width == width;
        return n;
    };
    const auto texts = [&screen] {
        QStringList out;
        for (const auto& r : screen.records())
            if (r.kind == plotwerk::DeviceRecord::Kind::Text)
                out << r.text;
        return out;
    };
    plotwerk::Draw2D& d = *ed.Draw2D2;
    d.setDeviceOverride(plotwerk::Draw2D::DeviceRole::Screen, &screen);
    d.InitPSeq();
    const double pts[][2] = {{0.3, 0.4}, {10, 0}, {0, 20}, {-5, -5}};
    for (const auto& p : pts) d.LoadLine(p[0], p[1], 0, 1, 0, 0, 0, 0, 0);
    d.SetBoolProp(QStringLiteral("Visible"), true);
    d.SetBoolProp(QStringLiteral("ConnectPoints"), true);
    d.SavePseq(QStringLiteral("PROF_TR"));
    const struct {
        int first, second;
        int red, blue;
        QStringList labels;
    } rows[] = {{1, 3, 1, 1, {"R .500", "R 20.000"}}, {0, 2, 0, 1, {"R 10.000"}}, {4, 0, 1, 0, {"R 7.071"}}, {9, 0, 0, 0, {}}};
    for (const auto& row : rows) {
        screen.clear();
        rotor::DrawProfileWithPoints(d, row.first, row.second);
        EXPECT_EQ(count(255, 6), row.red) << row.first;
        EXPECT_EQ(count(16711680, 6), row.blue) << row.second;
        EXPECT_EQ(texts(), row.labels) << row.first;
    }
    d.setDeviceOverride(plotwerk::Draw2D::DeviceRole::Screen, nullptr);
    useLocale(QStringLiteral("de_DE"));
    EXPECT_EQ(rotor::RadiusLabel(0.5), QStringLiteral("R ,500"));

    // The alignment sketch: two red bars; a text that is no number draws nothing.
    ed.Draw2D4->setDeviceOverride(plotwerk::Draw2D::DeviceRole::Screen, &screen);
    ed.txtDExt->setText(QStringLiteral("80"));
    ed.txtLength->setText(QStringLiteral("300"));
    screen.clear();
    ed.txtLowerDiaZ->setText(QStringLiteral("0"));   // equal heights: the window is widened
    EXPECT_EQ(count(255, 5), 2);
    screen.clear();
    ed.txtUpperDia->setText(QStringLiteral("5O"));
    EXPECT_TRUE(screen.records().empty());
    ed.Draw2D4->setDeviceOverride(plotwerk::Draw2D::DeviceRole::Screen, nullptr);
}

TEST_F(RotorEditorTest, MouseRotationTurnsTheStoredProfileByOneNetAngle)
{
    platform::MsgBoxRecorder boxes;
    frmSCRCOMPNew ed(editName);
    fillValidRotor(ed);
    const auto loaded = profileOf(*ed.Draw2D2);
    ed.runPopup = [&ed](QMenu&) { ed.mnuS3->trigger(); };
    const auto at = [](double deg, double& x, double& y) {
        x = 50 * std::cos(deg * kEditorTestPi / 180);
        y = 50 * std::sin(deg * kEditorTestPi / 180);
    };
    double x, y;
    at(350, x, y);
    ed.MouseMove1(0, 0, x, y);
    QApplication::processEvents();
    EXPECT_EQ(ed.RotationRedraws(), 0) << "no rotation before Rotate";
    ed.MouseUp1(2, 0, x, y);
    ASSERT_TRUE(ed.RotateMode);

    // 350 to 10 degrees: a turn of +20, with no button pressed (the drawing control's own
    // value of pi leaves about 1e-8 mm at this radius).
    at(10, x, y);
    ed.MouseMove1(0, 0, x, y);
    QApplication::processEvents();
    EXPECT_NEAR(ed.ProfileTurn(), 20, 1e-9);
    const double c = std::cos(20 * kEditorTestPi / 180), s = std::sin(20 * kEditorTestPi / 180);
    auto turned = profileOf(*ed.Draw2D2);
    for (size_t i = 0; i < loaded.size(); i += 25) {
        EXPECT_NEAR(turned[i].X, c * loaded[i].X - s * loaded[i].Y, 1e-7) << i;
        EXPECT_NEAR(turned[i].Y, s * loaded[i].X + c * loaded[i].Y, 1e-7) << i;
        EXPECT_NEAR(turned[i].v, s * loaded[i].u + c * loaded[i].v, 1e-7) << i;
    }
    EXPECT_EQ(profileOf(*ed.Draw2D3)[0].X, loaded[0].X) << "the lead preview keeps the profile as loaded";

    // 1000 moves of +1 and -1 degree, coalesced to one redraw, end where they began.
    const auto afterTwenty = profileOf(*ed.Draw2D2);
    const int redraws = ed.RotationRedraws();
    for (int k = 0; k < 1000; ++k) {
        at(k % 2 == 0 ? 11 : 10, x, y);
        ed.MouseMove1(1, 0, x, y);
    }
    QApplication::processEvents();
    EXPECT_EQ(ed.RotationRedraws(), redraws + 1);
    turned = profileOf(*ed.Draw2D2);
    for (size_t i = 0; i < loaded.size(); ++i) {
        EXPECT_NEAR(turned[i].X, afterTwenty[i].X, 1e-9) << i;
        EXPECT_NEAR(turned[i].Y, afterTwenty[i].Y, 1e-9) << i;
    }

    // A left release ends the rotation; OK stores the turned profile.
    ed.MouseUp1(1, 0, x, y);
    at(100, x, y);
    ed.MouseMove1(0, 0, x, y);
    QApplication::processEvents();
    EXPECT_NEAR(ed.ProfileTurn(), 20, 1e-9);
    ASSERT_TRUE(ed.OKButton_Click());
    const rotor::clsSCRCOMP r = loadSaved("R1");
    EXPECT_NEAR(r.Points()[50].X, c * loaded[50].X - s * loaded[50].Y, 1e-6);
    EXPECT_NEAR(r.Points()[50].Y, s * loaded[50].X + c * loaded[50].Y, 1e-6);
}

TEST_F(RotorEditorTest, RightReleaseOpensTheMenuOnlyWithAProfileAndALobeText)
{
    frmSCRCOMPNew ed(editName);
    int opened = 0;
    ed.runPopup = [&opened](QMenu&) { ++opened; };
    ed.MouseUp1(2, 0, 5, 5);
    EXPECT_EQ(opened, 0) << "no profile yet";
    chooseCurve(ed, QStringLiteral("ARC"));
    ed.txtLeadsNumber->setText(QStringLiteral("?"));
    ed.MouseUp1(2, 0, 5, 5);
    EXPECT_EQ(opened, 0) << "the lobe text does not evaluate";
    ed.txtLeadsNumber->setText(QStringLiteral("3"));
    ed.MouseUp1(2, 0, 5, 6);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(ed.RotRefY, 6);
}

// ---- The rotor window opens the editor ---------------------------------------------------

TEST_F(RotorEditorTest, WindowEditOpensTheEditorAndSelectsTheSavedRotor)
{
    rotor::clsSCRCOMP r;
    r.ID = "R1";
    r.LeadsNumber = 2;
    r.Lead = 100;
    for (int k = 0; k < 10; ++k) r.AddPoint(20 + k, k, 0, 1, 0, 0, 0, 0, 0);
    ASSERT_TRUE(r.SaveSCRCOMP((folder() + QStringLiteral("R1")).toStdString()));
    platform::MsgBoxRecorder boxes;
    frmSCRCOMPMain w;
    w.File1->setCurrentRow(0);
    w.File1_Click();
    QString caption;
    QTimer::singleShot(0, [&caption] {
        auto* ed = qobject_cast<frmSCRCOMPNew*>(QApplication::activeModalWidget());
        if (!ed) {
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        caption = ed->windowTitle();
        ed->txtID->setText(QStringLiteral("R2"));
        ed->OKButton_Click();
    });
    w.cmdEdit_Click();
    EXPECT_TRUE(caption.endsWith(QStringLiteral(" R1"))) << caption.toStdString();
    EXPECT_EQ(w.EditName, QStringLiteral("R2"));
    ASSERT_EQ(w.File1->count(), 2) << "renaming keeps the old file";
    ASSERT_NE(w.File1->currentItem(), nullptr);
    EXPECT_EQ(w.File1->currentItem()->text(), QStringLiteral("R2"));
    EXPECT_EQ(w.Scrcomp.ID, "R2");
}
