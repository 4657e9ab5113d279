// The gear record from the page: derived geometry against closed forms and the figures of the
// design data, the thickness choices, the checks and what a refused entry leaves.
#include "GearTest.h"

#include <QTableWidget>

#include <functional>

namespace {

constexpr double kGearDeg = M_PI / 180;

struct GearReadCase {
    const char* what;
    modGear::GearTexts texts;
    modGear::GearLists lists;
    std::function<void(const GearData&)> check;
};

// Checks that hold for every accepted record, from textbook formulas in radians.
void expectGearClosedForms(const GearData& g)
{
    const double beta = g.Beta * kGearDeg, alpha = g.Alpha * kGearDeg;
    EXPECT_NEAR(g.Mt, g.Mn / std::cos(beta), 1e-9);
    EXPECT_NEAR(g.D, g.Z * g.Mt, 1e-9);
    EXPECT_NEAR(std::tan(g.AlphaT * kGearDeg), std::tan(alpha) / std::cos(beta), 1e-9);
    EXPECT_NEAR(g.Db, g.D * std::cos(g.AlphaT * kGearDeg), 1e-8);
    EXPECT_NEAR(std::sin(g.BetaB * kGearDeg), std::sin(beta) * std::cos(alpha), 1e-9);
    EXPECT_NEAR(g.St, g.Mt * (M_PI / 2 + 2 * g.X * std::tan(alpha)), 1e-8);
    EXPECT_NEAR(g.Sb, g.Db * (g.St / g.D + GearInv(g.AlphaT * kGearDeg)), 1e-8);
}

} // namespace

