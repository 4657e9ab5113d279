#include "clsMathParser.h"

#include "OperandReaders.h"
#include "common/textparser/QuotedHead.h"

#include "platform/numtext/NumText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <queue>

namespace mathparser {

namespace {

constexpr int kMaxRows = 99; // as in a table of rows 0 to 100 whose copy step reads the row after the last
constexpr int kMaxVars = 100;
constexpr int kMaxPendingFunctions = 20;
// A row's priority level is 10 per bracket level (and 100 more per condition, at most 99 of
// them) in 32 bits: deeper nesting would overflow it. No typed text comes near: it takes
// 200 million characters.
constexpr int kMaxDepth = 100'000'000;

const QString kMissingArgument = QStringLiteral("missing argument");

qint16 TakeSign(QString& text)
{
    if (!text.isEmpty()) {
        if (text.front() == QLatin1Char('-')) {
            text.remove(0, 1);
            return -1;
        }
        if (text.front() == QLatin1Char('+'))
            text.remove(0, 1);
    }
    return 1;
}

bool CountBarsOdd(const QString& text) { return text.count(QLatin1Char('|')) % 2 != 0; }

// A character a numeral may hold: digits, signs, the point and the exponent's letter.
bool NumeralCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || u == '+' || u == '-' || u == '.' || u == 'e' || u == 'E';
}

} // namespace

// Parse-time state of one StoreExpression.
struct clsMathParser::Scan {
    QString pending;  // operand text not yet stored
    QString compare;  // comparison operator being read (one or two characters)
    int depth = 0;    // bracket depth
    struct Pending {
        QString name;
        qint16 sign = 1;
    };
    std::array<Pending, kMaxPendingFunctions + 1> funStack; // two-argument functions awaiting ";"
    int funDepth = 0;
    // For each open bracket or bar, the rows made before it: its operand begins there. Rows are
    // few (at most kMaxRows) and only grow, so brackets opened with the same count share an entry.
    struct Opened {
        int rowsBefore;
        qint64 count;
    };
    std::vector<Opened> opened;
    // The rows made before the bracket or bar that the last character closed; -1 when the last
    // character (blanks aside) closed none.
    int closedAfterRows = -1;

    void open(int rowsBefore)
    {
        if (!opened.empty() && opened.back().rowsBefore == rowsBefore)
            ++opened.back().count;
        else
            opened.push_back({rowsBefore, 1});
    }
    void close()
    {
        closedAfterRows = opened.back().rowsBefore;
        if (--opened.back().count == 0)
            opened.pop_back();
    }
    // Where `pending` was last seen to hold a character no numeral holds; -1 for nowhere.
    qsizetype nonNumeral = -1;

    // True when the operand read so far is a number ("2" of "2x"). An operand that held a
    // character no numeral holds is answered from where it was seen, so a long operand followed
    // by many x, y or z is not read again for each of them.
    bool pendingIsNumber()
    {
        if (nonNumeral >= 0 && nonNumeral < pending.size() && !NumeralCharacter(pending[nonNumeral]))
            return false;
        for (qsizetype i = 0; i < pending.size(); ++i)
            if (!NumeralCharacter(pending[i])) {
                nonNumeral = i;
                return false;
            }
        return IsNumber(pending);
    }
};

clsMathParser::clsMathParser()
{
    et_.resize(1);
    vars_.resize(1);
}

bool clsMathParser::StoreExpression(const QString& text)
{
    expression_ = text.trimmed();
    stored_ = ParseExpression();
    if (!stored_) {
        // A rejected text leaves no half-built table behind.
        et_.assign(1, EtRow{});
        etTop_ = 0;
        vars_.assign(1, ArgSlot{});
        varTop_ = 0;
        nameIndex_.Clear();
    }
    CompileSteps();
    return stored_;
}

bool clsMathParser::Fail(const QString& description)
{
    errorDescription_ = description;
    return false;
}

QString clsMathParser::VarName(int position) const
{
    return position >= 1 && position <= varTop_ ? vars_[position].Name : QString();
}

void clsMathParser::VarSymb(const QString& name, double value)
{
    if (const int* position = nameIndex_.find(name))
        vars_[*position].Value = value;
}

double clsMathParser::VarSymb(const QString& name) const
{
    const int* position = nameIndex_.find(name);
    return position ? *position : 0.0;
}

