#pragma once
// A fixed set of points in the plane, indexed for "every point within r of here" and "the
// nearest point to here": a kd-tree of small buckets built once by median splits (n log n),
// queried without allocating. A radius query may return points a hair beyond r (ties at the
// radius are the caller's to decide), never fewer than those within it.
//
//   PlaneRadiusIndex index(xs, ys);
//   index.within(x, y, r, found);   // ids: positions in xs / ys
//   const int id = index.nearest(x, y, squaredDistance);
#include <vector>

namespace curve {

class PlaneRadiusIndex {
public:
    PlaneRadiusIndex(std::vector<double> xs, std::vector<double> ys);

    int size() const { return static_cast<int>(xs_.size()); }
    double x(int id) const { return xs_[static_cast<size_t>(id)]; }
    double y(int id) const { return ys_[static_cast<size_t>(id)]; }

    // Replaces `out` with the ids within `radius` of (x, y), in no particular order.
    void within(double x, double y, double radius, std::vector<int>& out) const;
    // The id of the point nearest to (x, y) (the lowest id of equally near ones) and its squared
    // distance; -1 for no points.
    int nearest(double x, double y, double& squaredDistance) const;

private:
    struct Node {
        double split = 0;  // the cut along `axis`: left holds coordinates <= split, right >= split
        int begin = 0;     // the node's bucket range in treeIds_
        int end = 0;
        int left = -1;     // children; -1 in a leaf
        int right = -1;
        int axis = 0;      // 0 x, 1 y
    };
    int build(int begin, int end);

    std::vector<double> xs_, ys_;         // by id
    std::vector<int> treeIds_;            // ids in bucket order
    std::vector<double> treeXs_, treeYs_; // coordinates in bucket order
    std::vector<Node> nodes_;
};

} // namespace curve
