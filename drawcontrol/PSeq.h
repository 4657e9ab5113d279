#pragma once
// One element of a drawing: a named point sequence with its type, parameters and display
// flags. Points sit in one contiguous vector, so access by position is constant time even for
// a million points. Points may carry an optional unique key (compared without case).
//
// The revision tells whether the points may have changed: every non-const access to them takes
// a new number from one counter shared by all elements, so a number stands for one content of
// the points (a copy carries it along with the points). A reference to the points kept past a
// read of the revision and written later is not seen.
#include "PlotwerkExport.h"
#include "Point.h"

#include <QHash>
#include <QString>

#include <vector>

namespace plotwerk {

class PLOTWERK_EXPORT PSeq {
public:
    QString PSeqName;               // the name by which the store finds the element
    bool Visible = false;
    bool ShowPoints = false;
    bool ShowVectors = false;
    bool Closed = false;
    bool Numbering = false;
    int NumberingShowEach = 0;      // only every n-th point is numbered
    qint32 Color = 0;               // platform colour reference
    double Amp = 0.0;               // amplification of deviations
    bool UseGenTols = false;        // the element's UT/LT apply instead of each point's
    double UT = 0.0;
    double LT = 0.0;
    bool ShowDev = false;
    bool ShowTols = false;
    bool ConnectDev = false;
    bool HighlightOut = false;
    QString EleType;                // "CRV", "PNT", "LIN", "CIR", "TXT", "DIM"
    double x = 0.0, y = 0.0, z = 0.0, U = 0.0, V = 0.0, w = 0.0;
    double L = 0.0, m = 0.0, n = 0.0, a = 0.0, b = 0.0, C = 0.0, d = 0.0;
    bool ConnectPoints = false;
    double e = 0.0, f = 0.0;
    QString Rif;                    // element this one refers to
    QString Rif1;                   // second reference

    // Appends a point (a = 0) and returns it. A non-empty key must be unused, else
    // std::invalid_argument. The reference is valid until the next change of the point list.
    Point& Add(double x, double y, double z, double U, double V, double w, double d, double UT,
               double LT, const QString& sKey = QString());
    // The point at a 1-based position, or with a key; std::out_of_range when there is none.
    Point& Item(int position);
    const Point& Item(int position) const;
    Point& Item(const QString& key);
    quint64 revision() const { return revision_.value(); }
    int Count() const { return static_cast<int>(points_.size()); }
    // Removes the point at a 1-based position, or with a key; std::out_of_range when there is none.
    void Remove(int position);
    void Remove(const QString& key);

    // The points in order, for walks and computations.
    std::vector<Point>& points()
    {
        revision_.bump();
        return points_;
    }
    const std::vector<Point>& points() const { return points_; }
    auto begin() { return points().begin(); }
    auto end() { return points().end(); }
    auto begin() const { return points_.begin(); }
    auto end() const { return points_.end(); }

    // Room for `count` points in all. Large lists ask the system for large memory pages, so that
    // filling a million points does not stall on a page fault every few dozen points.
    void ReservePoints(size_t count);

    // Removes every point whose `keep` answer is false, keeping the order (and the keys).
    template <typename Keep>
    void keepIf(Keep keep);
    void clearPoints();

private:
    // A number from a counter shared by all elements; moving the points out gives the source a
    // new one.
    class PLOTWERK_EXPORT Revision {
    public:
        Revision() : value_(next()) {}
        Revision(const Revision&) = default;
        Revision& operator=(const Revision&) = default;
        Revision(Revision&& other) noexcept : value_(other.value_) { other.bump(); }
        Revision& operator=(Revision&& other) noexcept
        {
            value_ = other.value_;
            other.bump();
            return *this;
        }
        ~Revision() = default;
        void bump() { value_ = next(); }
        quint64 value() const { return value_; }

    private:
        static quint64 next();
        quint64 value_;
    };

    int checked(int position) const;
    int keyPosition(const QString& key) const;

    std::vector<Point> points_;
    Revision revision_;
    std::vector<QString> keys_;                 // empty until a point gets a key
    mutable QHash<QString, int> keyIndex_;   // lower-cased key -> 0-based position
    mutable bool keyIndexDirty_ = false;
};

template <typename Keep>
void PSeq::keepIf(Keep keep)
{
    revision_.bump();
    size_t out = 0;
    const bool withKeys = !keys_.empty();
    for (size_t i = 0; i < points_.size(); ++i) {
        if (!keep(points_[i]))
            continue;
        if (out != i) {
            points_[out] = points_[i];
            if (withKeys)
                keys_[out] = std::move(keys_[i]);
        }
        ++out;
    }
    points_.resize(out);
    if (withKeys) {
        keys_.resize(out);
        keyIndexDirty_ = true;
    }
}

} // namespace plotwerk
