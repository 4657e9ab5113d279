// The appearance snapshot carries type, references, parameters and flags across a rebuild.
#include "ZolvaneTest.h"

#include "MainWindowStub.h"
#include "core/ObjProps.h"

namespace {

class ObjPropsTest : public ZolvaneTest {
protected:
    MainWindowStub main;
    plotwerk::Draw2D& d = main.draw;

    void changedCurve()
    {
        d.InitPSeq();
        d.LoadLine(1, 2, 3, 0, 1, 0, 0.1, 0.05, -0.05);
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        d.SetStringProp(QStringLiteral("Rif"), QStringLiteral("NOM_1"));
        d.SetStringProp(QStringLiteral("Rif1"), QStringLiteral("CIR_2"));
        const char* params[] = {"X", "Y", "Z", "U", "V", "W", "L", "M", "N", "A", "B", "C", "D", "E", "F"};
        for (int k = 0; k < 15; ++k)
            d.SetDoubleProp(QLatin1String(params[k]), 1.5 + k);
        d.SetBoolProp(QStringLiteral("Visible"), false);
        d.SetDoubleProp(QStringLiteral("Amp"), 50);
        d.SetBoolProp(QStringLiteral("UseGenTols"), false);
        d.SetDoubleProp(QStringLiteral("UT"), 0.1);
        d.SetDoubleProp(QStringLiteral("LT"), -0.3);
        d.SetBoolProp(QStringLiteral("ShowPoints"), true);
        d.SetBoolProp(QStringLiteral("ConnectPoints"), true);
        d.SetBoolProp(QStringLiteral("Numbering"), true);
        d.SetIntProp(QStringLiteral("NumberingShowEach"), 7);
        d.SetBoolProp(QStringLiteral("Closed"), true);
        d.SetBoolProp(QStringLiteral("ShowTols"), true);
        d.SetBoolProp(QStringLiteral("ShowDev"), true);
        d.SetBoolProp(QStringLiteral("ConnectDev"), true);
        d.SetBoolProp(QStringLiteral("HighlightOut"), true);
        d.SetBoolProp(QStringLiteral("ShowVectors"), true);
        d.SetLongProp(QStringLiteral("Color"), 255);
        d.SavePseq(QStringLiteral("SRC"));
    }
};

TEST_F(ObjPropsTest, RebuiltElementKeepsTheSourceAppearance)
{
    changedCurve();
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("SRC")));
    ObjProps snap;
    snap.SaveProps(QString());
    EXPECT_EQ(snap.mVisible, 0.0);

    d.InitPSeq();
    d.LoadLine(9, 9, 9, 0, 0, 1, 0, 0, 0);
    d.LoadLine(8, 8, 8, 0, 0, 1, 0, 0, 0);
    snap.AssignSavedProps(QString());
    d.SavePseq(QStringLiteral("RES"));

    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("RES")));
    EXPECT_EQ(d.CountLines(), 2) << "the rows are the rebuild's own";
    EXPECT_EQ(d.GetValueFromLine(1, QStringLiteral("x")), 9.0);
    EXPECT_EQ(d.GetLongProp(QStringLiteral("Color")), 0) << "the colour is not carried";
    EXPECT_EQ(d.GetStringProp(QStringLiteral("EleType")), QStringLiteral("CRV"));
    EXPECT_EQ(d.GetStringProp(QStringLiteral("Rif")), QStringLiteral("NOM_1"));
    EXPECT_EQ(d.GetStringProp(QStringLiteral("Rif1")), QStringLiteral("CIR_2"));
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("X")), 1.5);
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("E")), 14.5);
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("F")), 15.5);
    EXPECT_FALSE(d.GetBoolProp(QStringLiteral("Visible")));
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("Amp")), 50.0);
    EXPECT_FALSE(d.GetBoolProp(QStringLiteral("UseGenTols")));
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("UT")), 0.1);
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("LT")), -0.3);
    EXPECT_EQ(d.GetIntProp(QStringLiteral("NumberingShowEach")), 7);
    for (const char* flag : {"ShowPoints", "ConnectPoints", "Numbering", "Closed", "ShowTols", "ShowDev",
                             "ConnectDev", "HighlightOut", "ShowVectors"})
        EXPECT_TRUE(d.GetBoolProp(QLatin1String(flag))) << flag;
}

TEST_F(ObjPropsTest, NamedElementsAndMissingNames)
{
    changedCurve();
    d.InitPSeq();
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("PNT"));
    d.SetBoolProp(QStringLiteral("Visible"), true);
    d.SavePseq(QStringLiteral("P1"));

    ObjProps snap;
    snap.SaveProps(QStringLiteral("SRC"));
    EXPECT_EQ(d.GetPSeqName(), QStringLiteral("SRC")) << "a named element is left current";
    snap.SaveProps(QStringLiteral("NOPE"));
    EXPECT_EQ(snap.mEleType, QStringLiteral("CRV")) << "a missing name leaves the snapshot";
    EXPECT_EQ(snap.mAmp, 50.0);

    snap.AssignSavedProps(QStringLiteral("NOPE"));
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("P1")));
    EXPECT_EQ(d.GetStringProp(QStringLiteral("EleType")), QStringLiteral("PNT")) << "no element is touched";

    ObjProps empty;
    empty.AssignSavedProps(QStringLiteral("P1"));
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("P1")));
    EXPECT_EQ(d.GetStringProp(QStringLiteral("EleType")), QString());
    EXPECT_FALSE(d.GetBoolProp(QStringLiteral("Visible"))) << "an unfilled snapshot hides the element";
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("Amp")), 0.0);
}

} // namespace
