#include "document/DocumentState.h"

#include "core/MainWindowLink.h"
#include "core/PartData.h"
#include "core/ProgramValues.h"
#include "document/DocumentCommands.h"
#include "document/DocumentFormat.h"
#include "document/DocumentHost.h"
#include "document/ViewStore.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"

#include <QFileInfo>
#include <QHash>

#include <initializer_list>
#include <unordered_map>

namespace document {
namespace {

// A running 64-bit hash over the pieces fed to it.
class Hasher {
public:
    void bytes(const void* data, size_t size) { h_ = qHashBits(data, size, h_ ^ 0x9e3779b97f4a7c15ull) * 31 + size; }
    void text(const QString& s)
    {
        bytes(s.constData(), static_cast<size_t>(s.size()) * sizeof(QChar));
    }
    template <typename T>
    void value(T v)
    {
        bytes(&v, sizeof v);
    }
    quint64 result() const { return h_; }

private:
    quint64 h_ = 1469598103934665603ull;
};

// The points' hash by their revision: a revision stands for one content of the points.
quint64 pointsHash(const plotwerk::PSeq& e)
{
    static std::unordered_map<quint64, quint64> byRevision;
    const auto found = byRevision.find(e.revision());
    if (found != byRevision.end())
        return found->second;
    Hasher h;
    const std::vector<plotwerk::Point>& points = e.points();
    h.value(points.size());
    if (!points.empty())
        h.bytes(points.data(), points.size() * sizeof(plotwerk::Point));
    // Old revisions are never asked again once their content changed: keep the map small.
    if (byRevision.size() > 4096)
        byRevision.clear();
    byRevision.emplace(e.revision(), h.result());
    return h.result();
}

void addSettings(Hasher& h, const plotwerk::PSeq& e)
{
    h.text(e.PSeqName);
    h.text(e.EleType);
    h.text(e.Rif);
    h.text(e.Rif1);
    h.value(e.Color);
    for (int k = 0; k < static_cast<int>(kParameterNames.size()); ++k)
        h.value(parameter(e, k));
    for (bool flag : {e.Visible, e.ShowPoints, e.ConnectPoints, e.ShowVectors, e.Numbering, e.Closed, e.ShowTols,
                      e.UseGenTols, e.ShowDev, e.ConnectDev, e.HighlightOut})
        h.value(flag);
    h.value(e.NumberingShowEach);
    h.value(e.Amp);
    h.value(e.UT);
    h.value(e.LT);
}

void addViews(Hasher& h, const ViewStore& views)
{
    h.value(views.ViewCount());
    for (int i = 1; i <= views.ViewCount(); ++i) {
        const SavedView v = views.ViewAt(i);
        h.text(v.ID);
        h.text(v.WorkingPlane);
        for (double x : {v.OffX, v.OffY, v.ZoomLevel, v.AxisXOri, v.AxisYOri, v.AxisXDiv, v.AxisYDiv, v.YAmp})
            h.value(x);
        for (bool b : {v.ShowAxis, v.AutoAxis, v.ShowGrid})
            h.value(b);
        h.value(v.ElementProps.size());
        for (const plotwerk::PSeq& r : v.ElementProps)
            addSettings(h, r);
    }
}

void addGeneral(Hasher& h)
{
    const core::PartDataTexts& pd = core::PartData;
    for (const QString* t : std::initializer_list<const QString*>{&pd.PartName, &pd.Drawing, &pd.Order, &pd.PartNumber,
                                                                  &pd.Operator, &pd.Note, &pd.Header, &core::DocumentDate,
                                                                  &core::DocumentTime, &core::CurrentWorkPlane})
        h.text(*t);
    for (bool b : {core::ShowAxis, core::AutoAxis, core::ShowGrid})
        h.value(b);
    for (double x : {core::AxisXOri, core::AxisYOri, core::AxisXDiv, core::AxisYDiv, core::YAmp})
        h.value(x);
}

} // namespace

quint64 DocumentFingerprint()
{
    DocumentHost* host = documentHost();
    core::MainWindowLink* main = core::mainWindow();
    if (!host || !main)
        return 0;
    const plotwerk::Draw2D& store = main->Draw2D1();
    Hasher h;
    addGeneral(h);
    addViews(h, host->Views());
    const int count = store.CountPSeq();
    h.value(count);
    for (int i = 1; i <= count; ++i) {
        const std::shared_ptr<const plotwerk::PSeq> e = store.PeekPseq(i);
        addSettings(h, *e);
        h.value(pointsHash(*e));
    }
    return h.result();
}

void MarkDocumentClean()
{
    if (DocumentHost* host = documentHost()) {
        host->CleanFingerprint = DocumentFingerprint();
        host->Tracking = true;
        host->ShowChangedMark();
    }
}

bool IsDocumentChanged()
{
    DocumentHost* host = documentHost();
    return host && host->Tracking && DocumentFingerprint() != host->CleanFingerprint;
}

QString DocumentDisplayName()
{
    DocumentHost* host = documentHost();
    const QString name = host ? QFileInfo(host->SavedFName()).fileName() : QString();
    return name.isEmpty() ? engine::KeyText(QStringLiteral("DOCQ02"), QStringLiteral("Untitled")) : name;
}

bool MayDiscardDocument()
{
    if (core::MacroUnattendedFlag || !IsDocumentChanged())
        return true;
    const QString text = engine::KeyText(QStringLiteral("DOCQ01"), QStringLiteral("Save changes to %1?"))
                             .arg(DocumentDisplayName());
    switch (platform::MsgBox(text, platform::vbYesNoCancel | platform::vbQuestion)) {
    case platform::vbYes: return SaveDocumentDialog(false);
    case platform::vbNo: return true;
    default: return false;
    }
}

} // namespace document
