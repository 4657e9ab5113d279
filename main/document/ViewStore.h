#pragma once
// The saved views of a document as the document file keeps them: a view's own values and one
// record per element it remembers (an element object without points: display flags,
// parameters, references and colour). The main window's view collection implements
// ViewStore; MemoryViewStore is the plain list that tests and headless callers use.
#include "drawcontrol/PSeq.h"

#include <QString>

#include <vector>

namespace document {

struct SavedView {
    QString ID;                   // the view's name and its key
    QString WorkingPlane;
    double OffX = 0.0, OffY = 0.0, ZoomLevel = 0.0;
    bool ShowAxis = false, AutoAxis = false, ShowGrid = false;
    double AxisXOri = 0.0, AxisYOri = 0.0, AxisXDiv = 0.0, AxisYDiv = 0.0;
    double YAmp = 0.0;
    std::vector<plotwerk::PSeq> ElementProps;   // in the view's order; no points
};

class ViewStore {
public:
    virtual ~ViewStore();
    virtual int ViewCount() const = 0;
    // View at a 1-based position, in collection order.
    virtual SavedView ViewAt(int position) const = 0;
    // Removes every view of the same name (names are keys, compared without case) and appends
    // the view at the end.
    virtual void ReplaceView(SavedView view) = 0;
    virtual void RemoveAllViews() = 0;
};

class MemoryViewStore : public ViewStore {
public:
    int ViewCount() const override { return static_cast<int>(views.size()); }
    SavedView ViewAt(int position) const override { return views.at(static_cast<size_t>(position - 1)); }
    void ReplaceView(SavedView view) override;
    void RemoveAllViews() override { views.clear(); }

    std::vector<SavedView> views;
};

} // namespace document
