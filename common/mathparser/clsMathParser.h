#pragma once
// Expression parser: turns the text of an expression into an evaluation table once, then
// evaluates the table as often as needed with new values for its variables.
//
//   mathparser::clsMathParser p;
//   if (p.StoreExpression("2*x+CIR2.A/2")) {   // false: rejected, ErrorDescription() says why
//       p.VarSymb("x", 1.5);                    // bind by name, letter case ignored
//       p.VarSymb("CIR2.A", 10.0);              // names the expression lacks are ignored
//       double v = p.Eval();                    // 0 and ErrorNumber() 1001 when it fails
//   }
//
// No failure escapes as an exception: a text the parser cannot take (syntax, unknown names,
// table limits, names that differ only in letter case) makes StoreExpression return false.
// Angles are in radians unless AngleUnit is written after StoreExpression.
#include "EvalTable.h"

#include "platform/collection/KeyedCollection.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <vector>

namespace mathparser {

class clsMathParser {
public:
    clsMathParser();

    // Parses the trimmed text into a new table; every earlier state (variables, values,
    // angle unit, error) is discarded. False when the text is rejected.
    bool StoreExpression(const QString& text);

    QString Expression() const { return expression_; }

    // Variables of the stored expression, positions 1 to VarTop in order of first use.
    int VarTop() const { return varTop_; }
    QString VarName(int position) const;
    double VarValue(int position) const
    {
        return position >= 1 && position <= varTop_ ? vars_[static_cast<size_t>(position)].Value : 0.0;
    }
    void VarValue(int position, double value)
    {
        if (position >= 1 && position <= varTop_)
            vars_[static_cast<size_t>(position)].Value = value;
    }
    // Sets a variable by name (letter case ignored); a name the expression lacks is ignored.
    void VarSymb(const QString& name, double value);
    // Position (1-based) of the variable with that name, 0 when the expression lacks it.
    double VarSymb(const QString& name) const;
    // The first variable of the stored expression that none of `known` names (letter case
    // ignored); empty when each is known. A caller that binds only those names refuses the
    // text with it: a name left unbound would be read as 0.
    QString FirstVariableNotIn(const QStringList& known) const;

    // "DEG" or "GRAD" (any letter case) select that unit, any other text radians.
    void AngleUnit(const QString& unit);
    QString AngleUnit() const { return angleUnit_; }

    // Last parse or evaluation error, empty when none. A successful Eval keeps an older text.
    QString ErrorDescription() const { return errorDescription_; }
    // 1001 after a failed Eval, 1002 after a failed Eval1, 0 after a successful evaluation.
    int ErrorNumber() const { return errorNumber_; }
    static constexpr const char* ErrorSource = "MathParser";

    // Value with the current variable values; 0 when it cannot be evaluated.
    double Eval();
    // Value with every variable set to x; for expressions with at most one variable.
    double Eval1(double x);

    // Debugging aid: a title row with the 15 column titles, then one row per table row.
    void ET_Dump(QList<QVariantList>& table) const;

private:
    struct Scan;

    bool ParseExpression();
    bool Fail(const QString& description);
    bool MakeRow(const QString& fun, qint32 priLvl, qint32 argTop, qint32 pos, qint16 sign = 0);
    bool StoreOperand(Scan& s, int k);
    bool AddVariable(const QString& name, qint16 sign, ArgSlot& slot);
    void SortByPriority();
    void LinkArguments();
    int SetConditions();
    void OrderByWhatRowsRead();
    bool EvalTable(double& result);
    void LoadVarValues();
    void CompileSteps();
    QString EvaluationMessage(const EtRow& row) const;

    QString expression_;
    bool stored_ = false;
    std::vector<EtRow> et_;      // row 0 stays empty
    int etTop_ = 0;
    std::vector<ArgSlot> vars_;  // position 0 unused
    // The table in evaluation order, compiled once after a parse: the row, the row whose
    // argument it feeds (0 for the root) and what is needed to evaluate it.
    struct Step {
        qint32 row = 0;
        qint32 cond = 0;
        qint32 argOf = 0;
        qint32 argIdx = 0;
        qint32 baseRow = 0; // a percent: the row whose left operand is its base
        FunCode code = FunCode::None;
        bool negate = false;
    };
    std::vector<Step> steps_;
    // Argument slots fed by a variable: row, argument, variable position and sign.
    struct VarSlot {
        qint32 row = 0;
        qint32 arg = 0;
        qint32 var = 0;
        qint16 sign = 1;
    };
    std::vector<VarSlot> varSlots_;
    int varTop_ = 0;
    platform::KeyedCollection<int> nameIndex_{Qt::CaseInsensitive};
    QString errorDescription_;
    int errorNumber_ = 0;
    QString angleUnit_ = QStringLiteral("RAD");
    double angleFactor_ = 1.0;
};

} // namespace mathparser
