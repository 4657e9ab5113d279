#include "document/DocumentReader.h"

#include "common/textparser/FieldSplit.h"
#include "common/textparser/NumberFields.h"
#include "common/textparser/QuotedHead.h"
#include "core/MainWindowLink.h"
#include "core/PartData.h"
#include "core/ProgramValues.h"
#include "document/DocumentFormat.h"
#include "document/DocumentHost.h"
#include "document/ImportSupport.h"
#include "document/TextLines.h"
#include "drawcontrol/Draw2D.h"
#include "engine/DialogSupport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>

namespace document {
namespace {

enum class Kind { Text, Real, Bool, Int };

// Table 1: the keys of the general block and their value forms.
const QHash<QString, Kind>& generalKeys()
{
    static const QHash<QString, Kind> keys = {
        {QStringLiteral("WPlane"), Kind::Text},    {QStringLiteral("ScaleFac"), Kind::Real},
        {QStringLiteral("DMovX"), Kind::Real},     {QStringLiteral("DMovY"), Kind::Real},
        {QStringLiteral("ShowAxis"), Kind::Bool},  {QStringLiteral("AutoAxis"), Kind::Bool},
        {QStringLiteral("ShowGrid"), Kind::Bool},  {QStringLiteral("AxisXOri"), Kind::Real},
        {QStringLiteral("AxisYOri"), Kind::Real},  {QStringLiteral("AxisXDiv"), Kind::Real},
        {QStringLiteral("AxisYDiv"), Kind::Real},  {QStringLiteral("YAmp"), Kind::Real},
        {QStringLiteral("PartName"), Kind::Text},  {QStringLiteral("Drawing"), Kind::Text},
        {QStringLiteral("Order"), Kind::Text},     {QStringLiteral("PartNumber"), Kind::Text},
        {QStringLiteral("Operator"), Kind::Text},  {QStringLiteral("Note"), Kind::Text},
        {QStringLiteral("Date"), Kind::Text},      {QStringLiteral("Time"), Kind::Text},
        {QStringLiteral("Header"), Kind::Text},
    };
    return keys;
}

// The value a general key takes when the file gives it as "nan" or "inf" (a fresh document's).
double generalDefault(const QString& key)
{
    if (key == QLatin1String("ScaleFac") || key == QLatin1String("YAmp"))
        return 1.0;
    if (key == QLatin1String("AxisXDiv") || key == QLatin1String("AxisYDiv"))
        return 10.0;
    return 0.0;
}

// A setter of one property of an element object from a checked value; for reals also the
// getter, which gives a fresh element's value in place of a value that is not finite.
struct Setter {
    Kind kind;
    std::function<void(plotwerk::PSeq&, const QString&, double, bool)> set;
    std::function<double(const plotwerk::PSeq&)> get = {};
};

using SetterTable = QHash<QString, Setter>;

Setter boolSetter(bool plotwerk::PSeq::*field)
{
    return {Kind::Bool, [field](plotwerk::PSeq& e, const QString&, double, bool b) { e.*field = b; }};
}
Setter realSetter(double plotwerk::PSeq::*field)
{
    return {Kind::Real, [field](plotwerk::PSeq& e, const QString&, double v, bool) { e.*field = v; },
            [field](const plotwerk::PSeq& e) { return e.*field; }};
}
Setter textSetter(QString plotwerk::PSeq::*field)
{
    return {Kind::Text, [field](plotwerk::PSeq& e, const QString& t, double, bool) { e.*field = t; }};
}

// The keys shared by both tables: parameters, Amp, UT, LT, references and most flags.
void addCommon(SetterTable& t)
{
    for (int k = 0; k < static_cast<int>(kParameterNames.size()); ++k)
        t.insert(QString::fromLatin1(kParameterNames[static_cast<size_t>(k)]),
                 {Kind::Real, [k](plotwerk::PSeq& e, const QString&, double v, bool) { parameter(e, k) = v; },
                  [k](const plotwerk::PSeq& e) { return parameter(e, k); }});
    t.insert(QStringLiteral("Amp"), realSetter(&plotwerk::PSeq::Amp));
    t.insert(QStringLiteral("UT"), realSetter(&plotwerk::PSeq::UT));
    t.insert(QStringLiteral("LT"), realSetter(&plotwerk::PSeq::LT));
    t.insert(QStringLiteral("Rif"), textSetter(&plotwerk::PSeq::Rif));
    t.insert(QStringLiteral("Rif1"), textSetter(&plotwerk::PSeq::Rif1));
    t.insert(QStringLiteral("Visible"), boolSetter(&plotwerk::PSeq::Visible));
    t.insert(QStringLiteral("ShowPoints"), boolSetter(&plotwerk::PSeq::ShowPoints));
    t.insert(QStringLiteral("ConnectPoints"), boolSetter(&plotwerk::PSeq::ConnectPoints));
    t.insert(QStringLiteral("ShowVectors"), boolSetter(&plotwerk::PSeq::ShowVectors));
    t.insert(QStringLiteral("Closed"), boolSetter(&plotwerk::PSeq::Closed));
    t.insert(QStringLiteral("ShowTols"), boolSetter(&plotwerk::PSeq::ShowTols));
    t.insert(QStringLiteral("UseGenTols"), boolSetter(&plotwerk::PSeq::UseGenTols));
    t.insert(QStringLiteral("ShowDev"), boolSetter(&plotwerk::PSeq::ShowDev));
    t.insert(QStringLiteral("ConnectDev"), boolSetter(&plotwerk::PSeq::ConnectDev));
}

Setter intSetter(int plotwerk::PSeq::*field)
{
    return {Kind::Int, [field](plotwerk::PSeq& e, const QString&, double v, bool) { e.*field = static_cast<int>(v); }};
}
Setter colourSetter()
{
    return {Kind::Int, [](plotwerk::PSeq& e, const QString&, double v, bool) { e.Color = static_cast<qint32>(v); }};
}

// Table 4: the keys of an element block (the store's spellings differ in four keys).
const SetterTable& elementKeys()
{
    static const SetterTable table = [] {
        SetterTable t;
        addCommon(t);
        t.insert(QStringLiteral("EleType"), textSetter(&plotwerk::PSeq::EleType));
        t.insert(QStringLiteral("Colour"), colourSetter());
        t.insert(QStringLiteral("PointNumbering"), boolSetter(&plotwerk::PSeq::Numbering));
        t.insert(QStringLiteral("PointNumberingShowEach"), intSetter(&plotwerk::PSeq::NumberingShowEach));
        t.insert(QStringLiteral("HighlightDev"), boolSetter(&plotwerk::PSeq::HighlightOut));
        return t;
    }();
    return table;
}

// Table 3: the keys of a view's element record.
const SetterTable& recordKeys()
{
    static const SetterTable table = [] {
        SetterTable t;
        addCommon(t);
        t.insert(QStringLiteral("Color"), colourSetter());
        t.insert(QStringLiteral("Numbering"), boolSetter(&plotwerk::PSeq::Numbering));
        t.insert(QStringLiteral("NumberingShowEach"), intSetter(&plotwerk::PSeq::NumberingShowEach));
        t.insert(QStringLiteral("HighlightOut"), boolSetter(&plotwerk::PSeq::HighlightOut));
        return t;
    }();
    return table;
}

class Reader {
public:
    Reader(TextLines& lines, QString* error, const platform::WorkProgress& progress)
        : lines_(lines), error_(error), progress_(progress)
    {
    }

