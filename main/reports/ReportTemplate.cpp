#include "reports/ReportTemplate.h"

#include "common/textparser/QuotedHead.h"
#include "core/ProgramValues.h"
#include "core/UnattendedMessage.h"
#include "core/modOthers_text.h"
#include "export/ResultFileSupport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"
#include "platform/paths/Paths.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <limits>
#include <optional>

namespace reports {

namespace {

const QString kTplRoot = QStringLiteral("ReportTemplate");
const QString kTplField = QStringLiteral("Field");

// A number of the file: "." as written now, "," as older files written under a "," locale.
double templateNumber(QStringView text, bool* ok)
{
    QString t = text.trimmed().toString();
    t.replace(u',', u'.');
    return numtext::ParseFileNumber(t, ok);
}

int templateWholeNumber(double v)
{
    qint32 out = 0;
    return numtext::RoundToInt32(v, &out) ? out : 0;
}

QString templateWholeText(double mm) { return QString::number(templateWholeNumber(mm)); }

// "-1" and any other non-zero number, and "True", are true.
bool templateBoolean(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double v = templateNumber(t, &ok);
    return ok && v != 0;
}

// One numeric item of a field as written. A missing or empty item is no value (its default
// holds without a word); any other text is a value to take in, and one that is not a finite
// number is named like a value outside its range.
struct TemplateItem {
    const TemplateField& field;
    const char* item;          // its name in the file
    QStringView text;
    QStringList& notes;

    bool missing() const { return text.trimmed().isEmpty(); }

    // The number written; a number too large for a double (1e999) or "inf" is taken as
    // infinite, to be kept at the end of its range; nullopt for "nan" and what is no number.
    std::optional<double> value() const
    {
        bool ok = false;
        const double v = templateNumber(text, &ok);
        if (ok)
            return v;
        QString t = text.trimmed().toString();
        t.replace(u',', u'.');
        const double raw = QLocale::c().toDouble(t, &ok);
        if (std::isinf(raw))
            return raw;
        return std::nullopt;
    }

    // The value taken to the nearest whole number (halves to even) when it is finite: a place
    // or style written with decimals (older files) is no value out of range.
    std::optional<double> whole() const
    {
        std::optional<double> v = value();
        if (v && std::isfinite(*v))
            v = numtext::RoundHalfEven(*v);
        return v;
    }

    // `v` (the number read, or the text when it is not finite) noted as taken as `kept`.
    double keep(double kept, std::optional<double> v) const
    {
        if (!v || *v != kept) {
            const QString written =
                v && std::isfinite(*v) ? numtext::NumberText(*v) : textparser::QuotedHead(text.trimmed(), 40);
            notes << QStringLiteral("%1: %2 %3 -> %4")
                         .arg(textparser::QuotedHead(field.name), QLatin1String(item), written, numtext::NumberText(kept));
        }
        return kept;
    }