TEST_F(GearTest, ReadDataDerivesTheGearOfItsDesignData)
{
    const GearReadCase cases[] = {
        {"spur gear as the page first shows it", GearSpurTexts(), GearSpurLists(),
         [](const GearData& g) {
             EXPECT_EQ(g.GearType, 1);
             EXPECT_EQ(g.Z, 26);
             EXPECT_NEAR(g.Mt, 5, 1e-12);
             EXPECT_NEAR(g.D, 130, 1e-9);
             EXPECT_NEAR(g.AlphaT, 20, 1e-9);
             EXPECT_NEAR(g.Db, 122.16004, 1e-5);
             EXPECT_NEAR(g.BetaB, 0, 1e-12);
             EXPECT_NEAR(g.Ha, 1.18, 1e-9);
             EXPECT_NEAR(g.Hf, 0.78, 1e-9);   // (D - Df) / (2 Mt) of the entered root
             EXPECT_NEAR(g.St, 7.8539816, 1e-7);
             EXPECT_NEAR(g.Sb, 9.2010487, 1e-7);
         }},
        {"left-hand helical gear from Ha and Hf with profile shift",
         {"20", "3", "20", "0.2", "15", "1.0", "0.5", "1", "0"}, {0, 0, 1, 1, 1, 0},
         [](const GearData& g) {
             EXPECT_EQ(g.HelixSense, 1);
             EXPECT_NEAR(g.Beta, 15, 1e-12);
             EXPECT_NEAR(g.Mt, 3.1058285, 1e-7);
             EXPECT_NEAR(g.D, 62.116571, 1e-6);
             EXPECT_NEAR(g.AlphaT, 20.646896, 1e-6);
             EXPECT_NEAR(g.Db, 58.126901, 1e-6);
             EXPECT_NEAR(g.BetaB, 14.076095, 1e-6);
             EXPECT_NEAR(g.Da, 68.328228, 1e-6);
             EXPECT_NEAR(g.Df, 59.010742, 1e-6);
             EXPECT_NEAR(g.St, 5.3307957, 1e-7);
             EXPECT_NEAR(g.Sb, 5.9447899, 1e-7);
         }},
        {"right hand turns the sense, a negative angle stays negative",
         {"20", "3", "20", "0", "-15", "1.0", "0.5", "1", "0"}, {0, 0, 2, 1, 1, 0},
         [](const GearData& g) {
             EXPECT_EQ(g.HelixSense, -1);
             EXPECT_NEAR(g.Beta, -15, 1e-12);
         }},
        {"diametral pitch 127 is module 5", {"26", "127", "20", "0", "0", "141.8", "122.2", "1", "0"},
         {0, 1, 0, 0, 0, 0},
         [](const GearData& g) {
             EXPECT_NEAR(g.Mn, 5, 1e-12);
             EXPECT_NEAR(g.ModuleDP, 127, 1e-12);
         }},
        {"internal gear: Ha keeps the tip formula's sign, Hf counts outwards",
         {"40", "2", "20", "0", "0", "76", "85", "1", "0"}, {1, 0, 0, 0, 0, 0},
         [](const GearData& g) {
             EXPECT_EQ(g.GearType, 0);
             EXPECT_NEAR(g.Ha, -1, 1e-12);
             EXPECT_NEAR(g.Hf, 1.25, 1e-12);
             EXPECT_NEAR(g.St, 3.1415926536, 1e-9);
             EXPECT_NEAR(g.Sb, 4.0725746, 1e-7);
         }},
        {"spur gear ignores the hidden helix angle", {"26", "5", "20", "0", "7", "141.8", "122.2", "1", "0"},
         GearSpurLists(), [](const GearData& g) { EXPECT_EQ(g.Beta, 0); }},
        {"26.5 teeth are 26", {"26.5", "5", "20", "0", "0", "141.8", "122.2", "1", "0"}, GearSpurLists(),
         [](const GearData& g) { EXPECT_EQ(g.Z, 26); }},
        {"27.5 teeth are 28", {"27.5", "5", "20", "0", "0", "146.8", "127.2", "1", "0"}, GearSpurLists(),
         [](const GearData& g) { EXPECT_EQ(g.Z, 28); }},
        {"X times Mn", {"26", "5", "20", "1", "0", "141.8", "122.2", "1", "0"}, {0, 0, 0, 0, 0, 1},
         [](const GearData& g) { EXPECT_NEAR(g.X, 0.2, 1e-12); }},
        {"normal thickness of X 0.2", {"26", "5", "20", "8.5819221", "0", "141.8", "122.2", "1", "0"},
         {0, 0, 0, 0, 0, 2},
         // sn = Mn (pi / 2 + 2 X tan alpha) = 5 (1.5707963 + 0.4 * 0.3639702) = 8.5819221
         [](const GearData& g) { EXPECT_NEAR(g.X, 0.2, 1e-7); }},
        {"face width and Z position", {"26", "5", "20", "0", "0", "141.8", "122.2", "10", "-3.5"}, GearSpurLists(),
         [](const GearData& g) {
             EXPECT_EQ(g.B, 10);
             EXPECT_EQ(g.PosZ, -3.5);
         }},
    };
    for (const GearReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        GearData g;
        modGear::GearReadFailure why;
        ASSERT_TRUE(modGear::GearReadData(g, c.texts, c.lists, &why)) << why.message.toStdString();
        c.check(g);
        expectGearClosedForms(g);
    }
}

TEST_F(GearTest, ReadDataTakesTheUsersDecimalSign)
{
    useLocale(QStringLiteral("de_DE"));
    GearData g;
    ASSERT_TRUE(modGear::GearReadData(g, {"20", "3", "20", "0,2", "15", "1,0", "0,5", "1", "0"}, {0, 0, 1, 1, 1, 0}));
    EXPECT_NEAR(g.Da, 68.328228, 1e-6);
}