    bool read(DocumentContent& c)
    {
        std::string_view line;
        if (!lines_.next(line))
            return fail(QStringLiteral("the file is empty"));
        // The first line is "$GENERAL"; it is not looked at.
        for (;;) {
            if (!lines_.next(line))
                return fail(QStringLiteral("the file ends before \"$END GENERAL\""));
            if (line == kEndGeneral)
                break;
            if (line == kView) {
                if (!readView(c))
                    return false;
                continue;
            }
            QString key, value;
            std::string_view raw;
            if (!splitKeyBytes(line, key, raw))
                continue;
            const auto it = generalKeys().constFind(key);
            if (it == generalKeys().cend())
                continue;
            if (!firstTime(generalGiven_, key, QStringLiteral("the general block")))
                return false;
            double v = 0;
            bool b = false;
            if (!checkRaw(*it, key, raw, value, v, b))
                return false;
            if (*it == Kind::Real && !std::isfinite(v)) {
                noteNotFinite(QString(), key);
                c.general.insert(key, numtext::NumberText(generalDefault(key)));
                continue;
            }
            c.general.insert(key, value);
        }
        while (lines_.next(line)) {
            if (trimmed(line).empty())
                continue;
            if (!readElement(c))
                return false;
        }
        c.notFinite = std::move(notFinite_);
        return true;
    }

private:
    // Rows read between two calls of the progress callback, less one.
    static constexpr qint64 kRowsBetweenProgress = (1 << 14) - 1;

