#pragma once
// A saved view of the main drawing: its scale and offsets, work plane, axis and grid settings
// and Y amplification, and one record per element of the document with the element's display
// flags, parameters, references and colour, matched to elements by name.
//
// A recall brings back how the elements were shown (flags, amplification, tolerances, colour);
// an element moved, re-fitted or edited since keeps its parameters and references, and an
// element the view has no record of is left as it is.
#include "drawcontrol/PSeq.h"

#include <QString>

#include <vector>

namespace plotwerk {
class ElementStore;
}

class clsView {
public:
    QString ID;                   // the view's name, its key in the collection
    double ZoomLevel = 0;         // ScaleFac at saving
    double OffX = 0;              // DMovX
    double OffY = 0;              // DMovY
    QString WorkingPlane;         // "XY", "YZ" or "ZX"
    // One record per element, in store order: an element object without points.
    std::vector<plotwerk::PSeq> ElementProps;
    double AxisXOri = 0, AxisYOri = 0;
    double AxisXDiv = 0, AxisYDiv = 0;
    bool ShowGrid = false;
    bool ShowAxis = false;
    bool AutoAxis = false;
    double YAmp = 0;

    // Appends a record for every element of the store; the current element does not change.
    void SaveElementProps(const plotwerk::ElementStore& store);
    // Gives each element that has a record its recorded display properties and colour. Records
    // of elements no longer in the store are skipped. Each restored element is made current
    // in turn; a caller that needs another one current looks it up afterwards.
    void RestoreElementProps(plotwerk::ElementStore& store) const;
};
