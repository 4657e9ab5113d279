#include "VantrelLine.h"

#include "platform/numtext/NumText.h"

#include <QRegularExpression>

namespace vantrel {

namespace {

// A finite number written with "." (blanks around it allowed).
bool vantrelStrictNumber(const QString& text, double* out)
{
    bool ok = false;
    const double v = numtext::ParseFileNumber(text, &ok);
    if (ok) *out = v;
    return ok;
}

bool vantrelReadFields(const QString& rest, ControllerLine* cl)
{
    const QStringList f = rest.split(u',');
    if (f.size() != 3 && f.size() != 4) return false;
    double v[4] = {0, 0, 0, 0};
    for (int n = 0; n < f.size(); ++n)
        if (!vantrelStrictNumber(f[n], &v[n])) return false;
    cl->x = v[0]; cl->y = v[1]; cl->z = v[2]; cl->r = v[3];
    return true;
}

bool vantrelIsOrigin(const ControllerLine& cl) { return cl.x == 0 && cl.y == 0 && cl.z == 0; }

} // namespace

ControllerLine ParseControllerLine(const QString& line, int protocolType)
{
    ControllerLine cl;
    const QString t = line.trimmed();
    if (protocolType == 1) {
        const QString up = t.toUpper();
        if (up.contains(QLatin1String("!I")) || up.contains(QLatin1String("!EOT"))) {
            cl.kind = LineKind::Interrupt;
            return cl;
        }
    }
    if (int at = t.indexOf(QLatin1String("POINT ")); at >= 0) {
        if (vantrelReadFields(t.mid(at + 6), &cl) && !vantrelIsOrigin(cl)) cl.kind = LineKind::Point;
        return cl;
    }
    if (int at = t.indexOf(QLatin1String("POS ")); at >= 0) {
        if (vantrelReadFields(t.mid(at + 4), &cl)) cl.kind = LineKind::Pos;
        return cl;
    }
    if (protocolType == 1 && t.startsWith(u'X', Qt::CaseInsensitive)) {
        static const QRegularExpression sep(QStringLiteral("[YyZz]"));
        const QStringList f = t.mid(1).split(sep);
        if (f.size() != 3) return cl;
        const int yAt = t.indexOf(u'Y', 0, Qt::CaseInsensitive), zAt = t.indexOf(u'Z', 0, Qt::CaseInsensitive);
        if (yAt < 0 || zAt < yAt) return cl;
        double v[3];
        for (int n = 0; n < 3; ++n)
            if (!vantrelStrictNumber(f[n], &v[n])) return cl;
        cl.x = v[0]; cl.y = v[1]; cl.z = v[2];
        if (!vantrelIsOrigin(cl)) cl.kind = LineKind::Point;
    }
    return cl;
}

QString CmmNumber(double v)
{
    if (v == 0) return QStringLiteral("0");
    return QString::number(v, 'g', 15);
}

QStringList BuildScanCommands(ScanRequest& q, double probeDiameter, double preHit)
{
    const double back = probeDiameter / 2 + preHit;
    q.startX += q.i * back;
    q.startY += q.j * back;
    q.startZ += q.k * back;
    const auto n = [](double v) { return CmmNumber(v); };
    const QString start = n(q.startX) + u',' + n(q.startY) + u',' + n(q.startZ);
    const QString ijk = n(q.i) + u',' + n(q.j) + u',' + n(q.k);
    QStringList out;
    out << QStringLiteral("SCAPAR 0.1,") + n(q.dens) + u',' + n(q.vel);
    static const char* const planeTail[3] = {",0,0,1,0", ",1,0,0,0", ",0,1,0,0"};
    if (q.plane >= 0 && q.plane <= 2)
        out << QStringLiteral("SCADAT PLA,") + start + QLatin1String(planeTail[q.plane]);
    out << QStringLiteral("SCASTA ") + start + QStringLiteral(",0,") + ijk;
    out << QStringLiteral("SCADIR ") + n(q.dirX) + u',' + n(q.dirY) + u',' + n(q.dirZ) + QStringLiteral(",0,") + ijk;
    out << QStringLiteral("SCASTO PNT,0,0,0,0,0,1,2,2");
    return out;
}

bool ProbeDiameterFromReply(const QStringList& lines, double* diameter)
{
    const QStringList f = lines.join(u',').split(u',');
    if (f.size() < 13) return false;
    // A diameter of 0 or less would move the scan start towards the surface.
    double d = 0;
    if (!vantrelStrictNumber(f[12], &d) || !(d > 0)) return false;
    *diameter = d;
    return true;
}

QString SerialDeviceName(const QString& comPort)
{
    const QString t = comPort.trimmed();
    if (t.startsWith(u'/')) return t;
    if (t.startsWith(QLatin1String("COM"), Qt::CaseInsensitive)) {
        bool ok = false;
        const int n = t.mid(3).toInt(&ok);
        if (ok && n >= 1) return QStringLiteral("/dev/ttyS") + QString::number(n - 1);
    }
    return QString();
}

QChar ParityLetter(int parity)
{
    static const char letters[] = "NOEMS";
    return (parity >= 0 && parity <= 4) ? QChar(letters[parity]) : QChar(u'N');
}

} // namespace vantrel