    double shareRead() const
    {
        const size_t total = lines_.text().size();
        return total == 0 ? 1.0 : 1.0 - static_cast<double>(lines_.rest().size()) / static_cast<double>(total);
    }

    bool cancel()
    {
        if (error_)
            *error_ = QStringLiteral("Opening cancelled.");
        return false;
    }

    bool fail(const QString& why)
    {
        if (error_)
            *error_ = lines_.lineNumber() > 0 ? QStringLiteral("Line %1: %2").arg(lines_.lineNumber()).arg(why) : why;
        return false;
    }

    // A key line split at its first "=" into the trimmed key and the value's bytes, trimmed;
    // false without "=". Only the key is decoded here: a value is decoded once it is checked.
    static bool splitKeyBytes(std::string_view line, QString& key, std::string_view& value)
    {
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            return false;
        key = decodeLine(line.substr(0, eq)).trimmed();
        value = line.substr(eq + 1);
        while (!value.empty() && static_cast<unsigned char>(value.front()) <= ' ')
            value.remove_prefix(1);
        while (!value.empty() && static_cast<unsigned char>(value.back()) <= ' ')
            value.remove_suffix(1);
        return true;
    }

    // Decodes a value into `value` and converts it to its key's form (check). A value of a
    // number kind that is not even a number in its bytes is refused before it is decoded: a
    // line of a billion characters costs no copy.
    bool checkRaw(Kind kind, const QString& key, std::string_view raw, QString& value, double& v, bool& b)
    {
        if (kind != Kind::Text) {
            double probe = 0;
            const std::string_view t = trimmed(raw);
            const bool word = kind == Kind::Bool && (equalsNoCase(t, "True") || equalsNoCase(t, "False"));
            if (!word && !parseNumber(t, probe))
                return fail(QStringLiteral("the value \"%2\" of %1 is not %3")
                                .arg(key, textparser::QuotedHead(raw),
                                     kind == Kind::Real   ? QStringLiteral("a number")
                                     : kind == Kind::Bool ? QStringLiteral("a yes/no value")
                                                          : QStringLiteral("a whole number")));
        }
        value = decodeLine(raw);
        return check(kind, key, value, v, b);
    }

    // Converts a value to its key's form; false (with the failure noted) when it does not.
    bool check(Kind kind, const QString& key, const QString& value, double& v, bool& b)
    {
        qint32 i = 0;
        switch (kind) {
        case Kind::Text:
            return true;
        case Kind::Real:
            if (readReal(value, v))
                return true;
            return fail(QStringLiteral("the value \"%2\" of %1 is not a number").arg(key, textparser::QuotedHead(value)));
        case Kind::Bool:
            if (readBool(value, b))
                return true;
            return fail(QStringLiteral("the value \"%2\" of %1 is not a yes/no value").arg(key, textparser::QuotedHead(value)));
        case Kind::Int:
            if (readInt32(value, i)) {
                v = i;
                return true;
            }
            return fail(QStringLiteral("the value \"%2\" of %1 is not a whole number").arg(key, textparser::QuotedHead(value)));
        }
        return false;
    }

