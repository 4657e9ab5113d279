#include "gear/PitchRunoutDialogs.h"

#include "core/MainWindowLink.h"
#include "drawcontrol/Draw2D.h"

#include <QComboBox>

namespace gearpitch {

DocumentLists ListDocumentElements()
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    DocumentLists lists;
    if (d.CurrentObject())
        lists.current = d.CurrentObject()->PSeqName;
    for (int i = 1; i <= d.CountPSeq(); ++i) {
        const auto e = d.PeekPseq(i);
        if (!e)
            continue;
        if (e->EleType == QLatin1String("CRV"))
            lists.curves << e->PSeqName;
        else if (e->EleType == QLatin1String("CIR") || e->EleType == QLatin1String("PNT"))
            lists.references << e->PSeqName;
    }
    return lists;
}

void FillSourceList(QComboBox& list, const DocumentLists& lists)
{
    {
        // Filling an empty list would choose its first entry.
        const QSignalBlocker quiet(&list);
        list.addItems(lists.curves);
        list.setCurrentIndex(-1);
    }
    list.setCurrentIndex(static_cast<int>(lists.curves.indexOf(lists.current)));
}

std::pair<double, double> CentreInPlane(plotwerk::ElementStore& store, const QString& plane)
{
    const double x = store.GetDoubleProp(QStringLiteral("X")), y = store.GetDoubleProp(QStringLiteral("Y")),
                 z = store.GetDoubleProp(QStringLiteral("Z"));
    if (plane == QLatin1String("YZ"))
        return {y, z};
    if (plane == QLatin1String("ZX"))
        return {z, x};
    return {x, y};
}

} // namespace gearpitch

#include "core/ExpressionEval.h"
#include "engine/DialogSupport.h"
#include "gear/PitchRunoutCurves.h"
#include "gear/PitchRunoutWorkers.h"

namespace gearpitch {

std::pair<double, double> ShowPitchPreview(plotwerk::Draw2D& d, PitchCurves&& curves, bool linear)
{
    d.AdoptPSeq(std::move(curves.fp));
    d.SavePseq(kSinglePitchCurve);
    d.AdoptPSeq(std::move(curves.Fp));
    d.SavePseq(kCumulativePitchCurve);
    d.SetDev(QStringLiteral("TT"));
    d.CLSDRAW();
    std::pair<double, double> labels;
    if (linear) {
        d.DFNPDF1(QStringLiteral("A1"), 0.5, 0.75, 0.95, 0.45);
        d.DFNPDF1(QStringLiteral("A2"), 0.5, 0.25, 0.95, 0.45);
        d.DFNPDF1(QStringLiteral("B1"), 0.5, 0.75, 0.95, 0.45);
        d.DFNPDF1(QStringLiteral("B2"), 0.5, 0.25, 0.95, 0.45);
        d.USEPDF(QStringLiteral("A1"));
        labels.first = DrawStepDiagram(d, kSinglePitchCurve, QStringLiteral("fp"), false, QStringLiteral("B1"));
        d.USEPDF(QStringLiteral("A2"));
        labels.second = DrawStepDiagram(d, kCumulativePitchCurve, QStringLiteral("Fp"), true, QStringLiteral("B2"));
    } else {
        d.USEPDF(QStringLiteral("A"));
        d.DFNPDF1(QStringLiteral("B"), 0.5, 0.5, 0.95, 0.95);
        labels.first = DrawStepDiagram(d, kSinglePitchCurve, QStringLiteral("fp"), false, QStringLiteral("B"));
        d.DFNPDF1(QStringLiteral("B"), 0.5, 0.25, 0.95, 0.45);
        d.USEPDF(QStringLiteral("B"));
        labels.second = DrawStepDiagram(d, kCumulativePitchCurve, QStringLiteral("Fp"), true, QStringLiteral("B"));
    }
    d.LoadPseqName(kCumulativePitchCurve);
    d.update();
    return labels;
}

double PreviewAmplification(const QString& text, double last, bool expression)
{
    if (expression) {
        const modOthers::ExpressionValue v = modOthers::EvaluateExpression(text);
        return v.isError() ? last : v.toDouble();
    }
    double value = 0;
    return engine::IsNumericText(text.trimmed(), &value) ? value : last;
}

} // namespace gearpitch
