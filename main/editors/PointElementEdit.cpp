#include "editors/PointElementEdit.h"

#include "core/MainWindowLink.h"
#include "drawcontrol/Draw2D.h"
#include "editors/PointGridModel.h"
#include "engine/DialogSupport.h"
#include "engine/EngineCall.h"
#include "engine/EngineReport.h"

namespace editors {
namespace {

const char* const kPointParamProps[kParamCount] = {"X", "Y", "Z", "U", "V", "W", "A", "B", "C", "D", "E", "F"};

// The block starts on the name the element had, which a replay finds; "Others" gives the name.
void recordPointBlock(const PointElementFields& f, PointEditor editor)
{
    const QString block = QStringLiteral("ShowOptions");
    const QString inner = editor == PointEditor::List ? QStringLiteral("  ShowOptions") : block;
    auto p = [&f](int k) { return engine::WithDecimalPoint(f.texts[static_cast<size_t>(k)]); };
    engine::RecordMacro(block, QStringLiteral("Start"), f.initName);
    engine::RecordMacro(inner, QStringLiteral("ABCDEF"), p(6), p(7), p(8), p(9), p(10), p(11));
    engine::RecordMacro(inner, QStringLiteral("XYZIJK"), p(0), p(1), p(2), p(3), p(4), p(5));
    engine::RecordMacro(inner, QStringLiteral("Others"), f.colour, f.rif, f.rif1, f.type, f.name);
    engine::RecordMacro(block, QStringLiteral("End"));
}

} // namespace

const QStringList& ElementTypeList()
{
    static const QStringList types{QStringLiteral("CRV"), QStringLiteral("PNT"), QStringLiteral("LIN"),
                                   QStringLiteral("CIR"), QStringLiteral("DIM"), QStringLiteral("TXT")};
    return types;
}

PointElementFields LoadPointElement(plotwerk::ElementStore& store)
{
    PointElementFields f;
    f.initName = f.name = store.GetPSeqName();
    f.element = engine::EditedElement(store, f.initName);
    const QString type = store.GetStringProp(QStringLiteral("EleType"));
    f.type = ElementTypeList().contains(type) ? type : QString();
    for (int k = 0; k < kParamCount; ++k) {
        const double v = store.GetDoubleProp(QLatin1String(kPointParamProps[k]));
        f.loaded[static_cast<size_t>(k)] = LoadedField{engine::UserNumberText(v), v};
        f.texts[static_cast<size_t>(k)] = f.loaded[static_cast<size_t>(k)].shown;
    }
    f.rif = store.GetStringProp(QStringLiteral("Rif"));
    f.rif1 = store.GetStringProp(QStringLiteral("Rif1"));
    f.colour = QString::number(store.GetLongProp(QStringLiteral("Color")));
    return f;
}

QString RefusalText(const PointStoreResult& r, const PointElementFields& f)
{
    switch (r.outcome) {
    case PointStore::NoName:
        return engine::KeyText(QStringLiteral("EDTA05"), QStringLiteral("The element needs a name!"));
    case PointStore::NameTaken:
        // As a rename in the tree says it: the editor renames, it never replaces another element.
        return engine::KeyTextWithName(QStringLiteral("MERRM12"), QStringLiteral("An element named % already exists!"),
                                       f.name);
    case PointStore::NoType:
        return engine::KeyText(QStringLiteral("EDTA09"), QStringLiteral("Choose the element type!"));
    case PointStore::NoPoints:
        return engine::KeyText(QStringLiteral("EDTA10"), QStringLiteral("A curve needs at least one point!"));
    case PointStore::NotANumber:
        return engine::KeyText(QStringLiteral("G35"), QStringLiteral("The value is not a valid number!"));
    case PointStore::BadCell:
        return engine::KeyText(QStringLiteral("G35"), QStringLiteral("The value is not a valid number!"))
               + QStringLiteral(" (row %1, column %2)").arg(r.badRow).arg(r.badCol);
    default:
        return QString();
    }
}

PointStoreResult StorePointElement(const PointElementFields& f, const PointGridModel& grid, PointEditor editor)
{
    PointStoreResult r;
    double values[kParamCount] = {};
    for (int k = 0; k < kParamCount; ++k) {
        if (!FieldValue(f.loaded[static_cast<size_t>(k)], f.texts[static_cast<size_t>(k)], &values[k])) {
            r.outcome = PointStore::NotANumber;
            r.badField = k;
            return r;
        }
    }
    if (f.name.isEmpty()) {
        r.outcome = PointStore::NoName;
        return r;
    }
    core::MainWindowLink* main = core::mainWindow();
    plotwerk::Draw2D& d = main->Draw2D1();
    const bool renamed = f.name != f.initName;
    if (renamed && !engine::AcceptNewName(f.name)) {
        r.outcome = PointStore::BadName;
        return r;
    }
    if (renamed && d.HasPseqName(f.name)) {
        r.outcome = PointStore::NameTaken;
        return r;
    }
    if (!ElementTypeList().contains(f.type)) {
        r.outcome = PointStore::NoType;
        return r;
    }
    if (f.type == QLatin1String("CRV") && grid.Points() == 0) {
        r.outcome = PointStore::NoPoints;
        return r;
    }
    plotwerk::PSeq rebuilt;
    if (grid.Points() > 0 && !grid.Store(rebuilt, &r.badRow, &r.badCol)) {
        r.outcome = PointStore::BadCell;
        return r;
    }
    if (!f.element.FoundIn(d)) {
        r.outcome = PointStore::Missing;
        return r;
    }
    d.LoadPseqName(f.initName);
    const qint32 colour = f.colour.trimmed().toInt();
    if (grid.Points() > 0) {
        std::shared_ptr<plotwerk::PSeq> old = d.GetPSeq();
        rebuilt.L = old->L;
        rebuilt.m = old->m;
        rebuilt.n = old->n;
        // The display flags as they were, for the case the panels show another element.
        rebuilt.ShowPoints = old->ShowPoints;
        rebuilt.ConnectPoints = old->ConnectPoints;
        rebuilt.ShowVectors = old->ShowVectors;
        rebuilt.Numbering = old->Numbering;
        rebuilt.NumberingShowEach = old->NumberingShowEach;
        rebuilt.Closed = old->Closed;
        rebuilt.Amp = old->Amp;
        rebuilt.ShowTols = old->ShowTols;
        rebuilt.UseGenTols = old->UseGenTols;
        rebuilt.UT = old->UT;
        rebuilt.LT = old->LT;
        rebuilt.ShowDev = old->ShowDev;
        rebuilt.ConnectDev = old->ConnectDev;
        rebuilt.HighlightOut = old->HighlightOut;
        // The old element goes, also for a new name: one element stays, filed anew at the end.
        d.DeletePseqName(f.initName);
        d.AdoptPSeq(std::move(rebuilt));
    } else {
        // The element itself takes the fields; removed first so a new name leaves it once.
        d.DeletePseqName(f.initName);
    }
    for (int k = 0; k < kParamCount; ++k)
        d.SetDoubleProp(QLatin1String(kPointParamProps[k]), values[k]);
    d.SetBoolProp(QStringLiteral("Visible"), true);
    d.SetStringProp(QStringLiteral("EleType"), f.type);
    d.SetStringProp(QStringLiteral("Rif"), f.rif);
    d.SetStringProp(QStringLiteral("Rif1"), f.rif1);
    d.SetLongProp(QStringLiteral("Color"), colour);
    // The panels show the active element: they are the edited one's only while it is active.
    // Their block names the element as a replay finds it, before the editor's block renames it.
    if (main->ActiveName() == f.initName)
        main->UpDateCurveFlags(f.initName, true);
    d.SavePseq(f.name);
    recordPointBlock(f, editor);
    main->ActiveName() = f.name;
    main->List_UpDate();
    return r;
}

} // namespace editors
