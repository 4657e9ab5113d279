// Feature lists of the active part program and the import of features as document elements.
#include "measuring/modMRD_features.h"

#include "common/textparser/QuotedHead.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/AppSettings.h"
#include "core/modOthers_elements.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "platform/meridel/MeridelError.h"
#include "platform/meridel/MeridelMembers.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <QCoreApplication>

#include <stdexcept>

namespace modMRD {

namespace {

const QChar kFeatureItemSeparator(11);

bool featureTypeListed(int kind, int type, const QString& name)
{
    switch (kind) {
    case 0: return type == 211 || ((type == 214 || type == 212) && !name.isEmpty());
    case 1: return type == 602 || type == 516 || type == 242 || type == 201;
    case 2: return type == 614 || type == 204;
    case 3: return type == 612 || type == 245 || type == 202;
    case 10: return type == 1;
    default: return false;
    }
}

// Point type 0: measured values; any other: nominal values.
int featureSource(int pointType) { return pointType == 0 ? meridel::Measured : meridel::Nominal; }

// A field read as a number ("." whatever the locale); an empty field reads 0.
double featureFieldNumber(const meridel::MrdCommand& c, int field, int index = 0)
{
    const QString text = c.text(field, index).trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const double v = numtext::ParseFileNumber(text, &ok); // no nan or inf; 1e-400 is 0
    if (!ok)
        throw meridel::MeridelError(QStringLiteral("Command"), meridel::command::Text,
                                    QStringLiteral("field %1 (%2) holds \"%3\", not a number").arg(field).arg(index).arg(textparser::QuotedHead(text)));
    return v;
}

void featureConnectAndClear(FeatureListControl& list)
{
    ConnectMeridel(true);
    list.clear();
}

// Every command of the program in order, the link's current command as the cursor.
template <typename Visit>
void featureWalk(Visit&& visit)
{
    MeridelLink& L = Link();
    const int n = L.commandList.count();
    if (n < 1)
        return;
    L.currentCommand = L.commandList.item(1);
    for (int i = 1; i <= n; ++i) {
        visit(L.currentCommand);
        if (i < n)
            L.currentCommand.stepNext();
    }
}

void featureNewElement(plotwerk::ElementStore& d, bool visible, const QString& eleType)
{
    d.InitPSeq();
    modOthers::SetNewElementDefaults(d);
    d.SetBoolProp(QStringLiteral("Visible"), visible);
    d.SetBoolProp(QStringLiteral("ShowPoints"), false);
    d.SetBoolProp(QStringLiteral("ConnectPoints"), true);
    d.SetStringProp(QStringLiteral("EleType"), eleType);
}

void featureStoreActive(plotwerk::ElementStore& d, const QString& name)
{
    d.SavePseq(name);
    core::MainWindowLink* main = core::mainWindow();
    main->ActiveName() = name;
    main->List_UpDate();
}

struct ScanRow {
    double v[7];
};

// All points of a scan, read whole before anything is stored; the deviations come from field
// 345 of `deviations` (point k at index k).
std::vector<ScanRow> featureReadScanRows(const meridel::MrdResult& result, const meridel::MrdCommand& deviations,
                                         const QString& name, int pointType, const QString& alignment,
                                         int importMode, const ProgressText& progress)
{
    const int n = result.pointCount();
    const int source = featureSource(pointType);
    std::vector<ScanRow> rows(size_t(std::max(n, 0)));
    const auto report = [&](int k) {
        if (progress)
            progress(QStringLiteral("%1 - Importing point %2 of %3").arg(name).arg(k).arg(n));
    };
    if (importMode == 0) {
        for (int k = 1; k <= n; ++k) {
            report(k);
            const meridel::MrdPoint p = result.point(k, false, source, alignment);
            // The direction is always the nominal one.
            const meridel::MrdPoint q = result.point(k, true, meridel::Nominal, alignment);
            ScanRow& r = rows[size_t(k - 1)];
            for (int m = 0; m < 3; ++m) {
                r.v[m] = p.component(m + 1);
                r.v[3 + m] = q.component(m + 1);
            }
            r.v[6] = featureFieldNumber(deviations, 345, k);
        }
        return rows;
    }
    if (n < 1)
        return rows;
    const std::vector<double> p = result.getPoints(false, source, alignment);
    const std::vector<double> q = result.getPoints(true, meridel::Nominal, alignment);
    if (p.size() < 3 * size_t(n) || q.size() < 3 * size_t(n))
        throw meridel::MeridelError(QStringLiteral("Result"), meridel::result::GetPoints,
                                    QStringLiteral("fewer values than %1 points").arg(n));
    for (int k = 0; k < n; ++k) {
        report(k + 1);
        ScanRow& r = rows[size_t(k)];
        for (int m = 0; m < 3; ++m) {
            r.v[m] = p[size_t(3 * k + m)];
            r.v[3 + m] = q[size_t(3 * k + m)];
        }
        r.v[6] = importMode == 2 ? featureFieldNumber(deviations, 345, k + 1) : 0;
    }
    return rows;
}

void featureAppendRows(plotwerk::ElementStore& d, const std::vector<ScanRow>& rows)
{
    for (const ScanRow& r : rows)
        d.LoadLine(r.v[0], r.v[1], r.v[2], r.v[3], r.v[4], r.v[5], r.v[6], 0, 0);
}

// A line or circle and its hit curve.
void featureImportShape(const FeatureListControl& list, int pointType, bool circle)
{
    const QStringList names = SelectedTexts(list);
    if (names.isEmpty())
        return;
    // The elements take the features' names: all are checked before any is imported.
    for (const QString& name : names)
        if (!engine::AcceptNewName(name))
            return;
    MeridelLink& L = Link();
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const int source = featureSource(pointType);
    for (const QString& name : names) {
        L.currentCommand = L.commandList.item(name);
        if (L.currentCommand.isNull())
            throw meridel::MeridelError(QStringLiteral("Commands"), meridel::commands::Item,
                                        QStringLiteral("the part program has no feature named %1").arg(name));
        const meridel::MrdResult result = L.currentCommand.result();
        const std::array<double, 3> at = result.point3(source);
        const int first = pointType == 0 ? 25 : 16;
        double dir[3];
        for (int m = 0; m < 3; ++m) {
            dir[m] = featureFieldNumber(L.currentCommand, first + m);
            // A line's direction never holds an exact 0.
            if (!circle && dir[m] == 0)
                dir[m] = 1e-10;
        }
        const double diameter = circle ? featureFieldNumber(L.currentCommand, pointType == 0 ? 29 : 34) : 0;
        // The hits are read before anything is stored.
        const int hits = result.pointCount();
        if (L.measuredPoints.size() < 2)
            L.measuredPoints.resize(2);
        std::vector<ScanRow> rows(size_t(std::max(hits, 0)));
        for (int k = 1; k <= hits; ++k) {
            L.measuredPoints[0] = result.point(k, false, source);
            L.measuredPoints[1] = result.point(k, true, source);
            ScanRow& r = rows[size_t(k - 1)];
            for (int m = 0; m < 3; ++m) {
                r.v[m] = L.measuredPoints[0].component(m + 1);
                r.v[3 + m] = L.measuredPoints[1].component(m + 4);
            }
            r.v[6] = 0;
        }

        featureNewElement(d, true, circle ? QStringLiteral("CIR") : QStringLiteral("LIN"));
        d.SetLongProp(QStringLiteral("Color"), circle ? core::AppSettings.DefColorCIR : core::AppSettings.DefColorLIN);
        const char* const axes[] = {"X", "Y", "Z", "U", "V", "W"};
        for (int m = 0; m < 3; ++m) {
            d.SetDoubleProp(QString::fromLatin1(axes[m]), at[size_t(m)]);
            d.SetDoubleProp(QString::fromLatin1(axes[3 + m]), dir[m]);
        }
        if (circle)
            d.SetDoubleProp(QStringLiteral("A"), diameter);
        featureStoreActive(d, name);

        featureNewElement(d, false, QStringLiteral("CRV"));
        featureAppendRows(d, rows);
        featureStoreActive(d, name + QStringLiteral("_CRV"));
    }
}

// Lets the windows repaint between scans.
void featureBreathe()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

} // namespace

int ListPartProgramFeatures(FeatureListControl& list)
{
    featureConnectAndClear(list);
    featureWalk([&](const meridel::MrdCommand& c) {
        if (c.isFeature())
            list.add(c.name() + kFeatureItemSeparator + QString::number(c.type()));
    });
    return list.count();
}

int FilterFeatureList(const FeatureListControl& source, FeatureListControl& target, int kind, const QString& prefix)
{
    target.clear();
    for (int i = 0; i < source.count(); ++i) {
        const QString item = source.text(i);
        const QString name = item.section(kFeatureItemSeparator, 0, 0);
        const int type = item.section(kFeatureItemSeparator, 1, 1).trimmed().toInt();
        const bool prefixed = name.startsWith(prefix, Qt::CaseInsensitive);
        bool keep = false;
        switch (kind) {
        case 0: keep = prefixed && (type == 211 || (type == 214 && !name.isEmpty())); break;
        case 1: keep = prefixed && (type == 602 || type == 201 || type == 242); break;
        case 2: keep = type == 614 || type == 204; break;
        case 3: keep = type == 612 || type == 245 || type == 202; break;
        default: break;
        }
        if (!keep)
            continue;
        target.add(name);
        if (kind == 0)
            target.setSelected(target.count() - 1, true);
    }
    return target.count();
}

void FillFeatureList(FeatureListControl& list, int kind)
{
    featureConnectAndClear(list);
    featureWalk([&](const meridel::MrdCommand& c) {
        const int type = c.type();
        if (kind == 195) {
            if (type == 195)
                list.add(c.text(133, 0));
            return;
        }
        const QString name = c.name();
        if (featureTypeListed(kind, type, name))
            list.add(name);
    });
}

void FillFeatureCombo(FeatureListControl& combo, int kind)
{
    featureConnectAndClear(combo);
    if (kind != 0 && kind != 1 && kind != 2 && kind != 3 && kind != 10)
        return;
    featureWalk([&](const meridel::MrdCommand& c) {
        const QString name = c.name();
        if (featureTypeListed(kind, c.type(), name))
            combo.add(name);
    });
}

QStringList ImportSelectedScans(const FeatureListControl& list, int pointType, const QString& alignment,
                                int importMode, const ProgressText& progress)
{
    MeridelLink& L = Link();
    QStringList failed, reasons;
    try {
        if (L.commandList.isNull())
            ConnectMeridel(true);
    } catch (const meridel::MeridelError& e) {
        engine::ReportFailure(e.describe(), platform::vbExclamation);
        return SelectedTexts(list);
    }
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    QString lastImported;
    for (int i = 0; i < list.count(); ++i) {
        if (!list.selected(i))
            continue;
        const QString name = list.text(i);
        // The curve takes the scan's name: one that would not read back is not imported.
        if (const QString refusal = engine::NewNameRefusal(name); !refusal.isEmpty()) {
            failed << name;
            reasons << refusal;
            continue;
        }
        try {
            L.currentCommand = L.commandList.item(name);
            if (L.currentCommand.isNull())
                throw meridel::MeridelError(QStringLiteral("Commands"), meridel::commands::Item,
                                            QStringLiteral("the part program has no scan named %1").arg(name));
            const meridel::MrdResult result = L.currentCommand.result();
            // The deviations stand in the scan body after a start-of-scan command.
            if (L.currentCommand.type() != 212) {
                L.currentCommand.stepNext();
                if (L.currentCommand.type() != 214)
                    L.currentCommand.stepNext();
            }
            const std::vector<ScanRow> rows =
                featureReadScanRows(result, L.currentCommand, name, pointType, alignment, importMode, progress);
            if (rows.empty()) {
                failed << name;
                reasons << QStringLiteral("No points found for the scan %1!").arg(name);
            } else {
                featureNewElement(d, true, QStringLiteral("CRV"));
                featureAppendRows(d, rows);
                d.SavePseq(name);
                lastImported = name;
            }
        } catch (const meridel::MeridelError& e) {
            failed << name;
            reasons << QStringLiteral("%1: %2").arg(name, e.describe());
        }
        featureBreathe();
        if (!lastImported.isEmpty()) {
            core::mainWindow()->ActiveName() = lastImported;
            core::mainWindow()->List_UpDate();
        }
    }
    if (!failed.isEmpty())
        engine::ReportFailure(QStringLiteral("These scans were not imported:\n") + reasons.join(QLatin1Char('\n')),
                              platform::vbExclamation);
    return failed;
}

void ImportScanCommand(const meridel::MrdCommand& scan, const QString& name, int pointType,
                       const QString& alignment, int importMode)
{
    MeridelLink& L = Link();
    L.currentCommand = scan;
    const meridel::MrdResult result = L.currentCommand.result();
    // The deviations are read from the command that follows the scan.
    L.currentCommand.stepNext();
    const std::vector<ScanRow> rows =
        featureReadScanRows(result, L.currentCommand, name, pointType, alignment, importMode, {});
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    featureNewElement(d, false, QStringLiteral("CRV"));
    featureAppendRows(d, rows);
    featureStoreActive(d, name + QStringLiteral("$M"));
    featureBreathe();
}

bool ImportScanByName(const QString& name, int pointType, const QString& alignment, int importMode)
{
    const meridel::MrdCommand scan = Link().commandList.item(name);
    if (scan.isNull())
        return false;
    ImportScanCommand(scan, name, pointType, alignment, importMode);
    return true;
}

QString GetFreeCurveName()
{
    return modOthers::ProposeName(core::mainWindow()->Draw2D1(), core::NameBaseCRV);
}

void ImportSelectedPoints(const FeatureListControl& list, int pointType)
{
    const QStringList names = SelectedTexts(list);
    if (names.isEmpty())
        return;
    const QString name = GetFreeCurveName();
    MeridelLink& L = Link();
    const int source = featureSource(pointType);
    std::vector<ScanRow> rows;
    for (const QString& item : names) {
        L.currentCommand = L.commandList.item(item);
        if (L.currentCommand.isNull())
            throw meridel::MeridelError(QStringLiteral("Commands"), meridel::commands::Item,
                                        QStringLiteral("the part program has no point named %1").arg(item));
        const std::array<double, 3> at = L.currentCommand.result().point3(source);
        ScanRow r{};
        for (int m = 0; m < 3; ++m) {
            r.v[m] = at[size_t(m)];
            r.v[3 + m] = featureFieldNumber(L.currentCommand, 16 + m);
        }
        rows.push_back(r);
    }
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    featureNewElement(d, true, QStringLiteral("CRV"));
    featureAppendRows(d, rows);
    featureStoreActive(d, name);
}

void ImportSelectedLines(const FeatureListControl& list, int pointType) { featureImportShape(list, pointType, false); }

void ImportSelectedCircles(const FeatureListControl& list, int pointType) { featureImportShape(list, pointType, true); }

} // namespace modMRD
