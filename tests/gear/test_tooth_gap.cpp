// The tooth outline through the real engine program: the engine's input, the stored outline,
// and a failing run that stores nothing.
#include "ElementFields.h"
#include "GearTest.h"

#include "../engine/EngineTest.h"
#include "core/modOthers_elements.h"
#include "engine/ExchangePaths.h"
#include "gear/ToothGapOutline.h"

#include <QFile>

namespace {

// The flanks of a gear (the page's spur gear by default) built in a preview and copied into
// the document.
GearData toothGapFlanksInto(plotwerk::Draw2D& document, const modGear::GearTexts& texts = GearSpurTexts(),
                            const modGear::GearLists& lists = GearSpurLists())
{
    GearData g;
    EXPECT_TRUE(modGear::GearReadData(g, texts, lists));
    plotwerk::Draw2D preview;
    modGear::GearNominalProfiles(g, preview);
    for (const QString& name : {QStringLiteral("ProfileLeft"), QStringLiteral("ProfileRight")})
        modOthers::CopyElementFromControl(name, name, preview, document);
    return g;
}

QList<QByteArray> toothGapInputRows()
{
    engine::ExchangePaths paths;
    EXPECT_TRUE(engine::exchangePaths(paths));
    QFile f(paths.inputFile());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll().split('\n');
}

} // namespace

TEST_F(EngineTest, ToothOutlineFromTheFlanksThroughTheEngine)
{
    const GearData g = toothGapFlanksInto(d);
    ASSERT_TRUE(gear::GenerateToothGap(g, 0));
    QList<QByteArray> lines = toothGapInputRows();
    if (lines.back().isEmpty())
        lines.removeLast();
    ASSERT_EQ(lines.size(), 234);
    EXPECT_EQ(lines.front().trimmed(), QByteArray("$ELE (NAM=Collect,TYP=APT, FLD=(X,Y,Z))"));
    EXPECT_EQ(lines.back().trimmed(), QByteArray("$END"));
    // The last row is the end of "RAD2" in the middle of the next gap, 180 / 26 degrees, on Df / 2.
    const QList<QByteArray> last = lines[lines.size() - 2].split(',');
    const double x = last[0].trimmed().toDouble(), y = last[1].trimmed().toDouble();
    EXPECT_NEAR(std::atan2(y, x) * 180 / M_PI, 180.0 / 26, 1e-3);
    EXPECT_NEAR(std::hypot(x, y), 61.1, 1e-4);
    // The first row starts "RAD3" at the middle of the previous gap.
    const QList<QByteArray> first = lines[1].split(',');
    EXPECT_NEAR(std::atan2(first[1].trimmed().toDouble(), first[0].trimmed().toDouble()) * 180 / M_PI, -180.0 / 26,
                1e-3);

    const QStringList all = names();
    EXPECT_TRUE(all.contains(QStringLiteral("Tooth")));
    EXPECT_FALSE(all.contains(QStringLiteral("RAD1")) || all.contains(QStringLiteral("RAD2")) ||
                 all.contains(QStringLiteral("RAD3")));
    EXPECT_EQ(main.active, QStringLiteral("Tooth"));
    // Every point of the outline lies between the root and the tip circle.
    for (const plotwerk::Point& p : points(QStringLiteral("Tooth"))) {
        const double r = std::hypot(p.x, p.y);
        EXPECT_GE(r, 61.1 - 1e-4);
        EXPECT_LE(r, 70.9 + 1e-4);
    }
    EXPECT_GE(points(QStringLiteral("Tooth")).size(), 200u);

    // A second run replaces the outline.
    toothGapFlanksInto(d);
    ASSERT_TRUE(gear::GenerateToothGap(g, 1.5));
    EXPECT_EQ(names().count(QStringLiteral("Tooth")), 1);
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("DUMMY")));
    EXPECT_NEAR(d.GetDoubleProp(QStringLiteral("X")), (141.8 + 122.2) / 4, 1e-9);
    EXPECT_NEAR(d.GetDoubleProp(QStringLiteral("A")), 3, 1e-12);
}

TEST_F(EngineTest, GapOutlineOfAnInternalGear)
{
    const GearData g = toothGapFlanksInto(d, {"40", "2", "20", "0", "0", "76", "85", "1", "0"}, {1, 0, 0, 0, 0, 0});
    ASSERT_TRUE(gear::GenerateToothGap(g, 1.5));   // no tip circle on an internal gear
    const QStringList all = names();
    EXPECT_TRUE(all.contains(QStringLiteral("Gap")));
    EXPECT_FALSE(all.contains(QStringLiteral("Tooth")) || all.contains(QStringLiteral("DUMMY")));
    // "RAD1" closes the flanks' outer ends on Df / 2, the two others lie on Da / 2.
    QList<QByteArray> lines = toothGapInputRows();
    const auto radiusOfRow = [&lines](int row) {
        const QList<QByteArray> v = lines[row].split(',');
        return std::hypot(v[0].trimmed().toDouble(), v[1].trimmed().toDouble());
    };
    EXPECT_NEAR(radiusOfRow(1), 38, 1e-4);           // "RAD3"
    EXPECT_NEAR(radiusOfRow(1 + 10 + 101 + 5), 42.5, 1e-4);   // "RAD1"
    EXPECT_NEAR(radiusOfRow(232), 38, 1e-4);         // "RAD2"
    for (const plotwerk::Point& p : points(QStringLiteral("Gap"))) {
        const double r = std::hypot(p.x, p.y);
        EXPECT_GE(r, 38 - 1e-4);
        EXPECT_LE(r, 42.5 + 1e-4);
    }
}

// The arcs are work elements: a user's elements named like them come back as they were, where
// they were, and the outline is the one made without them.
TEST_F(EngineTest, ElementsNamedLikeTheArcsComeBackAsTheyWere)
{
    const GearData g = toothGapFlanksInto(d);
    ASSERT_TRUE(gear::GenerateToothGap(g, 0));
    const QStringList outline = ElementFields(*d.PeekPseqName(QStringLiteral("Tooth")));
    d.DeletePseqName(QStringLiteral("Tooth"));
    for (const char* arc : {"RAD2", "RAD1", "RAD3"})
        addCurve(QLatin1String(arc), 2, [arc](int k, double& x, double& y, double& z) { x = k, y = arc[3], z = 1; });
    const QStringList before = DocumentFields(d);
    ASSERT_TRUE(gear::GenerateToothGap(g, 0));
    EXPECT_EQ(DocumentFields(d).mid(0, before.size()), before);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("ProfileLeft"), QStringLiteral("ProfileRight"), QStringLiteral("RAD2"),
                                    QStringLiteral("RAD1"), QStringLiteral("RAD3"), QStringLiteral("Tooth")}));
    EXPECT_EQ(ElementFields(*d.PeekPseqName(QStringLiteral("Tooth"))), outline);
    EXPECT_EQ(main.active, QStringLiteral("Tooth"));
}

TEST_F(EngineTest, FailingEngineStoresNoTooth)
{
    const GearData g = toothGapFlanksInto(d);
    ASSERT_TRUE(QFile::remove(core::ProgramFolder + QStringLiteral("curve")));
    EXPECT_FALSE(gear::GenerateToothGap(g, 1.5));
    EXPECT_EQ(boxes.shown().size(), 1);
    const QStringList all = names();
    EXPECT_EQ(all, (QStringList{QStringLiteral("ProfileLeft"), QStringLiteral("ProfileRight")}));
}
