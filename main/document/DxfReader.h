#pragma once
// Import of a drawing (ASCII DXF): every polyline, light-weight polyline, line, circle, arc
// and point of the ENTITIES section becomes one element of the document. Polylines keep their
// vertices ("DXF_PLIN_n"); lines ("DXF_LIN_n"), circles ("DXF_CIR_n") and arcs ("DXF_ARC_n")
// become evenly spaced points in the current work plane at the densities of the settings
// (DXFLineDens, DXFArcDens, DXFArcRad, DXFVariableArcDens); a point becomes a "PNT" element
// ("DXF_PNT_n"). Each kind is numbered from 1 in file order.
//
// Coordinates of circles, arcs and polylines are in the entity's own coordinate system, which
// its extrusion direction (groups 210, 220, 230) defines; they are turned into world
// coordinates first. A circle or arc whose extrusion is the work plane's normal is laid into the
// work plane (turned as its own axes lie there; seen from below it runs the other way round); a
// line parallel to the work plane likewise. Circles, arcs and lines tilted against the work
// plane keep the 3D positions the drawing gives them, named in a note: laid into the plane they
// would be bent or shortened. A line shorter than a point step still gives its two ends; a line
// of no length is skipped with a note. A group missing from an entity is 0, as the format says.
// An entity that cannot be imported (a value that is not a number or out of range, a radius of
// 0 under the variable density, too many points) is skipped with a note; the others are
// imported. Entities of other kinds (ellipses, splines, texts, block references and so with
// everything of their blocks) are left out and counted by kind in one note; a polyline segment
// with a bulge is taken as a straight segment and counted in a note. An arc's angles are taken
// modulo 360, counter-clockwise from the start; equal angles (also a whole turn apart) make a
// full circle.
#include <QString>
#include <QStringList>

namespace document {

struct DxfImportResult {
    bool ok = false;          // false: nothing imported, `error` says why
    bool declined = false;    // the user answered No to the question about the points
    QString error;
    int elements = 0;         // elements stored
    QStringList notes;        // entities skipped and why, kinds left out, bulges taken as straight
};

// LoadDXF: imports the file into the document's store (elements of the same names are
// replaced), makes the last element active and rebuilds the tree (List_UpDate). The points of
// all entities are counted before any is made: beyond kImportAskAbovePoints the user is asked
// and a macro run is refused, beyond the setting MaxPointsPerElement the import is refused
// (CheckImportPointCount); such an import changes nothing.
DxfImportResult LoadDXF(const QString& FName);

// File > Import Points > DXF: file dialog, "ImportDXF" block while recording, LoadDXF;
// a failure shows "MERRM06", the notes one message (ShowNote). Cancel does nothing.
void mnuImportDXF_Click();

// The notes of an import as one message (at most `shown` of them listed).
QString DxfNotesText(const QStringList& notes, int shown = 15);

} // namespace document
