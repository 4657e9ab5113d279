#include "reports/TemplateFieldRoom.h"

#include "core/UnattendedMessage.h"
#include "platform/msgbox/MsgBox.h"
#include "reports/DataTables.h"
#include "reports/DimensionTable.h"
#include "reports/PrintedText.h"
#include "reports/TemplateFields.h"
#include "reports/TemplateTableFields.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace reports {

namespace {

// A dimension table shows its column heads above a name and a row only from this height on
// (one and a half pitches above the heads' line, the heads, the note's two rows below).
constexpr double kDimTablePitch = 150.0 / 51;
constexpr double kDimTableHeadsHeight = 4 * kDimTablePitch;

QString mm(double v) { return QString::number(v, 'g', 6); }

// Whether a line of the sample fits the box (millimetres) on paper, from `size` down to the floor.
bool holds(TextMeasure& paper, const QString& sample, double w, double h, const PrintedFont& font,
           TextFit fit = TextFit::OneLine)
{
    return FitText(paper, sample, {0, 0, w, h}, font, fit).placed;
}

// Whether the box holds the count whole on one line (a count is never cut).
bool holdsWhole(TextMeasure& paper, const QString& count, double w, double h, const PrintedFont& font)
{
    const FittedText t = FitText(paper, count, {0, 0, w, h}, font, TextFit::OneLine);
    return t.placed && !t.cut;
}

QStringList whyTooSmall(const ReportTemplate& t, size_t index, const std::function<QString(const QString&)>& text,
                        TextMeasure& paper)
{
    const TemplateField& f = t.fields[index];
    // A negative size (as older files hold it) stands for a field of that extent the other way.
    const double w = std::abs(f.xSize), h = std::abs(f.ySize);
    QStringList why;
    // The shortest form of a table's note.
    const QString count = QStringLiteral("+10");
    switch (FieldKindOf(f.name)) {
    case FieldKind::DimTable: {
        const double noteH = DimTableNoteHeight(h);
        const TextBox note = LeftOutNoteBox(w, noteH);
        if (!holdsWhole(paper, count, note.right - note.left, noteH, LeftOutNoteFont()))
            why << QStringLiteral("too small for the note that counts the dimensions it does not show");
        if (!DimTableColumnsHold(w))
            why << QStringLiteral("too narrow for its numbers");
        if (f.labelStyle == 0) {
            DimTableSettings s;
            s.text = text;
            const QStringList heads = DimTableHeadsNotHeld(w, s);
            if (h < kDimTableHeadsHeight)
                why << QStringLiteral("too low for its column heads (they need %1 mm)").arg(mm(kDimTableHeadsHeight));
            else if (!heads.isEmpty())
                why << QStringLiteral("too narrow for its column heads %1").arg(heads.join(QStringLiteral(", ")));
        }
        break;
    }
    case FieldKind::PointTable: {
        paper.setFont(LeftOutNoteFont(), kReadableFontFloor);
        const double strip = PointTableNoteHeight(h, paper.lineHeight());
        const TextBox note = LeftOutNoteBox(w, strip);
        if (!holdsWhole(paper, count, note.right - note.left, strip, LeftOutNoteFont()))
            why << QStringLiteral("too small for the note that counts the points it does not show");
        break;
    }
    case FieldKind::Text:
        if (!holds(paper, QStringLiteral("X"), 0.9 * w, h,
                   {QStringLiteral("Arial"), TextFieldStartSize(f.fontSize, h)}, TextFit::Wrap))
            why << QStringLiteral("too small for a line of its text");
        break;
    case FieldKind::PartTable:
        if (!PartTableHoldsItsTexts(FieldArgument(f.name), w, h))
            why << QStringLiteral("too small for a line of part data in each row");
        break;
    case FieldKind::Graphic: {
        const CaptionRoom room = CaptionRoomOf(t, index);
        const PrintedFont caption{QStringLiteral("Arial"), 8, false, true};
        const QString view = FieldArgument(f.name);
        if (f.labelStyle == 0 && !holds(paper, QStringLiteral("X"), 0.9 * w, std::min(5.0, room.above), caption))
            why << QStringLiteral("no room for its scale caption above it");
        if (f.labelStyle == 1 && !holds(paper, QStringLiteral("X"), 0.5 * w, std::min(10.0, room.above), caption))
            why << QStringLiteral("no room for its scale caption above it");
        if ((f.labelStyle == 1 || f.labelStyle == 2) && view != QLatin1String("Error") && !view.isEmpty()
            && !holds(paper, QStringLiteral("X"), w, std::min(10.0, room.below), caption))
            why << QStringLiteral("no room for its view's name below it");
        break;
    }
    default:
        break;
    }
    // A table or text that runs off the sheet prints only the part on it.
    const double sheetWidth = t.isPortrait() ? 210 : 297, sheetHeight = t.isPortrait() ? 297 : 210;
    const double left = std::min(f.xOffset, f.xOffset + f.xSize), right = std::max(f.xOffset, f.xOffset + f.xSize);
    const double bottom = std::min(f.yOffset, f.yOffset + f.ySize), top = std::max(f.yOffset, f.yOffset + f.ySize);
    if (FieldHoldsText(FieldKindOf(f.name)) && (left < 0 || bottom < 0 || right > sheetWidth || top > sheetHeight))
        why << QStringLiteral("runs off the %1 x %2 mm sheet: only its part on the sheet is printed")
                   .arg(mm(sheetWidth), mm(sheetHeight));
    return why;
}

} // namespace

