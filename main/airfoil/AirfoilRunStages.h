#pragma once
// The stages of the airfoil evaluation run (AirfoilRun.h), each a step on the run context.
#include "airfoil/AirfoilRun.h"
#include "reports/TemplateFill.h"

#include <array>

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

// The fit of the measured section onto the nominal, the stack and twist record, the moving of
// the measured elements by the fit and the comparisons.
void PrepareBestFitCurves(AirfoilRunContext& ctx);
void FitMeasuredSection(AirfoilRunContext& ctx);
void CreateStackTwistDim(AirfoilRunContext& ctx);
// The best-fit data dimension (kind 19, family 9) `name`, replacing one of that name: a row per
// fit value (the first shift, the second, the turn) with its table row's flag, nominal and
// tolerances; it refers to the fit element and the fitted curve.
void InsertFitDataDimension(const QString& wpl, const QString& name, const std::array<AirfoilParameterRow, 3>& rows,
                            const std::array<double, 3>& actual, const QString& fitElement, const QString& fitted);
void PrepareComparison(AirfoilRunContext& ctx);
void CompareSections(AirfoilRunContext& ctx);

// The saved views "Global_", "GlobalCV_" and "GlobalCC_" + N and the whole-profile title.
void CreateEvaluationViews(AirfoilRunContext& ctx);

// The form of one edge: its comparison, form dimension, view and caption.
void EvaluateEdgeForm(AirfoilRunContext& ctx, bool leadingEdge);

// The developed whole-profile comparison "GlobalLinear_" + N, its markers and view.
void BuildLinearGraph(AirfoilRunContext& ctx);

// The report: the template's fields filled and the filled copy printed when printing is on.
void PrintAirfoilReport(AirfoilRunContext& ctx);

// A comparison of the run on the nominal points: closed with the material inside, or open with
// the material on the side of its travel where the nominal section's inside lies:
// the number of nominal points `nomTol` left out, named in a progress line and kept for the
// run's result when there are any; -1 when it failed (a progress line whatever ShowLog).
int CompareForRun(AirfoilRunContext& ctx, const QString& nom, const QString& mea, const QString& res, int closed,
                  double nomTol);

// The form dimension (kind 20) `name` of the curve `rif` in `family`: seven rows, all shown but
// "Form 2xWorst" and "Max Abs.", drawn once in the work plane `wpl` so its rows get the curve's
// values.
void InsertFormDimension(const QString& wpl, const QString& name, const QString& rif, double family);

// A report field: its key and the name written into the template, "<key> & <value>".
QPair<QString, QString> RunReportField(const QString& key, const QString& value);
// The template filled with `fields` and the filled copy printed: attended through the print
// dialog, else on the current printer (printing::PrintAsAsked). When it cannot be filled
// nothing is printed: the reason goes to the view at once and to `failure`, told after the run.
void PrintRunReport(const QString& templatePath, const reports::TemplateFieldNames& fields, QString& failure,
                    AirfoilRunView* view, bool attended = false);

// The report's ten fields: key and the name written into the template.
reports::TemplateFieldNames AirfoilReportFields(const QString& N, const QString& title, const QString& leCaption,
                                                const QString& teCaption, const QString& bestFitValues);

// Families back to 0, the segment curves and the annotations gone.
void CleanUpAirfoilRun(AirfoilRunContext& ctx);

} // namespace airfoil
