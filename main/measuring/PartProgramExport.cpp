#include "measuring/PartProgramExport.h"

#include "core/ExpressionEval.h"
#include "core/MainWindowLink.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "measuring/modMRD.h"
#include "measuring/modMRD_exports.h"
#include "measuring/probe/ProbeConfiguration.h"
#include "measuring/probe/modTipManagment.h"

#include <QRegularExpression>

#include <cmath>
#include <vector>

namespace modMRD {
namespace {

struct ProgramExportPoint {
    double x = 0, y = 0, z = 0, i = 0, j = 0, k = 0;
};

ProgramExportPoint programExportPointOf(plotwerk::Draw2D& d, int n)
{
    ProgramExportPoint p;
    p.x = d.GetValueFromLine(n, QStringLiteral("x"));
    p.y = d.GetValueFromLine(n, QStringLiteral("y"));
    p.z = d.GetValueFromLine(n, QStringLiteral("z"));
    p.i = d.GetValueFromLine(n, QStringLiteral("i"));
    p.j = d.GetValueFromLine(n, QStringLiteral("j"));
    p.k = d.GetValueFromLine(n, QStringLiteral("k"));
    return p;
}

// Elements named like a tip segment of one curve ("C_S2&T1") are renamed aside before the split
// and get their names back, in their places, once the segments are deleted: the split would
// replace them and the deletion of the segments would lose them.
class SegmentNamesAside {
public:
    SegmentNamesAside(plotwerk::Draw2D& d, const QString& curve) : d_(d)
    {
        const QRegularExpression segment(QStringLiteral("^") + QRegularExpression::escape(curve) +
                                         QStringLiteral("_S\\d+&"));
        QStringList names;
        for (int i = 1; i <= d_.CountPSeq(); ++i) {
            const auto e = d_.PeekPseq(i);
            if (e && segment.match(e->PSeqName).hasMatch())
                names << e->PSeqName;
        }
        for (const QString& name : names) {
            const QString aside = engine::FreeElementName(d_, QStringLiteral("$ExportKept"), asideNames_);
            if (!d_.LoadPseqName(name))
                continue;
            d_.RenamePseq(aside);
            kept_.emplace_back(aside, name);
            asideNames_ << aside;
        }
    }
    ~SegmentNamesAside()
    {
        for (const auto& [aside, name] : kept_)
            if (d_.LoadPseqName(aside))
                d_.RenamePseq(name);
    }
    SegmentNamesAside(const SegmentNamesAside&) = delete;
    SegmentNamesAside& operator=(const SegmentNamesAside&) = delete;

private:
    plotwerk::Draw2D& d_;
    std::vector<std::pair<QString, QString>> kept_;
    QStringList asideNames_;
};

// Deletes the last `count` elements (the segments of one split) whatever way the export ends.
class SegmentsDeleter {
public:
    SegmentsDeleter(plotwerk::Draw2D& d, int count, QString curve) : d_(d), count_(count), curve_(std::move(curve)) {}
    ~SegmentsDeleter()
    {
        const int end = d_.CountPSeq();
        for (int k = end; k > end - count_ && k >= 1; --k)
            d_.DeletePseq(k);
        if (core::MainWindowLink* link = core::mainWindow()) {
            // The split made its last segment the active element; it is gone now.
            if (!d_.HasPseqName(link->ActiveName()))
                link->ActiveName() = curve_;
            link->List_UpDate();
        }
    }
    SegmentsDeleter(const SegmentsDeleter&) = delete;
    SegmentsDeleter& operator=(const SegmentsDeleter&) = delete;

private:
    plotwerk::Draw2D& d_;
    int count_;
    QString curve_;
};

class CurveToProgram {
public:
    CurveToProgram(const PartProgramExport& o, QString& step, plotwerk::Draw2D& d) : o_(o), step_(step), d_(d) {}

    // The current element by the export mode.
    void exportByMode(const QString& name)
    {
        const double avoidance = modOthers::EvaluateExpression(o_.avoidance).toDouble();
        const int n = d_.CountLines();
        if (o_.mode == PartProgramExport::Points) {
            step_ = QStringLiteral("Points of \"%1\"").arg(name);
            ExportCurveAsMeridelPoints(name, avoidance, o_.progress);
        } else if (o_.mode == PartProgramExport::DefinedScan && n > 2) {
            step_ = QStringLiteral("Defined scan of \"%1\"").arg(name);
            ExportCurveAsDefinedScan(name, true, avoidance);
        } else if (o_.mode == PartProgramExport::Scan && n > 2) {
            step_ = QStringLiteral("Scan of \"%1\"").arg(name);
            ExportCurveAsScan(name, o_.crossings, o_.stopDiameter, true, avoidance);
        }
    }

    // A move clear of point p: pushed away from the origin in XY (polar selection) or along its
    // vector (vector selection) by `distance`.
    void clearMove(const ProgramExportPoint& p, double distance)
    {
        if (o_.selectionMode == 0)
            AddRadialMove(distance, QStringLiteral("RELPOL"), p.x, p.y, p.z);
        else
            AddMoveAlongVector(p.x, p.y, p.z, p.i, p.j, p.k, distance);
    }

