#include "rotor/RotorDocumentKeeper.h"

#include "core/MainWindowLink.h"
#include "core/PartData.h"
#include "core/ProgramValues.h"
#include "document/DocumentCommands.h"
#include "document/DocumentHost.h"
#include "document/ViewStore.h"
#include "drawcontrol/Draw2D.h"

#include <array>
#include <vector>

namespace rotor {

struct RotorDocumentKeeper::Kept {
    // The store's own element objects: emptying the document lets go of them and nothing
    // changes them afterwards, so they are held and put back without a copy of the points.
    plotwerk::ElementStore::KeptElements elements;
    std::vector<document::SavedView> views;
    core::PartDataTexts partData;
    std::array<QString, 3> texts;
    std::array<bool, 3> flags{};
    std::array<double, 5> numbers{};
    double scale = 1, movX = 0, movY = 0;
    QString savedPath, activeName;
    quint64 cleanFingerprint = 0;
    bool tracking = false;
};

namespace {

// The document's general values, taken and put back alike.
std::array<QString*, 3> generalTexts() { return {&core::DocumentDate, &core::DocumentTime, &core::CurrentWorkPlane}; }
std::array<bool*, 3> generalFlags() { return {&core::ShowAxis, &core::AutoAxis, &core::ShowGrid}; }
std::array<double*, 5> generalNumbers()
{
    return {&core::AxisXOri, &core::AxisYOri, &core::AxisXDiv, &core::AxisYDiv, &core::YAmp};
}

template <typename T, size_t N>
void take(std::array<T, N>& kept, const std::array<T*, N>& from)
{
    for (size_t i = 0; i < N; ++i)
        kept[i] = *from[i];
}

template <typename T, size_t N>
void putBack(const std::array<T, N>& kept, const std::array<T*, N>& to)
{
    for (size_t i = 0; i < N; ++i)
        *to[i] = kept[i];
}

} // namespace

RotorDocumentKeeper::RotorDocumentKeeper() = default;
RotorDocumentKeeper::~RotorDocumentKeeper() = default;

bool RotorDocumentKeeper::keep(QString* why)
{
    core::MainWindowLink* main = core::mainWindow();
    document::DocumentHost* host = document::documentHost();
    if (!main || !host) {
        if (why)
            *why = QStringLiteral("There is no document to keep before the run.");
        return false;
    }
    auto k = std::make_unique<Kept>();
    k->elements = main->Draw2D1().KeepElements();
    const document::ViewStore& views = host->Views();
    for (int i = 1; i <= views.ViewCount(); ++i)
        k->views.push_back(views.ViewAt(i));
    k->partData = core::PartData;
    take(k->texts, generalTexts());
    take(k->flags, generalFlags());
    take(k->numbers, generalNumbers());
    k->scale = host->ScaleFac();
    k->movX = host->DMovX();
    k->movY = host->DMovY();
    k->savedPath = host->SavedFName();
    k->activeName = main->ActiveName();
    k->cleanFingerprint = host->CleanFingerprint;
    k->tracking = host->Tracking;
    kept_ = std::move(k);
    return true;
}

bool RotorDocumentKeeper::restore(QString* why)
{
    core::MainWindowLink* main = core::mainWindow();
    document::DocumentHost* host = document::documentHost();
    if (!kept_ || !main || !host) {
        if (why)
            *why = QStringLiteral("Nothing was kept of the document.");
        return false;
    }
    const Kept& k = *kept_;
    document::CreateNew(false);
    core::PartData = k.partData;
    putBack(k.texts, generalTexts());
    putBack(k.flags, generalFlags());
    putBack(k.numbers, generalNumbers());
    host->ScaleFac() = k.scale;
    host->DMovX() = k.movX;
    host->DMovY() = k.movY;
    for (const document::SavedView& v : k.views)
        host->Views().ReplaceView(v);
    const QString& plane = core::CurrentWorkPlane;
    if (plane == QLatin1String("XY") || plane == QLatin1String("YZ") || plane == QLatin1String("ZX"))
        host->ShowWorkPlane(plane);
    main->Draw2D1().PutBackElements(k.elements);
    host->SavedFName() = k.savedPath;
    main->ActiveName() = k.activeName;
    // Equal to its file or changed as before: the state is measured against the file it had.
    host->CleanFingerprint = k.cleanFingerprint;
    host->Tracking = k.tracking;
    host->ShowDocumentCaption();
    host->ShowChangedMark();
    main->List_UpDate();
    return true;
}

} // namespace rotor
