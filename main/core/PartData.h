#pragma once
// The part data shown on every report and used in the names of saved documents and PDF files:
// set by the part-data dialog, the document reader and the command line.
#include <QString>

namespace core {

struct PartDataTexts {
    QString PartName;     // "$W1$", document key "PartName"
    QString Drawing;      // "$W2$", "Drawing"
    QString Order;        // "$W3$", "Order"
    QString PartNumber;   // "$W4$", "PartNumber"
    QString Operator;     // "$W5$", "Operator"
    QString Note;         // "$W6$", "Note"
    QString Header;       // "$W0$", "Header": the report header
};

inline PartDataTexts PartData;

// The document's date and time texts: no dialog edits them; the document reader sets them and
// the result exports print them.
inline QString DocumentDate;
inline QString DocumentTime;

} // namespace core