QString clsMathParser::FirstVariableNotIn(const QStringList& known) const
{
    for (int p = 1; p <= varTop_; ++p)
        if (!known.contains(vars_[p].Name, Qt::CaseInsensitive))
            return vars_[p].Name;
    return {};
}

void clsMathParser::AngleUnit(const QString& unit)
{
    const QString u = unit.toUpper();
    if (u == QLatin1String("DEG")) {
        angleUnit_ = u;
        angleFactor_ = kPi / 180;
    } else if (u == QLatin1String("GRAD")) {
        angleUnit_ = u;
        angleFactor_ = kPi / 200;
    } else {
        angleUnit_ = QStringLiteral("RAD");
        angleFactor_ = 1.0;
    }
}

// ---------------------------------------------------------------------------------------
// Parsing

bool clsMathParser::MakeRow(const QString& fun, qint32 priLvl, qint32 argTop, qint32 pos, qint16 sign)
{
    if (etTop_ >= kMaxRows)
        return Fail(QStringLiteral("expression too long: more than %1 operations").arg(kMaxRows));
    ++etTop_;
    if (static_cast<int>(et_.size()) < etTop_ + 2) // keep the spare row after the last
        et_.resize(etTop_ + 2);
    EtRow& row = et_[etTop_];
    row.Fun = fun;
    row.Code = LookupFunCode(fun);
    row.PriLvl = priLvl;
    row.ArgTop = argTop;
    row.PosInExpr = pos;
    row.Sign = sign;
    return true;
}

bool clsMathParser::AddVariable(const QString& name, qint16 sign, ArgSlot& slot)
{
    int position = 0;
    for (int p = 1; p <= varTop_; ++p)
        if (vars_[p].Name == name) {
            position = p;
            break;
        }
    if (position == 0) {
        if (varTop_ + 1 > kMaxVars)
            return Fail(QStringLiteral("too many Vars"));
        // Binding by name ignores letter case, so two spellings of one name cannot both be bound.
        if (const int* other = nameIndex_.find(name))
            return Fail(QStringLiteral("variable <%1> differs from <%2> only in letter case")
                            .arg(textparser::QuotedHead(name), textparser::QuotedHead(vars_[*other].Name)));
        position = ++varTop_;
        vars_.resize(varTop_ + 1);
        vars_[position].Name = name;
        nameIndex_.Add(position, name);
    }
    slot.Idx = position;
    slot.Name = name;
    slot.Sign = sign;
    return true;
}

bool clsMathParser::StoreOperand(Scan& s, int k)
{
    ArgSlot& slot = et_[etTop_].Arg[k];
    if (s.pending.isEmpty())
        return Fail(kMissingArgument);
    QString text = s.pending;
    const qint16 sign = TakeSign(text);
    errorDescription_.clear();

    slot = ArgSlot{};
    double value = 0.0;
    QString constantName;
    switch (GetConstant(text, value, constantName)) {
    case ConstantRead::Known:
        slot.Value = sign * value;
        s.pending.truncate(0);
        return true;
    case ConstantRead::Unknown:
        return Fail(QStringLiteral("Constant unknown: ") + textparser::QuotedHead(constantName));
    case ConstantRead::NotConstant:
        break;
    }
    if (GetUnitValue(text, value) || ReadNumber(text, value) || GetDMSValue(text, value)) {
        slot.Value = sign * value;
        s.pending.truncate(0);
        return true;
    }
    // A sign with nothing after it ("2*-", "--2") is a missing operand, not a nameless variable.
    if (text.isEmpty())
        return Fail(kMissingArgument);
    if (!IsLetter(text.front()))
        return Fail(QStringLiteral("variable name must start with a letter: ") + textparser::QuotedHead(text));
    if (!AddVariable(text, sign, slot))
        return false;
    s.pending.truncate(0);
    return true;
}

