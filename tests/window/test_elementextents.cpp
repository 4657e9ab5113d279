// The box of each element type and the cache of curve boxes.
#include <gtest/gtest.h>

#include <array>

#include "window/ElementExtents.h"

using namespace mainwindow;
using plotwerk::PSeq;

namespace {

std::shared_ptr<PSeq> element(const char* type, double x = 0, double y = 0, double z = 0, double a = 0)
{
    auto e = std::make_shared<PSeq>();
    e->EleType = QString::fromLatin1(type);
    e->x = x, e->y = y, e->z = z, e->a = a;
    return e;
}

} // namespace

TEST(ElementBox, EachTypeAddsItsGeometry)
{
    auto crv = element("CRV");
    crv->Add(1, 5, -2, 0, 0, 0, 0, 0, 0);
    crv->Add(-3, 2, 4, 0, 0, 0, 0, 0, 0);
    const Extents c = ElementBox(*crv);
    ASSERT_TRUE(c.counted);
    EXPECT_EQ((std::array{c.xmin, c.ymin, c.zmin, c.xmax, c.ymax, c.zmax}), (std::array{-3., 2., -2., 1., 5., 4.}));

    const Extents cir = ElementBox(*element("CIR", 10, 20, 0, 8));
    EXPECT_EQ((std::array{cir.xmin, cir.xmax, cir.ymin, cir.ymax}), (std::array{6., 14., 16., 24.}));
    for (const char* t : {"PNT", "LIN", "DIM", "TXT"}) {
        const Extents p = ElementBox(*element(t, 7, 8, 9));
        EXPECT_TRUE(p.counted) << t;
        EXPECT_EQ(p.xmin, 7);
        EXPECT_EQ(p.ymax, 8);
    }
    EXPECT_FALSE(ElementBox(*element("CRV")).counted); // a curve without points
    EXPECT_FALSE(ElementBox(*element("XYZ", 1, 1)).counted);
}

TEST(ExtentsCache, ReusesTheBoxUntilTheCurveChanges)
{
    ExtentsCache cache;
    auto crv = element("CRV");
    crv->Add(0, 0, 0, 0, 0, 0, 0, 0, 0);
    crv->Add(10, 5, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(cache.box(crv).xmax, 10);
    EXPECT_EQ(cache.size(), 1);
    // a shift moves the first point: the box follows
    for (auto& p : crv->points())
        p.x += 100;
    EXPECT_DOUBLE_EQ(cache.box(crv).xmax, 110);
    // an added point: the box follows
    crv->Add(500, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(cache.box(crv).xmax, 500);
    // a change in the middle only is seen after clear()
    crv->points()[1].y = 77;
    EXPECT_DOUBLE_EQ(cache.box(crv).ymax, 5);
    cache.clear();
    EXPECT_DOUBLE_EQ(cache.box(crv).ymax, 77);
    // another object at the same address is not taken for the old one
    crv.reset();
    auto other = element("CRV");
    other->Add(-1, -1, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(cache.box(other).xmin, -1);
}
