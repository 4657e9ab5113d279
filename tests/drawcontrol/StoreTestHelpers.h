#pragma once
// Helpers of the element store tests: points made the current element, and point fields as
// vectors for comparisons.
#include "ElementStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace storetest {

using V = std::vector<double>;

// Drops the current element and builds a new one of these points.
inline void loadPoints(plotwerk::ElementStore& store, const std::vector<plotwerk::Point>& pts)
{
    store.InitPSeq();
    for (const plotwerk::Point& p : pts)
        store.LoadLine(p.x, p.y, p.z, p.U, p.V, p.w, p.d, p.UT, p.LT);
}

inline V pos(const plotwerk::Point& p) { return {p.x, p.y, p.z}; }
inline V nor(const plotwerk::Point& p) { return {p.U, p.V, p.w}; }

inline void expectNear(const V& a, const V& b, double tol, const std::string& what = std::string())
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_NEAR(a[i], b[i], tol) << what << " component " << i;
}

} // namespace storetest
