// The lead evaluation (see RotorEvaluation.h).
#include "rotor/RotorEvaluation.h"

#include "common/geometry/DegMath.h"
#include "core/MainWindowLink.h"
#include "core/modOthers_elements.h"
#include "curveops/CurveFilter.h"
#include "drawcontrol/Draw2D.h"
#include "engine/EngineCall.h"
#include "engine/PointOrder.h"
#include "engine/frmCalcVectors.h"
#include "engine/modCurveIFC_parameters.h"
#include "engine/modCurveIFC_readers.h"
#include "platform/numtext/NumText.h"
#include "rotor/RotorEvaluationSteps.h"

#include <array>
#include <exception>
#include <memory>
#include <vector>

namespace rotor {

namespace {

double rotorPointRadius(plotwerk::ElementStore& s, int i)
{
    return geom::Hypot2(s.GetValueFromLine(i, QStringLiteral("x")), s.GetValueFromLine(i, QStringLiteral("y")));
}

// Rows first..last of the nominal as a new invisible curve `name`.
void rotorCopyFlankRows(plotwerk::ElementStore& doc, int first, int last, const QString& name)
{
    doc.LoadPseqName(kRotorNominalName);
    std::vector<std::array<double, 9>> rows;
    for (int i = first; i <= last; ++i) {
        std::array<double, 9> v{};
        doc.GetLine(i, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
        rows.push_back(v);
    }
    doc.InitPSeq();
    for (const auto& v : rows) doc.LoadLine(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    modOthers::SetNewElementDefaults(doc);
    doc.SetBoolProp(QStringLiteral("Visible"), false);
    doc.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    doc.SavePseq(name);
}

// The least-squares line d = a + b x of the deviations over the developed angle.
struct RotorLeadTrend {
    double a = 0, b = 0;
    double at(double x) const { return a + b * x; }
};

RotorLeadTrend rotorFitLeadTrend(plotwerk::ElementStore& s, int count)
{
    std::vector<double> x, d;
    for (int i = 1; i <= count; ++i) {
        x.push_back(s.GetValueFromLine(i, QStringLiteral("x")));
        d.push_back(s.GetValueFromLine(i, QStringLiteral("d")));
    }
    double mx = 0, md = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        mx += x[i];
        md += d[i];
    }
    mx /= static_cast<double>(x.size());
    md /= static_cast<double>(x.size());
    double sxx = 0, sxd = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sxx += (x[i] - mx) * (x[i] - mx);
        sxd += (x[i] - mx) * (d[i] - md);
    }
    RotorLeadTrend t;
    t.b = sxx > 0 ? sxd / sxx : 0;
    t.a = md - t.b * mx;
    return t;
}

// Adds `sign` times the trend to the deviation of every point of the current element.
void rotorApplyLeadTrend(plotwerk::ElementStore& s, const RotorLeadTrend& t, double sign)
{
    const int n = s.CountLines();
    for (int i = 1; i <= n; ++i) {
        const double x = s.GetValueFromLine(i, QStringLiteral("x"));
        s.SetValueOfLine(i, QStringLiteral("d"), s.GetValueFromLine(i, QStringLiteral("d")) + sign * t.at(x));
    }
}

struct RotorFlank {
    int k = 1;             // 1 or 2
    QString scan;          // the scan, evaluated in place
    QString nominal;       // "NOM1" / "NOM2"
};

// One flank; `cutOff` is computed by the first flank and used unchanged by the second.
QString rotorLeadFlank(const RotorEvalInput& in, const RotorFlank& f, double& cutOff)
{
    plotwerk::Draw2D& doc = RotorDocument();
    const clsSCRCOMP& r = in.rotor;
    const QString& S = f.scan;
    if (!doc.LoadPseqName(S))
        return engine::MissingElementText(S);
    const int n = doc.CountLines();
    if (n < 2)
        return QStringLiteral("The scan %1 has too few points.").arg(S);
    const double Dk = rotorPointRadius(doc, 1) + rotorPointRadius(doc, n);
    if (!modCurveIFC::CurveProfileShift(f.nominal, S, S, Dk, QStringLiteral("I")))
        return RotorStepFailed(QStringLiteral("The profile shift of %1").arg(S));
    if (RotorHand(r) == QLatin1String("L") && !engine::InvertPointOrder(S))
        return RotorStepFailed(QStringLiteral("The reversal of %1").arg(S));
    doc.LoadPseqName(S);
    doc.DevelopSpiral();
    struct Pass {
        double threshold;
        int intermediate;
    };
    for (const Pass p : {Pass{0.1, 0}, Pass{0, 5}, Pass{0.5, 0}})
        if (!frmCalcVectors::Calc2D(S, S, QStringLiteral("N"), p.threshold, p.intermediate, QStringLiteral("N"),
                                    QStringLiteral("N"), QStringLiteral("R"), 0))
            return RotorStepFailed(QStringLiteral("The normal vectors of %1").arg(S));
    doc.LoadPseqName(S);
    if (f.k == 2)
        doc.SetBoolProp(QStringLiteral("ShowVectors"), false);
    const int m = doc.CountLines();
    if (m < 2)
        return QStringLiteral("The scan %1 has too few points.").arg(S);
    for (int i = 1; i <= m; ++i) {
        const double d = doc.GetValueFromLine(i, QStringLiteral("y"))
                         - doc.GetValueFromLine(i, QStringLiteral("x")) / 360 * r.Lead;
        doc.SetValueOfLine(i, QStringLiteral("d"), d);
        doc.SetValueOfLine(i, QStringLiteral("i"), 0);
        doc.SetValueOfLine(i, QStringLiteral("j"), 1);
        doc.SetValueOfLine(i, QStringLiteral("k"), 0);
        doc.SetValueOfLine(i, QStringLiteral("y"), 0);
    }
    if (f.k == 1) {
        const double filter = in.filterLead != 0 ? in.filterLead : 100000.0;
        cutOff = doc.GetValueFromLine(m, QStringLiteral("x")) / 360 * filter;
    }
    if (!(cutOff > 0))
        return QStringLiteral("The scan %1 spans no angle.").arg(S);
    // The harmonic filter takes the deviations as one period of a signal: a lead off the nominal
    // leaves a ramp whose wrap-around jump would ring through the whole scan. The filter runs on
    // the residual about the fitted line; the line goes back on afterwards, so the lead is read
    // from the same slope and the form is that of the residual.
    const RotorLeadTrend trend = rotorFitLeadTrend(doc, m);
    rotorApplyLeadTrend(doc, trend, -1);
    const bool filtered = curveops::CurveFFilter(S, S, QStringLiteral("N"), QStringLiteral("polar"),
                                                 QStringLiteral("0"), numtext::NumberText(cutOff), QStringLiteral("0"));
    doc.LoadPseqName(S);
    rotorApplyLeadTrend(doc, trend, 1);
    if (!filtered)
        return RotorStepFailed(QStringLiteral("The filter of %1").arg(S));
    const double xLast = doc.GetValueFromLine(doc.CountLines(), QStringLiteral("x"));
    const double trim = xLast / cutOff * 0.5;
    doc.SelectCartesian(QStringLiteral("X"), trim, xLast - trim);
    if (doc.CountLines() < 2)
        return QStringLiteral("The scan %1 keeps too few points after the trim.").arg(S);
    doc.SetDoubleProp(QStringLiteral("Amp"), r.AmpHelixForm);
    doc.SetBoolProp(QStringLiteral("ShowDev"), false);
    doc.SetBoolProp(QStringLiteral("ConnectDev"), true);

    const QString dev = QStringLiteral("Lead%1Dev").arg(f.k);
    doc.LoadPseqName(S);
    if (!core::mainWindow()->CopyObject(dev, false))
        return QStringLiteral("The copy %1 could not be made.").arg(dev);
    doc.LoadPseqName(dev);
    doc.ConvertDevToPoints(false, true);
    const engine::EngineResult fit = engine::CallEngine(modCurveIFC::CurveLineFit(QStringLiteral("XY"), false), {dev});
    double x = 0, y = 0, z = 0, u = 0, v = 0, w = 0, D = -10000, E = 10000;
    if (!fit.ok || !modCurveIFC::ReadDeviationRangeAndResult(fit.result, x, y, z, u, v, w, D, E))
        return QStringLiteral("The line fit of %1 failed%2").arg(dev, fit.ok ? QStringLiteral(".") : QStringLiteral(": ") + fit.error);
    const QString line = QStringLiteral("Lead%1Line").arg(f.k);
    CreateRotorLineElement(doc, line, x, y, z, u, v, w, D, E, 0);
    if (doc.LoadPseqName(line))
        doc.SetBoolProp(QStringLiteral("Visible"), false);
    if (in.report) {
        modOthers::CopyElementFromControl(S, QStringLiteral("Lead%1").arg(f.k), doc, *in.report);
        modOthers::CopyElementFromControl(line, line, doc, *in.report);
    }
    return QString();
}

QString rotorLeadSteps(const RotorEvalInput& in, const QString& lead1, const QString& lead2)
{
    plotwerk::Draw2D& doc = RotorDocument();
    const clsSCRCOMP& r = in.rotor;
    if (in.log)
        in.log(QStringLiteral(": Lead evaluation..."));
    // Both scans are checked before anything of the document changes.
    for (const QString& scan : {lead1, lead2})
        if (!doc.HasPseqName(scan))
            return engine::MissingElementText(scan);
    QString why;
    if (!LoadRotorNominal(doc, r, kRotorNominalName, &why))
        return why;
    core::mainWindow()->ActiveName() = kRotorNominalName;
    doc.SpiCor(r.Lead, RotorHand(r), r.ProfilesHeight);
    doc.LoadPseqName(kRotorNominalName);
    const double rmin = doc.FindExtRad(QStringLiteral("XY"), QStringLiteral("MIN"));
    const int n = doc.CountLines();
    int root = n;
    for (int i = 1; i <= n; ++i)
        if (rotorPointRadius(doc, i) <= rmin + 0.001) {
            root = i;
            break;
        }
    if (root >= n)
        return QStringLiteral("The nominal profile of %1 has no second flank: its point nearest to the axis is its "
                              "last point.")
            .arg(QString::fromStdString(r.ID));
    rotorCopyFlankRows(doc, 1, root, QStringLiteral("NOM1"));
    rotorCopyFlankRows(doc, root + 1, n, QStringLiteral("NOM2"));

    double cutOff = 0;
    for (const RotorFlank& f : {RotorFlank{1, lead1, QStringLiteral("NOM1")}, RotorFlank{2, lead2, QStringLiteral("NOM2")}})
        if (const QString failed = rotorLeadFlank(in, f, cutOff); !failed.isEmpty())
            return failed;

    for (const QString& name : {QStringLiteral("NOM1"), QStringLiteral("NOM2"), kRotorNominalName}) doc.DeletePseqName(name);
    core::mainWindow()->ActiveName() = lead1;
    doc.LoadPseqName(lead1);
    core::mainWindow()->List_UpDate();
    return QString();
}

} // namespace

QString EvaluateRotorLead(const RotorEvalInput& in, const QString& lead1, const QString& lead2)
{
    const RotorQuietSteps quiet;
    // The nominal and its two flanks are working elements: a run that stops half-way removes
    // the ones it made, as a finished run does.
    plotwerk::Draw2D& doc = RotorDocument();
    const QStringList working{QStringLiteral("NOM1"), QStringLiteral("NOM2"), kRotorNominalName};
    std::vector<std::shared_ptr<const plotwerk::PSeq>> before;
    for (const QString& name : working)
        before.push_back(doc.PeekPseqName(name));
    QString failure;
    try {
        failure = rotorLeadSteps(in, lead1, lead2);
    } catch (const std::exception& e) {
        failure = QStringLiteral("The lead evaluation failed: %1").arg(QString::fromUtf8(e.what()));
    }
    if (failure.isEmpty())
        return failure;
    for (size_t i = 0; i < before.size(); ++i) {
        const auto now = doc.PeekPseqName(working[int(i)]);
        if (!now || now == before[i])
            continue;
        doc.DeletePseqName(working[int(i)]);
        if (core::mainWindow()->ActiveName() == working[int(i)])
            core::mainWindow()->ActiveName() = lead1;
    }
    return failure;
}

} // namespace rotor
