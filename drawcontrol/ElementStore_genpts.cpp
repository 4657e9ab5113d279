// Point fields computed from an expression, and the point table written into a grid.
#include "ElementStore.h"
#include "FlexGrid.h"

#include "common/mathparser/clsMathParser.h"
#include "common/textparser/QuotedHead.h"
#include "platform/numtext/NumText.h"

#include <array>
#include <cmath>
#include <vector>

namespace plotwerk {
namespace {

// Field written by each code of GENPTS.
const std::array<double Point::*, 9> kGenFields{&Point::x, &Point::y, &Point::z, &Point::U, &Point::V,
                                                &Point::w, &Point::d, &Point::UT, &Point::LT};

// Names under which a point's values reach the expression, in binding order; "N" is its number.
const std::array<QLatin1String, 10> kPointVariables{
    QLatin1String("X"), QLatin1String("Y"), QLatin1String("Z"),  QLatin1String("I"),  QLatin1String("J"),
    QLatin1String("K"), QLatin1String("D"), QLatin1String("UT"), QLatin1String("LT"), QLatin1String("N")};

const std::array<QLatin1String, 10> kGridHeaders{
    QLatin1String("N"), QLatin1String("X"), QLatin1String("Y"),    QLatin1String("Z"),  QLatin1String("I"),
    QLatin1String("J"), QLatin1String("K"), QLatin1String("Dev."), QLatin1String("UT"), QLatin1String("LT")};

} // namespace

QString ElementStore::displayNumberFormat() const { return QStringLiteral("#####0.000"); }

bool ElementStore::GENPTS(int icode, const QString& Expr, QString* failure)
{
    const auto refuse = [failure](const QString& why) {
        if (failure)
            *failure = why;
        return false;
    };
    // Every value is worked out before any point changes: a text that does not evaluate at
    // some point leaves the field as it was, never 0 in its place.
    mathparser::clsMathParser parser;
    if (!parser.StoreExpression(Expr))
        return refuse(parser.ErrorDescription());
    QStringList known;
    for (const QLatin1String& name : kPointVariables)
        known << name;
    if (const QString unknown = parser.FirstVariableNotIn(known); !unknown.isEmpty())
        return refuse(QStringLiteral("Unknown name: %1 (a point's expression knows X, Y, Z, I, J, K, D, UT, LT and N)")
                          .arg(textparser::QuotedHead(unknown)));

    // Variable positions found once by name; binding by position is the same per point.
    std::array<int, kPointVariables.size()> position{};
    for (size_t k = 0; k < kPointVariables.size(); ++k)
        position[k] = static_cast<int>(parser.VarSymb(QString(kPointVariables[k])));

    std::vector<Point>& points = current().points();
    std::vector<double> results;
    results.reserve(points.size());
    double number = 0.0;
    for (const Point& p : points) {
        number += 1.0;
        const std::array<double, kPointVariables.size()> values{p.x, p.y, p.z, p.U,  p.V,
                                                                 p.w, p.d, p.UT, p.LT, number};
        for (size_t k = 0; k < values.size(); ++k)
            parser.VarValue(position[k], values[k]); // position 0: the expression lacks the name
        const double v = parser.Eval();
        if (parser.ErrorNumber() != 0 || !std::isfinite(v))
            return refuse(QStringLiteral("it does not evaluate at point %1: %2")
                              .arg(number, 0, 'f', 0)
                              .arg(parser.ErrorNumber() != 0 ? parser.ErrorDescription()
                                                            : QStringLiteral("the value is not finite")));
        results.push_back(v);
    }
    if (icode < 0 || icode >= static_cast<int>(kGenFields.size()))
        return true; // no field: nothing is written
    double Point::*target = kGenFields[static_cast<size_t>(icode)];
    for (size_t i = 0; i < points.size(); ++i)
        points[i].*target = results[i];
    return true;
}

void ElementStore::FillFlexGrid(FlexGrid& FG1)
{
    FG1.SetRow(0);
    for (int c = 0; c < static_cast<int>(kGridHeaders.size()); ++c) {
        FG1.SetCol(c);
        FG1.SetText(kGridHeaders[static_cast<size_t>(c)]);
    }
    // One decimal more than the drawing shows.
    const QString pattern = displayNumberFormat() + QLatin1Char('0');
    int r = 0;
    for (const Point& p : current().points()) {
        ++r;
        FG1.SetRow(r);
        FG1.SetCol(0);
        FG1.SetText(numtext::Format(r, u"0000"));
        const std::array<double, 9> values{p.x, p.y, p.z, p.U, p.V, p.w, p.d, p.UT, p.LT};
        for (int c = 1; c <= 9; ++c)
            FG1.SetTextMatrix(r, c, numtext::FileToUser(numtext::Format(values[static_cast<size_t>(c - 1)], pattern)));
    }
}

} // namespace plotwerk
