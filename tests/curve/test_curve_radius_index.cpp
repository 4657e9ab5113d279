// The radius index against a scan of every point: nothing within the radius is missed, on
// clouds, lines of equal coordinates, stacked duplicates and ties at the radius.
#include "curve/geometry/PlaneRadiusIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

struct RadiusIndexCase {
    std::string what;
    std::vector<double> xs, ys;
};

std::vector<RadiusIndexCase> radiusIndexCases()
{
    std::vector<RadiusIndexCase> cases;
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> coord(-50, 50);
    RadiusIndexCase cloud {"random cloud", {}, {}};
    for (int i = 0; i < 700; ++i) {
        cloud.xs.push_back(coord(gen));
        cloud.ys.push_back(coord(gen));
    }
    cases.push_back(cloud);
    RadiusIndexCase line {"all on one vertical line, unit steps (ties at the radius)", {}, {}};
    for (int i = 0; i < 300; ++i) {
        line.xs.push_back(2.0);
        line.ys.push_back(i);
    }
    cases.push_back(line);
    RadiusIndexCase stacked {"grid with every point three times", {}, {}};
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 10; ++j)
            for (int k = 0; k < 3; ++k) {
                stacked.xs.push_back(i * 0.5);
                stacked.ys.push_back(j * 0.5);
            }
    cases.push_back(stacked);
    cases.push_back({"one spot", std::vector<double>(40, 1.0), std::vector<double>(40, -1.0)});
    cases.push_back({"fewer points than a bucket", {0, 1, 3}, {0, 0, 4}});
    return cases;
}

} // namespace

TEST(PlaneRadiusIndex, FindsEveryPointAScanFinds)
{
    for (const RadiusIndexCase& c : radiusIndexCases()) {
        const curve::PlaneRadiusIndex index(c.xs, c.ys);
        std::vector<int> found;
        for (size_t centre = 0; centre < c.xs.size(); centre += 7) {
            for (double radius : {0.0, 0.5, 1.0, 3.7, 1000.0}) {
                index.within(c.xs[centre], c.ys[centre], radius, found);
                std::sort(found.begin(), found.end());
                for (size_t k = 0; k < c.xs.size(); ++k) {
                    const double d = std::hypot(c.xs[k] - c.xs[centre], c.ys[k] - c.ys[centre]);
                    const bool listed = std::binary_search(found.begin(), found.end(), static_cast<int>(k));
                    if (d <= radius) {
                        ASSERT_TRUE(listed) << c.what << ": point " << k << " at " << d << " from " << centre
                                            << " within " << radius;
                    } else if (d > radius * 1.001 + 1e-12) {
                        ASSERT_FALSE(listed) << c.what << ": point " << k << " at " << d << " beyond " << radius;
                    }
                }
                ASSERT_TRUE(std::adjacent_find(found.begin(), found.end()) == found.end()) << c.what << ": twice";
            }
        }
    }
}
