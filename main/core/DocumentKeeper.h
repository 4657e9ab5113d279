#pragma once
// The document as it stood before a run that builds work elements in it (a gear run's "Dummy",
// "Nominal", "PIT_1" ..., the rotor program generator's scans), put back unless the run ends
// well: every element in its place, the ones the run made gone, the ones it replaced back, the
// same element active, the element tree rebuilt. A failed run thus leaves the document as it was.
//
//   core::DocumentKeeper kept;       // before the first element is made
//   ... the run; any return or throw before accept() puts the document back ...
//   kept.accept();                   // the run's elements stay
//
// The run must store what it makes as new elements and change in place only elements it made
// itself (ElementStore::KeepElements): the engine-backed workers, CopyObject and
// CopyElementFromControl all do.
#include "drawcontrol/ElementStore.h"

#include <QString>

namespace core {

class DocumentKeeper {
public:
    DocumentKeeper();
    ~DocumentKeeper();
    DocumentKeeper(const DocumentKeeper&) = delete;
    DocumentKeeper& operator=(const DocumentKeeper&) = delete;

    // The document stays as the run left it.
    void accept() { accepted_ = true; }
    // Puts the document back now (once); accept() afterwards changes nothing.
    void restore();

private:
    plotwerk::ElementStore::KeptElements elements_;
    QString active_;
    bool accepted_ = false;
};

} // namespace core
