// The element store: current element, saved elements, names, properties and field words.
#include "ZolvaneTest.h"

#include "ElementStore.h"

#include <stdexcept>

using plotwerk::ElementStore;
using plotwerk::PSeq;

namespace {

class ElementStoreTest : public ZolvaneTest {
protected:
    ElementStore store;

    void save(const QString& name, int points = 0)
    {
        store.InitPSeq();
        for (int i = 1; i <= points; ++i)
            store.LoadLine(i, 10 * i, 0, 0, 0, 1, 0, 0.02, -0.02);
        store.SavePseq(name);
    }
    QStringList names()
    {
        QStringList out;
        for (int i = 1; i <= store.CountPSeq(); ++i) {
            store.LoadPseq(i);
            out << store.GetPSeqName();
        }
        store.InitPSeq();
        return out;
    }
};

TEST_F(ElementStoreTest, FreshStoreLooksLikeAnEmptyElement)
{
    EXPECT_EQ(store.GetPSeqName(), QString());
    EXPECT_EQ(store.CountLines(), 0);
    EXPECT_EQ(store.CountPSeq(), 0);
    EXPECT_EQ(store.GetPSeqNumber(), 1);
    EXPECT_FALSE(store.LoadPseqName(QStringLiteral("A")));
}

TEST_F(ElementStoreTest, SavedElementIsSharedWithTheCurrentOne)
{
    save(QStringLiteral("C1"), 3);
    EXPECT_EQ(store.CountPSeq(), 1);
    EXPECT_EQ(store.CountLines(), 0) << "SavePseq leaves no current element";
    ASSERT_TRUE(store.LoadPseqName(QStringLiteral("C1")));
    EXPECT_EQ(store.CountLines(), 3);
    store.SetDoubleProp(QStringLiteral("Amp"), 20);
    store.SetLineDev(2, 0.5);
    auto held = store.GetPSeq();
    store.InitPSeq();
    ASSERT_TRUE(store.LoadPseqName(QStringLiteral("C1")));
    EXPECT_EQ(store.GetDoubleProp(QStringLiteral("Amp")), 20);
    EXPECT_EQ(store.GetValueFromLine(2, QStringLiteral("d")), 0.5);
    EXPECT_EQ(store.GetPSeq(), held);
    EXPECT_EQ(store.GetPSeqNumber(), 1);
}

TEST_F(ElementStoreTest, UnknownNameLeavesNoElementToActOn)
{
    save(QStringLiteral("A"), 1);
    save(QStringLiteral("B"), 1);
    save(QStringLiteral("C"), 1);
    ASSERT_TRUE(store.LoadPseqName(QStringLiteral("B")));
    EXPECT_FALSE(store.LoadPseqName(QStringLiteral("X")));
    EXPECT_EQ(store.GetPSeqName(), QString());
    store.SetDoubleProp(QStringLiteral("Amp"), 99); // acts on a new, unsaved element
    for (const char* n : {"A", "B", "C"}) {
        ASSERT_TRUE(store.LoadPseqName(QLatin1String(n)));
        EXPECT_EQ(store.GetDoubleProp(QStringLiteral("Amp")), 0) << n;
    }
    EXPECT_FALSE(store.LoadPseqName(QStringLiteral("c"))) << "names compare with case";

    EXPECT_TRUE(store.DeletePseqName(QStringLiteral("B")));
    EXPECT_EQ(store.GetPSeqName(), QStringLiteral("B")) << "the removed element stays current";
    EXPECT_EQ(names(), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    ASSERT_TRUE(store.LoadPseqName(QStringLiteral("C")));
    EXPECT_FALSE(store.DeletePseqName(QStringLiteral("X")));
    EXPECT_EQ(store.GetPSeqName(), QString());
    EXPECT_EQ(store.CountPSeq(), 2);
}

TEST_F(ElementStoreTest, SavingMovesAndReplacesElements)
{
    save(QStringLiteral("A"), 1);
    save(QStringLiteral("B"), 2);
    ASSERT_TRUE(store.LoadPseqName(QStringLiteral("A")));
    store.SavePseq(QStringLiteral("A"));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("B"), QStringLiteral("A")}));

    // Saving a loaded element under a new name renames it once; it is never stored twice.
    ASSERT_TRUE(store.LoadPseqName(QStringLiteral("A")));
    store.SavePseq(QStringLiteral("Z"));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("B"), QStringLiteral("Z")}));
    ASSERT_TRUE(store.LoadPseqName(QStringLiteral("B")));
    store.SavePseq(QStringLiteral("Z")); // replaces the other Z
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Z")}));
    ASSERT_TRUE(store.LoadPseqName(QStringLiteral("Z")));
    EXPECT_EQ(store.CountLines(), 2);
}