TEST_F(GearTest, RefusedEntriesAreToldAndLeaveTheRecordAsItWas)
{
    main.texts.insert(QStringLiteral("G35"), QStringLiteral("Not a number"));
    struct Refused {
        const char* what;
        modGear::GearTexts texts;
        modGear::GearLists lists;
        int field;
        const char* message;
    };
    const Refused cases[] = {
        {"Z not a number", {"x", "5", "20", "0", "0", "141.8", "122.2", "1", "0"}, GearSpurLists(), 0, "Not a number"},
        {"hidden helix angle still checked", {"26", "5", "20", "0", "", "141.8", "122.2", "1", "0"}, GearSpurLists(), 4,
         "Not a number"},
        {"Z position last", {"26", "5", "20", "0", "0", "141.8", "122.2", "1", "z"}, GearSpurLists(), 8,
         "Not a number"},
        {"external Da equal to Df", {"26", "5", "20", "0", "0", "130", "130", "1", "0"}, GearSpurLists(), -1,
         "Da > Df !"},
        {"internal Da equal to Df", {"40", "2", "20", "0", "0", "85", "85", "1", "0"}, {1, 0, 0, 0, 0, 0}, -1,
         "Da < Df !"},
        {"external tip inside the base circle", {"26", "5", "20", "0", "0", "120", "110", "1", "0"}, GearSpurLists(), -1,
         "Da > Db !"},
        {"internal root inside the base circle", {"40", "2", "20", "0", "0", "70", "74", "1", "0"}, {1, 0, 0, 0, 0, 0},
         -1, "Df > Db !"},
        {"no teeth", {"0", "5", "20", "0", "0", "141.8", "122.2", "1", "0"}, GearSpurLists(), -1, "D > 0 !"},
        {"module 0", {"26", "0", "20", "0", "0", "141.8", "122.2", "1", "0"}, GearSpurLists(), -1, "D > 0 !"},
        {"helix angle 90", {"26", "5", "20", "0", "90", "141.8", "122.2", "1", "0"}, {0, 0, 1, 0, 0, 0}, -1,
         "D > 0 !"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        GearData g;
        g.Z = 7;
        g.Da = 11;
        g.Sb = 3;
        modGear::GearReadFailure why;
        EXPECT_FALSE(modGear::GearReadData(g, c.texts, c.lists, &why));
        EXPECT_EQ(why.field, c.field);
        EXPECT_EQ(why.message, QString::fromLatin1(c.message));
        EXPECT_EQ(g.Z, 7);
        EXPECT_EQ(g.Da, 11);
        EXPECT_EQ(g.Sb, 3);
        EXPECT_EQ(g.D, 0);
    }
}

TEST_F(GearTest, PressureAngleOutsideZeroToNinetyIsRefused)
{
    // Alpha 90 gave Db 6.6e-10, alpha below 0 a thickness Sb of -130: no involute either way.
    for (const char* alpha : {"0", "90", "-20", "90.5", "1e300"}) {
        SCOPED_TRACE(alpha);
        modGear::GearTexts texts = GearSpurTexts();
        texts[modGear::TxtAlphaN] = QLatin1String(alpha);
        GearData g;
        g.Db = 3;
        modGear::GearReadFailure why;
        EXPECT_FALSE(modGear::GearReadData(g, texts, GearSpurLists(), &why));
        EXPECT_EQ(why.field, modGear::TxtAlphaN);
        EXPECT_EQ(why.message, QStringLiteral("0 < Alpha < 90 !"));
        EXPECT_EQ(g.Db, 3);
    }
    // Inside the range the base circle is D cos(alpha) of a spur gear.
    for (const char* alpha : {"14.5", "30"}) {
        modGear::GearTexts texts = GearSpurTexts();
        texts[modGear::TxtAlphaN] = QLatin1String(alpha);
        GearData g;
        ASSERT_TRUE(modGear::GearReadData(g, texts, GearSpurLists())) << alpha;
        EXPECT_NEAR(g.Db, 130 * std::cos(std::stod(alpha) * M_PI / 180), 1e-9) << alpha;
    }
}

TEST_F(GearTest, GridShowsFourteenRowsOfTheRecord)
{
    GearData g;
    ASSERT_TRUE(modGear::GearReadData(g, GearSpurTexts(), GearSpurLists()));
    QTableWidget grid;
    grid.resize(200, 300);
    modGear::GearFillGrid(g, grid);
    EXPECT_EQ(grid.rowCount(), 18);
    EXPECT_EQ(grid.columnCount(), 2);
    EXPECT_EQ(grid.columnWidth(0), 90);
    const std::pair<int, const char*> rows[] = {{0, "26"},       {3, "130.0000"},  {4, "122.1600"},
                                                {7, "1.1800"},   {10, "20.0000"},  {13, "7.8540"}};
    for (const auto& [row, text] : rows)
        EXPECT_EQ(grid.item(row, 1)->text(), QString::fromLatin1(text)) << row;
    EXPECT_EQ(grid.item(13, 0)->text(), QStringLiteral("Spessore Sn"));
    EXPECT_EQ(grid.item(14, 0), nullptr);
}
