#include "engine/EditedElement.h"

#include "drawcontrol/ElementStore.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"

namespace engine {

EditedElement::EditedElement(const plotwerk::ElementStore& store, const QString& name)
    : name_(name), element_(store.PeekPseqName(name))
{
}

QString EditedElement::Problem(const plotwerk::ElementStore& store) const
{
    const std::shared_ptr<const plotwerk::PSeq> now = store.PeekPseqName(name_);
    if (!now)
        return MissingElementText(name_);
    if (now != element_.lock())
        return KeyTextWithName(QStringLiteral("EDTA15"),
                               QStringLiteral("The element % is not the one this editor was opened on any more (the "
                                              "document was replaced, or the element was made anew); nothing was "
                                              "written. Close the editor and open it again."),
                               name_);
    return QString();
}

bool EditedElement::FoundIn(const plotwerk::ElementStore& store) const
{
    const QString why = Problem(store);
    if (!why.isEmpty())
        ReportFailure(why, 48 /* vbExclamation */);
    return why.isEmpty();
}

} // namespace engine