TEST_F(ElementStoreTest, SaveReplacesOnlyTheFirstOfTwoEqualNames)
{
    save(QStringLiteral("C1"), 1);
    save(QStringLiteral("A"), 2);
    ASSERT_TRUE(store.LoadPseqName(QStringLiteral("A")));
    EXPECT_FALSE(store.RenamePseq(QStringLiteral("C1")));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("C1"), QStringLiteral("C1")}));
    save(QStringLiteral("C1"), 3);
    ASSERT_EQ(store.CountPSeq(), 2);
    store.LoadPseq(1);
    EXPECT_EQ(store.CountLines(), 2) << "the second C1 stays";
    store.LoadPseq(2);
    EXPECT_EQ(store.CountLines(), 3);
    EXPECT_FALSE(store.SavePseq(QStringLiteral("C1")));
}

TEST_F(ElementStoreTest, PositionsOutsideTheStoreFail)
{
    save(QStringLiteral("A"), 1);
    save(QStringLiteral("B"), 1);
    EXPECT_THROW(store.LoadPseq(0), std::out_of_range);
    EXPECT_THROW(store.LoadPseq(3), std::out_of_range);
    EXPECT_THROW(store.DeletePseq(0), std::out_of_range);
    store.LoadPseq(1);
    store.DeletePseq(5);
    EXPECT_EQ(store.CountPSeq(), 2);
    EXPECT_EQ(store.GetPSeqName(), QString()) << "DeletePseq always drops the current element";
    store.DeletePseq(1);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("B")}));
    store.LoadPseq(1);
    EXPECT_EQ(store.GetPSeqNumber(), 1);
    store.InitPSeq();
    store.RenamePseq(QStringLiteral("new"));
    EXPECT_EQ(store.GetPSeqNumber(), 2);
}

TEST_F(ElementStoreTest, PropertyNamesAndCase)
{
    store.SetBoolProp(QStringLiteral("VISIBLE"), true);
    EXPECT_FALSE(store.GetBoolProp(QStringLiteral("VISIBLE")));
    EXPECT_TRUE(store.GetBoolProp(QStringLiteral("Visible")));
    store.SetDoubleProp(QStringLiteral("amp"), 5);
    EXPECT_EQ(store.GetDoubleProp(QStringLiteral("amp")), 0);
    EXPECT_EQ(store.GetDoubleProp(QStringLiteral("Amp")), 0);
    store.SetBoolProp(QStringLiteral("HighlightDev"), true);
    store.SetDoubleProp(QStringLiteral("Visible"), 1);
    EXPECT_FALSE(store.GetBoolProp(QStringLiteral("HighlightDev")));

    const PSeq& e = *store.GetPSeq();
    const QStringList bools{"Visible", "ShowPoints", "ShowVectors", "Closed", "Numbering", "ShowTols",
                            "UseGenTols", "ShowDev", "ConnectDev", "HighlightOut", "ConnectPoints"};
    for (const QString& name : bools) {
        store.SetBoolProp(name.toLower(), true);
        EXPECT_TRUE(store.GetBoolProp(name)) << name.toStdString();
    }
    EXPECT_TRUE(e.ShowVectors && e.HighlightOut && e.ConnectPoints && e.UseGenTols);

    const QStringList doubles{"Amp", "UT", "LT", "X", "Y", "Z", "U", "V", "W",
                              "L", "M", "N", "A", "B", "C", "D", "E", "F"};
    for (int i = 0; i < doubles.size(); ++i)
        store.SetDoubleProp(doubles[i], i + 1.5);
    for (int i = 0; i < doubles.size(); ++i)
        EXPECT_EQ(store.GetDoubleProp(doubles[i]), i + 1.5) << doubles[i].toStdString();
    EXPECT_EQ(e.w, 9.5);
    EXPECT_EQ(e.m, 11.5);
    EXPECT_EQ(e.f, 18.5);

    store.SetIntProp(QStringLiteral("NumberingShowEach"), 40000);
    store.SetLongProp(QStringLiteral("Color"), 0x00FF8040);
    store.SetIntProp(QStringLiteral("Color"), 1);
    EXPECT_EQ(store.GetIntProp(QStringLiteral("NumberingShowEach")), 40000);
    EXPECT_EQ(store.GetLongProp(QStringLiteral("Color")), 0x00FF8040);
    EXPECT_EQ(store.GetIntProp(QStringLiteral("Color")), 0);

    for (const char* n : {"EleType", "PSeqName", "Rif", "Rif1"})
        store.SetStringProp(QLatin1String(n), QLatin1String(n) + QStringLiteral("-value"));
    EXPECT_EQ(e.EleType, QStringLiteral("EleType-value"));
    EXPECT_EQ(store.GetPSeqName(), QStringLiteral("PSeqName-value"));
    EXPECT_EQ(store.GetStringProp(QStringLiteral("Rif1")), QStringLiteral("Rif1-value"));
    EXPECT_EQ(store.GetStringProp(QStringLiteral("rif")), QString());
}

