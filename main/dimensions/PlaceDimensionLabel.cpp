#include "dimensions/PlaceDimensionLabel.h"

#include "core/MainWindowLink.h"
#include "core/Picker.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"

#include <memory>
#include <optional>

namespace dimensions {
namespace {

// Clicks on the drawing pick nothing for the length of a placing.
struct CanvasBusy {
    bool before = core::PickDialogOpenFlag;
    CanvasBusy() { core::PickDialogOpenFlag = true; }
    ~CanvasBusy() { core::PickDialogOpenFlag = before; }
};

} // namespace

LabelPlacement PlaceDimensionLabel(QWidget* dialog, const QString& name, const DimensionInsert& insert)
{
    LabelPlacement out;
    core::MainWindowLink& main = *core::mainWindow();
    plotwerk::Draw2D& d = main.Draw2D1();
    const CanvasBusy busy;

    // The element the dimension replaces, kept until the placing is done.
    std::optional<plotwerk::PSeq> replaced;
    if (d.HasPseqName(name)) {
        if (!MayReplace(name))
            return out;
        d.LoadPseqName(name);
        replaced = *d.GetPSeq();
    }
    LabelPlace at = OriginOfWorkPlane();
    if (insert(at, false) != Inserted::Yes)
        return out;

    d.LoadPseqName(name);
    const core::PickResult pick = PickLabelPosition(main, dialog);
    if (!pick.picked) {
        if (d.DeletePseqName(name) && replaced) {
            d.AdoptPSeq(std::move(*replaced));
            d.SavePseq(name);
        }
        main.List_UpDate();
        return out;
    }
    // The wait may have removed the dimension: then it is not placed.
    if (!d.HasPseqName(name)) {
        main.List_UpDate();
        return out;
    }
    at.x = pick.x, at.y = pick.y, at.z = pick.z;
    if (insert(at, true) != Inserted::Yes)
        return out;
    out.placed = true;
    out.at = at;
    return out;
}

core::PickResult PickLabelPosition(core::MainWindowLink& main, QWidget* dialog)
{
    core::PickRequest request;
    request.prompt = main.GetText(QStringLiteral("G14"));
    request.cursor = core::PickCursor::Cross;
    request.feedback = core::PickFeedback::Label;
    request.busy = true;
    request.dialog = dialog;
    return main.PickService().PickPosition(request);
}

} // namespace dimensions