bool clsMathParser::ParseExpression()
{
    et_.assign(2, EtRow{});
    etTop_ = 0;
    vars_.assign(1, ArgSlot{});
    varTop_ = 0;
    nameIndex_.Clear();
    AngleUnit(QString());
    errorDescription_.clear();

    const QString& text = expression_;
    if (text.size() >= std::numeric_limits<qint32>::max()) // positions are 32-bit
        return Fail(QStringLiteral("expression too long"));
    if (CountBarsOdd(text))
        return Fail(QStringLiteral("abs symbols |.| mismatch"));

    Scan s;
    s.pending.reserve(text.size());
    for (qsizetype idx = 0; idx < text.size(); ++idx) {
        const qint32 i = static_cast<qint32>(idx + 1);
        const QChar c = text[idx];
        const char16_t u = c.unicode();
        // A comparison operator has at most two characters in a row.
        if (u != '=' && u != '<' && u != '>')
            s.compare.clear();
        // A percent right after a closing bracket or bar takes its base from before the bracket.
        const int closedAfterRows = s.closedAfterRows;
        if (u != ' ')
            s.closedAfterRows = -1;
        switch (u) {
        case ' ':
            break;
        case '(': case '[': case '{': {
            if (++s.depth > kMaxDepth)
                return Fail(QStringLiteral("brackets nested deeper than %1 at pos %2").arg(kMaxDepth).arg(i));
            s.open(etTop_);
            if (s.pending.isEmpty())
                break;
            QString name = s.pending;
            qint16 sign = TakeSign(name);
            if (name.isEmpty() && sign == -1) {
                name = QStringLiteral("neg");
                sign = 1;
            }
            if (IsOneArgFunction(name)) {
                if (!MakeRow(name, 10 * s.depth, 1, i, sign))
                    return false;
            } else if (IsTwoArgFunction(name)) {
                if (s.funDepth >= kMaxPendingFunctions)
                    return Fail(QStringLiteral("too many nested functions at pos ") + QString::number(i));
                ++s.funDepth;
                s.funStack[s.funDepth] = {name, sign};
            } else {
                return Fail(QStringLiteral("Function <") + textparser::QuotedHead(name) + QStringLiteral("> unknown at pos ") + QString::number(i));
            }
            s.pending.truncate(0);
            break;
        }
        case ')': case ']': case '}':
            if (--s.depth < 0)
                return Fail(QStringLiteral("Too many closing brackets at pos ") + QString::number(i));
            s.close();
            break;
        case '+': case '-':
            if (s.pending.isEmpty() || EndsWithExponent(s.pending)) {
                s.pending += c;
                break;
            }
            if (!MakeRow(QString(c), 10 * s.depth + 2, 2, i) || !StoreOperand(s, 1))
                return false;
            break;
        case '*': case '/': case '\\':
            if (!MakeRow(QString(c), 10 * s.depth + 3, 2, i) || !StoreOperand(s, 1))
                return false;
            break;
        case '^':
            if (!MakeRow(QString(c), 10 * s.depth + 4, 2, i) || !StoreOperand(s, 1))
                return false;
            break;
        case '!': case '%': {
            // The operand goes into the postfix row and stays pending for the next row, whose
            // slot then receives the postfix row's result.
            const QString operand = s.pending;
            // A percent's base is the left operand of the operator written before its operand:
            // the row made last, or for a bracket, function or |...| the row made before it
            // ("100+(2+3)%" is 100 + 5% of 100).
            const int before = closedAfterRows >= 0 ? closedAfterRows : etTop_;
            if (!MakeRow(QString(c), 10 * s.depth + 9, 1, i) || !StoreOperand(s, 1))
                return false;
            if (u == '%' && before > 0 && ScalesPercent(et_[before].Code))
                et_[etTop_].BaseRow = before;
            s.pending = operand;
            break;
        }
        case ';': {
            if (s.funDepth == 0 || s.funStack[s.funDepth].name.isEmpty())
                return Fail(QStringLiteral("syntax error at pos:") + QString::number(i));
            const Scan::Pending top = s.funStack[s.funDepth];
            if (!MakeRow(top.name, 10 * s.depth, 2, i, top.sign) || !StoreOperand(s, 1))
                return false;
            s.funStack[s.funDepth] = {};
            --s.funDepth;
            break;
        }
        case '|':
            if (!s.pending.isEmpty()) {
                if (--s.depth < 0)
                    return Fail(QStringLiteral("Too many closing brackets at pos ") + QString::number(i));
                s.close();
            } else {
                if (++s.depth > kMaxDepth)
                    return Fail(QStringLiteral("brackets nested deeper than %1 at pos %2").arg(kMaxDepth).arg(i));
                s.open(etTop_);
                if (!MakeRow(QStringLiteral("abs"), 10 * s.depth, 1, i))
                    return false;
            }
            break;
        case '=': case '<': case '>':
            if (s.compare.isEmpty()) {
                if (etTop_ > 0 && IsComparison(et_[etTop_].Fun)) {
                    // a<x<b reads as (a<x)*(x<b)
                    const QString operand = s.pending;
                    if (!MakeRow(QStringLiteral("*"), 10 * (s.depth - 1) + 3, 2, i) || !StoreOperand(s, 1))
                        return false;
                    s.pending = operand;
                }
                if (!MakeRow(QString(), 0, 2, i) || !StoreOperand(s, 1))
                    return false;
            }
            s.compare += c;
            {
                EtRow& row = et_[etTop_];
                row.Fun = s.compare;
                row.Code = LookupFunCode(s.compare);
                row.PriLvl = 10 * s.depth + 1;
                row.ArgTop = 2;
                row.PosInExpr = i;
            }
            break;
        case 'x': case 'y': case 'z': case 'X': case 'Y': case 'Z':
            if (s.pendingIsNumber()) {
                // "2x" is "2*x"
                if (!MakeRow(QStringLiteral("*"), 10 * s.depth + 3, 2, i) || !StoreOperand(s, 1))
                    return false;
            }
            s.pending += c;
            break;
        default:
            s.pending += c;
            break;
        }
    }

    if (s.depth > 0)
        return Fail(QStringLiteral("Not enough closing brackets"));
    if (etTop_ == 0 && !MakeRow(QStringLiteral("+"), 1, 2, 1))
        return false;
    // An operand between two operators goes into both rows; linking decides which consumes it.
    for (int r = 1; r <= etTop_; ++r) {
        EtRow& row = et_[r];
        row.Arg[row.ArgTop] = et_[r + 1].Arg[1];
    }
    if (s.pending.isEmpty())
        return Fail(kMissingArgument);
    if (!StoreOperand(s, et_[etTop_].ArgTop))
        return false;
    if (s.funDepth > 0)
        return Fail(kMissingArgument);

    et_.resize(etTop_ + 1);
    vars_.resize(varTop_ + 1);
    SortByPriority();
    LinkArguments();
    if (SetConditions() > 0)
        SortByPriority();
    OrderByWhatRowsRead();
    for (int r = 1; r <= etTop_; ++r) {
        const EtRow& row = et_[r];
        if (row.ArgOf != 0) {
            ArgSlot& slot = et_[row.ArgOf].Arg[row.ArgIdx];
            slot.Idx = 0;
            slot.Name.clear();
        }
    }
    return true;
}

