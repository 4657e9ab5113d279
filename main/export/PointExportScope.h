#pragma once
// The curves a point export writes and the current element around it, shared by the point file
// exports (Travex, CSV, DXF).
#include <QString>

#include <vector>

namespace plotwerk {
class ElementStore;
}

namespace exports {

// The scopes of the export dialogs, by the index of their lists.
enum PointScope : int { ScopeCurrent = 0, ScopeVisible = 1, ScopeAll = 2 };

// The store positions of the curves ("CRV") of a scope in store order: scope 1 the visible ones,
// scope 2 all; scope 0 gives {0} (the current element) when the current element is a curve.
// Leaves some element current: callers hold a ScopeCurrentKeeper.
std::vector<int> ScopeCurvePositions(plotwerk::ElementStore& store, int scope);
// Makes the curve of a position current (0: it already is).
void LoadScopeCurve(plotwerk::ElementStore& store, int position);

// Notes the store's current element and makes it current again on leaving.
class ScopeCurrentKeeper {
public:
    explicit ScopeCurrentKeeper(plotwerk::ElementStore& store);
    ~ScopeCurrentKeeper();
    ScopeCurrentKeeper(const ScopeCurrentKeeper&) = delete;
    ScopeCurrentKeeper& operator=(const ScopeCurrentKeeper&) = delete;

private:
    plotwerk::ElementStore& store_;
    QString name_;
};

} // namespace exports