    // Within [low, high]: the nearest end for a number outside, `fallback` for no number.
    double inRange(std::optional<double> v, double low, double high, double fallback) const
    {
        if (!v || std::isnan(*v))
            return keep(fallback, v);
        return keep(std::clamp(*v, low, high), v);
    }
};

// A place in whole millimetres within +/-kTemplatePlaceLimit; no value reads as 0.
double templatePlace(const TemplateItem& it)
{
    return it.missing() ? 0 : it.inRange(it.whole(), -kTemplatePlaceLimit, kTemplatePlaceLimit, 0);
}

// A font size: 0 (fitted) or within the points a page can show; a negative one, and no number,
// read as 0.
double templateFontSize(const TemplateItem& it)
{
    if (it.missing())
        return 0;
    const std::optional<double> v = it.value();
    if (v && *v == 0)
        return 0;
    if (!v || !(*v > 0))
        return it.keep(0, v);
    return it.inRange(v, kTemplateMinFontSize, kTemplateMaxFontSize, 0);
}

// A label style: any whole number has a meaning (those without a style of their own draw no
// caption), so one beyond 32 bits keeps its end of that range; no number reads as 0.
int templateLabelStyle(const TemplateItem& it)
{
    return it.missing() ? 0
                        : static_cast<int>(it.inRange(it.whole(), std::numeric_limits<qint32>::min(),
                                                      std::numeric_limits<qint32>::max(), 0));
}

void readTemplateKindAttributes(const QXmlStreamAttributes& a, TemplateField& f, QStringList& notes)
{
    const FieldKind kind = FieldKindOf(f.name);
    const auto item = [&](const char* attr) { return TemplateItem{f, attr, a.value(QLatin1String(attr)), notes}; };
    if (kind == FieldKind::Text) {
        f.alignment = a.value(QLatin1String("Alignment")).toString();
        f.backgroundColor = a.value(QLatin1String("BackgroundColor")).toString();
        f.fontSize = templateFontSize(item("FontSize"));
    } else if (kind == FieldKind::Graphic) {
        f.labelStyle = templateLabelStyle(item("LabelStyle"));
        const QStringView autoSize = a.value(QLatin1String("AutoSize"));
        f.autoSize = templateBoolean(autoSize);
        // A word that is no yes/no value reads as false, and the file would be saved with "0".
        bool number = false;
        templateNumber(autoSize, &number);
        const QStringView word = autoSize.trimmed();
        if (!word.isEmpty() && !number && word.compare(u"True", Qt::CaseInsensitive) != 0
            && word.compare(u"False", Qt::CaseInsensitive) != 0)
            notes << QStringLiteral("%1: AutoSize %2 -> 0 (false)")
                         .arg(textparser::QuotedHead(f.name), textparser::QuotedHead(word, 40));
    } else if (kind == FieldKind::DimTable) {
        f.labelStyle = templateLabelStyle(item("LabelStyle"));
        f.fontSize = templateFontSize(item("FontSize"));
    }
}

// The field's children by position: XOffset, YOffset, XSize, YSize, whatever their names. Four
// children that carry these four names, each once, in another order are each taken by its name:
// a value is never moved to another place. Reads up to the field's end.
void readTemplatePlaces(QXmlStreamReader& r, TemplateField& f, QStringList& notes)
{
    double* places[] = {&f.xOffset, &f.yOffset, &f.xSize, &f.ySize};
    static const char* const items[] = {"XOffset", "YOffset", "XSize", "YSize"};
    QStringList names, texts;
    while (r.readNextStartElement()) {
        names << r.name().toString();
        texts << r.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    const auto placeOf = [&](const QString& name) {
        return static_cast<int>(std::find_if(std::begin(items), std::end(items),
                                             [&](const char* i) { return name == QLatin1String(i); }) -
                                std::begin(items));
    };
    int at[4] = {0, 1, 2, 3};
    bool byName = names.size() == 4;
    for (int k = 0; k < 4 && byName; ++k) {
        at[k] = static_cast<int>(names.indexOf(QLatin1String(items[k])));
        byName = at[k] >= 0;
    }
    if (!byName) {
        std::iota(at, at + 4, 0);
        // Taken by position, a child named for another place is said.
        for (qsizetype k = 0; k < names.size(); ++k) {
            const int place = placeOf(names[k]);
            if (place < 4 && place != k) {
                notes << QStringLiteral("%1: children %2 -> taken in order as XOffset, YOffset, XSize, YSize")
                             .arg(textparser::QuotedHead(f.name), names.join(QStringLiteral(", ")));
                break;
            }
        }
    }
    for (int k = 0; k < 4 && at[k] < names.size(); ++k)
        *places[k] = templatePlace(TemplateItem{f, items[k], texts[at[k]], notes});
}

} // namespace

void NoteTemplateRanges(const ReportTemplate& t, const QString& fileName)
{
    if (t.outOfRange.isEmpty())
        return;
    // A template may hold many fields; the message names the first ones and counts the rest.
    constexpr qsizetype kListed = 20;
    QString text = QStringLiteral("These values of the template %1 cannot be taken as written (outside their range "
                                  "or no value of their kind); the value after \"->\" is taken instead:")
                       .arg(fileName);
    for (qsizetype i = 0; i < std::min(kListed, t.outOfRange.size()); ++i)
        text += QLatin1Char('\n') + t.outOfRange.at(i);
    if (t.outOfRange.size() > kListed)
        text += QStringLiteral("\n(and %1 more)").arg(t.outOfRange.size() - kListed);
    // Nobody reads a box in an unattended run or while a macro plays: standard error and the log.
    if (core::NobodyToClick())
        core::TellWithoutBox(text);
    else
        platform::MsgBox(text, platform::vbExclamation);
}

QString FieldKey(const QString& name) { return modOthers::ElementNameBeforeAmp(name); }

QString FieldArgument(const QString& name)
{
    const qsizetype at = name.indexOf(u'&');
    return at < 0 ? QStringLiteral("Error") : name.mid(at + 1).trimmed();
}

bool FieldHoldsText(FieldKind kind)
{
    return kind == FieldKind::DimTable || kind == FieldKind::PointTable || kind == FieldKind::PartTable
           || kind == FieldKind::Text;
}

FieldKind FieldKindOf(const QString& name)
{
    const QStringView head = QStringView(name).left(3);
    if (head == u"Gra")
        return FieldKind::Graphic;
    if (head == u"Tab")
        return FieldKind::DimTable;
    if (head == u"PTa")
        return FieldKind::PartTable;
    if (head == u"XYT")
        return FieldKind::PointTable;
    if (head == u"Tex")
        return FieldKind::Text;
    if (head == u"Ima")
        return FieldKind::Image;
    if (head == u"Box")
        return FieldKind::Box;
    return FieldKind::None;
}

QByteArray WriteTemplate(const ReportTemplate& t)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(false);
    w.writeStartElement(kTplRoot);
    w.writeAttribute(QStringLiteral("Layout"), t.layout.isEmpty() ? QStringLiteral("Landscape") : t.layout);
    w.writeAttribute(QStringLiteral("StdFormat"), t.stdFormat ? QStringLiteral("Yes") : QStringLiteral("No"));
    for (const TemplateField& f : t.fields) {
        w.writeStartElement(kTplField);
        w.writeAttribute(QStringLiteral("Name"), f.name);
        switch (FieldKindOf(f.name)) {
        case FieldKind::Text:
            w.writeAttribute(QStringLiteral("Alignment"), f.alignment);
            w.writeAttribute(QStringLiteral("BackgroundColor"), f.backgroundColor);
            w.writeAttribute(QStringLiteral("FontSize"), numtext::NumberText(f.fontSize));
            break;
        case FieldKind::Graphic:
            w.writeAttribute(QStringLiteral("LabelStyle"), QString::number(f.labelStyle));
            w.writeAttribute(QStringLiteral("AutoSize"), f.autoSize ? QStringLiteral("-1") : QStringLiteral("0"));
            break;
        case FieldKind::DimTable:
            w.writeAttribute(QStringLiteral("LabelStyle"), QString::number(f.labelStyle));
            w.writeAttribute(QStringLiteral("FontSize"), numtext::NumberText(f.fontSize));
            break;
        default:
            break;
        }
        w.writeTextElement(QStringLiteral("XOffset"), templateWholeText(f.xOffset));
        w.writeTextElement(QStringLiteral("YOffset"), templateWholeText(f.yOffset));
        w.writeTextElement(QStringLiteral("XSize"), templateWholeText(f.xSize));
        w.writeTextElement(QStringLiteral("YSize"), templateWholeText(f.ySize));
        w.writeEndElement();
    }
    w.writeEndElement();
    return out;
}

ReportTemplate ReadTemplate(const QByteArray& xml)
{
    ReportTemplate t;
    QXmlStreamReader r(xml);
    // The first "ReportTemplate" anywhere in the file.
    while (!r.atEnd() && !(r.readNext() == QXmlStreamReader::StartElement && r.name() == kTplRoot)) {
    }
    if (r.hasError() || r.atEnd())
        return {};
    const QXmlStreamAttributes rootAttrs = r.attributes();
    if (rootAttrs.isEmpty())
        return {};
    t.layout = rootAttrs.at(0).value().toString();
    t.stdFormat = rootAttrs.size() < 2 || rootAttrs.at(1).value() == u"Yes";

    // Every "Field" below the root, in document order.
    int depth = 1;
    while (depth > 0 && !r.atEnd()) {
        const QXmlStreamReader::TokenType token = r.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::StartElement) {
            if (r.name() != kTplField) {
                ++depth;
                continue;
            }
            TemplateField f;
            const QXmlStreamAttributes a = r.attributes();
            if (!a.isEmpty())
                f.name = a.at(0).value().toString();
            readTemplateKindAttributes(a, f, t.outOfRange);
            readTemplatePlaces(r, f, t.outOfRange);
            t.fields.push_back(f);
        }
    }
    // A file that is not well-formed is not read at all, whatever came before the fault.
    while (!r.atEnd())
        r.readNext();
    if (r.hasError())
        return {};
    t.readable = true;
    return t;
}

bool WriteTemplateFile(const QString& path, const ReportTemplate& t, QString* error)
{
    return exports::WriteWholeFile(path, WriteTemplate(t), error);
}

ReportTemplate ReadTemplateFile(const QString& path)
{
    QByteArray content;
    QString error;
    if (!exports::ReadWholeFile(path, &content, &error))
        return {};
    return ReadTemplate(content);
}

QString LastUsedTemplatePath(QString* error)
{
    const QString folder = platform::exchangeFolder(error);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("LastUsedTemplate.xml");
}

} // namespace reports
