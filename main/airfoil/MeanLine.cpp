#include "airfoil/MeanLine.h"

#include "core/AppSettings.h"
#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PSeq.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"
#include "engine/ResultFile.h"
#include "engine/modCurveIFC_parameters.h"

#include <array>
#include <functional>

namespace airfoil {
namespace {

using engine::ResultBlock;
using engine::ResultRow;

// The unit normal of a work plane: the axis outside it.
std::array<double, 3> meanLinePlaneNormal(const QString& wpl)
{
    if (wpl == QLatin1String("YZ"))
        return {1, 0, 0};
    if (wpl == QLatin1String("ZX"))
        return {0, 1, 0};
    return {0, 0, 1};
}

void addMeanLineRow(plotwerk::PSeq& e, const ResultRow& r)
{
    e.Add(r[engine::ColX], r[engine::ColY], r[engine::ColZ], r[engine::ColU], r[engine::ColV], r[engine::ColW],
          r[engine::ColValue], r[engine::ColUT], r[engine::ColLT]);
}

void storeMeanLineElement(plotwerk::ElementStore& store, plotwerk::PSeq&& e, const QString& name,
                          MeanLineOutcome& out)
{
    store.AdoptPSeq(std::move(e));
    store.SavePseq(name);
    out.made << name;
    out.last = name;
}

// A block by its position (1-based) or nullptr; `rows` the rows the reader needs.
const ResultBlock* blockAt(const engine::ResultFile& f, size_t position, size_t rows)
{
    if (f.blocks.size() < position || f.blocks[position - 1].rows.size() < rows)
        return nullptr;
    return &f.blocks[position - 1];
}

// A block by its name, searched after block `from` (0-based index), or nullptr.
const ResultBlock* blockNamed(const engine::ResultFile& f, const QString& name, size_t rows, size_t& from)
{
    for (size_t i = from; i < f.blocks.size(); ++i) {
        if (f.blocks[i].name == name) {
            from = i + 1;
            return f.blocks[i].rows.size() >= rows ? &f.blocks[i] : nullptr;
        }
    }
    return nullptr;
}

QString missingBlockText(const QString& block, const QString& what)
{
    return QStringLiteral("The engine's result holds no block \"%1\" (or too few rows): %2 not made.").arg(block, what);
}

} // namespace

MeanLineOutcome StoreMeanLineResult(plotwerk::ElementStore& store, const engine::ResultFile& result,
                                    const QString& wpl, const QString& ResName, const QString& section,
                                    const MeanLineChoice& choice, qint32 circleColour)
{
    MeanLineOutcome out;
    out.ok = true;
    const std::array<double, 3> normal = meanLinePlaneNormal(wpl);
    const auto missing = [&out](const QString& block, const QString& what) {
        engine::ReportFailure(missingBlockText(block, what));
        out.ok = false;
    };
    const auto point = [&](const ResultRow& r, bool withNormal, bool coloured) {
        plotwerk::PSeq p;
        p.EleType = QStringLiteral("PNT");
        p.Visible = true;
        p.x = r[engine::ColX];
        p.y = r[engine::ColY];
        p.z = r[engine::ColZ];
        if (withNormal) {
            p.U = normal[0];
            p.V = normal[1];
            p.w = normal[2];
        }
        if (coloured)
            p.Color = circleColour;
        return p;
    };

    const auto meanLine = [&]() -> const ResultBlock* {
        const ResultBlock* mcl = blockAt(result, 1, 1);
        if (!mcl) {
            missing(QStringLiteral("MCL"), ResName + kSuffixMCL);
            return nullptr;
        }
        plotwerk::PSeq e;
        e.EleType = QStringLiteral("CRV");
        e.Visible = true;
        e.ConnectPoints = true;
        e.ShowVectors = false;
        e.Closed = false;
        for (const ResultRow& r : mcl->rows)
            addMeanLineRow(e, r);
        storeMeanLineElement(store, std::move(e), ResName + kSuffixMCL, out);
        return mcl;
    };

    if (choice.MCL == 1)
        meanLine();
    if (choice.MCLPoints == 1) {
        if (const ResultBlock* mcl = meanLine()) {
            storeMeanLineElement(store, point(mcl->rows.front(), false, false), ResName + kSuffixTE, out);
            storeMeanLineElement(store, point(mcl->rows.back(), false, false), ResName + kSuffixLE, out);
            out.last = ResName + kSuffixTE;
        }
    }
    if (choice.MaxDiameter == 1) {
        if (const ResultBlock* b = blockAt(result, 3, 1)) {
            plotwerk::PSeq c = point(b->rows.front(), true, true);
            c.EleType = QStringLiteral("CIR");
            c.a = 2 * b->rows.front()[engine::ColValue]; // the engine gives the radius
            storeMeanLineElement(store, std::move(c), ResName + kSuffixMaxDia, out);
        } else {
            missing(QStringLiteral("CIRCLE$MAX"), ResName + kSuffixMaxDia);
        }
    }
    if (choice.ContactLine == 1) {
        const ResultBlock* line = blockAt(result, 4, 1);
        const ResultBlock* touch = blockAt(result, 5, 2);
        if (line && touch) {
            const ResultRow& r = line->rows.front();
            plotwerk::PSeq l = point(r, false, true);
            l.EleType = QStringLiteral("LIN");
            l.U = r[engine::ColU];
            l.V = r[engine::ColV];
            l.w = r[engine::ColW];
            storeMeanLineElement(store, std::move(l), ResName + kSuffixContactLine, out);
            plotwerk::PSeq t;
            t.EleType = QStringLiteral("CRV");
            t.Visible = false;
            t.ConnectPoints = true;
            for (int k = 0; k < 2; ++k)
                t.Add(touch->rows[k][engine::ColX], touch->rows[k][engine::ColY], touch->rows[k][engine::ColZ], 0, 0,
                      0, 0, 0, 0);
            storeMeanLineElement(store, std::move(t), ResName + kSuffixContactCurve, out);
            out.last = ResName + kSuffixContactLine;
        } else {
            missing(line ? QStringLiteral("CONTACT$TE_LE") : QStringLiteral("LINE$FIT"), ResName + kSuffixContactLine);
        }
    }
    if (choice.LPoints == 1) {
        size_t from = 0;
        if (const ResultBlock* b = blockNamed(result, QStringLiteral("CONTACT$ENDPOINTS"), 2, from)) {
            storeMeanLineElement(store, point(b->rows[0], true, true), ResName + kSuffixL1, out);
            storeMeanLineElement(store, point(b->rows[1], true, true), ResName + kSuffixL2, out);
        } else {
            missing(QStringLiteral("CONTACT$ENDPOINTS"), ResName + kSuffixL1 + QStringLiteral(", ") + ResName + kSuffixL2);
        }
    }
    if (choice.SepSegments == 1) {
        static const std::array<std::pair<const char*, const char*>, 4> parts{{{"PART$CURVE_TE", "_Segm_TE"},
                                                                               {"PART$CURVE_LE", "_Segm_LE"},
                                                                               {"PART$CURVE_LO", "_Segm_CC"},
                                                                               {"PART$CURVE_HI", "_Segm_CV"}}};
        // The four blocks in this order, each after the one before; all or none are made.
        std::array<const ResultBlock*, 4> found{};
        size_t from = 0;
        QString absent;
        for (size_t k = 0; k < parts.size() && absent.isEmpty(); ++k) {
            found[k] = blockNamed(result, QString::fromLatin1(parts[k].first), 1, from);
            if (!found[k])
                absent = QString::fromLatin1(parts[k].first);
        }
        std::shared_ptr<const plotwerk::PSeq> original = store.PeekPseqName(section);
        if (!absent.isEmpty()) {
            missing(absent, QStringLiteral("the segments of ") + ResName);
        } else if (!original) {
            engine::ReportFailure(engine::MissingElementText(section));
            out.ok = false;
        } else {
            for (size_t k = 0; k < parts.size(); ++k) {
                plotwerk::PSeq copy = *original;
                copy.clearPoints();
                copy.Closed = false;
                for (const ResultRow& r : found[k]->rows)
                    addMeanLineRow(copy, r);
                storeMeanLineElement(store, std::move(copy), ResName + QString::fromLatin1(parts[k].second), out);
            }
        }
    }
    return out;
}

QStringList LeadingEdgeDirections(const QString& workPlane)
{
    const QString first = workPlane.left(1);
    const QString second = workPlane.right(1);
    return {QStringLiteral("Auto"), QLatin1Char('+') + first, QLatin1Char('+') + second, QLatin1Char('-') + first,
            QLatin1Char('-') + second};
}

MeanLineOutcome CalcMeanLine(const QString& SourceName, const QString& wpl, int LEDir, const QString& ResName,
                             const MeanLineChoice& choice, const QString& sle_perc, const QString& ste_perc)
{
    const auto percentage = [](const QString& text) {
        const modOthers::ExpressionValue v = modOthers::EvaluateExpression(text);
        return v.isError() ? 0.0 : v.toDouble();
    };
    const double lePerc = percentage(sle_perc);
    const double tePerc = percentage(ste_perc);
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& store = main->Draw2D1();
    if (!store.HasPseqName(SourceName)) {
        engine::ReportFailure(engine::MissingElementText(SourceName));
        return {};
    }
    if (wpl != QLatin1String("XY") && wpl != QLatin1String("YZ") && wpl != QLatin1String("ZX")) {
        engine::ReportFailure(QStringLiteral("\"%1\" is no work plane (XY, YZ or ZX).").arg(wpl));
        return {};
    }
    const engine::EngineResult run =
        engine::CallEngine(modCurveIFC::CurveMeanLine(wpl, LEDir, lePerc, tePerc), QStringList{SourceName});
    if (!run.ok) {
        engine::ReportFailure(run.error);
        return {};
    }
    const QString section = store.HasPseqName(ResName) ? ResName : SourceName;
    MeanLineOutcome out =
        StoreMeanLineResult(store, run.result, wpl, ResName, section, choice, core::AppSettings.DefColorCIR);
    main->ActiveName() = out.last;
    main->List_UpDate();
    return out;
}

} // namespace airfoil
