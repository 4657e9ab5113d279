#pragma once
// An ordered collection of the main program's point records (core::Point), 1-based, with
// optional unique keys (compared without case), and a few operations on all of them: extents,
// a text file writer, normal inversion, rotation in the X-Y plane, and three engine round
// trips (comparison, normals, best fit) whose result points are appended.
//
// It lives with the engine link because of those round trips; the records themselves are in
// core/Point.h.
#include "core/Point.h"
#include "platform/collection/KeyedCollection.h"

#include <QString>

#include <memory>

namespace core {

class Points {
public:
    using PointRef = std::shared_ptr<Point>;

    // Appends a point (without key when sKey is empty) and returns it: the stored record itself.
    // A key in use throws std::invalid_argument and adds nothing.
    PointRef Add(double X, double Y, double Z, double u, double v, double w, double d, double UT, double LT,
                 const QString& sKey = QString());
    // By 1-based position or key; std::out_of_range when there is none.
    PointRef Item(int position) const { return points_.Item(position); }
    PointRef Item(const QString& key) const { return points_.Item(key); }
    int Count() const { return points_.Count(); }
    // Later positions move up by one; std::out_of_range when there is none.
    void Remove(int position);
    void Remove(const QString& key);

    // Iteration in order: entries with `value` (the point) and `key`.
    auto begin() const { return points_.begin(); }
    auto end() const { return points_.end(); }

    // Extents of X, Y, Z; false (outputs unchanged) for an empty collection.
    bool FGEX(double& xmin, double& xmax, double& ymin, double& ymax, double& zmin, double& zmax) const;
    // u, v, w of every point change sign.
    void InvertNormals();
    // (X, Y) and (u, v) of every point turned counter-clockwise about the origin by degrees.
    void Rotate(double RotAngle);

    // Writes the points to a text file: FType 0 nine values a line (X, Y, Z, u, v, w, d, UT, LT),
    // FType 1 an engine element block "$ELE (NAM=EleName,TYP=APT, FLD=(X,Y,Z))" of X, Y, Z rows
    // and "$END"; five decimals with ".", 11 wide, ", " between. Any other type writes nothing.
    // NewFile creates or empties the file; otherwise it appends to a file that must exist.
    // False with the reason on failure.
    bool CreaTXT(const QString& FName, int FType, const QString& EleName, bool NewFile, QString* error = nullptr) const;

    // Engine round trips over the input file the caller has written (CreaTXT with FType 1 to the
    // engine's input file; comparison and best fit take a second block). The result rows are
    // appended; false (user told, collection unchanged) when the engine fails.
    // CurveComp: function 4; column 8 goes to d, UT or LT by DevToField ("D", "UT", "LT"); any
    // other word appends nothing.
    bool CurveComp(const QString& Plane, const QString& Closed, const QString& DevToField);
    // Function 1: X, Y and u, v of the normals.
    bool CurveCalcNor(const QString& Plane, const QString& Closed, double Threshold);
    // Function 6: X, Y, u, v and the deviation d.
    bool CurveBF(const QString& Plane, const QString& Closed, const QString& xshift, const QString& yshift,
                 const QString& rotat);

private:
    platform::KeyedCollection<PointRef> points_{Qt::CaseInsensitive};
};

} // namespace core
