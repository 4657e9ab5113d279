#pragma once
// Table-driven checks of the expression parser: each case stores a text, binds variables,
// evaluates, and expects a value, a rejected store or a failed evaluation with its message.
#include <gtest/gtest.h>

#include "common/mathparser/clsMathParser.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace mathparser_cases {

enum class Outcome { Value, StoreFails, EvalFails };

struct Case {
    const char* expr;
    std::vector<std::pair<const char*, double>> vars;
    Outcome outcome;
    double value;                  // for Outcome::Value
    const char* message = nullptr; // ErrorDescription of a failure; nullptr: any text
    double tol = 1e-13;            // relative (absolute below 1)
};

inline Case V(const char* e, double v, std::vector<std::pair<const char*, double>> vars = {}, double tol = 1e-13)
{
    return {e, std::move(vars), Outcome::Value, v, nullptr, tol};
}
inline Case S(const char* e, const char* msg = nullptr) { return {e, {}, Outcome::StoreFails, 0, msg}; }
inline Case F(const char* e, const char* msg = nullptr, std::vector<std::pair<const char*, double>> vars = {})
{
    return {e, std::move(vars), Outcome::EvalFails, 0, msg};
}

// angleUnit is written after the store, as callers must.
inline void RunCases(const std::vector<Case>& cases, const char* angleUnit = "RAD")
{
    for (const Case& c : cases) {
        const QString expr = QString::fromUtf8(c.expr);
        const std::string label = "«" + expr.toStdString() + "»";
        mathparser::clsMathParser p;
        const bool stored = p.StoreExpression(expr);
        if (c.outcome == Outcome::StoreFails) {
            EXPECT_FALSE(stored) << label;
            if (c.message) {
                EXPECT_EQ(p.ErrorDescription(), QString::fromUtf8(c.message)) << label;
            }
            EXPECT_EQ(p.Eval(), 0.0) << label;
            EXPECT_EQ(p.ErrorNumber(), 1001) << label;
            continue;
        }
        ASSERT_TRUE(stored) << label << ": " << p.ErrorDescription().toStdString();
        p.AngleUnit(QString::fromLatin1(angleUnit));
        for (const auto& [name, value] : c.vars)
            p.VarSymb(QString::fromUtf8(name), value);
        const double v = p.Eval();
        if (c.outcome == Outcome::EvalFails) {
            EXPECT_EQ(v, 0.0) << label;
            EXPECT_EQ(p.ErrorNumber(), 1001) << label;
            if (c.message) {
                EXPECT_EQ(p.ErrorDescription(), QString::fromUtf8(c.message)) << label;
            } else {
                EXPECT_TRUE(p.ErrorDescription().startsWith(QStringLiteral("Evaluation error <"))) << label;
            }
        } else {
            EXPECT_EQ(p.ErrorNumber(), 0) << label << ": " << p.ErrorDescription().toStdString();
            EXPECT_NEAR(v, c.value, c.tol * std::max(1.0, std::fabs(c.value))) << label;
        }
    }
}

} // namespace mathparser_cases