QStringList TooSmallTemplateFields(const ReportTemplate& t, const std::function<QString(const QString&)>& text)
{
    const std::unique_ptr<TextMeasure> paper = PaperMeasure();
    QStringList out;
    for (size_t i = 0; i < t.fields.size(); ++i) {
        const QStringList why = whyTooSmall(t, i, text, *paper);
        if (!why.isEmpty()) {
            const TemplateField& f = t.fields[i];
            out << QStringLiteral("%1 (%2 x %3 mm): %4")
                       .arg(f.name, mm(f.xSize), mm(f.ySize), why.join(QStringLiteral("; ")));
        }
    }
    return out;
}

CaptionRoom CaptionRoomOf(const ReportTemplate& t, size_t index)
{
    const TemplateField& f = t.fields[index];
    const double sheetHeight = t.isPortrait() ? 297 : 210;
    const double left = std::min(f.xOffset, f.xOffset + f.xSize), right = std::max(f.xOffset, f.xOffset + f.xSize);
    const double bottom = std::min(f.yOffset, f.yOffset + f.ySize), top = std::max(f.yOffset, f.yOffset + f.ySize);
    CaptionRoom room{std::max(0.0, sheetHeight - top), std::max(0.0, bottom)};
    for (size_t j = 0; j < t.fields.size(); ++j) {
        const TemplateField& o = t.fields[j];
        if (j == index || FieldKindOf(o.name) == FieldKind::None)
            continue;
        const double oLeft = std::min(o.xOffset, o.xOffset + o.xSize);
        const double oRight = std::max(o.xOffset, o.xOffset + o.xSize);
        const double oBottom = std::min(o.yOffset, o.yOffset + o.ySize);
        const double oTop = std::max(o.yOffset, o.yOffset + o.ySize);
        if (oRight <= left || oLeft >= right)
            continue; // not across from it
        if (FieldKindOf(o.name) == FieldKind::Box) {
            // A box is its outline: only its edges stand in the way.
            for (const double edge : {oBottom, oTop}) {
                if (edge >= top)
                    room.above = std::min(room.above, edge - top);
                if (edge <= bottom)
                    room.below = std::min(room.below, bottom - edge);
            }
            continue;
        }
        if (oTop > top)
            room.above = std::min(room.above, std::max(0.0, oBottom - top));
        if (oBottom < bottom)
            room.below = std::min(room.below, std::max(0.0, bottom - oTop));
    }
    return room;
}

QString TemplateRoomMessage(const QStringList& tooSmall, const QStringList& unprinted, const QString& fileName)
{
    QStringList parts;
    if (!tooSmall.isEmpty())
        parts << QStringLiteral("These fields of the template %1 are too small for what they must hold:\n")
                         .arg(fileName)
                     + tooSmall.join(QLatin1Char('\n'));
    if (!unprinted.isEmpty())
        parts << QStringLiteral("These notes of the template %1 could not be printed inside their fields:\n")
                         .arg(fileName)
                     + unprinted.join(QLatin1Char('\n'));
    return parts.join(QStringLiteral("\n"));
}

void NoteTooSmallFields(const QStringList& fields, const QString& fileName)
{
    const QString text = TemplateRoomMessage(fields, {}, fileName);
    if (text.isEmpty())
        return;
    if (core::NobodyToClick())
        core::TellWithoutBox(text);
    else
        platform::MsgBox(text, platform::vbExclamation);
}

} // namespace reports
