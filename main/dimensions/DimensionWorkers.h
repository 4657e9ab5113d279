#pragma once
// The workers that write dimensions and labels: each takes every input as an argument (the
// show flags or the kind that the dialogs hold in their boxes), reads its references by name
// and writes the element through the one dimension writer of the kind table. The dialogs call
// them twice around the placing of the label (FinishIt false, then true); the macro replay and
// the evaluations call them once with FinishIt true.
//
// Guarantees: an empty name is refused ("G23"); a reference the store lacks, or one of a type
// the worker's dialog would not list, is reported and nothing is written; an existing element of the name is replaced only after the question
// "REPL01" outside macro runs (unless `replaceAsked`). With FinishIt false nothing else
// happens; with FinishIt true the element becomes active and the main window's tree is
// rebuilt and the drawing redrawn. The values are those of the references at this moment.
//
//   dimensions::InsertDimPos("POS_1", dimensions::OriginOfWorkPlane(), "CIR1", {1, 1, 0, 0, 0, 1, 0}, true);
#include "dimensions/DimensionInsert.h"

#include <array>

namespace dimensions {

// Kind 1: X, Y, Z, polar radius, polar angle, diameter, radius of a point, line or circle.
using PositionFlags = std::array<bool, 7>;
Inserted InsertDimPos(const QString& tName, const LabelPlace& at, const QString& RifName, const PositionFlags& show,
                      bool FinishIt, bool replaceAsked = false);

// Kind 19: the offsets and rotation of a best-fit line; the second reference is the line's own
// Rif (a line without one is refused).
using BestFitFlags = std::array<bool, 3>;
Inserted InsertBFPos(const QString& tName, const LabelPlace& at, const QString& RifName, const BestFitFlags& show,
                     bool FinishIt, bool replaceAsked = false);

// Kind 20: the seven form values of a curve. A curve without points writes nothing and says so
// (Refused).
using FormFlags = std::array<bool, 7>;
Inserted InsertDimForm(const QString& tName, const LabelPlace& at, const QString& RifName, const FormFlags& show,
                       bool FinishIt, bool replaceAsked = false);

// Kinds 6, 7, 10: the distance between two lines, circles or points along the first or second
// plane axis or in the plane; AddRad1, AddRad2 (-1, 0, 1) add or subtract the radius of the
// element on that side. With FinishAll true and macro recording on it records "InsertDimDis".
// Another kind is refused.
Inserted InsertDimDis(const QString& ResName, const LabelPlace& at, const QString& RifName, const QString& RifName1,
                      int kind, int AddRad1, int AddRad2, bool FinishAll, bool replaceAsked = false);

// Kind 8: the four readings of a line against the half-axes of the work plane, in that order;
// `show` flags the chosen one.
using AngleFlags = std::array<bool, 4>;
Inserted InsertDimAng(const QString& tName, const LabelPlace& at, const QString& RName, const AngleFlags& show,
                      bool FinishIt, bool replaceAsked = false);

// Kind 11: the angle between two lines (0..180) and its supplement; opt1, opt2 flag them.
Inserted InsertDimAng2(const QString& tName, const LabelPlace& at, const QString& RName, const QString& RName1,
                       bool opt1, bool opt2, bool FinishIt, bool replaceAsked = false);

// A "TXT" label: the text, or "IMG:" and the path of a picture, at the anchor. Records nothing.
Inserted InsertText(const LabelPlace& at, const QString& txt, const QString& Res, bool FinishAll,
                    bool replaceAsked = false);

// The kind of a distance dimension for option 0, 1 or 2 of the dialog ("first axis", "second
// axis", "2D"), and back (-1 for another kind).
int DistanceKind(int option);
int DistanceOption(int kind);

} // namespace dimensions