void clsMathParser::SortByPriority()
{
    std::vector<int> order(etTop_);
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return et_[a].PriLvl > et_[b].PriLvl; });
    for (int i = 1; i <= etTop_; ++i)
        et_[i].PriIdx = order[i - 1];
}

void clsMathParser::LinkArguments()
{
    for (int i = 1; i <= etTop_; ++i) {
        const int r = et_[i].PriIdx;
        int L = 0, R = 0;
        for (int j = r - 1; j >= 1; --j)
            if (et_[j].ArgOf == 0) {
                L = j;
                break;
            }
        for (int j = r + 1; j <= etTop_; ++j)
            if (et_[j].ArgOf == 0) {
                R = j;
                break;
            }
        EtRow& row = et_[r];
        if (L == 0 && R == 0)
            break; // the root
        if (L == 0 || (R != 0 && et_[L].PriLvl < et_[R].PriLvl)) {
            row.ArgOf = R;
            row.ArgIdx = 1;
        } else {
            row.ArgOf = L;
            row.ArgIdx = et_[L].ArgTop;
        }
    }
}

// Piecewise expressions "(condition)*(branch)": the rows of a branch get the condition row
// in Cond and are skipped when it is 0; comparisons and their operands go first.
int clsMathParser::SetConditions()
{
    struct Condition {
        int row;
        int parent;
    };
    enum Mark : unsigned char { Unmarked, CondRow, Inside, Outside };
    std::vector<Condition> conds;
    std::vector<unsigned char> condRow(etTop_ + 1, 0);
    for (int j = 1; j <= etTop_; ++j) {
        if (!IsComparison(et_[j].Fun))
            continue;
        condRow[j] = 1;
        bool moved = false;
        for (Condition& c : conds)
            if (c.parent != 0 && c.parent == et_[j].ArgOf) {
                c.row = c.parent;
                c.parent = et_[c.row].ArgOf;
                condRow[c.row] = 1;
                moved = true;
                break;
            }
        if (!moved)
            conds.push_back({j, et_[j].ArgOf});
    }
    for (const Condition& c : conds) {
        if (et_[c.parent].Fun != QLatin1String("*"))
            continue;
        std::vector<unsigned char> mark(etTop_ + 1, Unmarked);
        for (int j = 1; j <= etTop_; ++j)
            if (condRow[j])
                mark[j] = CondRow;
        for (int j = 1; j <= etTop_; ++j) {
            int n = j;
            for (int step = 0; step <= etTop_; ++step) {
                if (mark[n] == Outside || et_[n].ArgOf == 0) {
                    mark[j] = Outside;
                    break;
                }
                if (mark[n] == CondRow) {
                    et_[j].PriLvl += 100;
                    break;
                }
                if (mark[n] == Inside || et_[n].ArgOf == c.parent) {
                    mark[j] = Inside;
                    et_[j].Cond = c.row;
                    break;
                }
                n = et_[n].ArgOf;
            }
        }
    }
    return static_cast<int>(conds.size());
}

