// The mean line results stored from a hand-written engine result: names, types, values and
// what a missing block does.
#include "AirfoilTest.h"

#include "airfoil/MeanLine.h"
#include "engine/ResultFile.h"

namespace {

// The ten blocks in the engine's order; `withEndPoints` false leaves block 10 out.
QByteArray handWrittenMeanLineResult(bool withEndPoints)
{
    QByteArray t;
    const auto block = [&t](const char* name, const char* type, std::initializer_list<const char*> rows) {
        t += QByteArray("$ELE (NAM=") + name + ", TYP=" + type + ", FLD=(X,Y,Z,UT,U,V,W,D,LT))\r\n";
        for (const char* r : rows)
            t += QByteArray(r) + "\r\n";
        t += "$END\r\n\r\n";
    };
    block("MCL", "ACT", {"90,5,0,0.1,0,1,0,0.2,-0.1", "50,8,0,0,0,1,0,0,0", "2,1,0,0,0,1,0,0,0"});
    block("TE_LE", "PTS", {"90,5,0,0,0,0,0,0,0", "2,1,0,0,0,0,0,0,0"});
    block("CIRCLE$MAX", "ACT", {"40,7,0,0,0,0,1,12.5,0"});
    block("LINE$FIT", "ACT", {"0,-3,0,0,0.99,0.1,0,0,0"});
    block("CONTACT$TE_LE", "PTS", {"10,-2,0,0,0,0,0,0,0", "80,5,0,0,0,0,0,0,0"});
    block("PART$CURVE_TE", "ACT", {"95,5,0,0,1,0,0,0,0", "94,6,0,0,1,0,0,0,0"});
    block("PART$CURVE_LE", "ACT", {"0,0,0,0,-1,0,0,0,0"});
    block("PART$CURVE_LO", "ACT", {"50,0,0,0,0,-1,0,0,0", "60,1,0,0,0,-1,0,0,0", "70,2,0,0,0,-1,0,0,0"});
    block("PART$CURVE_HI", "ACT", {"50,12,0,0,0,1,0,0,0"});
    if (withEndPoints)
        block("CONTACT$ENDPOINTS", "PTS", {"0.5,0.2,0,0,0,0,0,0,0", "96,5.5,0,0,0,0,0,0,0"});
    return t;
}

class MeanLineResultsTest : public AirfoilTest {
protected:
    void SetUp() override
    {
        AirfoilTest::SetUp();
        addCurve("S1", 4, [](int k, double& x, double& y, double&) { x = k; y = k * k; }, true);
        d.LoadPseqName("S1");
        d.SetLongProp("Color", 255);
        d.SetBoolProp("ShowTols", true);
        d.SavePseq("S1");
    }
    airfoil::MeanLineOutcome store(bool withEndPoints, const airfoil::MeanLineChoice& choice,
                                   const QString& plane = QStringLiteral("XY"))
    {
        engine::ResultFile f;
        EXPECT_TRUE(f.parse(handWrittenMeanLineResult(withEndPoints)));
        return airfoil::StoreMeanLineResult(d, f, plane, "S1", "S1", choice, 4242);
    }
    std::shared_ptr<const plotwerk::PSeq> element(const char* name) { return d.PeekPseqName(QString::fromLatin1(name)); }
};

TEST_F(MeanLineResultsTest, AllSixMakeEveryResultWithItsValues)
{
    const airfoil::MeanLineOutcome out = store(true, airfoil::MeanLineChoice::All());
    EXPECT_TRUE(out.ok);
    EXPECT_EQ(out.made, QStringList({"S1_MCL", "S1_MCL", "S1_TE", "S1_LE", "S1_MaxDia", "S1_CntctL", "S1_CntctL_CRV",
                                     "S1_L1", "S1_L2", "S1_Segm_TE", "S1_Segm_LE", "S1_Segm_CC", "S1_Segm_CV"}));
    EXPECT_EQ(out.last, "S1_Segm_CV");
    EXPECT_EQ(names().count("S1_MCL"), 1) << "stored twice, kept once";

    const auto mcl = element("S1_MCL");
    ASSERT_TRUE(mcl);
    EXPECT_EQ(mcl->EleType, "CRV");
    EXPECT_TRUE(mcl->Visible && mcl->ConnectPoints && !mcl->Closed && !mcl->ShowVectors);
    ASSERT_EQ(mcl->Count(), 3);
    const plotwerk::Point& p1 = mcl->points()[0];
    EXPECT_DOUBLE_EQ(p1.x, 90);
    EXPECT_DOUBLE_EQ(p1.V, 1);
    EXPECT_DOUBLE_EQ(p1.d, 0.2);  // field 8
    EXPECT_DOUBLE_EQ(p1.UT, 0.1); // field 4
    EXPECT_DOUBLE_EQ(p1.LT, -0.1);

    // The ends: first row the trailing edge, last row the leading edge.
    EXPECT_EQ(element("S1_TE")->EleType, "PNT");
    EXPECT_DOUBLE_EQ(element("S1_TE")->x, 90);
    EXPECT_DOUBLE_EQ(element("S1_LE")->x, 2);
    EXPECT_DOUBLE_EQ(element("S1_LE")->y, 1);
    EXPECT_EQ(element("S1_LE")->Count(), 0);

    const auto cir = element("S1_MaxDia");
    EXPECT_EQ(cir->EleType, "CIR");
    EXPECT_DOUBLE_EQ(cir->a, 25) << "the engine gives the radius";
    EXPECT_DOUBLE_EQ(cir->x, 40);
    EXPECT_EQ(cir->Color, 4242);

    const auto lin = element("S1_CntctL");
    EXPECT_EQ(lin->EleType, "LIN");
    EXPECT_DOUBLE_EQ(lin->y, -3);
    EXPECT_DOUBLE_EQ(lin->U, 0.99);
    EXPECT_DOUBLE_EQ(lin->V, 0.1);
    const auto touch = element("S1_CntctL_CRV");
    EXPECT_FALSE(touch->Visible);
    ASSERT_EQ(touch->Count(), 2);
    EXPECT_DOUBLE_EQ(touch->points()[1].x, 80);
    EXPECT_DOUBLE_EQ(touch->points()[1].U, 0);

    EXPECT_DOUBLE_EQ(element("S1_L2")->x, 96);
    EXPECT_EQ(element("S1_L2")->Color, 4242);

    // The segments are copies of the section with the block's points, never closed.
    const auto cc = element("S1_Segm_CC");
    EXPECT_EQ(cc->Count(), 3);
    EXPECT_EQ(cc->Color, 255);
    EXPECT_TRUE(cc->ShowTols);
    EXPECT_FALSE(cc->Closed);
    EXPECT_DOUBLE_EQ(cc->points()[2].x, 70);
    EXPECT_EQ(element("S1_Segm_LE")->Count(), 1);
    EXPECT_EQ(element("S1")->Count(), 4) << "the section itself is untouched";
    EXPECT_TRUE(element("S1")->Closed);
}

TEST_F(MeanLineResultsTest, NormalsFollowTheWorkPlane)
{
    struct Case {
        const char* plane;
        double u, v, w;
    };
    for (const Case& c : {Case{"XY", 0, 0, 1}, Case{"YZ", 1, 0, 0}, Case{"ZX", 0, 1, 0}}) {
        store(true, {1, 0, 0, 0, 1, 0}, QString::fromLatin1(c.plane));
        for (const char* name : {"S1_MaxDia", "S1_L1", "S1_L2"}) {
            const auto e = element(name);
            EXPECT_DOUBLE_EQ(e->U, c.u) << c.plane << " " << name;
            EXPECT_DOUBLE_EQ(e->V, c.v) << c.plane << " " << name;
            EXPECT_DOUBLE_EQ(e->w, c.w) << c.plane << " " << name;
        }
    }
}

TEST_F(MeanLineResultsTest, ChoiceFlagsCountOnlyWhenExactlyOne)
{
    struct Case {
        const char* what;
        airfoil::MeanLineChoice choice;
        QStringList made;
        const char* last;
    };
    const Case cases[] = {
        {"nothing chosen", {}, {}, ""},
        {"-1 is not a tick", {-1, -1, -1, -1, -1, -1}, {}, ""},
        {"the mean line alone", {0, 1, 0, 0, 0, 0}, {"S1_MCL"}, "S1_MCL"},
        {"the points make the mean line as well", {0, 0, 1, 0, 0, 0}, {"S1_MCL", "S1_TE", "S1_LE"}, "S1_TE"},
        {"the contact line ends active", {0, 0, 0, 1, 0, 0}, {"S1_CntctL", "S1_CntctL_CRV"}, "S1_CntctL"},
    };
    for (const Case& c : cases) {
        const airfoil::MeanLineOutcome out = store(true, c.choice);
        EXPECT_TRUE(out.ok) << c.what;
        EXPECT_EQ(out.made, c.made) << c.what;
        EXPECT_EQ(out.last, QString::fromLatin1(c.last)) << c.what;
    }
}

TEST_F(MeanLineResultsTest, MissingEndPointBlockMakesNoLengthPointsAndIsReported)
{
    core::MacroRunningFlag = true;
    const airfoil::MeanLineOutcome out = store(false, airfoil::MeanLineChoice::All());
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_FALSE(d.HasPseqName("S1_L1"));
    EXPECT_FALSE(d.HasPseqName("S1_L2"));
    EXPECT_TRUE(d.HasPseqName("S1_CntctL")) << "readers before it keep their results";
    EXPECT_TRUE(d.HasPseqName("S1_Segm_CV")) << "the segments are still read";
    EXPECT_EQ(out.last, "S1_Segm_CV");
}

TEST_F(MeanLineResultsTest, SecondCallReplacesTheResultsItMakesAgain)
{
    store(true, airfoil::MeanLineChoice::All());
    const int count = d.CountPSeq();
    store(true, airfoil::MeanLineChoice::All());
    EXPECT_EQ(d.CountPSeq(), count);
}

} // namespace
