#pragma once
// The XML file of a dimension export, read in one pass (no document tree): the basic scans of
// the first "BASICSCANS" element (attributes "ID" and "ALN"; the points are the children of a
// scan's second child element, attributes "MEAS_X", "MEAS_Y", "MEAS_Z") and the "ID" of each
// child of the first "SCANS" element. Only element nodes count: comments, text and blanks
// between them shift no position.
#include "document/ImportSupport.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace document {

struct DimExportScan {
    QString id;
    QString aln;
    std::vector<ImportedPoint> points;
};

struct DimExportFile {
    std::vector<DimExportScan> basicScans;
    QStringList scanIds;

    // The basic scan of that "ID" that comes last in the file; nullptr when none has it.
    const DimExportScan* lastBasicScan(const QString& id) const;
    // The entries of the scan list: per basic scan its "ID", three tabs and "(ALN)", then the
    // "ID" of each child of "SCANS".
    QStringList listEntries() const;
};

// Reads the file. False with the reason when it cannot be read, is not well-formed XML, nests
// deeper than such an export, holds a stretch of over a megabyte without a tag (no value of an
// export is that long), has no "BASICSCANS" element or a point value that is not a number.
bool ReadDimExport(const QString& path, DimExportFile& file, QString& reason);

} // namespace document
