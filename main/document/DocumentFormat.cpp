#include "document/DocumentFormat.h"

#include "document/TextLines.h"
#include "drawcontrol/PSeq.h"
#include "platform/numtext/NumText.h"

#include <cmath>
#include <limits>

namespace document {
namespace {
constexpr const char* kCrLf = "\r\n";
}

double& parameter(plotwerk::PSeq& e, int index)
{
    double* const fields[] = {&e.x, &e.y, &e.z, &e.U, &e.V, &e.w, &e.L, &e.m,
                              &e.n, &e.a, &e.b, &e.C, &e.d, &e.e, &e.f};
    return *fields[index];
}

double parameter(const plotwerk::PSeq& e, int index) { return parameter(const_cast<plotwerk::PSeq&>(e), index); }

void appendText(QByteArray& out, const char* key, const QString& value)
{
    out += key;
    out += '=';
    out += encodeLine(value);
    out += kCrLf;
}

void appendReal(QByteArray& out, const char* key, double value)
{
    out += key;
    out += '=';
    out += numtext::NumberText(value).toLatin1();
    out += kCrLf;
}

void appendBool(QByteArray& out, const char* key, bool value)
{
    out += key;
    out += value ? "=1" : "=0";
    out += kCrLf;
}

void appendInt(QByteArray& out, const char* key, qint64 value)
{
    out += key;
    out += '=';
    out += QByteArray::number(value);
    out += kCrLf;
}

void appendMarker(QByteArray& out, std::string_view marker)
{
    out.append(marker.data(), static_cast<qsizetype>(marker.size()));
    out += kCrLf;
}

bool breaksLine(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

bool readReal(const QString& value, double& out)
{
    const QByteArray bytes = value.toLatin1();
    return parseNumber(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), out);
}

bool readBool(const QString& value, bool& out)
{
    const QString t = value.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        out = true;
        return true;
    }
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        out = false;
        return true;
    }
    double v = 0;
    if (!readReal(t, v))
        return false;
    out = v != 0.0;
    return true;
}

bool readInt32(const QString& value, qint32& out)
{
    double v = 0;
    if (!readReal(value, v) || v != std::trunc(v) || v < std::numeric_limits<qint32>::min()
        || v > std::numeric_limits<qint32>::max())
        return false;
    out = static_cast<qint32>(v);
    return true;
}

} // namespace document
