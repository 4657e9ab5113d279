#include "export/PointExports.h"

#include "common/textparser/QuotedHead.h"
#include "core/AppSettings.h"
#include "core/modOthers_text.h"
#include "drawcontrol/ElementStore.h"
#include "engine/modCurveIFC_elementfile.h"
#include "export/ResultFileSupport.h"
#include "platform/numtext/NumText.h"
#include "platform/paths/Paths.h"

#include <QDateTime>

#include <vector>

namespace exports {
namespace {

// The curves of the scope; a name the file cannot carry is refused before anything is written.
bool collectPointExportCurves(plotwerk::ElementStore& store, int scope, const FileTextRule& rule,
                              std::vector<int>* positions, QString* error)
{
    *positions = ScopeCurvePositions(store, scope);
    for (int position : *positions) {
        LoadScopeCurve(store, position);
        const QString name = store.GetPSeqName();
        if (!AcceptFileText(ElementNameWhat(name), name, rule, error))
            return false;
    }
    return true;
}

// The Travex header ends the name at its first comma ("$ELE (NAM=name,TYP=APT, ...").
const FileTextRule kTravexText{QStringLiteral("the Travex point file"), QStringLiteral(",")};
// The CSV files separate their values with ";".
const FileTextRule kCsvText{QStringLiteral("the CSV file"), QStringLiteral(";")};

// The value in the decimals form with one place more, with the user's separator.
QString csvValueText(double value, const QString& pattern, QChar point)
{
    QString text = numtext::Format(value, pattern);
    if (point != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), point);
    return text;
}

void appendCsvChosenSection(QByteArray& out, plotwerk::ElementStore& store, const CsvColumns& columns)
{
    static const char* const words[kCsvColumnCount] = {"", "x", "y", "z", "i", "j", "k", "d", "ut", "lt"};
    const int n = store.CountLines();
    AppendLine(out, store.GetPSeqName() + QLatin1Char(';') + QString::number(n));
    QString line;
    for (const CsvColumn& c : columns)
        if (c.on)
            line += c.heading + QLatin1Char(';');
    AppendLine(out, line);
    const QString pattern = modOthers::DecimalsFormat(core::AppSettings.Decimals + 1);
    const QChar point = numtext::DecimalSeparator();
    // The tolerances in force: the element's own when it uses general tolerances, else each point's.
    const bool general = store.GetBoolProp(QStringLiteral("UseGenTols"));
    const double generalTol[2] = {store.GetDoubleProp(QStringLiteral("UT")), store.GetDoubleProp(QStringLiteral("LT"))};
    out.reserve(out.size() + qsizetype(n) * 16 * kCsvColumnCount);
    for (int i = 1; i <= n; ++i) {
        line.clear();
        for (int k = 0; k < kCsvColumnCount; ++k) {
            if (!columns[size_t(k)].on)
                continue;
            const bool tolerance = k >= kCsvColumnCount - 2;
            const double value = general && tolerance ? generalTol[k - (kCsvColumnCount - 2)]
                                                      : store.GetValueFromLine(i, QLatin1String(words[k]));
            line += k == 0 ? QString::number(i) : csvValueText(value, pattern, point);
            line += QLatin1Char(';');
        }
        AppendLine(out, line);
    }
}

} // namespace

ScopeCurrentKeeper::ScopeCurrentKeeper(plotwerk::ElementStore& store) : store_(store), name_(store.GetPSeqName()) {}

ScopeCurrentKeeper::~ScopeCurrentKeeper()
{
    if (!name_.isEmpty())
        store_.LoadPseqName(name_);
}

std::vector<int> ScopeCurvePositions(plotwerk::ElementStore& store, int scope)
{
    auto isCurve = [&store] { return store.GetStringProp(QStringLiteral("EleType")) == QLatin1String("CRV"); };
    std::vector<int> positions;
    if (scope == ScopeCurrent) {
        if (isCurve())
            positions.push_back(0);
        return positions;
    }
    const int count = store.CountPSeq();
    for (int i = 1; i <= count; ++i) {
        store.LoadPseq(i);
        if (isCurve() && (scope != ScopeVisible || store.GetBoolProp(QStringLiteral("Visible"))))
            positions.push_back(i);
    }
    return positions;
}