// Every row is evaluated after each row whose value it reads, so that it never reads what the
// parse or an earlier evaluation left behind: the rows feeding its arguments, its condition
// (a branch nested ten brackets deeper than its condition outranks it by priority), and for a
// percent the row that computes the left operand of the operator before its operand ("200+10%"
// is 200 + 10% of 200; "100*2-10%" takes 10% of the product). Rows are taken in priority order
// as soon as all they read is done: where nothing waits, that order.
void clsMathParser::OrderByWhatRowsRead()
{
    std::vector<int> base(etTop_ + 1, 0); // the row a percent reads its base from, 0 for none
    for (int p = 1; p <= etTop_; ++p) {
        const int b = et_[p].BaseRow;
        if (b == 0)
            continue;
        for (int q = 1; q <= etTop_; ++q)
            if (et_[q].ArgOf == b && et_[q].ArgIdx == 1) {
                base[p] = q;
                break;
            }
    }
    std::vector<int> place(etTop_ + 1, 0), waiting(etTop_ + 1, 0);
    std::vector<std::vector<int>> next(etTop_ + 1);
    for (int i = 1; i <= etTop_; ++i)
        place[et_[i].PriIdx] = i;
    const auto edge = [&](int from, int to) {
        next[from].push_back(to);
        ++waiting[to];
    };
    for (int r = 1; r <= etTop_; ++r) {
        if (et_[r].ArgOf != 0)
            edge(r, et_[r].ArgOf);
        if (et_[r].Cond != 0 && et_[r].Cond != r)
            edge(et_[r].Cond, r);
        if (base[r] != 0)
            edge(base[r], r);
    }
    std::priority_queue<int, std::vector<int>, std::greater<>> ready; // by place in the priority order
    for (int r = 1; r <= etTop_; ++r)
        if (waiting[r] == 0)
            ready.push(place[r]);
    std::vector<int> order;
    order.reserve(etTop_);
    while (!ready.empty()) {
        const int r = et_[ready.top()].PriIdx;
        ready.pop();
        order.push_back(r);
        for (const int n : next[r])
            if (--waiting[n] == 0)
                ready.push(place[n]);
    }
    if (static_cast<int>(order.size()) != etTop_)
        return; // a cycle cannot arise from an infix text; keep the priority order if it did
    for (int i = 1; i <= etTop_; ++i)
        et_[i].PriIdx = order[i - 1];
}

// ---------------------------------------------------------------------------------------
// Evaluation

void clsMathParser::CompileSteps()
{
    steps_.clear();
    varSlots_.clear();
    if (!stored_)
        return;
    for (int i = 1; i <= etTop_; ++i) {
        const EtRow& row = et_[et_[i].PriIdx];
        steps_.push_back({et_[i].PriIdx, row.Cond, row.ArgOf, row.ArgIdx, row.BaseRow, row.Code, row.Sign == -1});
    }
    for (int r = 1; r <= etTop_; ++r)
        for (int k = 1; k <= 2; ++k)
            if (et_[r].Arg[k].Idx != 0)
                varSlots_.push_back({r, k, et_[r].Arg[k].Idx, et_[r].Arg[k].Sign});
}

void clsMathParser::LoadVarValues()
{
    for (const VarSlot& v : varSlots_)
        et_[v.row].Arg[v.arg].Value = v.sign * vars_[v.var].Value;
}

