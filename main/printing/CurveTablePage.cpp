#include "printing/CurveTablePage.h"

#include "core/MainWindowLink.h"
#include "core/modOthers_text.h"
#include "drawcontrol/Draw2D.h"
#include "platform/numtext/NumText.h"

#include <algorithm>
#include <iterator>

namespace printing {

namespace {

QString curveTableNumber(double v, const QString& pattern)
{
    return numtext::FileToUser(numtext::Format(v, pattern));
}

} // namespace

CurveTableRow CurveTableRowOf(core::MainWindowLink& link, const QString& name)
{
    CurveTableRow r;
    r.name = name;
    bool showPoints, connectPoints, showVectors, numbering, showTols, showDev, connectDev, highlight, closed;
    int numberingEach = 0;
    link.InqSet(name, showPoints, connectPoints, showVectors, numbering, numberingEach, r.amp, showTols, r.useGenTols,
                r.upperTol, r.lowerTol, showDev, connectDev, highlight, closed);
    plotwerk::Draw2D& d = link.Draw2D1();
    r.hasPoints = d.CountLines() > 0;
    if (r.hasPoints) {
        int maxN = 0, minN = 0;
        d.FindMaxErr(r.maxDev, r.minDev, maxN, minN);
    }
    return r;
}

reports::PrintedFont CurveTableFont() { return {QStringLiteral("Arial"), 8, true, false}; }

namespace {

// Columns of the table in "MainPDF": the name from x 3, the numbers right-aligned at 50, 65,
// 90, 115, 140 and 165, each cell reaching to 1 mm after the cell left of it.
constexpr double kNameLeft = 3, kNameRight = 34.5;
struct CurveColumn {
    const char* head;
    double headX, left, right;
};
constexpr CurveColumn kCurveColumns[] = {{"DRLAB03", 47.5, 35.5, 50},   {"DRLAB04", 62.5, 51, 65},
                                         {"DRLAB05", 87.5, 66, 90},     {"DRLAB06", 112.5, 91, 115},
                                         {"DRLAB07", 137.5, 116, 140}, {"DRLAB08", 162.5, 141, 165}};
// A slot's texts stay 0.3 mm below the line of the slot above.
double slotTextHeight(double pitch) { return pitch - 0.3; }

reports::TextBox nameBox(plotwerk::Draw2D& d, double y, int span, double pitch)
{
    if (span <= 1)
        return {kNameLeft, y, kNameRight, y + slotTextHeight(pitch)};
    return {kNameLeft, y - (span - 1) * pitch, kNameRight, y + reports::PrintedLineHeight(d, CurveTableFont())};
}

} // namespace

reports::PageFrameExtras CurveTableFrameExtras(const std::function<QString(const QString&)>& text)
{
    reports::PageFrameExtras x;
    x.userLogoHeight = 19;
    x.programLogoHeight = 20;
    x.linesAfterBorder = {66, 65};
    x.linesAfterDividers = {58};
    x.heads = [text](plotwerk::Draw2D& d) { DrawCurveTableHeads(d, 60, text); };
    return x;
}

void DrawCurveTableHeads(plotwerk::Draw2D& d, double y, const std::function<QString(const QString&)>& text)
{
    const auto t = [&](const char* key) { return text ? text(QLatin1String(key)) : QString(); };
    const reports::PrintedFont font{QStringLiteral("Arial"), 8, true, true};
    const QString up = QStringLiteral("up");
    // The heads stay 0.3 mm below the line over them (4.7 mm above y, the 65 of the first sheet).
    reports::DrawTextInBox(d, t("DRLAB02"), {kNameLeft, y, kNameRight + 5, y + 4.7}, font, QStringLiteral("left"), up,
                           reports::TextFit::OneLine);
    for (size_t i = 0; i < std::size(kCurveColumns); ++i) {
        const CurveColumn& c = kCurveColumns[i];
        // Centred on its place, as wide as the gap to the next head allows.
        const double half = (i == 0 ? kCurveColumns[1].headX - c.headX : c.headX - kCurveColumns[i - 1].headX) / 2 - 0.5;
        reports::DrawTextInBox(d, t(c.head), {c.headX - half, y, c.headX + half, y + 4.7}, font,
                               QStringLiteral("center"), up, reports::TextFit::OneLine);
    }
}

int CurveTableSlots(plotwerk::Draw2D& d, const CurveTableRow& r, int most)
{
    // The fewest slots in which the name stands whole at 6.5 pt or more, else whole at all.
    int whole = 0;
    for (int k = 1; k <= most; ++k) {
        const reports::FittedText t = reports::FitTextInBox(d, r.name, nameBox(d, 0, k, kFirstSheetPitch), CurveTableFont());
        if (t.cut)
            continue;
        if (t.size >= 6.5)
            return k;
        if (whole == 0)
            whole = k;
    }
    return whole > 0 ? whole : std::max(1, most);
}

void DrawCurveTableRow(plotwerk::Draw2D& d, double y, int span, const CurveTableRow& r, int decimals, double pitch)
{
    const QString right = QStringLiteral("right"), up = QStringLiteral("up");
    const QString pattern = modOthers::DecimalsFormat(decimals);
    const reports::PrintedFont font = CurveTableFont();
    reports::DrawTextInBox(d, r.name, nameBox(d, y, span, pitch), font, QStringLiteral("left"),
                           span <= 1 ? up : QStringLiteral("down"));
    const auto cell = [&](int column, const QString& text) {
        const CurveColumn& c = kCurveColumns[column];
        reports::DrawTextInBox(d, text, {c.left, y, c.right, y + slotTextHeight(pitch)}, font, right, up,
                               reports::TextFit::OneLine);
    };
    if (r.useGenTols) {
        cell(0, curveTableNumber(r.upperTol, pattern));
        cell(1, curveTableNumber(r.lowerTol, pattern));
    }
    if (r.hasPoints) {
        cell(2, curveTableNumber(r.maxDev, pattern));
        cell(3, curveTableNumber(r.minDev, pattern));
        cell(4, curveTableNumber(r.maxDev - r.minDev, pattern));
    }
    cell(5, curveTableNumber(r.amp, QStringLiteral("####0")));
}

std::vector<CurveTablePlace> LayCurveTable(const std::vector<int>& slotsPerRow, int firstSlots)
{
    std::vector<CurveTablePlace> places;
    int sheet = 0, slot = 0, capacity = std::max(1, firstSlots);
    for (size_t i = 0; i < slotsPerRow.size(); ++i) {
        const int need = std::clamp(slotsPerRow[i], 1, kFurtherSheetSlots);
        // A row that does not fit the rest of its sheet starts the next one; on a sheet of fewer
        // slots than it needs it takes what there is.
        if (slot > 0 && slot + need > capacity) {
            ++sheet;
            slot = 0;
            capacity = kFurtherSheetSlots;
        }
        const int taken = std::min(need, capacity - slot);
        places.push_back({static_cast<int>(i), sheet, slot, std::max(1, taken)});
        slot += std::max(1, taken);
    }
    return places;
}

} // namespace printing
