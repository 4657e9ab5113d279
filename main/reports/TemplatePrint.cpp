#include "reports/TemplatePrint.h"

#include "common/textparser/QuotedHead.h"
#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/PartData.h"
#include "core/ProgramValues.h"
#include "core/UnattendedMessage.h"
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
#include "reports/TemplateFieldRoom.h"
#include "reports/TemplateFields.h"
#include "reports/TemplateTableFields.h"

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

// The printer's printable area in the fields' millimetres: what a field may print on.
TextBox printableSheet(plotwerk::Draw2D& d)
{
    const plotwerk::PrinterDevice& p = d.printerDevice();
    constexpr double kTwipsPerMm = 1440 / 25.4;
    return {0, 0, p.ScaleWidth() * p.twipsPerUnitX() / kTwipsPerMm, p.ScaleHeight() * p.twipsPerUnitY() / kTwipsPerMm};
}

// Paints field `index` by the kind of its name; false when the kind needs an argument it cannot
// use. What the field cannot print inside itself is added to `unprinted`. A field of text
// (a table, a text) that runs off the sheet holds only its part on the sheet: its rows and notes
// are laid out there, and what it leaves out is counted, never printed off the paper.
bool paintTemplateField(core::MainWindowLink& link, const ReportTemplate& t, size_t index, const TextBox& sheet,
                        QStringList& unprinted)
{
    plotwerk::Draw2D& d = link.Draw2D1();
    const TemplateField& f = t.fields[index];
    const QString key = FieldKey(f.name);
    QString argument = FieldArgument(f.name);
    double x = f.xOffset, y = f.yOffset, w = f.xSize, h = f.ySize;
    const FieldKind kind = FieldKindOf(f.name);
    if (FieldHoldsText(kind) && w >= 0 && h >= 0) {
        const double right = std::clamp(x + w, sheet.left, sheet.right), top = std::clamp(y + h, sheet.bottom, sheet.top);
        x = std::clamp(x, sheet.left, sheet.right);
        y = std::clamp(y, sheet.bottom, sheet.top);
        w = right - x;
        h = top - y;
    }
    const QString size = w == f.xSize && h == f.ySize
                             ? QStringLiteral("the field, %1 x %2 mm").arg(w).arg(h)
                             : QStringLiteral("the field, %1 x %2 mm of it on the sheet").arg(w).arg(h);
    switch (kind) {
    case FieldKind::Graphic: {
        const GraphicFieldResult r = DrawGraphicFieldOfProgram(link, argument, x, y, w, h, f.labelStyle, f.autoSize,
                                                               CaptionRoomOf(t, index));
        for (const QString& caption : r.captionsNotPrinted)
            unprinted << QStringLiteral("%1: the caption \"%2\" (%3, has no room for it beside the fields around it)")
                             .arg(key, caption, size);
        break;
    }
    case FieldKind::DimTable: {
        double family = 0;
        if (!TableFieldFamily(argument, family))
            return false;
        double fontSize = f.fontSize;
        DrawTableField(d, key, family, x, y, w, h, f.labelStyle, fontSize, DimTableSettingsFromProgram(link),
                       unprinted);
        break;
    }
    case FieldKind::Image:
        DrawImageField(d, argument, x, y, w, h, core::ProgramFolder);
        break;
    case FieldKind::Box:
        DrawBoxF(d, x, y, w, h);
        break;
    case FieldKind::PartTable:
        if (!DrawPTable(d, argument, x, y, w, h, core::PartData, [&link](const QString& k) { return link.GetText(k); }))
            unprinted << QStringLiteral("%1: part data (%2, is too low for them)").arg(key, size);
        break;
    case FieldKind::Text:
        if (!DrawTextF(d, argument, x, y, w, h, f.alignment, f.backgroundColor, f.fontSize,
                       TextFieldContextFromProgram(link)))
            unprinted << QStringLiteral("%1: the text %2 (%3, cannot hold a line of it)")
                             .arg(key, textparser::QuotedHead(argument, 60), size);
        break;
    case FieldKind::PointTable:
        DrawPointTableField(d, key, argument, x, y, w, h, core::AppSettings.Decimals, unprinted);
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
    const QStringList tooSmall = TooSmallTemplateFields(t, [&link](const QString& k) { return link.GetText(k); });
    QStringList failed, unprinted;
    const TextBox sheet = printableSheet(d);
    for (size_t i = 0; i < t.fields.size(); ++i) {
        bool painted = false;
        try {
            painted = paintTemplateField(link, t, i, sheet, unprinted);
        } catch (const std::exception&) {
            painted = false;
        }
        if (!painted)
            failed << t.fields[i].name;
        d.CharProp();
        d.DrawProp();
    }

    const bool sent = d.PrinterEndDoc();
    d.LoadPseqName(link.ActiveName());
    QGuiApplication::restoreOverrideCursor();
    link.DrawP(false);
    if (!sent)
        engine::ReportFailure(QStringLiteral("The page could not be printed: ") + d.printerDevice().errorString());
    const QString templateName = TFileName.isEmpty() ? QStringLiteral("last used") : TFileName;
    NoteTemplateRanges(t, templateName);
    // What the page could not print inside its fields goes to standard error and the log in any
    // case, with the fields too small for it; a box too when someone is there.
    const QString room = TemplateRoomMessage(tooSmall, unprinted, templateName);
    if (!room.isEmpty()) {
        if (!unprinted.isEmpty() || core::NobodyToClick())
            core::TellWithoutBox(room);
        if (!core::NobodyToClick())
            platform::MsgBox(room, platform::vbExclamation);
    }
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