QString clsMathParser::EvaluationMessage(const EtRow& row) const
{
    const QString a1 = numtext::NumberText(row.Arg[1].Value);
    const QString a2 = numtext::NumberText(row.Arg[2].Value);
    QString body;
    if (row.ArgTop == 1)
        body = row.Fun + QLatin1Char('(') + a1 + QLatin1Char(')');
    else if (IsTwoArgFunction(row.Fun))
        body = row.Fun + QLatin1Char('(') + a1 + QStringLiteral(" , ") + a2 + QLatin1Char(')');
    else
        body = a1 + QLatin1Char(' ') + row.Fun + QLatin1Char(' ') + a2;
    return QStringLiteral("Evaluation error <") + body + QStringLiteral("> at pos:") + QString::number(row.PosInExpr);
}

bool clsMathParser::EvalTable(double& result)
{
    result = 0.0;
    for (const Step& s : steps_) {
        EtRow& row = et_[s.row];
        double value = 0.0;
        if (s.cond == 0 || et_[s.cond].Value != 0.0) {
            const double a = row.Arg[1].Value;
            double b = row.Arg[2].Value;
            bool ok = false;
            // The four operators are worked out here, with ApplyOperation's checks; the rest there.
            switch (s.code) {
            case FunCode::Add:
                value = a + b;
                ok = std::isfinite(a) && std::isfinite(b) && std::isfinite(value);
                break;
            case FunCode::Sub:
                value = a - b;
                ok = std::isfinite(a) && std::isfinite(b) && std::isfinite(value);
                break;
            case FunCode::Mul:
                value = a * b;
                ok = std::isfinite(a) && std::isfinite(b) && std::isfinite(value);
                break;
            case FunCode::Div:
                ok = std::isfinite(a) && std::isfinite(b) && b != 0.0;
                value = ok ? a / b : 0.0;
                ok = ok && std::isfinite(value);
                break;
            default:
                if (s.code == FunCode::Percent) {
                    // "200+10%" is 200 + 10% of 200: the percent scales by its operator's left operand.
                    const double base = s.baseRow != 0 ? et_[s.baseRow].Arg[1].Value : 0.0;
                    b = base != 0.0 ? base : 1.0;
                }
                ok = ApplyOperation(s.code, a, b, angleFactor_, value);
                break;
            }
            if (!ok) {
                errorDescription_ = EvaluationMessage(row);
                return false;
            }
            if (s.negate)
                value = -value;
        }
        row.Value = value;
        result = value;
        if (s.argOf == 0 || s.argIdx == 0)
            break;
        et_[s.argOf].Arg[s.argIdx].Value = value;
    }
    return true;
}

double clsMathParser::Eval()
{
    errorNumber_ = 1001;
    if (!stored_)
        return 0.0;
    if (varTop_ > 0)
        LoadVarValues();
    double result = 0.0;
    if (!EvalTable(result))
        return 0.0;
    errorNumber_ = 0;
    return result;
}

double clsMathParser::Eval1(double x)
{
    errorNumber_ = 1002;
    if (!stored_)
        return 0.0;
    if (varTop_ >= 2) {
        errorDescription_ = QStringLiteral("too many variables");
        return 0.0;
    }
    for (const VarSlot& v : varSlots_)
        et_[v.row].Arg[v.arg].Value = v.sign * x;
    double result = 0.0;
    if (!EvalTable(result))
        return 0.0;
    errorNumber_ = 0;
    return result;
}

void clsMathParser::ET_Dump(QList<QVariantList>& table) const
{
    table.clear();
    table.append(QVariantList{QStringLiteral("Fun"), QStringLiteral("ArgTop"), QStringLiteral("A1 Idx"),
                              QStringLiteral("Arg1 Name"), QStringLiteral("Arg1 Value"), QStringLiteral("A2 Idx"),
                              QStringLiteral("Arg2 Name"), QStringLiteral("Arg2 Value"), QStringLiteral("ArgOf"),
                              QStringLiteral("ArgIdx"), QStringLiteral("Value"), QStringLiteral("PriLvl"),
                              QStringLiteral("PosInExpr"), QStringLiteral("PriIdx"), QStringLiteral("Cond")});
    for (int r = 1; r <= etTop_; ++r) {
        const EtRow& row = et_[r];
        table.append(QVariantList{row.Fun, row.ArgTop, row.Arg[1].Idx, row.Arg[1].Name, row.Arg[1].Value,
                                  row.Arg[2].Idx, row.Arg[2].Name, row.Arg[2].Value, row.ArgOf, row.ArgIdx,
                                  row.Value, row.PriLvl, row.PosInExpr, row.PriIdx, row.Cond});
    }
}

} // namespace mathparser