    // Each key once in its block: a second line of a key would replace the first without a word.
    // `given` holds the keys of the block so far with their lines.
    bool firstTime(QHash<QString, qint64>& given, const QString& key, const QString& block)
    {
        const auto it = given.constFind(key);
        if (it == given.cend()) {
            given.insert(key, lines_.lineNumber());
            return true;
        }
        return fail(QStringLiteral("%1 is given a second time in %2 (first on line %3)")
                        .arg(key, block)
                        .arg(*it));
    }

    // A real given as "nan" or "inf": where it stood, for the one message after the read.
    void noteNotFinite(const QString& owner, const QString& key)
    {
        const QString where = owner.isEmpty() ? key : QStringLiteral("%1, %2").arg(owner, key);
        notFinite_.append(QStringLiteral("line %1: %2").arg(lines_.lineNumber()).arg(where));
    }

    // A key line of a table: the property set; other keys and lines without "=" ignored. A real
    // that is not finite gives the property a fresh element's value, noted under `owner`.
    bool applyKeyLine(const SetterTable& table, std::string_view line, plotwerk::PSeq& target, const QString& owner,
                      QHash<QString, qint64>& given, QString* name = nullptr, bool* named = nullptr)
    {
        QString key, value;
        std::string_view raw;
        if (!splitKeyBytes(line, key, raw))
            return true;
        const bool isName = name && key == QLatin1String("Name");
        const auto it = table.constFind(key);
        if (!isName && it == table.cend())
            return true;
        if (!firstTime(given, key, owner.isEmpty() && name ? elementOwner(*name, *named) : owner))
            return false;
        if (isName) {
            *name = decodeLine(raw);
            *named = true;
            return true;
        }
        double v = 0;
        bool b = false;
        if (!checkRaw(it->kind, key, raw, value, v, b))
            return false;
        if (it->kind == Kind::Real && !std::isfinite(v)) {
            noteNotFinite(owner.isEmpty() && name ? elementOwner(*name, *named) : owner, key);
            static const plotwerk::PSeq fresh;
            v = it->get(fresh);
        }
        it->set(target, value, v, b);
        return true;
    }

    static bool equalsNoCase(std::string_view a, const char* b)
    {
        const std::string_view w(b);
        return a.size() == w.size() && std::equal(a.begin(), a.end(), w.begin(), [](char x, char y) {
                   return (x >= 'A' && x <= 'Z' ? x - 'A' + 'a' : x) == (y >= 'A' && y <= 'Z' ? y - 'A' + 'a' : y);
               });
    }

    // An element block named so far, or its place when its "Name" line is still to come.
    static QString elementOwner(const QString& name, bool named)
    {
        return named ? QStringLiteral("element %1").arg(textparser::QuotedHead(name)) : QStringLiteral("an element block");
    }

    bool readView(DocumentContent& c)
    {
        SavedView v;
        QHash<QString, qint64> given;
        std::string_view line;
        for (;;) {
            if (!lines_.next(line))
                return fail(QStringLiteral("the file ends inside a view"));
            if (line == kEndView)
                break;
            QString key;
            std::string_view raw;
            if (!splitKeyBytes(line, key, raw))
                continue;
            const QString value = decodeLine(raw);
            if (key == QLatin1String("ObjectName")) {
                plotwerk::PSeq record;
                record.PSeqName = value;
                QHash<QString, qint64> recordGiven;
                for (;;) {
                    if (!lines_.next(line) || line == kEndView)
                        return fail(QStringLiteral("the view record of %1 has no \"$ObjectPropsEnd\"").arg(textparser::QuotedHead(value)));
                    if (line == kObjectPropsEnd)
                        break;
                    if (!applyKeyLine(recordKeys(), line, record,
                                      QStringLiteral("view record %1").arg(textparser::QuotedHead(value)), recordGiven))
                        return false;
                }
                v.ElementProps.push_back(std::move(record));
                continue;
            }
            if (viewKeys().contains(key) &&
                !firstTime(given, key, v.ID.isEmpty() ? QStringLiteral("a view") : QStringLiteral("view %1").arg(textparser::QuotedHead(v.ID))))
                return false;
            if (!viewKey(v, key, value))
                return false;
        }
        c.views.push_back(std::move(v));
        return true;
    }

