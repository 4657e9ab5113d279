#pragma once
// The main document as it stood before a run empties it, put back when the run fails: its
// elements (every point and value as they were), views, part data, general values, view state,
// active element, its file name and whether it equalled its file. The document is held in
// memory: nothing is written, so a document that no file could hold is kept too.
//
//   rotor::RotorDocumentKeeper kept;
//   if (!kept.keep(&why)) { tell(why); return; }    // before the document is emptied
//   ... the run ...
//   if (failed) kept.restore();                     // the document as it was
#include <QString>

#include <memory>

namespace rotor {

class RotorDocumentKeeper {
public:
    RotorDocumentKeeper();
    ~RotorDocumentKeeper();
    RotorDocumentKeeper(const RotorDocumentKeeper&) = delete;
    RotorDocumentKeeper& operator=(const RotorDocumentKeeper&) = delete;

    // Takes the document as it stands; false with the reason when there is no document (the
    // run must not start).
    bool keep(QString* why);
    // Empties the document and puts back what keep took, the caption and the changed mark
    // included; false (with the reason) when nothing was kept.
    bool restore(QString* why = nullptr);

private:
    struct Kept;
    std::unique_ptr<Kept> kept_;
};

} // namespace rotor
