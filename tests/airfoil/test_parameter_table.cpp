// The airfoil parameter table: its reset values and a reader before any reset.
#include "ZolvaneTest.h"

#include "airfoil/AirfoilParameterTable.h"

namespace {

using airfoil::AirfoilParameterTable;

TEST(AirfoilParameterTableTest, ReaderBeforeAnyResetFindsTheResetValues)
{
    AirfoilParameterTable table;
    EXPECT_FALSE(table.IsReset());
    EXPECT_TRUE(table.Row(11).Enabled);
    EXPECT_EQ(table.Row(11).Caption, "Stack X");
    EXPECT_DOUBLE_EQ(table.Row(10).PositionValue, 120);
    EXPECT_TRUE(table.IsReset());
}

TEST(AirfoilParameterTableTest, ResetGivesEveryRowItsDescription)
{
    AirfoilParameterTable table;
    table.Reset();
    table.Row(3).Nominal = 7;
    table.Row(9).PositionValue = 90;
    table.Row(6).AlgorithmIndex = 2;
    table.Row(2).Enabled = false;
    table.Reset([](const QString& key) { return key == "APL01" ? QStringLiteral("Diametro massimo") : QString(); });

    EXPECT_EQ(table.Row(0).Caption, "Diametro massimo");
    EXPECT_EQ(table.Row(13).Caption, "Twist") << "a key the table lacks keeps the built-in caption";
    struct Case {
        int row;
        bool hasPosition;
        double position;
        const char* positionCaption;
        bool hasAlgorithm;
    };
    const Case cases[] = {{0, false, 0, "", false},          {5, false, 0, "", true},
                          {6, false, 0, "", true},           {7, true, 0, "At", true},
                          {8, true, 0, "At", true},          {9, true, 120, "Arc angle", false},
                          {10, true, 120, "Arc angle", false}, {13, false, 0, "", false}};
    for (const Case& c : cases) {
        const airfoil::AirfoilParameterRow& r = table.Row(c.row);
        EXPECT_TRUE(r.Enabled) << c.row;
        EXPECT_EQ(r.HasPosition, c.hasPosition) << c.row;
        EXPECT_DOUBLE_EQ(r.PositionValue, c.position) << c.row;
        EXPECT_EQ(r.PositionCaption, QString::fromLatin1(c.positionCaption)) << c.row;
        EXPECT_EQ(r.HasAlgorithm, c.hasAlgorithm) << c.row;
        EXPECT_EQ(r.AlgorithmIndex, 0) << c.row;
        EXPECT_DOUBLE_EQ(r.Nominal, 0) << c.row;
    }
    EXPECT_EQ(AirfoilParameterTable::CaptionKey(13), "APL14");
    EXPECT_EQ(AirfoilParameterTable::AlgorithmChoices(6).size(), 3);
    EXPECT_EQ(AirfoilParameterTable::AlgorithmChoices(7), QStringList{"Cut"});
}

} // namespace