    static const QSet<QString>& viewKeys()
    {
        static const QSet<QString> keys = {
            QStringLiteral("ViewName"),     QStringLiteral("ViewWorkingPlane"), QStringLiteral("ViewOffX"),
            QStringLiteral("ViewOffY"),     QStringLiteral("ViewZoomLevel"),    QStringLiteral("ViewShowAxis"),
            QStringLiteral("ViewAutoAxis"), QStringLiteral("ViewShowGrid"),     QStringLiteral("ViewAxisXOri"),
            QStringLiteral("ViewAxisYOri"), QStringLiteral("ViewAxisXDiv"),     QStringLiteral("ViewAxisYDiv"),
            QStringLiteral("ViewYAmp"),
        };
        return keys;
    }

    bool viewKey(SavedView& v, const QString& key, const QString& value)
    {
        static const QHash<QString, double SavedView::*> reals = {
            {QStringLiteral("ViewOffX"), &SavedView::OffX},         {QStringLiteral("ViewOffY"), &SavedView::OffY},
            {QStringLiteral("ViewZoomLevel"), &SavedView::ZoomLevel}, {QStringLiteral("ViewAxisXOri"), &SavedView::AxisXOri},
            {QStringLiteral("ViewAxisYOri"), &SavedView::AxisYOri}, {QStringLiteral("ViewAxisXDiv"), &SavedView::AxisXDiv},
            {QStringLiteral("ViewAxisYDiv"), &SavedView::AxisYDiv}, {QStringLiteral("ViewYAmp"), &SavedView::YAmp},
        };
        static const QHash<QString, bool SavedView::*> flags = {
            {QStringLiteral("ViewShowAxis"), &SavedView::ShowAxis},
            {QStringLiteral("ViewAutoAxis"), &SavedView::AutoAxis},
            {QStringLiteral("ViewShowGrid"), &SavedView::ShowGrid},
        };
        double d = 0;
        bool b = false;
        if (key == QLatin1String("ViewName"))
            v.ID = value;
        else if (key == QLatin1String("ViewWorkingPlane"))
            v.WorkingPlane = value;
        else if (const auto r = reals.constFind(key); r != reals.cend()) {
            if (!check(Kind::Real, key, value, d, b))
                return false;
            if (!std::isfinite(d)) {
                noteNotFinite(v.ID.isEmpty() ? QStringLiteral("a view") : QStringLiteral("view %1").arg(textparser::QuotedHead(v.ID)), key);
                d = SavedView().**r;
            }
            v.**r = d;
        } else if (const auto f = flags.constFind(key); f != flags.cend()) {
            if (!check(Kind::Bool, key, value, d, b))
                return false;
            v.**f = b;
        }
        return true;
    }

