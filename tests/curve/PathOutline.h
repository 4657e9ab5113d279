#pragma once
// Outlines of lines and arcs walked along their length, for the comparison sweeps of parts with
// sharp corners: castellated rings and keyholes. The measured part is the same outline built
// from its dimensions moved by the offset (walls moved along their normals, the corners between
// them mitred), so each nominal point away from a corner has its own counterpart at the offset
// along its normal.
#include "curve/geometry/PlaneGeometry.h"
#include "curve/geometry/Vec2.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace curve_test {

using curve::kPi;
using curve::Vec2;

class PathOutline {
public:
    // A straight piece from the end of the last one (or `from` for the first) to `to`.
    void lineTo(const Vec2& to)
    {
        const Vec2 a = end_;
        add(Piece {false, a, to, {}, 0, 0, 0});
    }
    // An arc about `centre` from the end of the last piece, turning by `sweep` radians
    // (counter-clockwise when positive).
    void arcBy(const Vec2& centre, double sweep)
    {
        const double r = std::hypot(end_.x - centre.x, end_.y - centre.y);
        const double a0 = std::atan2(end_.y - centre.y, end_.x - centre.x);
        const Vec2 to {centre.x + r * std::cos(a0 + sweep), centre.y + r * std::sin(a0 + sweep)};
        add(Piece {true, end_, to, centre, r, a0, sweep});
    }
    // An arc about `centre` from the end of the last piece to the point at `to`'s angle,
    // counter-clockwise or clockwise.
    void arcTo(const Vec2& centre, const Vec2& to, bool counterClockwise)
    {
        const double a0 = std::atan2(end_.y - centre.y, end_.x - centre.x);
        double sweep = std::atan2(to.y - centre.y, to.x - centre.x) - a0;
        if (counterClockwise)
            sweep = std::fmod(sweep + 4 * kPi, 2 * kPi);
        else
            sweep = -std::fmod(-sweep + 4 * kPi, 2 * kPi);
        arcBy(centre, sweep);
    }
    void startAt(const Vec2& p) { end_ = p; }

    double length() const { return total_; }
    Vec2 at(double s) const
    {
        s = std::fmod(std::fmod(s, total_) + total_, total_);
        const size_t k = pieceOf(s);
        const Piece& p = pieces_[k];
        const double f = (s - starts_[k]) / p.length;
        if (!p.arc)
            return Vec2 {p.a.x + f * (p.b.x - p.a.x), p.a.y + f * (p.b.y - p.a.y)};
        const double a = p.a0 + f * p.sweep;
        return Vec2 {p.centre.x + p.r * std::cos(a), p.centre.y + p.r * std::sin(a)};
    }
    // The right-hand unit normal (outwards for a counter-clockwise outline).
    Vec2 normal(double s) const
    {
        const Vec2 p = at(s - 1e-7), q = at(s + 1e-7);
        const double l = std::hypot(q.x - p.x, q.y - p.y);
        return Vec2 {(q.y - p.y) / l, -(q.x - p.x) / l};
    }
    // How far s lies from the nearest joint where the outline turns sharply.
    double fromCorner(double s) const
    {
        double best = 1e300;
        for (const double c : corners_) {
            const double r = std::fabs(std::fmod(std::fmod(s - c, total_) + total_, total_));
            best = std::min({best, r, total_ - r});
        }
        return best;
    }

private:
    struct Piece {
        bool arc;
        Vec2 a, b, centre;
        double r, a0, sweep;
        double length = 0;
    };
    void add(Piece p)
    {
        p.length = p.arc ? std::fabs(p.sweep) * p.r : std::hypot(p.b.x - p.a.x, p.b.y - p.a.y);
        if (!(p.length > 0))
            return;
        if (!pieces_.empty() && turnsSharply(pieces_.back(), p))
            corners_.push_back(total_);
        starts_.push_back(total_);
        total_ += p.length;
        pieces_.push_back(p);
        end_ = p.b;
        // The joint of the last piece with the first is checked once the outline closes.
        if (std::hypot(end_.x - pieces_.front().a.x, end_.y - pieces_.front().a.y) < 1e-9
            && turnsSharply(pieces_.back(), pieces_.front()))
            corners_.push_back(0);
    }
    static Vec2 direction(const Piece& p, bool atEnd)
    {
        if (!p.arc) {
            const double l = std::hypot(p.b.x - p.a.x, p.b.y - p.a.y);
            return Vec2 {(p.b.x - p.a.x) / l, (p.b.y - p.a.y) / l};
        }
        const double a = p.a0 + (atEnd ? p.sweep : 0), s = p.sweep > 0 ? 1 : -1;
        return Vec2 {-s * std::sin(a), s * std::cos(a)};
    }
    static bool turnsSharply(const Piece& before, const Piece& after)
    {
        const Vec2 u = direction(before, true), v = direction(after, false);
        return u.x * v.x + u.y * v.y < 1 - 1e-9;
    }
    size_t pieceOf(double s) const
    {
        const auto it = std::upper_bound(starts_.begin(), starts_.end(), s);
        return static_cast<size_t>(std::max<std::ptrdiff_t>(0, it - starts_.begin() - 1));
    }

