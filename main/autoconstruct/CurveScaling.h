#pragma once
// Scaling of curve points in the two axes of a work plane about a reference point: the first
// plane coordinate p becomes RefX + (p - RefX) * ScaleX, the second likewise with ScaleY; the
// coordinate off the plane, deviations and tolerances stay. Normals follow the shape: with
// different factors or a negative one, their plane components are divided by the factors and
// the vector brought back to its length; equal positive factors leave them exactly as they are.
//
//   autoconstruct::ScaleCurves1("XY", 2, 2, "CRV_1", 1, 1);   // (3, 5, 7) -> (5, 9, 7)
#include <QString>

namespace plotwerk {
class ElementStore;
}

namespace autoconstruct {

// Scales the store's current element in `plane`; false (nothing changed) for another plane word.
bool ScaleCurrentElement(plotwerk::ElementStore& store, const QString& plane, double ScaleX, double ScaleY,
                         double RefX, double RefY);

// One named element in `wplane` (not necessarily the current work plane); the element becomes
// active and the main window redraws. A name the store lacks is reported, nothing changes.
bool ScaleCurves1(const QString& wplane, double ScaleX, double ScaleY, const QString& ObjName, double RefX,
                  double RefY);

// The curves of a scope in the current work plane: 0 the current element when it is a curve,
// 1 every visible curve, 2 every curve, another value none. The active element stays; the main
// window redraws.
void ScaleCurves(double ScaleX, double ScaleY, int Combo2ListIndex, double RefX, double RefY);

} // namespace autoconstruct
