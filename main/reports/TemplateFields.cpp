#include "reports/TemplateFields.h"

#include "core/MainWindowLink.h"
#include "core/PartData.h"
#include "document/DocumentHost.h"
#include "drawcontrol/Draw2D.h"
#include "export/ResultFileSupport.h"
#include "platform/numtext/NumText.h"
#include "platform/paths/Paths.h"
#include "reports/PrintedText.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace reports {

namespace {

const QString kFieldFrame = QStringLiteral("DrawPDF");
const QString kFieldFont = QStringLiteral("Arial");

qint32 fieldRgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

} // namespace

TextFieldContext TextFieldContextFromProgram(core::MainWindowLink& link)
{
    TextFieldContext ctx;
    ctx.now = exports::ExportNow();
    ctx.version = QStringLiteral("Zolvane %1.%2 #%3")
                      .arg(ZOLVANE_VERSION_MAJOR)
                      .arg(ZOLVANE_VERSION_MINOR)
                      .arg(ZOLVANE_VERSION_PATCH);
    if (document::DocumentHost* host = document::documentHost())
        ctx.savedFName = host->SavedFName();
    ctx.header = core::PartData.Header;
    ctx.text = [&link](const QString& key) { return link.GetText(key); };
    return ctx;
}

QString ExpandTextField(const QString& text, const TextFieldContext& ctx)
{
    QString t = text;
    t.replace(QLatin1String("_Date_"), ctx.now.toString(QStringLiteral("dd-MM-yyyy hh:mm")));
    t.replace(QLatin1String("_Version_"), ctx.version);
    t.replace(QLatin1String("_File_"), ctx.savedFName);
    const QLatin1String marker("_LangRes_");
    const qsizetype at = t.indexOf(marker);
    if (at >= 0) {
        const QString key = t.mid(at + marker.size()).trimmed();
        if (key == QLatin1String("DRLAB01") && !ctx.header.isEmpty())
            t = ctx.header;
        else
            t = ctx.text ? ctx.text(key) : QString();
    }
    return t;
}

std::optional<qint32> FieldBackgroundColor(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    if (text.compare(QLatin1String("BLUE"), Qt::CaseInsensitive) == 0)
        return fieldRgb(0, 0, 255);
    if (text.compare(QLatin1String("GREEN"), Qt::CaseInsensitive) == 0)
        return fieldRgb(0, 255, 0);
    if (text.compare(QLatin1String("RED"), Qt::CaseInsensitive) == 0)
        return fieldRgb(255, 0, 0);
    if (text.startsWith(QLatin1String("RGB"), Qt::CaseInsensitive)) {
        const qsizetype open = text.indexOf(u'('), close = text.indexOf(u')', open + 1);
        if (open < 0 || close < 0)
            return std::nullopt;
        const QStringList parts = text.mid(open + 1, close - open - 1).split(u',');
        if (parts.size() != 3)
            return std::nullopt;
        int c[3] = {};
        for (int i = 0; i < 3; ++i) {
            bool ok = false;
            const double v = numtext::ParseFileNumber(parts[i], &ok);
            if (!ok || v < 0)
                return std::nullopt;
            // Components above 255 count as 255.
            c[i] = static_cast<int>(std::min(255.0, numtext::RoundHalfEven(v)));
        }
        return fieldRgb(c[0], c[1], c[2]);
    }
    bool ok = false;
    const double v = numtext::ParseUserNumber(text, &ok);
    qint32 value = 0;
    if (!ok || !numtext::RoundToInt32(v, &value))
        return 0;
    return value;
}

double TextFieldStartSize(double FontSize, double ysize)
{
    return FontSize != 0 ? FontSize : std::max(ysize, kReadableFontFloor);
}

bool DrawTextF(plotwerk::Draw2D& d, QString& att, double Xoff, double Yoff, double xsize, double ysize,
               const QString& TextHorAlign, const QString& BckCol, double FontSize, const TextFieldContext& ctx)
{
    d.DELPDF(kFieldFrame);
    d.DFNPDF(kFieldFrame, Xoff, Yoff, xsize, ysize);
    d.USEPDF(kFieldFrame);
    d.SETPSC(0, 100, 0, 100);
    att = ExpandTextField(att, ctx);

    if (const std::optional<qint32> colour = FieldBackgroundColor(BckCol)) {
        // Thick lines a third of a millimetre apart fill the field.
        d.SETPSC(0, 100, 0, ysize);
        d.DrawProp(*colour, 0, 9);
        const double n = numtext::RoundHalfEven(3 * ysize);
        for (int k = 0; k <= n; ++k)
            d.DRAWLINE(0, k / 3.0, 100, k / 3.0, *colour, false);
        d.DRAWLINE(0, 0, 0, ysize, *colour, false);
        d.DRAWLINE(100, 0, 100, ysize, *colour, false);
        d.DrawProp();
        d.SETPSC(0, 100, 0, 100);
    }

    // The text in its own size, or one as high as the field is in millimetres (never below the
    // readable floor), inside 90 % of the field's width: shrunk to the floor, then wrapped, then
    // cut with a mark.
    const double size = TextFieldStartSize(FontSize, ysize);
    QString align = TextHorAlign;
    TextBox box{0, 0, 90, 100};
    if (align == QLatin1String("right"))
        box = {10, 0, 100, 100};
    else if (align != QLatin1String("left")) {
        align = QStringLiteral("center");
        box = {5, 0, 95, 100};
    }
    const bool placed =
        DrawTextInBox(d, att, box, {kFieldFont, size, false, false}, align, QStringLiteral("center")).placed;
    d.CharProp();
    return placed;
}

void DrawBoxF(plotwerk::Draw2D& d, double Xoff, double Yoff, double& xsize, double& ysize)
{
    d.DELPDF(kFieldFrame);
    if (ysize == 0)
        ysize = 0.01;
    if (xsize == 0)
        xsize = 0.01;
    d.DFNPDF(kFieldFrame, Xoff, Yoff, xsize, ysize);
    d.USEPDF(kFieldFrame);
    d.DRAWBORDER(0);
}

void DrawImageField(plotwerk::Draw2D& d, QString& path, double Xoff, double Yoff, double xsize, double ysize,
                    const QString& programFolder)
{
    const QString frame = QStringLiteral("ImagePDF");
    d.DFNPDF(frame, Xoff, Yoff, xsize, ysize);
    d.USEPDF(frame);
    d.SETPSC(0, xsize, 0, ysize);
    if (path.startsWith(u'\\') && !QFileInfo::exists(platform::normalizeSeparators(path))) {
        QString folder = programFolder;
        while (folder.endsWith(u'/') || folder.endsWith(u'\\'))
            folder.chop(1);
        path = folder + path;
    }
    d.DRAWPICTURE(path, -1, -1, xsize, ysize, false);
}

} // namespace reports