void LoadScopeCurve(plotwerk::ElementStore& store, int position)
{
    if (position > 0)
        store.LoadPseq(position);
}

QString PointExportFailure(const QString& reason)
{
    return reason.isEmpty() ? QStringLiteral("Some error saving data!")
                            : QStringLiteral("Some error saving data!\n%1").arg(reason);
}

bool ExportTravex(plotwerk::ElementStore& store, const QString& path, int scope, bool apt, bool npt, bool* written,
                  QString* error)
{
    *written = false;
    ScopeCurrentKeeper keeper(store);
    std::vector<int> curves;
    if (!collectPointExportCurves(store, scope, kTravexText, &curves, error))
        return false;
    if (curves.empty() || (!apt && !npt))
        return true;
    QByteArray text;
    for (int position : curves) {
        LoadScopeCurve(store, position);
        const QString name = store.GetPSeqName();
        if (apt)
            modCurveIFC::AppendElementLines(text, store, modCurveIFC::LayoutTravexApt, name);
        if (npt)
            modCurveIFC::AppendElementLines(text, store, modCurveIFC::LayoutTravexNpt, name);
    }
    if (!WriteWholeFile(path, text, error))
        return false;
    *written = true;
    return true;
}

CsvColumns DefaultCsvColumns()
{
    static const char* const headings[kCsvColumnCount] = {"Number",   "X-coord.", "Y-coord",  "Z-coord.", "Vector I",
                                                          "Vector J", "Vector K", "Deviation", "Upp. Tol.", "Low. Tol."};
    CsvColumns columns;
    for (int k = 0; k < kCsvColumnCount; ++k)
        columns[size_t(k)] = {true, QString::fromLatin1(headings[k])};
    return columns;
}

QString CsvColumnKeyword(int k)
{
    static const char* const keywords[kCsvColumnCount] = {"ColN", "ColX", "ColY", "ColZ", "ColI",
                                                          "ColJ", "ColK", "ColD", "ColUT", "ColLT"};
    return k >= 0 && k < kCsvColumnCount ? QString::fromLatin1(keywords[k]) : QString();
}

QString CsvChosenPath(const QString& fn, bool addDate, const QDateTime& now)
{
    const QString path = platform::normalizeSeparators(fn);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = path.left(slash + 1);
    QString base = path.mid(slash + 1);
    const qsizetype dot = base.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        base.truncate(dot);
    if (addDate)
        base += QLatin1Char('_') + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    return folder + base + QStringLiteral(".csv");
}

bool ExportCsvChosen(plotwerk::ElementStore& store, const QString& path, int scope, const CsvColumns& columns,
                     bool* written, QString* error)
{
    *written = false;
    ScopeCurrentKeeper keeper(store);
    for (int k = 0; k < kCsvColumnCount; ++k)
        if (columns[size_t(k)].on
            && !AcceptFileText(QStringLiteral("the heading \"%1\"").arg(textparser::QuotedHead(columns[size_t(k)].heading)),
                               columns[size_t(k)].heading, kCsvText, error))
            return false;
    std::vector<int> curves;
    if (!collectPointExportCurves(store, scope, kCsvText, &curves, error))
        return false;
    if (scope == ScopeCurrent && curves.empty())
        return true;
    QByteArray text;
    for (int position : curves) {
        LoadScopeCurve(store, position);
        appendCsvChosenSection(text, store, columns);
    }
    if (!WriteWholeFile(path, text, error))
        return false;
    *written = true;
    return true;
}

bool ExportCsvFixed(plotwerk::ElementStore& store, const QString& path, int scope, bool* written, QString* error)
{
    *written = false;
    ScopeCurrentKeeper keeper(store);
    std::vector<int> curves;
    if (!collectPointExportCurves(store, scope, kCsvText, &curves, error))
        return false;
    if (curves.empty())
        return true;
    QByteArray text;
    for (int position : curves) {
        LoadScopeCurve(store, position);
        modCurveIFC::AppendElementLines(text, store, modCurveIFC::LayoutTable, store.GetPSeqName());
    }
    if (!WriteWholeFile(path, text, error))
        return false;
    *written = true;
    return true;
}

} // namespace exports
