#include "document/modSpecialImport.h"

#include "core/MainWindowLink.h"
#include "core/ProgramValues.h"
#include "core/modMath.h"
#include "document/ImportSupport.h"
#include "document/MillingContour.h"
#include "document/TextLines.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"

#include <QDir>

#include <cmath>
#include <exception>

namespace modSpecialImport {
namespace {

using document::MillingFormat;

const QString kTwoBreaks = QStringLiteral("\r\n\r\n");
const QString kConversionFailed = QStringLiteral("The conversion failed!");
// The radius format asks from a smaller count on, as it always has.
constexpr double kRadiusAskAbovePoints = 10000;

// The first block and the accepted later blocks of the file; false after the message.
bool readBlocks(const QString& path, MillingFormat format, document::MillingBlock& first,
                std::vector<document::NumberedBlock>& blocks)
{
    document::TextLines lines;
    if (!document::OpenImportFile(path, lines))
        return false;
    std::string_view line;
    const std::string_view firstLine = lines.next(line) ? line : std::string_view();
    switch (document::ReadMillingBlock(firstLine, format, first)) {
    case document::BlockRead::NoMatch:
        engine::ReportFailure(QStringLiteral("The first line has incorrect format!") + kTwoBreaks +
                                  document::FormatText(format),
                              platform::vbExclamation);
        return false;
    case document::BlockRead::NotNumeric:
        engine::ReportFailure(QStringLiteral("On the first line there are fields with not numerical data! Please check "
                                             "the file!") + kTwoBreaks + kConversionFailed,
                              platform::vbCritical);
        return false;
    case document::BlockRead::Ok:
        break;
    }
    while (lines.next(line)) {
        document::NumberedBlock b;
        b.line = static_cast<int>(lines.lineNumber());
        const document::BlockRead read = document::ReadMillingBlock(line, format, b.block);
        if (read == document::BlockRead::NotNumeric) {
            engine::ReportFailure(QStringLiteral("On line %1 there are fields with not numerical data! Please check the "
                                                 "file!").arg(b.line) + kTwoBreaks + kConversionFailed,
                                  platform::vbCritical);
            return false;
        }
        if (read == document::BlockRead::Ok)
            blocks.push_back(b);
    }
    if (blocks.empty()) {
        engine::ReportFailure(QStringLiteral("No data has been accepted! Please check the format!") + kTwoBreaks +
                                  document::FormatText(format),
                              platform::vbExclamation);
        return false;
    }
    return true;
}

// Samples the arcs into a new current element once their points, counted first, are accepted
// (CheckImportPointCount: asked beyond `askAbove`, refused under a macro run or beyond the
// limit per element). True when saved.
bool saveContour(const QString& path, const QString& name, double density,
                 const std::vector<document::ContourArc>& arcs, double askAbove)
{
    double count = 0;
    for (const document::ContourArc& a : arcs)
        count += modMath::ArcPointCountWithSense(a.r, a.start, a.end, std::fabs(density), a.sense) - 1;
    const document::PointCountCheck check = document::CheckImportPointCount(count, askAbove);
    if (!check.refusal.isEmpty())
        engine::ReportFailure(engine::KeyText(QStringLiteral("MTCIMP03"),
                                              QStringLiteral("The point density is too high for this contour!"))
                                  + QStringLiteral("\n%1: %2").arg(QDir::toNativeSeparators(path), check.refusal),
                              platform::vbCritical);
    if (!check.accepted)
        return false;
    core::MainWindowLink& main = *core::mainWindow();
    plotwerk::Draw2D& d = main.Draw2D1();
    d.InitPSeq();
    document::SetImportAppearance(d);
    try {
        for (const document::ContourArc& a : arcs)
            modMath::GenerateArcPointsWithSense(a.cx, a.cy, a.r, a.start, a.end, std::fabs(density), 1, true,
                                                core::CurrentWorkPlane, a.sense);
    } catch (const std::exception&) {
        d.InitPSeq();
        engine::ReportFailure(engine::KeyText(QStringLiteral("MTCIMP03"),
                                              QStringLiteral("The point density is too high for this contour!")),
                              platform::vbCritical);
        return false;
    }
    d.SavePseq(name);
    main.List_UpDate();
    return true;
}

} // namespace

bool LoadMTC_R(const QString& path, const QString& name, double density)
{
    if (!engine::AcceptNewName(name))
        return false;
    const bool cutterInside =
        platform::MsgBox(engine::KeyText(QStringLiteral("MTCIMP01"), QStringLiteral("Is the cutter inside?")),
                         platform::vbYesNo) == platform::vbYes;
    document::MillingBlock first;
    std::vector<document::NumberedBlock> blocks;
    if (!readBlocks(path, MillingFormat::Radius, first, blocks))
        return false;
    std::vector<document::ContourArc> arcs;
    int failedLine = 0;
    if (!document::PlanRadiusContour(first, blocks, cutterInside, arcs, &failedLine)) {
        engine::ReportFailure(engine::KeyText(QStringLiteral("MTCIMP04"),
                                              QStringLiteral("On line %1 no arc of the given radius joins the end "
                                                             "points! Please check the file!"))
                                  .arg(failedLine),
                              platform::vbCritical);
        return false;
    }
    return saveContour(path, name, density, arcs, kRadiusAskAbovePoints);
}

bool LoadMTC_IJ(const QString& path, const QString& name, double density)
{
    if (!engine::AcceptNewName(name))
        return false;
    document::MillingBlock first;
    std::vector<document::NumberedBlock> blocks;
    if (!readBlocks(path, MillingFormat::Centre, first, blocks))
        return false;
    return saveContour(path, name, density, document::PlanCentreContour(first, blocks), document::kImportAskAbovePoints);
}

} // namespace modSpecialImport
