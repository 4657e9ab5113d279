#include "window/clsView.h"

#include "drawcontrol/ElementStore.h"

#include <QSet>

void clsView::SaveElementProps(const plotwerk::ElementStore& store)
{
    const int n = store.CountPSeq();
    ElementProps.reserve(ElementProps.size() + static_cast<size_t>(n));
    for (int i = 1; i <= n; ++i) {
        const plotwerk::PSeq& e = *store.PeekPseq(i);
        plotwerk::PSeq r;
        r.PSeqName = e.PSeqName;
        r.Visible = e.Visible;
        r.ShowPoints = e.ShowPoints;
        r.ConnectPoints = e.ConnectPoints;
        r.ShowVectors = e.ShowVectors;
        r.Numbering = e.Numbering;
        r.Closed = e.Closed;
        r.NumberingShowEach = e.NumberingShowEach;
        r.ShowTols = e.ShowTols;
        r.Amp = e.Amp;
        r.UseGenTols = e.UseGenTols;
        r.UT = e.UT;
        r.LT = e.LT;
        r.ShowDev = e.ShowDev;
        r.ConnectDev = e.ConnectDev;
        r.HighlightOut = e.HighlightOut;
        r.x = e.x, r.y = e.y, r.z = e.z, r.U = e.U, r.V = e.V, r.w = e.w;
        r.L = e.L, r.m = e.m, r.n = e.n, r.a = e.a, r.b = e.b, r.C = e.C, r.d = e.d, r.e = e.e, r.f = e.f;
        r.Rif = e.Rif;
        r.Rif1 = e.Rif1;
        r.Color = e.Color;
        ElementProps.push_back(std::move(r));
    }
}

void clsView::RestoreElementProps(plotwerk::ElementStore& store, bool hideUnrecorded) const
{
    if (hideUnrecorded) {
        QSet<QString> recorded;
        for (const plotwerk::PSeq& r : ElementProps)
            recorded.insert(r.PSeqName);
        for (int i = 1; i <= store.CountPSeq(); ++i)
            if (!recorded.contains(store.PeekPseq(i)->PSeqName)) {
                store.LoadPseq(i);
                store.GetPSeq()->Visible = false;
            }
    }
    for (const plotwerk::PSeq& r : ElementProps) {
        if (!store.LoadPseqName(r.PSeqName))
            continue;
        // The parameters and references stay as the element has them now: a view shows
        // elements, it does not undo their construction.
        plotwerk::PSeq& e = *store.GetPSeq();
        e.Visible = r.Visible;
        e.ShowPoints = r.ShowPoints;
        e.ConnectPoints = r.ConnectPoints;
        e.ShowVectors = r.ShowVectors;
        e.Numbering = r.Numbering;
        e.Closed = r.Closed;
        e.NumberingShowEach = r.NumberingShowEach;
        e.ShowTols = r.ShowTols;
        e.Amp = r.Amp;
        e.UseGenTols = r.UseGenTols;
        e.UT = r.UT;
        e.LT = r.LT;
        e.ShowDev = r.ShowDev;
        e.ConnectDev = r.ConnectDev;
        e.HighlightOut = r.HighlightOut;
        e.Color = r.Color;
    }
}
