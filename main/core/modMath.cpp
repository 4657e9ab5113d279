#include "core/modMath.h"

#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D_angles.h"
#include "platform/meridel/MeridelConnect.h"
#include "platform/meridel/MeridelError.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/numtext/NumText.h"
#include "platform/paths/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace modMath {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Numbers of the failure messages: five decimals, right-aligned in 11 characters each.
QString numbers(std::initializer_list<double> values)
{
    QString t;
    for (double v : values)
        t += FormatFixed5(v, 11);
    return t;
}

void intersectionFailed(const QString& message)
{
    platform::MsgBox(message, platform::vbOKOnly);
    if (core::MacroRunningFlag)
        core::MacroAbortFlag = true;
}

} // namespace

int NormalizeVector3(double& i, double& j, double& k)
{
    geom::NormalizeVector3(i, j, k);
    return 0;
}

void Rot2D(double x, double y, double u, double v, double& xo, double& yo, double& uo, double& vo,
           double shiftX, double shiftY, double angle)
{
    if (!geom::Rot2D(x, y, u, v, xo, yo, uo, vo, shiftX, shiftY, angle))
        platform::MsgBox(QStringLiteral("Some Error in Rot2D"), platform::vbOKOnly);
}

bool IntersectLines(double q1, double m1, double q2, double m2, double& x, double& y)
{
    if (geom::IntersectLines(q1, m1, q2, m2, x, y))
        return true;
    if (core::MacroRunningFlag)
        core::MacroAbortFlag = true;
    else
        platform::MsgBox(QStringLiteral("No intersection!"), platform::vbExclamation);
    return false;
}

bool IntersectCircles(double x1, double y1, double r1, double x2, double y2, double r2,
                      double& X1, double& Y1, double& X2, double& Y2)
{
    if (geom::IntersectCircles(x1, y1, r1, x2, y2, r2, X1, Y1, X2, Y2))
        return true;
    intersectionFailed(QStringLiteral("Error calculating intersection Circle - Circle!") + kCrLf + kCrLf
                       + QStringLiteral("Circle 1 - (X,Y,R) : ") + numbers({x1, y1, r1}) + kCrLf
                       + QStringLiteral("Circle 2 - (X,Y,R) : ") + numbers({x2, y2, r2}));
    return false;
}

bool IntersectLineCircle(double xc, double yc, double r, double xl1, double yl1, double xl2, double yl2,
                         double& X1, double& Y1, double& X2, double& Y2)
{
    if (geom::IntersectLineCircle(xc, yc, r, xl1, yl1, xl2, yl2, X1, Y1, X2, Y2))
        return true;
    intersectionFailed(QStringLiteral("Error calculating intersection Line - Circle!") + kCrLf + kCrLf
                       + QStringLiteral("Line - (xl1,yl1/xl2,yl2) : ") + numbers({xl1, yl1})
                       + QStringLiteral(" / ") + numbers({xl2, yl2}) + kCrLf
                       + QStringLiteral("Circle - (X,Y,R) : ") + numbers({xc, yc, r}));
    return false;
}

QString FormatFixed5(double value, int width) { return numtext::FormatFixed(value, 5, width); }
QString FormatFixed6(double value, int width) { return numtext::FormatFixed(value, 6, width); }
QString FormatIntZeroPad(double value, int width) { return numtext::FormatIntZeroPad(value, width); }

QString FormatDegMinSec(double angle, bool showPlus)
{
    // The degrees, minutes and seconds every angle text writes (and verdicts judge) them with.
    QString sign;
    if (angle > 0 && showPlus)
        sign = QStringLiteral("+");
    else if (angle < 0)
        sign = QStringLiteral("-");
    const plotwerk::angles::DmsParts p = plotwerk::angles::SplitDMS(angle);
    const auto two = [](long long v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); };
    return sign + two(p.degrees) + QChar(0x00B0) + two(p.minutes) + QLatin1Char('\'') + two(p.seconds) + QStringLiteral("''");
}

QChar GetDecimalSeparator() { return numtext::DecimalSeparator(); }

QString CutToken(QString& text, const QString& separator)
{
    if (text.isEmpty() || separator.isEmpty())
        return QString();
    const qsizetype p = text.indexOf(separator);
    if (p < 0) {
        QString all = text;
        text.clear();
        return all;
    }
    const QString head = text.left(p);
    text = text.mid(p + separator.size());
    return head;
}

void SpiralRotatePoint(double& x, double& y, double& z, double& u, double& v, double& /*w*/, double pitch,
                       const QString& hand, double newZ)
{
    geom::SpiralRotatePoint(x, y, z, u, v, pitch, hand == QLatin1String("R"), newZ);
}

double MaxOfArray(std::span<const double> values)
{
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

double MinOfArray(std::span<const double> values)
{
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

void WaitSeconds(int seconds)
{
    if (seconds <= 0)
        return;
    // Waits have always ended half a second early (the elapsed seconds were rounded); recorded
    // macros keep their timing.
    const int ms = std::min(seconds, 2000000) * 1000 - 500;
    if (QCoreApplication::instance()) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
}

bool IsMeridelRunning(QString* why)
{
    const meridel::MeridelPresence p = meridel::CheckPresence();
    if (why)
        *why = p.message();
    return p.running();
}

bool MakeNestedDirs(const QString& path, int maxSeparators)
{
    const QString p = platform::normalizeSeparators(path);
    int seen = 0;
    for (qsizetype i = 0; i < p.size() && seen < maxSeparators; ++i) {
        if (p[i] != QLatin1Char('/'))
            continue;
        ++seen;
        const QString prefix = p.left(i);
        if (prefix.isEmpty() || QFileInfo::exists(prefix))
            continue;
        // Another program (a second run of this one) may make the same folder at the same time.
        if (!QDir().mkdir(prefix) && !QFileInfo(prefix).isDir())
            return false;
    }
    return true;
}

} // namespace modMath
