// The gear windows after real engine runs, as an inspector sees them: the evaluation window's
// data, profile, helix and pitch pages with evaluated scans of a helical gear, and the pitch,
// runout and linear pitch dialogs on measured points. The pictures are kept in the folder
// ZOLVANE_SCREENSHOT names, so that a person can look at them too.
#include "GearScans.h"
#include "GearTest.h"

#include "../engine/EngineTest.h"
#include "engine/DialogSupport.h"
#include "gear/GearCharts.h"
#include "gear/GearTraceFit.h"
#include "gear/GearDataPage.h"
#include "gear/frmGearManual.h"
#include "gear/frmPitch.h"
#include "gear/frmPitchLinear.h"
#include "gear/frmRunout.h"
#include "platform/jorntoolbar/JornToolBar.h"
#include "platform/lexlang/CsvTable.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

namespace {

// Keeps a picture of the window under `name` when ZOLVANE_SCREENSHOT names a folder.
void gearScreenKeep(QWidget& w, const QString& name)
{
    QApplication::processEvents();
    const QString folder = qEnvironmentVariable("ZOLVANE_SCREENSHOT");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(w.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"))) << name.toStdString();
}

} // namespace

class GearScreenTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        QFile f(programFile(QStringLiteral("c1.csv")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        for (const QStringList& row : platform::parseSemicolonTable(QString::fromUtf8(f.readAll())))
            if (row.size() > 1 && !row[1].isEmpty())
                main.texts.insert(row[0], row[1]);
    }

    // The helical gear Z 20, Mn 3, 20 degrees, helix 15 degrees left, Da 68.12, Df 54.62, face 20
    // with its upper face at Z 0, typed into the window's data page and computed.
    static void typeGear(frmGearManual& w)
    {
        const modGear::GearTexts t{"20", "3", "20", "0", "15", "68.12", "54.62", "20", "0"};
        QLineEdit* fields[] = {w.Page->txtZ, w.Page->txtMn, w.Page->txtAlphaN, w.Page->txtSn, w.Page->txtBeta,
                               w.Page->txtDa, w.Page->txtDf, w.Page->txtB, w.Page->txtPosZ};
        for (QComboBox* c : {w.Page->comboType, w.Page->comboMn, w.Page->comboHelix, w.Page->comboDa,
                             w.Page->ComboDf, w.Page->comboSn})
            c->setCurrentIndex(0);
        w.Page->comboHelix->setCurrentIndex(1);
        w.Page->comboHelix_Click();   // as the user's choice does: the helix angle shows
        for (int i = 0; i < modGear::GearTextCount; ++i)
            fields[i]->setText(t[static_cast<size_t>(i)]);
        ASSERT_TRUE(w.Page->Compute());
    }

    // Profile scans of both flanks with a slope and a wave, helix traces of both flanks with a
    // slope and a bulge, and one point per flank around the gear with small pitch errors.
    void addScans(const GearData& g, double ls, double le)
    {
        for (bool left : {false, true}) {
            const double sign = left ? -1 : 1;
            addCurve(left ? QStringLiteral("ProfL") : QStringLiteral("ProfR"), 401, [&](int k, double& x, double& y,
                                                                                      double&) {
                const double L = ls - 0.4 + (le - ls + 0.8) * k / 400;
                const double s = (L - ls) / (le - ls);
                const GearScanPoint p = GearFlankPoint(g, left, L, sign * 0.006 * s + 0.002 * std::sin(3 * M_PI * s));
                x = p.x;
                y = p.y;
            });
            const double lead = g.D * M_PI / std::tan(g.Beta * M_PI / 180);
            const double lD = std::sqrt(g.D * g.D - g.Db * g.Db) / 2;
            addCurve(left ? QStringLiteral("LeadL") : QStringLiteral("LeadR"), 221, [&](int k, double& x, double& y,
                                                                                      double& z) {
                z = -21 + 22.0 * k / 220;
                const double s = (z + 19) / 18;
                const double dv = 0.008 * s * sign + 0.003 * std::sin(M_PI * s);
                const GearScanPoint p = GearFlankPoint(g, left, lD, dv, -360.0 / (lead * g.HelixSense) * z);
                x = p.x;
                y = p.y;
            });
        }
        const double L = std::sqrt(g.D * g.D - g.Db * g.Db) / 2;
        addCurve(QStringLiteral("PitchPts"), 40, [&](int k, double& x, double& y, double&) {
            const double err = 0.02 * std::sin(k * 0.7) + 0.01 * (k % 3);
            const GearScanPoint p = GearFlankPoint(g, k % 2 == 1, L, 0, (k / 2) * 360.0 / 20 + err);
            x = p.x;
            y = p.y;
        });
    }
};

TEST_F(GearScreenTest, EvaluationWindowPagesAfterRealRuns)
{
    QWidget owner;
    owner.show();
    auto* w = new frmGearManual(&owner);
    typeGear(*w);
    boxes.clear();
    const GearData g = w->Page->Gear;
    w->show();
    gearScreenKeep(*w, QStringLiteral("gear_1_data"));

    w->JornToolBar1_ButtonClick(2);
    double sap = 0, eap = 0;
    ASSERT_TRUE(engine::IsNumericText(w->txtSAP->text(), &sap));
    ASSERT_TRUE(engine::IsNumericText(w->txtEAP->text(), &eap));
    addScans(g, gear::RollLengthOfDiameter(std::max(sap, g.Db * 1.00001), g.Db), gear::RollLengthOfDiameter(eap, g.Db));
    w->JornToolBar1_ButtonClick(2);
    for (const QString& scan : {QStringLiteral("ProfR"), QStringLiteral("ProfL")}) {
        w->List1->clearSelection();
        w->List1->findItems(scan, Qt::MatchExactly).value(0)->setSelected(true);
        w->Command5->click();
    }
    for (const platform::MsgBoxRequest& b : boxes.shown())
        ADD_FAILURE() << b.prompt.toStdString();
    ASSERT_EQ(w->List2->count(), 2);
    gearScreenKeep(*w, QStringLiteral("gear_2_profile"));

    w->JornToolBar1_ButtonClick(3);
    for (const QString& scan : {QStringLiteral("LeadR"), QStringLiteral("LeadL")}) {
        w->optLR[scan.endsWith(QLatin1Char('L')) ? 0 : 1]->setChecked(true);
        w->List1B->clearSelection();
        ASSERT_FALSE(w->List1B->findItems(scan, Qt::MatchExactly).isEmpty()) << scan.toStdString();
        w->List1B->findItems(scan, Qt::MatchExactly).value(0)->setSelected(true);
        w->Command4->click();
    }
    for (const platform::MsgBoxRequest& b : boxes.shown())
        ADD_FAILURE() << b.prompt.toStdString();
    ASSERT_EQ(w->List2B->count(), 2);
    gearScreenKeep(*w, QStringLiteral("gear_3_helix"));

    w->JornToolBar1_ButtonClick(4);
    w->List3->setCurrentItem(w->List3->findItems(QStringLiteral("PitchPts"), Qt::MatchExactly).value(0));
    w->cmdPitch->click();
    EXPECT_TRUE(d.HasPseqName(QStringLiteral("PIT_1")));
    gearScreenKeep(*w, QStringLiteral("gear_4_pitch"));

    w->resize(1600, 1150);
    for (int page : {1, 2, 3}) {
        w->JornToolBar1_ButtonClick(page);
        if (page == 2) {
            w->List2->setCurrentRow(1);
            w->List2_Click();
        } else if (page == 3) {
            w->List2B->setCurrentRow(1);
            w->List2B_Click();
        }
        gearScreenKeep(*w, QStringLiteral("gear_%1_large").arg(page));
    }
    delete w;

    // The pitch and runout dialogs on the points the pitch page made.
    d.LoadPseqName(QStringLiteral("PIT_1"));
    {
        frmPitch pitch;
        pitch.show();
        gearScreenKeep(pitch, QStringLiteral("pitch_circular"));
    }
    addCurve(QStringLiteral("Gaps"), 20, [](int k, double& x, double& y, double&) {
        const double a = 2 * M_PI * k / 20, r = 29 + 0.004 * std::sin(3 * a);
        x = 0.012 + r * std::cos(a);
        y = -0.006 + r * std::sin(a);
    });
    d.LoadPseqName(QStringLiteral("Gaps"));
    {
        frmRunout runout;
        runout.show();
        gearScreenKeep(runout, QStringLiteral("runout"));
    }
    addCurve(QStringLiteral("Row"), 12, [](int k, double& x, double& y, double&) {
        x = 12.0 * k + 0.003 * std::sin(k * 1.3) + 0.0008 * k;
        y = 5;
    });
    d.LoadPseqName(QStringLiteral("Row"));
    {
        frmPitchLinear linear;
        linear.txtNomDivision->setText(QStringLiteral("12"));
        linear.show();
        gearScreenKeep(linear, QStringLiteral("pitch_linear"));
    }
}
