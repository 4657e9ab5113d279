#include "reports/TemplatePrint.h"

#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/PartData.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "drawcontrol/PrinterDevice.h"
#include "engine/EngineReport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"
#include "reports/DataTables.h"
#include "reports/DimensionTable.h"
#include "reports/GraphicField.h"
#include "reports/PrintPlace.h"
#include "reports/PrintedText.h"
#include "reports/ReportTemplate.h"
#include "reports/StandardPageFrame.h"
#include "reports/TemplateFieldCheck.h"
#include "reports/TemplateFields.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>
#include <exception>

namespace reports {

bool TableFieldFamily(const QString& argument, double& family)
{
    QString a = argument;
    if (a == QLatin1String("Error") || a.isEmpty())
        a = QStringLiteral("Family 0");
    a.remove(QStringLiteral("Family"));
    bool ok = false;
    family = numtext::ParseUserNumber(a, &ok);
    return ok;
}

namespace {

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

// The note of a field that left something out, at the foot of the field (frame "ReportPDFNote",
// 1 mm clear of its sides): the longest of the texts that fits, the last one cut if none does.
void drawLeftOutNote(plotwerk::Draw2D& d, double x, double y, double w, double h, const QStringList& texts)
{
    const QString note = QStringLiteral("ReportPDFNote");
    d.DFNPDF(note, x, y, w, h);
    d.USEPDF(note);
    d.SETPSC(0, w, 0, h);
    DrawFirstFitting(d, texts, {std::min(1.0, w / 4), 0, std::max(w - 1, w * 3 / 4), h},
                     {QStringLiteral("Arial"), 6, false, true}, QStringLiteral("right"), QStringLiteral("center"));
}

// A dimension table field. When the field cannot hold all dimensions of the family, its lowest
// strip (two rows) goes to a note saying how many are not shown in full, so that a cut table
// never passes for a whole one; a field lower than two strips is all note. The note is also
// told as a left-out note of the print.
void DrawTableField(plotwerk::Draw2D& d, const QString& fieldName, double family, double x, double y, double w,
                    double h, int labelStyle, double& fontSize, const DimTableSettings& s)
{
    const double line = 150.0 / 51; // the table's row pitch in millimetres, whatever its height
    const double strip = 2 * line;
    if (DimTableNotInFull(d, family, h, QString(), labelStyle) == 0) {
        DrawTable(d, family, x, y, w, h, QString(), labelStyle, fontSize, s);
        return;
    }
    const double noteH = h >= 2 * strip ? strip : h;
    const double tableH = h - noteH;
    int notInFull = familyDimensions(d, family);
    if (tableH > 0) {
        notInFull = DimTableNotInFull(d, family, tableH, QString(), labelStyle);
        DrawTable(d, family, x, y + noteH, w, tableH, QString(), labelStyle, fontSize, s);
    } else if (labelStyle == 0) {
        d.DFNPDF(QStringLiteral("ReportPDF"), x, y, w, h);
        d.USEPDF(QStringLiteral("ReportPDF"));
        d.DRAWBORDER(0);
    }
    const QString familyText = QString::number(family, 'g', 15);
    const QString full = QStringLiteral("%1 more dimension(s) of family %2 not shown in full: the field is full")
                             .arg(notInFull)
                             .arg(familyText);
    drawLeftOutNote(d, x, y, w, noteH,
                    {full, QStringLiteral("%1 more dimension(s) not shown").arg(notInFull),
                     QStringLiteral("+%1 not shown").arg(notInFull), QStringLiteral("+%1").arg(notInFull)});
    TellLeftOut(QStringLiteral("The template field %1: %2.").arg(fieldName, full));
}

// A point table field; the points it could not list are told as a left-out note of the print
// (the field says so at its foot).
void DrawPointTableField(plotwerk::Draw2D& d, const QString& fieldName, const QString& curve, double x, double y,
                         double w, double h, int decimals)
{
    const int left = DrawXYTable(d, curve, x, y, w, h, decimals);
    if (left > 0)
        TellLeftOut(QStringLiteral("The template field %1: %2 more point(s) of %3 not shown: the field is full.")
                        .arg(fieldName)
                        .arg(left)
                        .arg(curve));
}

// Paints one field by the kind of its name; false when the kind needs an argument it cannot use.
bool paintTemplateField(core::MainWindowLink& link, const TemplateField& f, const QString& layout)
{
    plotwerk::Draw2D& d = link.Draw2D1();
    QString argument = FieldArgument(f.name);
    double x = f.xOffset, y = f.yOffset, w = f.xSize, h = f.ySize;
    switch (FieldKindOf(f.name)) {
    case FieldKind::Graphic:
        DrawGraphicFieldOfProgram(link, argument, x, y, w, h, f.labelStyle, f.autoSize);
        break;
    case FieldKind::DimTable: {
        double family = 0;
        if (!TableFieldFamily(argument, family))
            return false;
        double fontSize = f.fontSize;
        DrawTableField(d, FieldKey(f.name), family, x, y, w, h, f.labelStyle, fontSize, DimTableSettingsFromProgram(link));
        break;
    }
    case FieldKind::Image:
        Q_UNUSED(layout);
        DrawImageField(d, argument, x, y, w, h, core::ProgramFolder);
        break;
    case FieldKind::Box:
        DrawBoxF(d, x, y, w, h);
        break;
    case FieldKind::PartTable:
        DrawPTable(d, argument, x, y, w, h, core::PartData, [&link](const QString& k) { return link.GetText(k); });
        break;
    case FieldKind::Text:
        DrawTextF(d, argument, x, y, w, h, f.alignment, f.backgroundColor, f.fontSize, TextFieldContextFromProgram(link));
        break;
    case FieldKind::PointTable:
        DrawPointTableField(d, FieldKey(f.name), argument, x, y, w, h, core::AppSettings.Decimals);
        break;
    case FieldKind::None:
        break;
    }
    return true;
}

} // namespace

bool DrawP_T(core::MainWindowLink& link, const QString& TFileName)
{
    plotwerk::Draw2D& d = link.Draw2D1();
    d.CharProp();
    d.DrawProp();
    if (d.CountPSeq() == 0 && !core::MacroRunningFlag)
        platform::MsgBox(link.GetText(QStringLiteral("MERRM08")), platform::vbInformation);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The program's current printer (empty: the one the control holds, at first the default).
    d.SetDev(core::CurrentPrinterName.isEmpty() ? d.printerDevice().deviceName() : core::CurrentPrinterName);

    ReportTemplate t;
    if (!TFileName.isEmpty()) {
        if (!QFileInfo(TFileName).isFile()) {
            QGuiApplication::restoreOverrideCursor();
            d.SetDev(QStringLiteral("TT"));
            engine::ReportFailure(QStringLiteral("Template file ") + TFileName + QStringLiteral(" not found!"));
            return false;
        }
        t = ReadTemplateFile(TFileName);
    } else {
        t = ReadTemplateFile(LastUsedTemplatePath());
    }

    if (!t.readable || t.stdFormat) {
        DrawStandardPageFrame(d, PageFrameInputsFromProgram(link, t.readable ? t.layout : QString()));
    } else if (t.layout == QLatin1String("Portrait") || t.layout == QLatin1String("Landscape")) {
        d.PrinterOrientation(t.layout == QLatin1String("Portrait") ? 1 : 2);
        d.PrinterScaleMode(6);
    }

    // Read before the painters change the current element and recall views.
    const QStringList unfilled = UnfilledTemplateFields(t, FieldSourcesOfProgram(link));
    QStringList failed;
    for (const TemplateField& f : t.fields) {
        bool painted = false;
        try {
            painted = paintTemplateField(link, f, t.layout);
        } catch (const std::exception&) {
            painted = false;
        }
        if (!painted)
            failed << f.name;
        d.CharProp();
        d.DrawProp();
    }

    const bool sent = d.PrinterEndDoc();
    d.LoadPseqName(link.ActiveName());
    QGuiApplication::restoreOverrideCursor();
    link.DrawP(false);
    if (!sent)
        engine::ReportFailure(QStringLiteral("The page could not be printed: ") + d.printerDevice().errorString());
    NoteTemplateRanges(t, TFileName.isEmpty() ? QStringLiteral("last used") : TFileName);
    if (!failed.isEmpty())
        engine::ReportFailure(QStringLiteral("These fields of the template could not be printed: ")
                                  + failed.join(QStringLiteral(", ")),
                              platform::vbExclamation);
    if (!unfilled.isEmpty()) {
        // The page is out; under a macro run the note goes to the run's report, the run goes on.
        const QString text = QStringLiteral("The page was printed, but these fields could not be filled:\n")
                             + unfilled.join(QLatin1Char('\n'));
        platform::MsgBox(text, core::MacroRunningFlag ? platform::vbInformation : platform::vbExclamation);
    }
    return sent;
}

} // namespace reports