    std::vector<Piece> pieces_;
    std::vector<double> starts_, corners_;
    double total_ = 0;
    Vec2 end_ {};
};

// A ring of outer radius `radius` with `slotCount` slots `width` wide and `depth` deep (at their
// middle), round bottoms (a half circle) or flat ones with sharp inner corners, the outer
// corners sharp; counter-clockwise, the first slot's middle on the first axis. `offset` moves
// every wall along its outward normal: the ring grows, the slots narrow and their bottoms rise.
inline PathOutline castellatedRing(double radius, int slotCount, double width, double depth, bool roundBottom,
                                   double offset)
{
    PathOutline o;
    const double outer = radius + offset, half = width / 2 - offset;
    const double bottom = radius - depth + offset; // the flat bottom, or the lowest point of a round one
    const double along = std::sqrt(outer * outer - half * half);
    const auto frame = [&](int k, Vec2& e, Vec2& t) {
        const double phi = 2 * kPi * k / slotCount;
        e = Vec2 {std::cos(phi), std::sin(phi)};
        t = Vec2 {-std::sin(phi), std::cos(phi)};
    };
    Vec2 e, t;
    frame(0, e, t);
    o.startAt(Vec2 {along * e.x - half * t.x, along * e.y - half * t.y});
    for (int k = 0; k < slotCount; ++k) {
        frame(k, e, t);
        if (roundBottom) {
            const double c = radius - depth + width / 2; // the half circle's centre stays where it is
            o.lineTo(Vec2 {c * e.x - half * t.x, c * e.y - half * t.y});
            o.arcTo(Vec2 {c * e.x, c * e.y}, Vec2 {c * e.x + half * t.x, c * e.y + half * t.y}, false);
        } else {
            o.lineTo(Vec2 {bottom * e.x - half * t.x, bottom * e.y - half * t.y});
            o.lineTo(Vec2 {bottom * e.x + half * t.x, bottom * e.y + half * t.y});
        }
        o.lineTo(Vec2 {along * e.x + half * t.x, along * e.y + half * t.y});
        frame(k + 1, e, t);
        o.arcTo(Vec2 {0, 0}, Vec2 {along * e.x - half * t.x, along * e.y - half * t.y}, true);
    }
    return o;
}

// A keyhole: a circle of radius `radius` about the origin and a slot `width` wide from it to
// x = -`reach`, its end flat with sharp corners; counter-clockwise, from the circle's point on
// the first axis. `offset` moves every wall along its outward normal.
inline PathOutline keyhole(double radius, double width, double reach, double offset)
{
    PathOutline o;
    const double r = radius + offset, half = width / 2 + offset, end = reach + offset;
    const double x = -std::sqrt(r * r - half * half);
    o.startAt(Vec2 {r, 0});
    o.arcTo(Vec2 {0, 0}, Vec2 {x, half}, true);
    o.lineTo(Vec2 {-end, half});
    o.lineTo(Vec2 {-end, -half});
    o.lineTo(Vec2 {x, -half});
    o.arcTo(Vec2 {0, 0}, Vec2 {r, 0}, true);
    return o;
}

} // namespace curve_test
