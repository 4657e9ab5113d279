#pragma once
// The stages of the airfoil evaluation run (AirfoilRun.h), each a step on the run context.
#include "airfoil/AirfoilRun.h"

namespace airfoil {

// Section preparation: the nominal's mean line and join, the measured working copy and its
// pre-processing, the measured mean line and join.
void PrepareNominalSection(AirfoilRunContext& ctx);
void PrepareMeasuredData(AirfoilRunContext& ctx);
void PrepareMeasuredSection(AirfoilRunContext& ctx);

// The parameter dimensions of rows 0 to 10.
void CreateMaxDiameterDim(AirfoilRunContext& ctx);
void CreateCentreDim(AirfoilRunContext& ctx, int row);   // row 1 (XD) or 2 (YD)
void CreateGravityPointDims(AirfoilRunContext& ctx);
void CreateRotationDim(AirfoilRunContext& ctx);
void CreateChordDim(AirfoilRunContext& ctx);
void CreateEdgeThicknessDim(AirfoilRunContext& ctx, bool leadingEdge);
void CreateEdgeRadiusDim(AirfoilRunContext& ctx, bool leadingEdge);

// Families back to 0, the segment curves and the annotations gone.
void CleanUpAirfoilRun(AirfoilRunContext& ctx);

} // namespace airfoil
