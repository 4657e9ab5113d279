// Tolerance bands on a NACA 0012 section through the real engine's mean line: the edge zones,
// found here by their place along the chord, get the narrower band, every point is kept; the
// zone sizes and failed runs that change nothing; the dialog's loop.
#include "BladeTest.h"

#include "profile/BladeTolPictures.h"
#include "profile/BladeTolerances.h"
#include "profile/frmBladeAssignTols.h"
#include "engine/EngineReport.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include <algorithm>

namespace {

class BladeTolerancesTest : public BladeTest {
protected:
    void SetUp() override
    {
        BladeTest::SetUp();
        addTurnedNaca("S1", 12, 100, 0, 200);
    }
    // The points sorted, for comparing point sets whatever their order.
    static std::vector<std::pair<double, double>> tolSortedPlace(const std::vector<plotwerk::Point>& pts)
    {
        std::vector<std::pair<double, double>> out;
        for (const plotwerk::Point& p : pts)
            out.emplace_back(p.x, p.y);
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(BladeTolerancesTest, EdgeZonesGetTheNarrowerBand)
{
    struct Case {
        const char* lel;
        double leUT, leLT;   // the band expected near the leading edge
    };
    for (const Case& c : {Case{"5", 0.05, -0.05}, Case{"0", 0.1, -0.1}}) {
        SCOPED_TRACE(c.lel);
        d.DeletePseqName("S1");
        addTurnedNaca("S1", 12, 100, 0, 200);
        const auto before = tolSortedPlace(points("S1"));
        ASSERT_TRUE(blade::BladeAssignTol1("S1", "0.1", "-0.1", "0.05", "-0.05", 0, c.lel, "5"))
            << engine::LastFailure().toStdString();
        const std::vector<plotwerk::Point> pts = points("S1");
        // Every point kept and none added (back from the engine's files to five decimals).
        const auto after = tolSortedPlace(pts);
        ASSERT_EQ(after.size(), before.size());
        for (size_t k = 0; k < after.size(); ++k) {
            EXPECT_NEAR(after[k].first, before[k].first, 1e-5) << k;
            EXPECT_NEAR(after[k].second, before[k].second, 1e-5) << k;
        }
        // Zones of 5 % of the mean line at each end: clear of the zone borders, the band is known.
        for (const plotwerk::Point& p : pts) {
            if (p.x < 3) {
                EXPECT_EQ(p.UT, c.leUT) << p.x;
                EXPECT_EQ(p.LT, c.leLT) << p.x;
            } else if (p.x > 97) {
                EXPECT_EQ(p.UT, 0.05) << p.x;
                EXPECT_EQ(p.LT, -0.05) << p.x;
            } else if (p.x > 8 && p.x < 92) {
                EXPECT_EQ(p.UT, 0.1) << p.x;
                EXPECT_EQ(p.LT, -0.1) << p.x;
            }
        }
        ASSERT_TRUE(d.LoadPseqName("S1"));
        for (const char* flag : {"Closed", "ShowTols", "ShowDev", "ConnectDev", "HighlightOut"})
            EXPECT_TRUE(d.GetBoolProp(flag)) << flag;
        EXPECT_FALSE(d.GetBoolProp("UseGenTols"));
        EXPECT_EQ(d.GetDoubleProp("Amp"), 5);
        EXPECT_EQ(names(), QStringList({"S1"})) << "the pieces are gone";
    }
}

TEST_F(BladeTolerancesTest, RefusedZonesAndFailedRunsChangeNothing)
{
    addCurve("TWO", 2, [](int k, double& x, double& y, double&) { x = k, y = 0; });   // no mean line possible
    // A successful run first, so that a failed run could only pick up that run's pieces.
    ASSERT_TRUE(blade::BladeAssignTol1("S1", "0.1", "-0.1", "0.05", "-0.05", 0, "5", "5"));
    const QStringList before = documentFingerprint();
    struct Case {
        const char* section;
        const char* lel;
        const char* tel;
        const char* ut;
        const char* message;   // empty: silent
    };
    const Case cases[] = {
        {"S1", "100", "5", "0.1", "Not valid value for LE percantage - between 0 and 100)!"},
        {"S1", "-1", "5", "0.1", "Not valid value for LE percantage - between 0 and 100)!"},
        {"S1", "5", "0", "0.1", "Not valid value for TE percantage - between 0 and 100)!"},
        {"S1", "0", "100", "0.1", "Not valid value for TE percantage - between 0 and 100)!"},
        {"S1", "5", "5", "0.1+", ""},
        {"TWO", "5", "5", "0.1", "*"},       // the mean-line run fails and says why
        {"NOPE", "5", "5", "0.1", "*"},
    };
    for (const Case& c : cases) {
        boxes.clear();
        EXPECT_FALSE(blade::BladeAssignTol1(c.section, c.ut, "-0.1", "0.05", "-0.05", 0, c.lel, c.tel))
            << c.section << " " << c.lel << " " << c.tel;
        if (!*c.message)
            EXPECT_TRUE(boxes.shown().isEmpty());
        else if (QString::fromLatin1(c.message) != "*") {
            ASSERT_EQ(boxes.shown().size(), 1);
            EXPECT_EQ(boxes.shown().front().prompt, QString::fromLatin1(c.message));
        } else
            EXPECT_FALSE(boxes.shown().isEmpty()) << c.section;
        EXPECT_EQ(documentFingerprint(), before) << c.section << " " << c.lel << " " << c.tel;
    }
}

TEST_F(BladeTolerancesTest, DialogTreatsEverySelectedSectionWithAConstantBand)
{
    addTurnedNaca("S2", 12, 80, 10, 100);
    frmBladeAssignTols dlg;
    EXPECT_FALSE(dlg.OKButton_Click()) << "no current section";
    dlg.objList->setCurrentRow(0);
    for (int k = 0; k < dlg.objList->count(); ++k)
        dlg.objList->item(k)->setSelected(true);
    dlg.txtUT->setText("0.2");
    ASSERT_TRUE(dlg.OKButton_Click());
    for (const char* name : {"S1", "S2"}) {
        for (const plotwerk::Point& p : points(name)) {
            EXPECT_EQ(p.UT, 0.2) << name;
            EXPECT_EQ(p.LT, -0.1) << name;
        }
        ASSERT_TRUE(d.LoadPseqName(name));
        EXPECT_TRUE(d.GetBoolProp("Closed"));
    }
    EXPECT_TRUE(dlg.objList->selectedItems().isEmpty());
    EXPECT_TRUE(dlg.windowTitle().endsWith(" - Finished"));
    // The picture follows the kind: 4001 for the constant band, 4002 for the edges.
    for (int kind : {1, 0}) {
        dlg.comboType->setCurrentIndex(kind);
        EXPECT_EQ(dlg.Image1->pixmap().toImage(), blade::BladeTolerancePicture(4001 + kind).toImage()) << kind;
        EXPECT_EQ(dlg.Image1->pixmap().size(), QSize(380, 280));
    }
    EXPECT_NE(blade::BladeTolerancePicture(4001).toImage(), blade::BladeTolerancePicture(4002).toImage());
}

} // namespace
