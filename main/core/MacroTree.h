#pragma once
// What the macro recording needs of the macro window: the tree view in which it shows the
// commands of a macro (a root node "Macro" and one child per command) and its caption.
// The macro window implements both.
#include <QString>

namespace core {

class MacroTree {
public:
    virtual ~MacroTree() = default;
    virtual int NodeCount() const = 0;
    virtual void Clear() = 0;
    // A top-level node with a key, shown expanded.
    virtual void AddRoot(const QString& key, const QString& text) = 0;
    // A child node of the node with that key.
    virtual void AddChild(const QString& parentKey, const QString& text) = 0;
};

class MacroWindow {
public:
    virtual ~MacroWindow() = default;
    virtual MacroTree& TreeView1() = 0;
    virtual void SetCaption(const QString& caption) = 0;
};

} // namespace core