    bool readElement(DocumentContent& c)
    {
        // The block's first line is "$POINT SETTINGS"; it is not looked at.
        plotwerk::PSeq e;
        QString name;
        bool named = false;
        QHash<QString, qint64> given;
        std::string_view line;
        for (;;) {
            if (!lines_.next(line))
                return fail(QStringLiteral("the file ends before \"$START POINTS\""));
            if (line == kStartPoints)
                break;
            if (!applyKeyLine(elementKeys(), line, e, QString(), given, &name, &named))
                return false;
        }
        if (!named)
            return fail(QStringLiteral("an element block has no \"Name\""));
        std::vector<plotwerk::Point>& points = e.points();
        // Room for the rows up to the block's end, counted once instead of growing row by row.
        const std::string_view rest = lines_.rest();
        e.ReservePoints(textparser::ExpectedLineCount(rest.substr(0, std::min(rest.size(), rest.find(kEndPoints)))));
        for (;;) {
            if (!lines_.next(line))
                return fail(QStringLiteral("the file ends before \"$END POINTS\" of %1").arg(textparser::QuotedHead(name)));
            if (line == kEndPoints)
                break;
            if (progress_ && (lines_.lineNumber() & kRowsBetweenProgress) == 0 && !progress_(shareRead()))
                return cancel();
            if (textparser::MixedValueSeparators(line))
                return fail(QStringLiteral("a point row of %1, \"%2\", separates its values by \", \" and by \",\": a "
                                           "number written with a decimal comma? Numbers are written with \".\".")
                                .arg(textparser::QuotedHead(name), textparser::QuotedHead(trimmed(line))));
            double v[9];
            if (!textparser::ReadExactNumberFields(line, ',', 9, v)) {
                // Nine values a row: one missing is not taken from its neighbour, a tenth is not
                // dropped, and "1,5" (a decimal comma) shows as one value too many.
                const qsizetype count = 1 + std::count(line.begin(), line.end(), ',');
                if (count != 9)
                    return fail(QStringLiteral("a point row of %1 holds %2 values: \"%3\"; a row holds nine (x, y, "
                                               "z, u, v, w, deviation, upper and lower tolerance) written with \".\" "
                                               "and separated by \",\"")
                                    .arg(textparser::QuotedHead(name))
                                    .arg(count)
                                    .arg(textparser::QuotedHead(trimmed(line))));
                std::string_view fields[9];
                textparser::SplitFields(line, std::string_view(","), fields, 9);
                for (int k = 0; k < 9; ++k)
                    if (!parseFiniteNumber(fields[k], v[k]))
                        return fail(QStringLiteral("a point row of %1 holds \"%2\", %3")
                                        .arg(textparser::QuotedHead(name), textparser::QuotedHead(trimmed(fields[k])),
                                             whyNotFinite(fields[k]) == NumberRefusal::OutOfRange
                                                 ? QStringLiteral("a number out of range")
                                                 : QStringLiteral("not a finite number")));
            }
            AppendPoint(points, v);
        }
        e.PSeqName = name;
        c.elements.push_back(std::move(e));
        return true;
    }

