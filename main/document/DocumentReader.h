#pragma once
// Reader of the ".CRV" document. The file is read whole into a DocumentContent first and only
// then merged into the document, so a file that fails to read changes nothing. Lines may end
// with CR LF, CR or LF; texts are UTF-8 or, in files of older systems, Latin-1; numbers carry
// "." whatever the locale. Blank lines between element blocks and at the end are skipped. Each
// key stands once in its block, and a point row holds nine values: a key given twice or a row
// of another count (a value missing, one more, "1,5" written with a decimal comma) fails the
// read naming the file and line.
#include "platform/progress/ProgressBox.h"
#include "document/ViewStore.h"
#include "drawcontrol/PSeq.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace plotwerk {
class ElementStore;
}

namespace document {

struct DocumentContent {
    // Keys of the general block present in the file, with their checked values.
    QHash<QString, QString> general;
    std::vector<SavedView> views;            // in file order
    std::vector<plotwerk::PSeq> elements;    // in file order, named
    // Reals of the settings, views and element properties written "nan" or "inf": each was
    // given its default (a fresh document's, view's or element's value) and is named here as
    // "line N: [element E, ]key".
    QStringList notFinite;
};

// The one message that names the values of `notFinite`; empty when there are none.
QString NotFiniteNote(const DocumentContent& content);

// An element of the file with the name of an element before it in the file would replace it
// when merged: each such later element gets the name followed by "_1", "_2", ... that neither
// the file nor `store` holds. Returns the renamings as "\"old\" -> \"new\"", in file order.
// (Older files may hold such names: the reader drops blanks around a name, so "C2" and "C2 "
// read as one.)
QStringList RenameRepeatedNames(DocumentContent& content, const plotwerk::ElementStore& store);
// The one message that names the renamings ("DOCDUP01").
QString RenamedNote(const QStringList& renamed);

// Reads the file; false with the reason (the file and its line named) when it cannot be read.
// `progress` hears the share of the file read now and then; when it answers false the read
// stops and gives false ("Opening cancelled.").
bool ReadDocument(const QString& FName, DocumentContent& content, QString* error = nullptr,
                  const platform::WorkProgress& progress = {});

// Merges what was read into the document: general values, part data (unless KeepPartData),
// date and time; views replace views of the same name; elements replace elements of the same
// name and go last, an element repeating the name of one before it in the file is kept under a
// new name (RenameRepeatedNames) and named in a message. Values that were not finite are named
// in one message (a warning in the log under a macro run, which goes on). Shows the work plane
// and refreshes the caption, which keeps naming the document's path: reading a file does not
// make it the path Save writes (the document commands set that). ActiveName becomes the last
// element read (empty when the file holds none). Neither redraws nor rebuilds the tree.
void ApplyDocument(DocumentContent&& content, bool KeepPartData);

// LoadCRV: ReadDocument, then ApplyDocument. False with the reason, the document unchanged.
bool LoadCRV(const QString& FName, bool KeepPartData, QString* error = nullptr);

} // namespace document
