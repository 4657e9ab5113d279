#pragma once
// An evaluator of its own, by recursive descent, for a small part of the expression language:
// numbers (digits with at most one "."), + - * / ^, brackets, sqr(...), abs(...), |...|, one
// sign before an operand and the postfix %. It follows the language's rules as a user reads
// them, not the parser's table:
//  - ^ binds tighter than * and /, which bind tighter than + and -; equal operators associate
//    to the left (2^3^2 is 64); a sign belongs to its operand (-2^2 is 4); % binds tightest;
//  - a percent is a hundredth of its operand times a base: the left operand of the operator
//    written before the operand ("200+10%" is 220, "50*10%" is 250), when that operator is
//    + - * / and the left operand is not 0, else 1 ("10%" is 0.1, "2^10%" is 2^0.1). For an
//    operand in brackets, a function call or |...| the operator before the bracket counts
//    ("100+(2+3)%" is 105, "200*(1+1)%" is 800, "(100+7)%" is 1.07); a function, bar or percent
//    written between that operator and the operand is an operation of its own, which no percent
//    scales by ("2*sqr(10%)" is 2 * sqr(0.1), "5+10%%" is 5.005).
// Texts outside that part (blanks, letters, other functions, 1e3, "+(", a sign before "|", an
// operand running on after ")" or "%", nesting deeper than 200) are answered OutsideGrammar.
// An operation that fails (division by 0, sqr of a negative number, any value that is not
// finite) makes the text Fails.
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace percentref {

enum class Outcome { OutsideGrammar, Fails, Value };

struct Result {
    Outcome outcome = Outcome::OutsideGrammar;
    double value = 0;
};

namespace detail {

class Evaluator {
public:
    explicit Evaluator(std::string_view text) : t_(text) {}

    Result run()
    {
        double v = 0;
        if (t_.empty() || !expr(v) || pos_ != t_.size())
            return {Outcome::OutsideGrammar, 0};
        if (failed_)
            return {Outcome::Fails, 0};
        return {Outcome::Value, v};
    }

private:
    // The operation written last before the current place: a percent after it takes the left
    // operand of a + - * / as its base.
    struct Made {
        bool scales = false;
        double left = 0;
    };

    std::string_view t_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    bool failed_ = false;
    Made made_;

    char peek() const { return pos_ < t_.size() ? t_[pos_] : '\0'; }
    static bool outside() { return false; }
    // A failed operation: the text still has to be read to its end to know it is in the grammar.
    double fail()
    {
        failed_ = true;
        return 0;
    }
    double checked(double v) { return std::isfinite(v) ? v : fail(); }

    bool expr(double& v)
    {
        if (!term(v))
            return false;
        while (peek() == '+' || peek() == '-') {
            const char op = t_[pos_++];
            made_ = {true, v};
            double r = 0;
            if (!term(r))
                return false;
            v = checked(op == '+' ? v + r : v - r);
        }
        return true;
    }

    bool term(double& v)
    {
        if (!power(v))
            return false;
        while (peek() == '*' || peek() == '/') {
            const char op = t_[pos_++];
            made_ = {true, v};
            double r = 0;
            if (!power(r))
                return false;
            v = op == '*' ? checked(v * r) : (r == 0 ? fail() : checked(v / r));
        }
        return true;
    }

    bool power(double& v)
    {
        if (!postfix(v))
            return false;
        while (peek() == '^') {
            ++pos_;
            made_ = {};
            double r = 0;
            if (!postfix(r))
                return false;
            v = checked(std::pow(v, r));
        }
        return true;
    }

    bool postfix(double& v)
    {
        Made beforeBracket;
        bool bracketed = false;
        if (!operand(v, bracketed, beforeBracket))
            return false;
        while (peek() == '%') {
            ++pos_;
            const Made base = bracketed ? beforeBracket : made_;
            bracketed = false;
            const double factor = base.scales && base.left != 0 ? base.left : 1;
            v = checked(v / 100 * factor);
            made_ = {};
        }
        // An operand running on after ")" or "%" is no part of this language.
        if (std::isdigit(static_cast<unsigned char>(peek())) || peek() == '.' || peek() == '(')
            return outside();
        return true;
    }

    bool operand(double& v, bool& bracketed, Made& beforeBracket)
    {
        double sign = 1;
        const bool signWritten = peek() == '+' || peek() == '-';
        if (signWritten)
            sign = t_[pos_++] == '-' ? -1 : 1;
        const char c = peek();
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            const std::size_t start = pos_;
            bool point = false;
            while (std::isdigit(static_cast<unsigned char>(peek())) || (peek() == '.' && !point)) {
                point = point || peek() == '.';
                ++pos_;
            }
            const std::string digits(t_.substr(start, pos_ - start));
            if (digits == "." || digits.front() == '.' || digits.back() == '.')
                return outside();
            v = sign * checked(std::strtod(digits.c_str(), nullptr));
            return true;
        }
        enum { Plain, Sqr, Abs, Bar } kind = Plain;
        if (c == '(') {
            if (signWritten && sign > 0)
                return outside(); // "+(" names no function
        } else if (t_.substr(pos_, 4) == "sqr(") {
            kind = Sqr;
            pos_ += 3;
        } else if (t_.substr(pos_, 4) == "abs(") {
            kind = Abs;
            pos_ += 3;
        } else if (c == '|' && !signWritten) {
            kind = Bar;
        } else {
            return outside();
        }
        if (++depth_ > 200)
            return outside();
        ++pos_;
        beforeBracket = made_;
        bracketed = true;
        // A function, a minus before a bracket and an opening bar are operations of their own.
        if (kind != Plain || sign < 0)
            made_ = {};
        double inner = 0;
        if (!expr(inner))
            return false;
        if (peek() != (kind == Bar ? '|' : ')'))
            return outside();
        ++pos_;
        --depth_;
        switch (kind) {
        case Sqr: v = inner < 0 ? fail() : std::sqrt(inner); break;
        case Abs:
        case Bar: v = std::fabs(inner); break;
        case Plain: v = inner; break;
        }
        v = sign * v;
        return true;
    }
};

} // namespace detail

inline Result Evaluate(std::string_view text) { return detail::Evaluator(text).run(); }

} // namespace percentref
