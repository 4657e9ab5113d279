#pragma once
// Function 18: analysis of one closed blade section (input element 1). Finds the two ends,
// the mean camber line as the centres of the circles inscribed between the two sides, the
// largest inscribed circle, the points where the mean line runs out through the profile,
// which of them is the trailing and which the leading edge, the contact line touching the
// concave side near both edges, and splits the measured points into four parts.
//
// The ten result elements are written in this fixed order; the airfoil evaluation reads the
// first five by position and the rest by name:
//   1 "MCL"  2 "TE_LE"  3 "CIRCLE$MAX"  4 "LINE$FIT"  5 "CONTACT$TE_LE"  6 "PART$CURVE_TE"
//   7 "PART$CURVE_LE"  8 "PART$CURVE_LO"  9 "PART$CURVE_HI"  10 "CONTACT$ENDPOINTS"
//
// Every step works from the section's own geometry (its ends, its chord, distances along it),
// never from the axes of the drawing or from where its samples happen to fall, so a section
// turned and moved gives the same results turned and moved with it; and the samples of a section
// with corners start at its sharpest corner and keep every corner, so neither the point its list
// starts at nor the way it runs changes a result.
#include "common/geometry/MeasuredTolerance.h"
#include "curve/geometry/Function.h"
#include "curve/geometry/Vec2.h"

namespace curve {

class F18Blade : public Function {
public:
    bool calculate() override;

    // The profile samples lie one twenty-thousandth of the perimeter apart; the fine side
    // curves one two-thousandth, so a section of any size is sampled alike.
    static constexpr double kSampleFraction = 0.00005;
    static constexpr double kSideFraction = 0.0005;
    static constexpr int kFanLines = 101;
    // A section no wider than this share of its end-to-end length, across that line, is flat.
    static constexpr double kFlatSection = 1e-9;
    // A centroid this close to the line through the ends, in shares of their distance, lies on
    // it: the section is symmetric as far as its measured points tell, and the fan lines are
    // parallel. So does a centroid within kSymmetricScatter of it that is also within
    // kSymmetricCamber of their distance (a camber under 0.015 %). The points come rounded to the
    // exchange file's digits and scattered by up to geom::kPointScatter; a pointed end is found
    // among its scattered neighbours, which moves the line through the ends across the centroid
    // by a few times that (up to 3e-3 seen on a section of chord 80), while a camber of 0.02 %
    // moves the centroid 1.3e-4 of the chord off it. (A blunt end's end point slides along the
    // edge with the scatter: that near symmetric such a section takes a side as the scatter falls.)
    static constexpr double kSymmetricSection = 1e-5;
    static constexpr double kSymmetricCamber = 1e-4;
    static constexpr double kSymmetricScatter = 5 * geom::kPointScatter;
    // The top of a broad peak (the farthest point of a blunt end, the thickest place) is the
    // vertex of the parabola through the samples within this share of the perimeter of the
    // greatest value.
    static constexpr double kTipBand = 1e-4;

private:
    struct Section;

    // The mean line (first half of the run).
    bool resample(Section& s);
    bool findEndPoints(Section& s);
    bool refineEndPoint(Section& s, const Vec2& start, Vec2& end, double& endAt) const;
    bool makeFanLines(Section& s) const;
    bool splitAtEndPoints(Section& s) const;
    bool findMeanLinePoints(Section& s) const;
    bool equalDistancePoint(Section& s, const Vec2& start, double ux, double uy, Vec2& found, double& radius) const;
    bool findMaxCircle(Section& s) const;
    bool findPiercePoints(Section& s) const;
    bool piercePoint(Section& s, size_t a, size_t b, size_t c, Vec2& found) const;

    // Edges, contact line and parts (second half).
    bool orderEdges(Section& s) const;
    void findContactLine(Section& s) const;
    void make_contact_points(Section& s);
    void splitParts(Section& s) const;
    void orientParts(Section& s) const;
    void findChordEnds(Section& s);
    void writeMeanLine(Section& s);
};

} // namespace curve
