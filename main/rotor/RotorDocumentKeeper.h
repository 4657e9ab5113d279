#pragma once
// The main document as it stood before a run empties it, put back when the run fails: its
// elements, views, part data and general values (through a document file in the private
// folder), its path and caption. Nothing of the user's files is touched.
//
//   rotor::RotorDocumentKeeper kept;
//   if (!kept.keep(&why)) { tell(why); return; }    // before the document is emptied
//   ... the run ...
//   if (failed) kept.restore();                     // the document as it was
#include <QString>

namespace rotor {

class RotorDocumentKeeper {
public:
    RotorDocumentKeeper() = default;
    ~RotorDocumentKeeper();
    RotorDocumentKeeper(const RotorDocumentKeeper&) = delete;
    RotorDocumentKeeper& operator=(const RotorDocumentKeeper&) = delete;

    // Writes the document away; false with the reason when it cannot (the run must not start).
    bool keep(QString* why);
    // Empties the document and reads back what keep wrote; false with the reason.
    bool restore(QString* why = nullptr);

private:
    QString file_;
    QString savedPath_;
};

} // namespace rotor
