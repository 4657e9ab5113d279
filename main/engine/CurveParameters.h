#pragma once
// The parameter file of one engine run: "function=" and the number, then one "key=value" line
// per parameter, each ended by CR LF. Reals are written in the general form with "." (up to 15
// significant digits, no trailing zeros, "1E-05"), whatever the user's locale.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace engine {

class CurveParameters {
public:
    explicit CurveParameters(int functionNumber = 0) : function_(functionNumber) {}

    int functionNumber() const { return function_; }

    CurveParameters& text(const QString& key, const QString& value);
    CurveParameters& integer(const QString& key, qint64 value);
    CurveParameters& real(const QString& key, double value);
    CurveParameters& flag(const QString& key, bool yes) { return text(key, yes ? QStringLiteral("Y") : QStringLiteral("N")); }
    // Several reals in this order.
    CurveParameters& reals(std::initializer_list<std::pair<const char*, double>> values);

    // The lines after the "function=" line, in order.
    const QStringList& lines() const { return lines_; }
    // The whole file.
    QByteArray fileText() const;

    // Empty when the file can be written; otherwise why not. A line break (or another control
    // character) inside a key or value would start a key of its own in the engine's reading,
    // so such a value is refused rather than written.
    QString problem() const;

    // Writes the file through a temporary file; false with the reason on failure.
    bool write(const QString& path, QString* error = nullptr) const;

private:
    int function_;
    QStringList lines_;
};

// The general real form of the parameter file ("0.05", "-3", "1E-05").
QString realText(double value);

} // namespace engine
