#pragma once
// Work elements that a run makes under fixed names ("Temp" and "Temp_BF" of the cam
// evaluation's lift fit, the arcs "RAD1" to "RAD3" of the tooth outline ...) never meet the
// user's elements of those names: while the guard lives, the document's elements of the names
// are out of the store; when it ends (however the run ends), what the run left under the names
// is removed and the user's elements are back in their places. The run's other results stay.
//
//   core::WorkElementNames work({"Temp", "Temp_BF"});   // before the first work element
//   ... the run; any return or throw ...
#include "drawcontrol/ElementStore.h"

#include <QStringList>

namespace core {

class WorkElementNames {
public:
    explicit WorkElementNames(const QStringList& names);
    ~WorkElementNames();
    WorkElementNames(const WorkElementNames&) = delete;
    WorkElementNames& operator=(const WorkElementNames&) = delete;

private:
    QStringList names_;
    plotwerk::ElementStore::SetAside aside_;
    QString active_;
};

} // namespace core
