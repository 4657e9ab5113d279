#pragma once
// The gear-data module: the gear record from the entries of a gear-data page, its grid, the
// nominal involute flanks of one tooth (or gap) and the preview of the whole gear.
//
//   GearData gear;
//   GearReadFailure why;
//   if (!modGear::GearReadData(gear, texts, lists, &why)) { show why.message, focus why.field; }
//   modGear::GearFillGrid(gear, grid);
//   modGear::GearNominalProfiles(gear, preview);   // "ProfileRight", "ProfileLeft" in preview
//   modGear::GearPreviewView(gear, preview);
//
// A failed read leaves the record exactly as it was.
#include "gear/GearData.h"

#include <QString>

#include <array>

class QTableWidget;

namespace plotwerk {
class Draw2D;
class ElementStore;
}

namespace modGear {

// The nine texts of the page, in the order they are checked.
enum GearText : int { TxtZ, TxtMn, TxtAlphaN, TxtSn, TxtBeta, TxtDa, TxtDf, TxtB, TxtPosZ, GearTextCount };
// The six list indexes of the page.
enum GearList : int { ListType, ListMn, ListHelix, ListDa, ListDf, ListSn, GearListCount };

using GearTexts = std::array<QString, GearTextCount>;
using GearLists = std::array<int, GearListCount>;

struct GearReadFailure {
    int field = -1;    // the text that is not a number (GearText), -1 for a data check
    QString message;   // what the user is shown
};

// Checks the texts (numbers in the user's locale, in order) and the normal pressure angle
// (strictly between 0 and 90 degrees, else "0 < Alpha < 90 !" on its field), derives the record
// and checks the diameters. True with `gear` rewritten; false with the reason, `gear` untouched.
bool GearReadData(GearData& gear, const GearTexts& texts, const GearLists& lists, GearReadFailure* failure = nullptr);

// Rows "Z" to the tooth thickness "Sn" (key GEARG01) of the page's grid (18 rows, 2 columns, values "##0.0000").
void GearFillGrid(const GearData& gear, QTableWidget& grid);

// The roll angle (degrees) of the involute at diameter d: the tangent of the pressure angle
// there; 0 at or inside the base circle (the flank starts on it).
double RollAngleDeg(double db, double d);

// Builds "ProfileRight" and "ProfileLeft" (101 points each, from the diameter nearer the base
// circle outwards) in the store, replacing earlier ones; "ProfileLeft" is current afterwards.
void GearNominalProfiles(const GearData& gear, plotwerk::ElementStore& preview);

// Draws every tooth's flank pair, the inner circle and the tip and root circles in the
// preview's current frame; the stored flanks end where they started.
void GearPreviewView(const GearData& gear, plotwerk::Draw2D& preview);

} // namespace modGear
