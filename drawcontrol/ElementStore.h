#pragma once
// The element store of a drawing control: the current element and the saved elements.
#include "PlotwerkExport.h"

namespace plotwerk {

class PLOTWERK_EXPORT ElementStore {
public:
    ElementStore();
    virtual ~ElementStore();

protected:
    // The current frame's window limits in user units; the drawing control answers from its
    // current frame. False when there is no frame.
    virtual bool frameWindow(double& xmin, double& xmax, double& ymin, double& ymax) const;
};

} // namespace plotwerk
