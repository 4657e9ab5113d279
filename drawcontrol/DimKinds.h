#pragma once
// The kinds of dimension, each drawn from the shared context once the dimension and its
// references have been read (Draw2D_renderDim*.cpp).
namespace plotwerk {

class DimDrawer;

namespace dimkinds {

void position(DimDrawer& dr);       // kind 1: coordinates, polar values, diameter and radius
void bestFit(DimDrawer& dr);        // kind 19: shift along the plane axes and rotation
void radius(DimDrawer& dr);         // kind 2
void diameter(DimDrawer& dr);       // kind 3
void lineAngle(DimDrawer& dr);      // kinds 4 (direction) and 5 (normal) of a line
void distance(DimDrawer& dr);       // kinds 6, 7 (along a plane axis) and 10 (in the plane)
void axisAngle(DimDrawer& dr);      // kind 8: a line against the plane axes
void twoLineAngle(DimDrawer& dr);   // kind 11: between two lines
void formValue(DimDrawer& dr);      // kinds 12 to 18: one value of a measured curve
void formTable(DimDrawer& dr);      // kind 20: the table of form values

// The kinds that show values of a measured curve's deviations (12 to 18 and 20).
inline bool isFormKind(double A) { return (A >= 12 && A <= 18) || A == 20; }

} // namespace dimkinds
} // namespace plotwerk
