#include "engine/modCurveIFC_elementfile.h"

#include "core/AppSettings.h"
#include "core/MainWindowLink.h"
#include "core/modOthers_text.h"
#include "drawcontrol/Draw2D.h"
#include "platform/numtext/NumText.h"

#include <QFile>
#include <QSaveFile>

namespace modCurveIFC {
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr int kElementRowsPerProgress = ElementRowsPerProgress;
constexpr const char* kEngineHeaderRest = ",TYP=APT, FLD=(X,Y,Z))";

struct Values {
    double x, y, z, u, v, w, d, ut, lt;
};

Values pointAt(plotwerk::ElementStore& store, int i)
{
    Values p;
    store.GetLine(i, p.x, p.y, p.z, p.u, p.v, p.w, p.d, p.ut, p.lt);
    return p;
}

// The decimals form: "####0." and the "Decimals" setting's zeros, with "." or, for the
// spreadsheet table, the user's separator in its place.
void decimalsRow(QByteArray& out, std::initializer_list<double> values, const char* sep, char point = '.')
{
    const QString pattern = modOthers::DecimalsFormat(core::AppSettings.Decimals);
    bool first = true;
    for (double v : values) {
        if (!first)
            out += sep;
        first = false;
        QByteArray text = numtext::Format(v, pattern).toLatin1();
        if (point != '.')
            text.replace('.', point);
        out += text;
    }
}

// Names in the engine's files are UTF-8; the point files for other programs carry Latin-1.
QByteArray nameBytes(const QString& name, int layout)
{
    return layout == LayoutEngineBlock ? name.toUtf8() : name.toLatin1();
}

void header(QByteArray& out, const QString& name, int layout, const char* rest)
{
    out += "$ELE (NAM=" + nameBytes(name, layout) + rest + kCrLf;
}

} // namespace

void AppendFixed5(QByteArray& out, double value) { numtext::AppendFixed(out, value, 5, 11); }

void AppendFixedRow(QByteArray& out, std::initializer_list<double> values)
{
    numtext::AppendFixedFields(out, values, 5, 11, ", ", kCrLf);
}

bool AppendElementLines(QByteArray& out, plotwerk::ElementStore& store, int layout, const QString& name,
                        const std::function<bool(double)>& progress)
{
    if (layout < LayoutDocumentRows || layout > LayoutEngineRows)
        return true;
    const int n = store.CountLines();
    const QChar userPoint = numtext::DecimalSeparator();
    const char tablePoint = userPoint.unicode() < 0x80 ? char(userPoint.unicode()) : '.';
    switch (layout) {
    case LayoutEngineBlock:
        header(out, name, layout, kEngineHeaderRest);
        break;
    case LayoutTravexApt:
        header(out, name, layout, ",TYP=APT, FLD=(X,Y,Z,U,V,W,A))");
        break;
    case LayoutTravexNpt:
        header(out, name, layout, ",TYP=NPT, FLD=(X,Y,Z,U,V,W,T))");
        break;
    case LayoutTable:
        out += "Name:;" + nameBytes(name, layout) + ";Points:;" + QByteArray::number(n) + kCrLf;
        out += QByteArray("X Value;Y Value;Z Value;I Value;J Value;K Value;Deviation;UT;LT") + kCrLf;
        break;
    default:
        break;
    }
    // The table gives the tolerances in force: the element's general ones when it uses them.
    const bool generalTols = layout == LayoutTable && store.GetBoolProp(QStringLiteral("UseGenTols"));
    const double generalUt = generalTols ? store.GetDoubleProp(QStringLiteral("UT")) : 0.0;
    const double generalLt = generalTols ? store.GetDoubleProp(QStringLiteral("LT")) : 0.0;
    out.reserve(out.size() + qsizetype(n) * 128 + 256); // 117 bytes a row in the fixed form
    for (int i = 1; i <= n; ++i) {
        if (progress && i % kElementRowsPerProgress == 0 && !progress(static_cast<double>(i) / n))
            return false;
        const Values p = pointAt(store, i);
        switch (layout) {
        case LayoutDocumentRows:
            AppendFixedRow(out, {p.x, p.y, p.z, p.u, p.v, p.w, p.d, p.ut, p.lt});
            break;
        case LayoutEngineBlock:
        case LayoutEngineRows:
            AppendFixedRow(out, {p.x, p.y, p.z, p.ut, p.u, p.v, p.w, p.d, p.lt});
            break;
        case LayoutTravexApt:
            decimalsRow(out, {p.x, p.y, p.z, p.u, p.v, p.w, p.d}, ", ");
            out += kCrLf;
            break;
        case LayoutTravexNpt:
            decimalsRow(out, {p.x, p.y, p.z, p.u, p.v, p.w}, ", ");
            out += QByteArray(", PRB") + kCrLf;
            break;
        case LayoutTable:
            decimalsRow(out, {p.x, p.y, p.z, p.u, p.v, p.w, p.d, generalTols ? generalUt : p.ut,
                              generalTols ? generalLt : p.lt}, ";", tablePoint);
            out += kCrLf;
            break;
        default:
            break;
        }
    }
    if (layout >= LayoutEngineBlock && layout <= LayoutTravexNpt)
        out += QByteArray("$END") + kCrLf;
    return true;
}

void AppendEngineBlockPiece(QByteArray& out, const QString& name, const std::vector<plotwerk::Point>& points,
                            size_t from, size_t to)
{
    if (from == 0)
        header(out, name, LayoutEngineBlock, kEngineHeaderRest);
    out.reserve(out.size() + static_cast<qsizetype>(to - from) * 128 + 16);
    for (size_t i = from; i < to; ++i) {
        const plotwerk::Point& p = points[i];
        AppendFixedRow(out, {p.x, p.y, p.z, p.UT, p.U, p.V, p.w, p.d, p.LT});
    }
    if (to == points.size())
        out += QByteArray("$END") + kCrLf;
}

bool WriteTextFile(const QString& path, const QByteArray& text, bool overwrite, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("The file %1 cannot be written: %2").arg(path, why);
        return false;
    };
    if (overwrite) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
            return fail(file.errorString());
        return true;
    }
    // Appending adds a block to a file its caller has just begun; there is nothing to begin here.
    if (!QFile::exists(path))
        return fail(QStringLiteral("there is no file to append to"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(text) != text.size() || !file.flush())
        return fail(file.errorString());
    return true;
}

bool WriteElementFile(plotwerk::ElementStore& store, const QString& path, int layout, const QString& name,
                      bool overwrite, QString* error)
{
    QByteArray text;
    AppendElementLines(text, store, layout, name);
    return WriteTextFile(path, text, overwrite, error);
}

bool WriteElementFile(const QString& path, int layout, const QString& name, bool overwrite, QString* error)
{
    return WriteElementFile(core::mainWindow()->Draw2D1(), path, layout, name, overwrite, error);
}

} // namespace modCurveIFC
