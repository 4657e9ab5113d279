#pragma once
// The document as it stood before a gear run that builds work elements in it ("Dummy",
// "Nominal", the best fit's "Dummy_BF", "PIT_1" ...), put back unless the run ends well: every
// element in its place, the ones the run made gone, the ones it replaced back, the same element
// active, the element tree rebuilt. A failed run thus leaves the document as it was.
//
//   gear::GearDocumentKeeper kept;   // before the first element is made
//   ... the run; any return or throw before accept() puts the document back ...
//   kept.accept();                   // the run's elements stay
//
// The run must store what it makes as new elements and change in place only elements it made
// itself (ElementStore::KeepElements): the engine-backed workers, CopyObject and
// CopyElementFromControl all do.
#include "drawcontrol/ElementStore.h"

#include <QString>

namespace gear {

class GearDocumentKeeper {
public:
    GearDocumentKeeper();
    ~GearDocumentKeeper();
    GearDocumentKeeper(const GearDocumentKeeper&) = delete;
    GearDocumentKeeper& operator=(const GearDocumentKeeper&) = delete;

    // The document stays as the run left it.
    void accept() { accepted_ = true; }
    // Puts the document back now (once); accept() afterwards changes nothing.
    void restore();

private:
    plotwerk::ElementStore::KeptElements elements_;
    QString active_;
    bool accepted_ = false;
};

} // namespace gear
