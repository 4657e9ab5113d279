#pragma once
// The element an editor was opened on, found again when the editor writes: the same object
// under its name, not merely an element of that name. A document replaced or emptied while
// the editor was open (File > Open, New, a macro's load) holds no such object, nor does one in
// which another command made the element anew; the editor then writes nothing rather than put
// its fields into another element, and says why.
//
//   engine::EditedElement opened(store, name);        // at load
//   ...
//   if (!opened.FoundIn(store)) return false;         // reported; nothing written
#include <QString>

#include <memory>

namespace plotwerk {
class ElementStore;
class PSeq;
}

namespace engine {

class EditedElement {
public:
    EditedElement() = default;
    // The element of that name in the store now (none: no element is held).
    EditedElement(const plotwerk::ElementStore& store, const QString& name);

    const QString& Name() const { return name_; }
    // Empty while the store holds the element under its name; otherwise why it does not.
    QString Problem(const plotwerk::ElementStore& store) const;
    // Problem reported (ReportFailure: a box, or the macro's error flag); true when none.
    bool FoundIn(const plotwerk::ElementStore& store) const;

private:
    QString name_;
    std::weak_ptr<const plotwerk::PSeq> element_;
};

} // namespace engine
