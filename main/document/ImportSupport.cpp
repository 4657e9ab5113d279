#include "document/ImportSupport.h"

#include "common/textparser/QuotedHead.h"
#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/UnattendedMessage.h"
#include "core/modOthers_elements.h"
#include "core/modMath.h"
#include "document/TextLines.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include "common/geometry/InputLimits.h"
#include "common/memory/MemoryRoom.h"

#include <QtGlobal>

#include <cmath>

namespace document {

void SetImportAppearance(plotwerk::ElementStore& store, const QString& eleType)
{
    // Imported scans are shown as a connected line rather than as single points.
    modOthers::SetNewElementDefaults(store);
    store.SetBoolProp(QStringLiteral("ShowPoints"), false);
    store.SetBoolProp(QStringLiteral("ConnectPoints"), true);
    store.SetStringProp(QStringLiteral("EleType"), eleType);
}

void AppendPoint(std::vector<plotwerk::Point>& points, const double (&v)[9])
{
    plotwerk::Point& p = points.emplace_back();
    p.x = v[0];
    p.y = v[1];
    p.z = v[2];
    p.U = v[3];
    p.V = v[4];
    p.w = v[5];
    p.d = v[6];
    p.UT = v[7];
    p.LT = v[8];
}

void AppendPoints(plotwerk::ElementStore& store, const std::vector<ImportedPoint>& points)
{
    for (const ImportedPoint& p : points)
        store.LoadLine(p.x, p.y, p.z, p.u, p.v, p.w, 0, 0, 0);
}

QString SaveImportedCurve(const std::vector<ImportedPoint>& points, const QString& name)
{
    core::MainWindowLink& main = *core::mainWindow();
    plotwerk::Draw2D& d = main.Draw2D1();
    d.InitPSeq();
    SetImportAppearance(d);
    AppendPoints(d, points);
    const QString used = FreeImportName(d, name);
    d.SavePseq(used);
    main.ActiveName() = used;
    main.List_UpDate();
    return used;
}

QString FreeImportName(const plotwerk::ElementStore& store, const QString& name)
{
    return store.HasPseqName(name) ? modOthers::ProposeName(store, name) : name;
}

bool ReadFileNumber(QStringView text, double& value)
{
    bool ok = false;
    const double v = numtext::ParseFileNumber(text, &ok);
    if (!ok || !geom::IsUsableCoordinate(v))
        return false;
    value = v;
    return true;
}

PointCountCheck CheckImportPointCount(double points, double askAbove, double bytes)
{
    PointCountCheck c;
    const double limit = modMath::MaxPointsPerElement();
    const QString count = QString::number(points, 'f', 0);
    if (!(points <= limit)) {
        c.refusal = QStringLiteral("%1 points, more than the limit of %2 for one element (setting MaxPointsPerElement)")
                        .arg(count)
                        .arg(limit, 0, 'g', 12);
        return c;
    }
    // Asked before anything is made: past the memory at hand the system would stall or stop
    // the program part way, whatever the user answered.
    if (bytes > 0) {
        const double room = sysmem::memoryRoomBytes();
        if (!(bytes <= room)) {
            constexpr double kMB = 1 << 20;
            c.refusal = QStringLiteral("%1 points, which need about %2 MB of memory, more than the %3 MB at hand")
                            .arg(count)
                            .arg(std::ceil(bytes / kMB), 0, 'f', 0)
                            .arg(std::floor(room / kMB), 0, 'f', 0);
            return c;
        }
    }
    if (points <= askAbove) {
        c.accepted = true;
        return c;
    }
    if (core::MacroRunningFlag) {
        c.unanswered = true;
        c.refusal = QStringLiteral("%1 points, more than the %2 an import makes unasked; import it from the menu to "
                                   "confirm")
                        .arg(count)
                        .arg(askAbove, 0, 'f', 0);
        return c;
    }
    const QString question =
        engine::KeyText(QStringLiteral("MTCIMP02"),
                        QStringLiteral("The number of computed points is too high: %1. Continue anyway? (The "
                                       "program might stop responding!)"))
            .arg(count);
    c.accepted = platform::MsgBox(question, platform::vbYesNo) == platform::vbYes;
    c.declined = !c.accepted;
    return c;
}

bool OpenImportFile(const QString& path, TextLines& lines)
{
    if (lines.open(path))
        return true;
    ReportImportFailure(FileNotReadableReason(path, lines.errorString()));
    return false;
}

bool ParseImportFile(const QString& path, const std::function<bool(TextLines& lines, QString& reason)>& parse)
{
    TextLines lines;
    if (!OpenImportFile(path, lines))
        return false;
    QString reason;
    if (parse(lines, reason))
        return true;
    ReportImportFailure(FileReason(path, reason));
    return false;
}

void ReportImportFailure(const QString& reason)
{
    engine::ReportFailure(engine::KeyText(QStringLiteral("MERRM06"), QStringLiteral("Error reading the file!")) +
                              QStringLiteral("\r\n\r\n") + reason,
                          platform::vbCritical);
}

void ReportNoPoints()
{
    engine::ReportFailure(engine::KeyText(QStringLiteral("MERRM18"), QStringLiteral("No points found!")), platform::vbOKOnly);
}

QString ValueRefusalReason(qint64 lineNumber, std::string_view value)
{
    const QString line = QString::number(lineNumber), shown = textparser::QuotedHead(trimmed(value));
    switch (whyNotFinite(value)) {
    case NumberRefusal::OutOfRange:
        return engine::KeyText(QStringLiteral("SIMP11"),
                               QStringLiteral("Line %1: \"%2\" is out of range (a number beyond 1e150 in size)."))
            .arg(line, shown);
    case NumberRefusal::DecimalComma:
        return engine::KeyText(QStringLiteral("IMPRD01"), QStringLiteral("Line %1: \"%2\" is written with a decimal "
                                                                         "comma; the numbers of this file are written "
                                                                         "with \".\"."))
            .arg(line, shown);
    case NumberRefusal::NotANumber: break;
    }
    return engine::KeyText(QStringLiteral("SIMP01"), QStringLiteral("Line %1: \"%2\" is not a number.")).arg(line, shown);
}

QString FileReason(const QString& path, const QString& reason) { return QStringLiteral("%1: %2").arg(path, reason); }

QString FileNotReadableReason(const QString& path, const QString& why)
{
    return engine::KeyText(QStringLiteral("SIMP02"), QStringLiteral("The file %1 cannot be read: %2")).arg(path, why);
}

void ReportFileFailure(const QString& description, const QString& separator)
{
    const QString text = engine::KeyText(QStringLiteral("MERRM06"), QStringLiteral("Error reading the file!"))
        + separator + QLatin1Char('(') + description + QLatin1Char(')');
    // Under a macro run the text is the run's reason for stopping.
    engine::ReportFailure(text, platform::vbCritical);
    core::MacroAbortFlag = true;
}

void ShowNote(const QString& text, int style)
{
    if (core::NobodyToClick()) {
        core::TellWithoutBox(text);
        return;
    }
    platform::MsgBox(text, style);
}

} // namespace document
