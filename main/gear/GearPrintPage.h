#pragma once
// The print sheet of the gear evaluation window's profile or helix page: one landscape A4
// sheet on the current printer with the title block (two logos, the title, the part data, the
// gear data) and a deviation chart with its values for each selected evaluated measurement,
// left-flank ones left of the legend column, the others right of it. No dialog, no macro line.
// A flank with more than kGearColumnsPerSheet measurements goes on over further sheets of the
// same job, each with the title block, the legend and "Page n of m"; past kGearMostSheets
// sheets the last one names the measurements left out (and says so on standard error and in
// the log in an unattended run).
//
//   gear::GearPrintGroups g;
//   if (!gear::PrintGearPage(*Draw2DPrint, *Draw2DProf, {false, gear, setup, selected}, &g)) ...
//
// A printer that cannot start or send the job is reported (ReportFailure) and the answer is
// false; the print control is then back on the screen.
#include "gear/GearCharts.h"
#include "gear/GearData.h"

#include <QString>
#include <QStringList>

namespace plotwerk {
class Draw2D;
class ElementStore;
}

namespace gear {

struct GearPrintInput {
    bool helix = false;         // "Elica" page, else "Profile"
    GearData gear;
    GearChartSetup setup;       // limits and amplification of the page
    QStringList selected;       // the selected measurement names, in list order
};

struct GearPrintGroups {
    QStringList left;           // "Rif1" exactly "Left"
    QStringList right;          // every other measurement
};

// The names by flank, in list order, as the source control's elements say.
GearPrintGroups GearPrintGrouping(plotwerk::ElementStore& source, const QStringList& selected);
// The most measurements of a flank on one sheet: their columns stay wide enough for a value
// at Decimals 5 in a readable size.
inline constexpr int kGearColumnsPerSheet = 8;
inline constexpr int kGearMostSheets = 50;

// 110 / the larger group's count, at most kGearColumnsPerSheet; 0 when both are empty.
double GearPrintColumnWidth(int left, int right);
// ": SX", ": DX" or ": Diritto" of a helix hand.
QString GearHandText(int helixSense);

bool PrintGearPage(plotwerk::Draw2D& print, plotwerk::ElementStore& source, const GearPrintInput& in,
                   GearPrintGroups* groups = nullptr);

} // namespace gear