TEST_F(ElementStoreTest, LineAccessByPositionAndFieldWord)
{
    store.LoadLine(1, 2, 3, 4, 5, 6, 7, 8, 9);
    store.LoadLine(11, 12, 13, 14, 15, 16, 17, 18, 19);
    EXPECT_EQ(store.GetValueFromLine(1, QStringLiteral("UT")), 8);
    EXPECT_EQ(store.GetValueFromLine(2, QStringLiteral("Lt")), 19);
    EXPECT_EQ(store.GetValueFromLine(2, QStringLiteral("K")), 16);
    EXPECT_EQ(store.GetValueFromLine(1, QStringLiteral("q")), 0);
    EXPECT_THROW(store.GetValueFromLine(0, QStringLiteral("x")), std::out_of_range);
    EXPECT_THROW(store.GetValueFromLine(3, QStringLiteral("q")), std::out_of_range);

    double v[9];
    store.GetLine(0, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[8], 9);
    EXPECT_THROW(store.GetLine(3, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]), std::out_of_range);

    store.SetValueOfLine(2, QStringLiteral("A"), 42);
    store.SetValueOfLine(2, QStringLiteral("nothing"), 1);
    store.SetLine(2, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(store.GetValueFromLine(2, QStringLiteral("a")), 42) << "SetLine keeps a";
    EXPECT_EQ(store.GetValueFromLine(2, QStringLiteral("x")), 0);
    EXPECT_THROW(store.SetLineDev(0, 1), std::out_of_range);

    store.DeleteLine(1);
    EXPECT_EQ(store.CountLines(), 1);
    EXPECT_EQ(store.GetValueFromLine(1, QStringLiteral("a")), 42);
    EXPECT_THROW(store.DeleteLine(2), std::out_of_range);
}

TEST_F(ElementStoreTest, NoSixteenBitLimits)
{
    constexpr int kPoints = 100000;
    for (int i = 1; i <= kPoints; ++i)
        store.LoadLine(i, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(store.CountLines(), kPoints);
    EXPECT_EQ(store.GetValueFromLine(70000, QStringLiteral("x")), 70000);
    store.DeleteLine(40000);
    EXPECT_EQ(store.GetValueFromLine(40000, QStringLiteral("x")), 40001);
    store.DeleteLines();
    EXPECT_EQ(store.CountLines(), 0);

    constexpr int kElements = 33000;
    for (int i = 1; i <= kElements; ++i)
        save(QString::number(i));
    ASSERT_TRUE(store.LoadPseqName(QString::number(kElements)));
    EXPECT_EQ(store.GetPSeqNumber(), kElements);
    store.LoadPseq(32800);
    EXPECT_EQ(store.GetPSeqName(), QStringLiteral("32800"));
}

TEST(PSeqPoints, KeysArePositionsByNameWithoutCase)
{
    PSeq e;
    e.Add(1, 0, 0, 0, 0, 0, 0, 0, 0);
    e.Add(2, 0, 0, 0, 0, 0, 0, 0, 0, QStringLiteral("Top"));
    e.Add(3, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(e.Item(QStringLiteral("TOP")).x, 2);
    EXPECT_THROW(e.Add(4, 0, 0, 0, 0, 0, 0, 0, 0, QStringLiteral("top")), std::invalid_argument);
    EXPECT_EQ(e.Count(), 3);
    e.Remove(1);
    EXPECT_EQ(e.Item(QStringLiteral("top")).x, 2);
    e.Remove(QStringLiteral("Top"));
    EXPECT_THROW(e.Item(QStringLiteral("Top")), std::out_of_range);
    EXPECT_EQ(e.Count(), 1);
    EXPECT_EQ(e.Item(1).x, 3);
    EXPECT_EQ(e.Item(1).a, 0);
    EXPECT_THROW(e.Item(2), std::out_of_range);
    double sum = 0;
    for (const auto& p : e)
        sum += p.x;
    EXPECT_EQ(sum, 3);
}

} // namespace
