#include "document/modSpecialImport.h"

#include "common/textparser/QuotedHead.h"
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

// Lines of the file that are no arc blocks of the format (a linear move, a block number before
// the word, a comment): how many, and the first few with their heads.
struct SkippedLines {
    static constexpr qsizetype kListed = 5;
    qint64 count = 0;
    QStringList first;

    void add(qint64 line, std::string_view text)
    {
        if (first.size() < kListed)
            first << QStringLiteral("line %1 \"%2\"").arg(line).arg(textparser::QuotedHead(document::trimmed(text), 40));
        ++count;
    }
    // "2 lines are no arc blocks of the format and were skipped: line 3 "G1X10", line 7 "M30"".
    QString text() const
    {
        return (count == 1 ? QStringLiteral("%1 line is no arc block of the format and was skipped: %2%3")
                           : QStringLiteral("%1 lines are no arc blocks of the format and were skipped: %2%3"))
            .arg(count)
            .arg(first.join(QStringLiteral(", ")))
            .arg(count > first.size() ? QStringLiteral(", ...") : QString());
    }
};

// The message of a block line the reader refuses: its line (0 for the first line), the kind of
// fault and why.
void reportBlockFault(int line, document::BlockRead read, MillingFormat format, const QString& why)
{
    if (read == document::BlockRead::MissingWord) {
        const QString head = line == 0 ? QStringLiteral("The first line has incorrect format!")
                                       : engine::KeyText(QStringLiteral("IMPRD03"),
                                                         QStringLiteral("On line %1 a word of the block is missing! Please "
                                                                        "check the file!"))
                                             .arg(line);
        engine::ReportFailure(head + kTwoBreaks + document::FormatText(format) + QStringLiteral("\r\n") + why,
                              platform::vbExclamation);
        return;
    }
    const QString head = line == 0 ? QStringLiteral("On the first line there are fields with not numerical data! Please "
                                                    "check the file!")
                                   : QStringLiteral("On line %1 there are fields with not numerical data! Please check the "
                                                    "file!")
                                         .arg(line);
    engine::ReportFailure(head + kTwoBreaks + kConversionFailed + QStringLiteral("\r\n") + why, platform::vbCritical);
}

// The first block and the accepted later blocks of the file; false after the message. Lines
// that are no arc blocks go to `skipped`; an arc block with a fault stops the reading.
bool readBlocks(const QString& path, MillingFormat format, document::MillingBlock& first,
                std::vector<document::NumberedBlock>& blocks, SkippedLines& skipped)
{
    document::TextLines lines;
    if (!document::OpenImportFile(path, lines))
        return false;
    std::string_view line;
    const std::string_view firstLine = lines.next(line) ? line : std::string_view();
    QString why;
    switch (const document::BlockRead read = document::ReadMillingBlock(firstLine, format, first, &why)) {
    case document::BlockRead::NoMatch:
        engine::ReportFailure(QStringLiteral("The first line has incorrect format!") + kTwoBreaks +
                                  document::FormatText(format) + QStringLiteral("\r\n") + QDir::toNativeSeparators(path),
                              platform::vbExclamation);
        return false;
    case document::BlockRead::NotNumeric:
    case document::BlockRead::MissingWord:
        reportBlockFault(0, read, format, QDir::toNativeSeparators(path) + QStringLiteral(": ") + why);
        return false;
    case document::BlockRead::Ok:
        break;
    }
    while (lines.next(line)) {
        document::NumberedBlock b;
        b.line = static_cast<int>(lines.lineNumber());
        const document::BlockRead read = document::ReadMillingBlock(line, format, b.block, &why);
        if (read == document::BlockRead::Ok)
            blocks.push_back(b);
        else if (read != document::BlockRead::NoMatch) {
            reportBlockFault(b.line, read, format, QDir::toNativeSeparators(path) + QStringLiteral(": ") + why);
            return false;
        } else if (!document::trimmed(line).empty())
            skipped.add(lines.lineNumber(), line);
    }
    if (blocks.empty()) {
        engine::ReportFailure(QStringLiteral("No data has been accepted! Please check the format!") + kTwoBreaks +
                                  document::FormatText(format) + QStringLiteral("\r\n") + QDir::toNativeSeparators(path) +
                                  (skipped.count > 0 ? kTwoBreaks + skipped.text() : QString()),
                              platform::vbExclamation);
        return false;
    }
    return true;
}

// Samples the arcs into a new current element once their points, counted first, are accepted
// (CheckImportPointCount: asked beyond `askAbove`, refused under a macro run or beyond the
// limit per element). True when saved.
bool saveContour(const QString& path, const QString& name, double density,
                 const std::vector<document::ContourArc>& arcs, double askAbove, const SkippedLines& skipped)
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
    // The contour returns to its start: a closed curve (its start point is its last, once).
    d.SetBoolProp(QStringLiteral("Closed"), true);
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
    if (skipped.count > 0)
        document::ShowNote(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), skipped.text()),
                           platform::vbExclamation);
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
    SkippedLines skipped;
    if (!readBlocks(path, MillingFormat::Radius, first, blocks, skipped))
        return false;
    std::vector<document::ContourArc> arcs;
    int failedLine = 0;
    if (!document::PlanRadiusContour(first, blocks, cutterInside, arcs, &failedLine)) {
        engine::ReportFailure(engine::KeyText(QStringLiteral("MTCIMP04"),
                                              QStringLiteral("On line %1 no arc of the given radius joins the end "
                                                             "points! Please check the file!"))
                                  .arg(failedLine) +
                                  QStringLiteral("\r\n") + QDir::toNativeSeparators(path),
                              platform::vbCritical);
        return false;
    }
    return saveContour(path, name, density, arcs, kRadiusAskAbovePoints, skipped);
}

bool LoadMTC_IJ(const QString& path, const QString& name, double density)
{
    if (!engine::AcceptNewName(name))
        return false;
    document::MillingBlock first;
    std::vector<document::NumberedBlock> blocks;
    SkippedLines skipped;
    if (!readBlocks(path, MillingFormat::Centre, first, blocks, skipped))
        return false;
    return saveContour(path, name, density, document::PlanCentreContour(first, blocks), document::kImportAskAbovePoints,
                       skipped);
}

} // namespace modSpecialImport
