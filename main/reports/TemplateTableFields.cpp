#include "reports/TemplateTableFields.h"

#include "drawcontrol/Draw2D.h"
#include "reports/DataTables.h"
#include "reports/PrintPlace.h"

#include <algorithm>

namespace reports {

namespace {

// The table's row pitch in millimetres, whatever its height.
constexpr double kDimTableLine = 150.0 / 51;

// How many dimensions of the family the store holds.
int familyDimensions(plotwerk::Draw2D& d, double family)
{
    int n = 0;
    for (int i = 1; i <= d.CountPSeq(); ++i) {
        const auto e = d.PeekPseq(i);
        n += e && e->EleType == QLatin1String("DIM") && e->C == family;
    }
    return n;
}

// What a field left out: told at once when its note stands in the field, else kept for the
// message about the notes the fields could not hold.
void tellLeftOut(const QString& fieldName, const QString& what, bool noteStands, double w, double h,
                 QStringList& unprinted)
{
    if (noteStands)
        TellLeftOut(QStringLiteral("The template field %1: %2.").arg(fieldName, what));
    else
        unprinted << QStringLiteral("%1: %2 (the field, %3 x %4 mm, cannot hold this note)")
                         .arg(fieldName, what)
                         .arg(w)
                         .arg(h);
}

} // namespace

PrintedFont LeftOutNoteFont() { return {QStringLiteral("Arial"), 6, false, true}; }

TextBox LeftOutNoteBox(double w, double h)
{
    // The count keeps the gap of a number from the field's border below it and the table above.
    return {std::min(1.0, w / 4), std::min(kTextToLineGap, h / 2), std::max(w - 1, w * 3 / 4),
            std::max(h - kTextToLineGap, h / 2)};
}

double PointTableNoteHeight(double h, double lineAtFloor)
{
    return std::min(h, 1.3 * lineAtFloor + 2 * kTextToLineGap);
}

bool DrawLeftOutNote(plotwerk::Draw2D& d, double x, double y, double w, double h, const QStringList& texts,
                     TextFit fit)
{
    const QString note = QStringLiteral("ReportPDFNote");
    d.DFNPDF(note, x, y, w, h, 0);
    d.USEPDF(note);
    d.SETPSC(0, w, 0, h);
    // A count must be read whole: a form is taken only when it stands uncut, its words whole.
    const TextBox box = LeftOutNoteBox(w, h);
    for (const QString& t : texts) {
        const FittedText fitted = FitTextInBox(d, t, box, LeftOutNoteFont(), fit);
        if (fitted.placed && !fitted.cut && fitted.lines.join(QLatin1Char(' ')) == t.simplified())
            return DrawTextInBox(d, t, box, LeftOutNoteFont(), QStringLiteral("right"), QStringLiteral("center"), fit)
                .placed;
    }
    return false;
}

double DimTableNoteHeight(double h)
{
    const double strip = 2 * kDimTableLine;
    return h >= 2 * strip ? strip : h;
}

void DrawTableField(plotwerk::Draw2D& d, const QString& fieldName, double family, double x, double y, double w,
                    double h, int labelStyle, double& fontSize, const DimTableSettings& s, QStringList& unprinted)
{
    const auto heads = [&](const DimTableOutcome& drawn) {
        if (!drawn.headsNotPrinted.isEmpty())
            unprinted << QStringLiteral("%1: the column heads %2 (the field, %3 x %4 mm, cannot hold them)")
                             .arg(fieldName, drawn.headsNotPrinted.join(QStringLiteral(", ")))
                             .arg(w)
                             .arg(h);
    };
    if (DimTableNotInFull(d, family, w, h, QString(), labelStyle) == 0) {
        heads(DrawTable(d, family, x, y, w, h, QString(), labelStyle, fontSize, s));
        return;
    }
    const double noteH = DimTableNoteHeight(h);
    const double tableH = h - noteH;
    int notInFull = familyDimensions(d, family);
    if (tableH > 0) {
        notInFull = DimTableNotInFull(d, family, w, tableH, QString(), labelStyle);
        heads(DrawTable(d, family, x, y + noteH, w, tableH, QString(), labelStyle, fontSize, s));
    } else if (labelStyle == 0) {
        d.DFNPDF(QStringLiteral("ReportPDF"), x, y, w, h);
        d.USEPDF(QStringLiteral("ReportPDF"));
        d.DRAWBORDER(0);
    }
    const QString familyText = QString::number(family, 'g', 15);
    const QString full = QStringLiteral("%1 more dimension(s) of family %2 not shown in full: the field is full")
                             .arg(notInFull)
                             .arg(familyText);
    const bool said =
        DrawLeftOutNote(d, x, y, w, noteH,
                        {full, QStringLiteral("%1 more dimension(s) not shown").arg(notInFull),
                         QStringLiteral("+%1 not shown").arg(notInFull), QStringLiteral("+%1").arg(notInFull)});
    tellLeftOut(fieldName, full, said, w, h, unprinted);
}

void DrawPointTableField(plotwerk::Draw2D& d, const QString& fieldName, const QString& curve, double x, double y,
                         double w, double h, int decimals, QStringList& unprinted)
{
    bool said = true;
    const int left = DrawXYTable(d, curve, x, y, w, h, decimals, &said);
    if (left == 0)
        return;
    const QString full = QStringLiteral("%1 more point(s) of %2 not shown: the field is full").arg(left).arg(curve);
    tellLeftOut(fieldName, full, said, w, h, unprinted);
}

} // namespace reports
