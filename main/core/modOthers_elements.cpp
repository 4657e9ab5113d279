#include "core/modOthers_elements.h"

#include "core/MainWindowLink.h"
#include "core/ObjProps.h"
#include "core/ProgramValues.h"
#include "core/WorkPlaneProps.h"
#include "core/modMath.h"
#include "drawcontrol/Draw2D.h"

#include <vector>

namespace modOthers {
namespace {

struct Row {
    double v[9];
};

void appendRows(plotwerk::ElementStore& s, std::vector<Row>& rows)
{
    const int n = s.CountLines();
    rows.reserve(rows.size() + static_cast<size_t>(n));
    for (int i = 1; i <= n; ++i) {
        Row r;
        s.GetLine(i, r.v[0], r.v[1], r.v[2], r.v[3], r.v[4], r.v[5], r.v[6], r.v[7], r.v[8]);
        rows.push_back(r);
    }
}

// A new current element with the rows and properties, stored under the name.
void storeElement(plotwerk::ElementStore& s, const QString& name, const ObjProps& props, const std::vector<Row>& rows)
{
    s.InitPSeq();
    for (const Row& r : rows)
        s.LoadLine(r.v[0], r.v[1], r.v[2], r.v[3], r.v[4], r.v[5], r.v[6], r.v[7], r.v[8]);
    props.WriteTo(s);
    s.SavePseq(name);
}

} // namespace

void SetNewElementDefaults(plotwerk::ElementStore& s)
{
    s.SetBoolProp(QStringLiteral("Visible"), true);
    s.SetBoolProp(QStringLiteral("ShowPoints"), true);
    s.SetBoolProp(QStringLiteral("ConnectPoints"), false);
    s.SetBoolProp(QStringLiteral("ShowVectors"), false);
    s.SetBoolProp(QStringLiteral("Numbering"), false);
    s.SetIntProp(QStringLiteral("NumberingShowEach"), 5);
    s.SetBoolProp(QStringLiteral("Closed"), false);
    s.SetDoubleProp(QStringLiteral("Amp"), 20);
    s.SetBoolProp(QStringLiteral("ShowTols"), false);
    s.SetBoolProp(QStringLiteral("UseGenTols"), true);
    s.SetDoubleProp(QStringLiteral("UT"), 2.0 / 100);
    s.SetDoubleProp(QStringLiteral("LT"), -2.0 / 100);
    s.SetBoolProp(QStringLiteral("ShowDev"), false);
    s.SetBoolProp(QStringLiteral("ConnectDev"), false);
}

void CreatePointElement(const QString& name, double x, double y, double z, double u, double v, double w)
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    d.InitPSeq();
    d.SetDoubleProp(QStringLiteral("X"), x);
    d.SetDoubleProp(QStringLiteral("Y"), y);
    d.SetDoubleProp(QStringLiteral("Z"), z);
    d.SetDoubleProp(QStringLiteral("U"), u);
    d.SetDoubleProp(QStringLiteral("V"), v);
    d.SetDoubleProp(QStringLiteral("W"), w);
    SetNewElementDefaults(d);
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("PNT"));
    d.SavePseq(name);
    d.LoadPseqName(name);
    main->ActiveName() = name;
}

bool CopyElementFromControl(const QString& sourceName, const QString& newName, plotwerk::ElementStore& source,
                            plotwerk::ElementStore& target)
{
    if (!source.LoadPseqName(sourceName))
        return false;
    // Read everything first: source and target may be the same control.
    std::vector<Row> rows;
    appendRows(source, rows);
    ObjProps props;
    props.ReadFrom(source);
    storeElement(target, newName, props, rows);
    return true;
}

void MergeElements(plotwerk::ElementStore& store, const QString& resultName, const QStringList& names)
{
    std::vector<Row> rows;
    for (const QString& name : names)
        if (store.LoadPseqName(name))
            appendRows(store, rows);
    // A missing entry 1 reads the empty element that the failed look-up leaves.
    store.LoadPseqName(names.value(1));
    ObjProps props;
    props.ReadFrom(store);
    storeElement(store, resultName, props, rows);
}

int DeleteElementsContaining(plotwerk::ElementStore& store, const QString& text)
{
    QStringList hits;
    for (int i = 1; i <= store.CountPSeq(); ++i) {
        store.LoadPseq(i);
        const QString name = store.GetPSeqName();
        if (name.contains(text, Qt::CaseSensitive))
            hits << name;
    }
    for (const QString& name : hits)
        store.DeletePseqName(name);
    return static_cast<int>(hits.size());
}

bool StartIsNearerToNext(const QString& nameA, const QString& nameB)
{
    plotwerk::Draw2D& d = core::mainWindow()->Draw2D1();
    const core::WorkPlaneProps* wp = core::workPlaneProps(core::CurrentWorkPlane);
    if (!wp || !d.LoadPseqName(nameA) || d.CountLines() == 0)
        return false;
    const int last = d.CountLines();
    const double a1 = d.GetValueFromLine(1, wp->first), a2 = d.GetValueFromLine(1, wp->second);
    const double z1 = d.GetValueFromLine(last, wp->first), z2 = d.GetValueFromLine(last, wp->second);
    if (!d.LoadPseqName(nameB) || d.CountLines() == 0)
        return false;
    const double b1 = d.GetValueFromLine(1, wp->first), b2 = d.GetValueFromLine(1, wp->second);
    return modMath::Hypot2(z1 - b1, z2 - b2) > modMath::Hypot2(a1 - b1, a2 - b2);
}

QString ProposeName(const plotwerk::ElementStore& store, const QString& base)
{
    for (qint64 n = 1;; ++n) {
        const QString name = base + QLatin1Char('_') + QString::number(n);
        if (!store.HasPseqName(name))
            return name;
    }
}

bool ToggleElementVisible(const QString& name)
{
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    main->ActiveName() = name;
    if (!d.LoadPseqName(name))
        return false;
    d.SetBoolProp(QStringLiteral("Visible"), !d.GetBoolProp(QStringLiteral("Visible")));
    main->SetCurveFlags(name);
    main->DrawP(false);
    return true;
}

} // namespace modOthers