    TextLines& lines_;
    QString* error_;
    const platform::WorkProgress& progress_;
    QStringList notFinite_;
    QHash<QString, qint64> generalGiven_;
};

double realOf(const QString& value)
{
    double v = 0;
    readReal(value, v);
    return v;
}

bool boolOf(const QString& value)
{
    bool b = false;
    readBool(value, b);
    return b;
}

} // namespace

bool ReadDocument(const QString& FName, DocumentContent& content, QString* error,
                  const platform::WorkProgress& progress)
{
    TextLines lines;
    if (!lines.open(FName, error))
        return false;
    if (Reader(lines, error, progress).read(content))
        return true;
    // The reason names the file as well as its line.
    if (error && !error->startsWith(QStringLiteral("Opening cancelled")))
        *error = QStringLiteral("%1: %2").arg(FName, *error);
    return false;
}

void ApplyDocument(DocumentContent&& c, bool KeepPartData)
{
    core::MainWindowLink* main = core::mainWindow();
    DocumentHost* host = documentHost();
    const QHash<QString, QString>& g = c.general;
    auto real = [&](const char* key, double& target) {
        if (const auto it = g.constFind(QLatin1String(key)); it != g.cend())
            target = realOf(*it);
    };
    auto flag = [&](const char* key, bool& target) {
        if (const auto it = g.constFind(QLatin1String(key)); it != g.cend())
            target = boolOf(*it);
    };
    auto text = [&](const char* key, QString& target) {
        if (const auto it = g.constFind(QLatin1String(key)); it != g.cend())
            target = *it;
    };
    text("WPlane", core::CurrentWorkPlane);
    if (host) {
        real("ScaleFac", host->ScaleFac());
        real("DMovX", host->DMovX());
        real("DMovY", host->DMovY());
    }
    flag("ShowAxis", core::ShowAxis);
    flag("AutoAxis", core::AutoAxis);
    flag("ShowGrid", core::ShowGrid);
    real("AxisXOri", core::AxisXOri);
    real("AxisYOri", core::AxisYOri);
    real("AxisXDiv", core::AxisXDiv);
    real("AxisYDiv", core::AxisYDiv);
    real("YAmp", core::YAmp);
    if (!KeepPartData) {
        core::PartDataTexts& pd = core::PartData;
        text("PartName", pd.PartName);
        text("Drawing", pd.Drawing);
        text("Order", pd.Order);
        text("PartNumber", pd.PartNumber);
        text("Operator", pd.Operator);
        text("Note", pd.Note);
        text("Header", pd.Header);
    }
    text("Date", core::DocumentDate);
    text("Time", core::DocumentTime);

    if (host) {
        for (SavedView& v : c.views)
            host->Views().ReplaceView(std::move(v));
        const QString& plane = core::CurrentWorkPlane;
        if (plane == QLatin1String("XY") || plane == QLatin1String("YZ") || plane == QLatin1String("ZX"))
            host->ShowWorkPlane(plane);
    }
    QString last;
    QStringList renamed;
    if (main) {
        plotwerk::Draw2D& store = main->Draw2D1();
        renamed = RenameRepeatedNames(c, store);
        for (plotwerk::PSeq& e : c.elements) {
            last = e.PSeqName;
            store.AdoptPSeq(std::move(e));
            store.SavePseq(last);
        }
        main->ActiveName() = last;
    }
    if (host)
        host->ShowDocumentCaption();
    const QString note = NotFiniteNote(c);
    if (!note.isEmpty())
        ShowNote(note, platform::vbExclamation);
    if (!renamed.isEmpty())
        ShowNote(RenamedNote(renamed), platform::vbExclamation);
}

QStringList RenameRepeatedNames(DocumentContent& content, const plotwerk::ElementStore& store)
{
    QSet<QString> inFile;
    for (const plotwerk::PSeq& e : content.elements)
        inFile.insert(e.PSeqName);
    QSet<QString> seen, taken;   // names met in the file; new names given
    QHash<QString, qint64> next; // per repeated name, the number to try first
    QStringList renamed;
    for (plotwerk::PSeq& e : content.elements) {
        if (!seen.contains(e.PSeqName)) {
            seen.insert(e.PSeqName);
            continue;
        }
        // A free name of the store and of the file: the later element never replaces another.
        QString name;
        for (qint64& n = next[e.PSeqName];;) {
            name = e.PSeqName + QLatin1Char('_') + QString::number(++n);
            if (!inFile.contains(name) && !store.HasPseqName(name) && !taken.contains(name))
                break;
        }
        renamed << QStringLiteral("\"%1\" -> \"%2\"")
                       .arg(textparser::QuotedHead(e.PSeqName), textparser::QuotedHead(name));
        taken.insert(name);
        e.PSeqName = name;
    }
    return renamed;
}

QString RenamedNote(const QStringList& renamed)
{
    constexpr qsizetype kListed = 20;
    QString text = engine::KeyText(QStringLiteral("DOCDUP01"),
                                   QStringLiteral("These elements of the document have the name of an element before "
                                                  "them: each was kept under a new name:"));
    for (qsizetype i = 0; i < std::min(kListed, renamed.size()); ++i)
        text += QLatin1Char('\n') + renamed.at(i);
    if (renamed.size() > kListed)
        text += QStringLiteral("\n(and %1 more)").arg(renamed.size() - kListed);
    return text;
}

QString NotFiniteNote(const DocumentContent& content)
{
    if (content.notFinite.isEmpty())
        return QString();
    // A file may hold thousands; the message names the first ones and counts the rest.
    constexpr qsizetype kListed = 20;
    QString text = engine::KeyText(QStringLiteral("DOCNF01"),
                                   QStringLiteral("These values of the document are not finite numbers; each "
                                                  "was set to its default:"));
    for (qsizetype i = 0; i < std::min(kListed, content.notFinite.size()); ++i)
        text += QLatin1Char('\n') + content.notFinite.at(i);
    if (content.notFinite.size() > kListed)
        text += QStringLiteral("\n(and %1 more)").arg(content.notFinite.size() - kListed);
    return text;
}

bool LoadCRV(const QString& FName, bool KeepPartData, QString* error)
{
    DocumentContent content;
    if (!ReadDocument(FName, content, error))
        return false;
    ApplyDocument(std::move(content), KeepPartData);
    return true;
}

} // namespace document