    // False with the reason in failure_ when the curve cannot be split: nothing of it is appended.
    bool exportSplit(const QString& curve)
    {
        const SegmentNamesAside aside(d_, curve);
        QString why;
        const int n = modTipManagment::SeparateCurveOnTips(curve, o_.probe->CfgName, o_.sideSign, o_.delay,
                                                           o_.overlap, o_.selectionMode, &why);
        {
            SegmentsDeleter deleter(d_, n, curve);
            if (n == 0) {
                failure_ = splitFailure(curve, why);
                return false;
            }
            // The tips the split read from the file must be those of the configuration loaded:
            // a file changed since names another tip, or none, by a segment's number.
            for (int k = d_.CountPSeq() - n + 1; k <= d_.CountPSeq(); ++k) {
                const auto segment = d_.PeekPseq(k);
                const int tip = segment ? static_cast<int>(std::lround(segment->a)) : 0;
                if (tip < 1 || tip > o_.probe->CountTips()
                    || !segment->PSeqName.endsWith(QLatin1Char('&') + o_.probe->Tip(tip).ID)) {
                    failure_ = splitFailure(curve, QStringLiteral("The file of the probe configuration \"%1\" changed "
                                                                  "after it was loaded; load it again.")
                                                       .arg(o_.probe->CfgName));
                    return false;
                }
            }
            const bool moves = o_.clearance != QLatin1String("0");
            double plain = 0;
            engine::IsNumericText(o_.clearance.trimmed(), &plain);
            const int last = d_.CountPSeq();
            const int first = last - n + 1;
            for (int k = first; k <= last; ++k) {
                d_.LoadPseq(k);
                const QString segment = d_.GetPSeqName();
                const int tip = static_cast<int>(std::lround(d_.GetDoubleProp(QStringLiteral("A"))));
                const QString id = o_.probe->GetTipPropByN(tip, QStringLiteral("ID")).toString();
                step_ = QStringLiteral("Tip %1 for \"%2\"").arg(id, segment);
                AddTipCommand(id);
                if (moves && k > first) {
                    step_ = QStringLiteral("Move clear after the tip change to \"%1\"").arg(id);
                    clearMove(previous_, plain);
                }
                if (moves) {
                    step_ = QStringLiteral("Approach to \"%1\"").arg(segment);
                    clearMove(programExportPointOf(d_, 1), plain);
                }
                exportByMode(segment);
                previous_ = programExportPointOf(d_, d_.CountLines());
                if (moves) {
                    step_ = QStringLiteral("Retract from \"%1\"").arg(segment);
                    clearMove(previous_, plain);
                }
            }
        }
        return true;
    }

    // False when the curve could not be exported (failure()).
    bool exportCurrent()
    {
        const QString name = d_.GetPSeqName();
        if (o_.splitOnTips) {
            if (!exportSplit(name))
                return false;
        } else {
            exportByMode(name);
        }
        ++exported_;
        return true;
    }

    int exported() const { return exported_; }
    const QString& failure() const { return failure_; }

private:
    const PartProgramExport& o_;
    QString& step_;
    plotwerk::Draw2D& d_;
    static QString splitFailure(const QString& curve, const QString& why)
    {
        return QStringLiteral("The curve \"%1\" cannot be split on the probe tips: %2 Nothing of it was exported.")
            .arg(curve, why);
    }

    // The last point of the segment exported last; carried from one curve to the next.
    ProgramExportPoint previous_;
    int exported_ = 0;
    QString failure_;
};

// Makes the noted element current again however the loop ends.
class CurrentAgain {
public:
    CurrentAgain(plotwerk::Draw2D& d, QString name) : d_(d), name_(std::move(name)) {}
    ~CurrentAgain() { d_.LoadPseqName(name_); }
    CurrentAgain(const CurrentAgain&) = delete;
    CurrentAgain& operator=(const CurrentAgain&) = delete;

private:
    plotwerk::Draw2D& d_;
    QString name_;
};

} // namespace

int ExportCurvesToPartProgram(const PartProgramExport& options, QString& step, QString* failure)
{
    const auto fail = [failure](const QString& why) {
        if (failure)
            *failure = why;
    };
    fail(QString());
    core::MainWindowLink* link = core::mainWindow();
    if (!link)
        return 0;
    if (options.splitOnTips && (!options.probe || options.probe->CfgName.isEmpty())) {
        fail(options.probeProblem.isEmpty()
                 ? QStringLiteral("No probe configuration is loaded to split the curves on its tips; nothing was "
                                  "exported.")
                 : QStringLiteral("The probe configuration cannot be used to split the curves on its tips: %1 "
                                  "Nothing was exported.")
                       .arg(options.probeProblem));
        return 0;
    }
    plotwerk::Draw2D& d = link->Draw2D1();
    CurveToProgram exporter(options, step, d);
    const QString noted = d.GetPSeqName();
    if (options.which == PartProgramExport::CurrentCurve) {
        if (d.GetStringProp(QStringLiteral("EleType")) == QLatin1String("CRV") && !exporter.exportCurrent())
            fail(exporter.failure());
        return exporter.exported();
    }
    if (options.which != PartProgramExport::VisibleCurves && options.which != PartProgramExport::AllCurves)
        return 0;
    CurrentAgain again(d, noted);
    const int count = d.CountPSeq();
    for (int i = 1; i <= count && i <= d.CountPSeq(); ++i) {
        d.LoadPseq(i);
        if (d.GetStringProp(QStringLiteral("EleType")) != QLatin1String("CRV"))
            continue;
        if (options.which == PartProgramExport::VisibleCurves && !d.GetBoolProp(QStringLiteral("Visible")))
            continue;
        if (!exporter.exportCurrent()) {
            fail(exporter.failure());
            break;
        }
    }
    return exporter.exported();
}

} // namespace modMRD
