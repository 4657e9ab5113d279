#include "document/DocumentWriter.h"

#include "common/savefile/SaveFileWrite.h"
#include "core/MainWindowLink.h"
#include "core/PartData.h"
#include "core/ProgramValues.h"
#include "core/modOthers_text.h"
#include "document/DocumentFormat.h"
#include "document/DocumentHost.h"
#include "document/ViewStore.h"
#include "drawcontrol/Draw2D.h"
#include "engine/modCurveIFC_elementfile.h"

#include <QSaveFile>

#include <cmath>
#include <utility>

namespace document {
namespace {

constexpr qsizetype kFlushSize = 4 << 20;

// Table 3 of the view records: the display state of one element as a view remembers it.
void appendViewRecord(QByteArray& out, const plotwerk::PSeq& r)
{
    appendText(out, "ObjectName", r.PSeqName);
    appendBool(out, "Visible", r.Visible);
    appendBool(out, "ConnectPoints", r.ConnectPoints);
    appendBool(out, "ShowPoints", r.ShowPoints);
    appendBool(out, "ShowVectors", r.ShowVectors);
    appendBool(out, "Numbering", r.Numbering);
    appendBool(out, "Closed", r.Closed);
    appendInt(out, "NumberingShowEach", r.NumberingShowEach);
    appendBool(out, "ShowTols", r.ShowTols);
    appendReal(out, "Amp", r.Amp);
    appendBool(out, "UseGenTols", r.UseGenTols);
    appendReal(out, "UT", r.UT);
    appendReal(out, "LT", r.LT);
    appendBool(out, "ShowDev", r.ShowDev);
    appendBool(out, "ConnectDev", r.ConnectDev);
    appendBool(out, "HighlightOut", r.HighlightOut);
    for (int k = 0; k < static_cast<int>(kParameterNames.size()); ++k)
        appendReal(out, kParameterNames[static_cast<size_t>(k)], parameter(r, k));
    appendText(out, "Rif", r.Rif);
    appendText(out, "Rif1", r.Rif1);
    appendInt(out, "Color", r.Color);
    appendMarker(out, kObjectPropsEnd);
}

// viewsSave: one view block per saved view, in the collection's order.
void appendViews(QByteArray& out, const ViewStore& views)
{
    for (int i = 1; i <= views.ViewCount(); ++i) {
        const SavedView v = views.ViewAt(i);
        appendMarker(out, kView);
        appendText(out, "ViewName", v.ID);
        appendText(out, "ViewWorkingPlane", v.WorkingPlane);
        appendReal(out, "ViewOffX", v.OffX);
        appendReal(out, "ViewOffY", v.OffY);
        appendReal(out, "ViewZoomLevel", v.ZoomLevel);
        appendBool(out, "ViewShowAxis", v.ShowAxis);
        appendBool(out, "ViewAutoAxis", v.AutoAxis);
        appendBool(out, "ViewShowGrid", v.ShowGrid);
        appendReal(out, "ViewAxisXOri", v.AxisXOri);
        appendReal(out, "ViewAxisYOri", v.AxisYOri);
        appendReal(out, "ViewAxisXDiv", v.AxisXDiv);
        appendReal(out, "ViewAxisYDiv", v.AxisYDiv);
        appendReal(out, "ViewYAmp", v.YAmp);
        for (const plotwerk::PSeq& r : v.ElementProps)
            appendViewRecord(out, r);
        appendMarker(out, kEndView);
    }
}

void appendGeneral(QByteArray& out, DocumentHost& host)
{
    const core::PartDataTexts& pd = core::PartData;
    appendMarker(out, kGeneral);
    appendText(out, "WPlane", core::CurrentWorkPlane);
    appendReal(out, "ScaleFac", host.ScaleFac());
    appendReal(out, "DMovX", host.DMovX());
    appendReal(out, "DMovY", host.DMovY());
    appendBool(out, "ShowAxis", core::ShowAxis);
    appendBool(out, "AutoAxis", core::AutoAxis);
    appendBool(out, "ShowGrid", core::ShowGrid);
    appendReal(out, "AxisXOri", core::AxisXOri);
    appendReal(out, "AxisYOri", core::AxisYOri);
    appendReal(out, "AxisXDiv", core::AxisXDiv);
    appendReal(out, "AxisYDiv", core::AxisYDiv);
    appendReal(out, "YAmp", core::YAmp);
    appendText(out, "PartName", pd.PartName);
    appendText(out, "Drawing", pd.Drawing);
    appendText(out, "Order", pd.Order);
    appendText(out, "PartNumber", pd.PartNumber);
    appendText(out, "Operator", pd.Operator);
    appendText(out, "Note", pd.Note);
    appendText(out, "Date", core::DocumentDate);
    appendText(out, "Time", core::DocumentTime);
    appendText(out, "Header", pd.Header);
    appendViews(out, host.Views());
    appendMarker(out, kEndGeneral);
}

// Table 4: the settings of one element block.
void appendElementSettings(QByteArray& out, const plotwerk::PSeq& e)
{
    appendMarker(out, kPointSettings);
    appendText(out, "Name", e.PSeqName);
    appendText(out, "EleType", e.EleType);
    appendText(out, "Rif", e.Rif);
    appendText(out, "Rif1", e.Rif1);
    appendInt(out, "Colour", e.Color);
    for (int k = 0; k < static_cast<int>(kParameterNames.size()); ++k)
        appendReal(out, kParameterNames[static_cast<size_t>(k)], parameter(e, k));
    appendBool(out, "Visible", e.Visible);
    appendBool(out, "ShowPoints", e.ShowPoints);
    appendBool(out, "ConnectPoints", e.ConnectPoints);
    appendBool(out, "ShowVectors", e.ShowVectors);
    appendBool(out, "PointNumbering", e.Numbering);
    appendInt(out, "PointNumberingShowEach", e.NumberingShowEach);
    appendBool(out, "Closed", e.Closed);
    appendReal(out, "Amp", e.Amp);
    appendBool(out, "ShowTols", e.ShowTols);
    appendBool(out, "UseGenTols", e.UseGenTols);
    appendReal(out, "UT", e.UT);
    appendReal(out, "LT", e.LT);
    appendBool(out, "ShowDev", e.ShowDev);
    appendBool(out, "ConnectDev", e.ConnectDev);
    appendBool(out, "HighlightDev", e.HighlightOut);
    appendMarker(out, kStartPoints);
}

// The first text of the document that cannot stand on one line, described; empty when none.
QString textBreakingLine(DocumentHost& host, plotwerk::ElementStore& store)
{
    const core::PartDataTexts& pd = core::PartData;
    for (const QString* t : std::initializer_list<const QString*>{&pd.PartName, &pd.Drawing, &pd.Order, &pd.PartNumber, &pd.Operator, &pd.Note,
                             &pd.Header, &core::DocumentDate, &core::DocumentTime, &core::CurrentWorkPlane})
        if (breaksLine(*t))
            return QStringLiteral("the part data");
    const ViewStore& views = host.Views();
    for (int i = 1; i <= views.ViewCount(); ++i) {
        const SavedView v = views.ViewAt(i);
        if (breaksLine(v.ID) || breaksLine(v.WorkingPlane))
            return QStringLiteral("the view %1").arg(v.ID.simplified());
        for (const plotwerk::PSeq& r : v.ElementProps)
            if (breaksLine(r.PSeqName) || breaksLine(r.Rif) || breaksLine(r.Rif1))
                return QStringLiteral("the view %1").arg(v.ID.simplified());
    }
    for (int i = 1; i <= store.CountPSeq(); ++i) {
        store.LoadPseq(i);
        const auto e = store.GetPSeq();
        if (breaksLine(e->PSeqName) || breaksLine(e->EleType) || breaksLine(e->Rif) || breaksLine(e->Rif1))
            return QStringLiteral("the element %1").arg(e->PSeqName.simplified());
    }
    return QString();
}

// The first real of the document's settings, views or element properties that is not finite,
// described; empty when none. Such a value is never written: the reader could not take it back.
QString notFiniteValue(DocumentHost& host, plotwerk::ElementStore& store)
{
    const std::pair<const char*, double> general[] = {
        {"ScaleFac", host.ScaleFac()}, {"DMovX", host.DMovX()},       {"DMovY", host.DMovY()},
        {"AxisXOri", core::AxisXOri},  {"AxisYOri", core::AxisYOri}, {"AxisXDiv", core::AxisXDiv},
        {"AxisYDiv", core::AxisYDiv},  {"YAmp", core::YAmp},
    };
    for (const auto& [key, value] : general)
        if (!std::isfinite(value))
            return QString::fromLatin1(key);
    auto element = [](const plotwerk::PSeq& e) -> const char* {
        for (int k = 0; k < static_cast<int>(kParameterNames.size()); ++k)
            if (!std::isfinite(parameter(e, k)))
                return kParameterNames[static_cast<size_t>(k)];
        if (!std::isfinite(e.Amp))
            return "Amp";
        if (!std::isfinite(e.UT))
            return "UT";
        if (!std::isfinite(e.LT))
            return "LT";
        return nullptr;
    };
    const ViewStore& views = host.Views();
    for (int i = 1; i <= views.ViewCount(); ++i) {
        const SavedView v = views.ViewAt(i);
        for (double d : {v.OffX, v.OffY, v.ZoomLevel, v.AxisXOri, v.AxisYOri, v.AxisXDiv, v.AxisYDiv, v.YAmp})
            if (!std::isfinite(d))
                return QStringLiteral("a setting of the view %1").arg(v.ID.simplified());
        for (const plotwerk::PSeq& r : v.ElementProps)
            if (const char* key = element(r))
                return QStringLiteral("%1 of %2 in the view %3").arg(QLatin1String(key), r.PSeqName.simplified(),
                                                                      v.ID.simplified());
    }
    for (int i = 1; i <= store.CountPSeq(); ++i)
        if (const auto e = store.PeekPseq(i); e) {
            if (const char* key = element(*e))
                return QStringLiteral("%1 of the element %2").arg(QLatin1String(key), e->PSeqName.simplified());
        }
    return QString();
}

bool finiteRow(const plotwerk::Point& p)
{
    for (double v : {p.x, p.y, p.z, p.U, p.V, p.w, p.d, p.UT, p.LT})
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace

QString ExpandedDocumentPath(const QString& FName)
{
    QString path = FName;
    modOthers::ExpandPartDataPlaceholders(path);
    return path;
}

bool FileSave(const QString& FName, QString* error, const platform::WorkProgress& progress)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    core::MainWindowLink* main = core::mainWindow();
    DocumentHost* host = documentHost();
    if (!main || !host)
        return fail(QStringLiteral("There is no document to save."));
    plotwerk::Draw2D& store = main->Draw2D1();

    const QString where = textBreakingLine(*host, store);
    if (!where.isEmpty())
        return fail(QStringLiteral("A name or text of %1 holds a line break, which a document line cannot keep.")
                        .arg(where));

    const QString notFinite = notFiniteValue(*host, store);
    if (!notFinite.isEmpty())
        return fail(QStringLiteral("The value of %1 is not a finite number, which a document cannot keep.").arg(notFinite));

    const QString path = ExpandedDocumentPath(FName);
    QSaveFile file(path);
    if (!savefile::Open(file))
        return fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    QByteArray out;
    out.reserve(kFlushSize + (64 << 10));
    auto flush = [&]() {
        const bool ok = savefile::WriteAll(file, out);
        // resize keeps the buffer (clear would give it back and the next rows would grow it again).
        out.resize(0);
        return ok;
    };
    double totalRows = 0, rowsWritten = 0;
    for (int i = 1; progress && i <= store.CountPSeq(); ++i)
        totalRows += store.PeekPseq(i)->Count();
    auto cancelled = [&]() {
        if (!progress || progress(totalRows > 0 ? rowsWritten / totalRows : 1.0))
            return false;
        file.cancelWriting();
        if (store.CountPSeq() > 0)
            store.LoadPseq(store.CountPSeq()); // as after a finished save
        return true;
    };
    appendGeneral(out, *host);
    for (int i = 1; i <= store.CountPSeq(); ++i) {
        store.LoadPseq(i);
        const std::shared_ptr<const plotwerk::PSeq> e = store.GetPSeq();
        appendElementSettings(out, *e);
        qint64 number = 0;
        for (const plotwerk::Point& p : e->points()) {
            ++number;
            if (!finiteRow(p)) {
                file.cancelWriting();
                return fail(QStringLiteral("Point %1 of the element %2 holds a value that is not a finite number, "
                                           "which a document cannot keep.")
                                .arg(number)
                                .arg(e->PSeqName.simplified()));
            }
            modCurveIFC::AppendFixedRow(out, {p.x, p.y, p.z, p.U, p.V, p.w, p.d, p.UT, p.LT});
            if (out.size() >= kFlushSize) {
                if (!flush())
                    return fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
                if (cancelled())
                    return fail(QStringLiteral("Saving cancelled."));
            }
            ++rowsWritten;
        }
        appendMarker(out, kEndPoints);
    }
    if (cancelled())
        return fail(QStringLiteral("Saving cancelled."));
    if (!flush() || !file.commit())
        return fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    return true;
}

} // namespace document
