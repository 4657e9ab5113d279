#pragma once
// A circle of given diameter centred into the CURRENT element of the store (a curve): from a
// start point it moves along a start direction until it rests against the curve at two points
// (engine function 10). The circle ResName ("CIR", centre found, A = diameter, the work plane's
// normal, new-element display, default circle colour) replaces an element of that name, with
// its contact points ResName_1P and ResName_2P when asked for.
//   - the caller makes the curve current first; a current element that is no curve is refused;
//   - numbers are texts with "." or the user's decimal sign;
//   - no rest position (a failed run) leaves the circle as it was and says so.
// Every refusal is reported (abort flag under a macro run); the document is then unchanged.
//
//   d.LoadPseqName("CRV_1");
//   autoconstruct::AutoCenter("C1", "0", "10", "0", "2", "-90", 0, "1", true);
#include <QString>

#include <functional>

namespace autoconstruct {

bool AutoCenter(const QString& ResName, const QString& xstart, const QString& ystart, const QString& zstart,
                const QString& diameter, const QString& angle, int CenterType, const QString& ContactPoints,
                bool UpdateObjList);

// The same from the position and diameter of the existing circle CirName (read at call time).
bool AutoCenter1(const QString& ResName, const QString& CirName, const QString& angle, int CenterType,
                 const QString& ContactPoints, bool UpdateObjList);

// One circle of diameter Diam in every gap of the toothed CURRENT curve, named Prefix + "CIR" +
// i. The teeth are counted by the crossings of the curve with its fitted circle (two per
// tooth); the start point (StartX, StartY) of the first gap turns about the fitted centre in
// steps of 360 / n, and each circle moves towards that centre (external toothing) or away from
// it (Internal). Gaps without a rest position are named in one message; the others are made.
// A curve that does not cross its fitted circle (no teeth) or crosses it an odd number of
// times ("Odd number of teeth found!") makes nothing; the message gives the count and why. `progress` (may be empty) hears (i, n) after
// each gap. The tree is rebuilt once at the end.
bool AutoCenterPattern(const QString& Prefix, double Diam, double StartX, double StartY, bool Internal,
                       const std::function<void(int, int)>& progress = {});

} // namespace autoconstruct
