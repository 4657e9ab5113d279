#pragma once
// The point files written from the document's curves (elements of type "CRV"): the Travex point
// file (APT and NPT blocks) and the two CSV layouts for spreadsheets.
//
// Every worker takes the store, the path and its choices as arguments, collects the curves of
// the scope, refuses before anything is written a curve name (or CSV heading) that the file
// cannot carry (a line break or another control character, a character outside Latin-1, the
// format's separator: the Travex header's "," and the CSV's ";"), builds the whole text and
// writes it through a temporary file and a rename: a failure leaves an older file as it was
// and gives the reason. The element current before the call is current again afterwards.
//
//   QString why;
//   bool written = false;
//   if (!exports::ExportTravex(store, path, exports::ScopeVisible, true, false, &written, &why))
//       report(why);
#include "export/PointExportScope.h"

#include <QString>

#include <array>

class QDateTime;

namespace exports {

// The message of a failed point export, the reason under it.
QString PointExportFailure(const QString& reason);

// Travex point file: per curve of the scope in store order its APT block (with `apt`) and then
// its NPT block (with `npt`). When no block qualifies nothing is written and `written` is false.
bool ExportTravex(plotwerk::ElementStore& store, const QString& path, int scope, bool apt, bool npt, bool* written,
                  QString* error);

// One column of the chosen-column layout: written or not, and its heading.
struct CsvColumn {
    bool on = true;
    QString heading;
};
inline constexpr int kCsvColumnCount = 10;
using CsvColumns = std::array<CsvColumn, kCsvColumnCount>;
// The columns as the dialog starts: all written, their default headings.
CsvColumns DefaultCsvColumns();
// The macro keyword of column k ("ColN" ... "ColLT").
QString CsvColumnKeyword(int k);

// The file the chosen-column layout writes for the path `fn`: its folder, its file name up to
// the first ".", with `addDate` "_" and `now` as "YYYYMMDD-hhmmss", then ".csv".
QString CsvChosenPath(const QString& fn, bool addDate, const QDateTime& now);

// Chosen-column layout (ExportCSV1): per curve its name and point count, the headings, a line a
// point. Scope 0 writes nothing unless the current element is a curve; scopes 1 and 2 always
// write the file, empty when no curve qualifies. `path` is the file itself (CsvChosenPath).
bool ExportCsvChosen(plotwerk::ElementStore& store, const QString& path, int scope, const CsvColumns& columns,
                     bool* written, QString* error);
// Fixed-column layout (ExportCSV): the element-file table of every curve of the scope; nothing
// is written or changed when no curve qualifies.
bool ExportCsvFixed(plotwerk::ElementStore& store, const QString& path, int scope, bool* written, QString* error);

} // namespace exports
