#pragma once
// Records of the parser's evaluation table: one row per operator or function, each with two
// argument slots that hold constants, variables or the results of other rows.
#include "MathOperations.h"

#include <QString>
#include <QtGlobal>

namespace mathparser {

// An argument of a row, or an entry of the variable table.
struct ArgSlot {
    qint32 Idx = 0;     // variable feeding the slot, 0 for a constant or another row's result
    QString Name;       // the variable's name as written
    double Value = 0.0; // current value
    qint16 Sign = 1;    // -1 for a variable written with a leading minus
};

struct EtRow {
    QString Fun;                  // operator or function name as written
    FunCode Code = FunCode::None; // the operation resolved from Fun
    ArgSlot Arg[3];               // Arg[1] and Arg[2]; Arg[0] unused
    qint32 ArgTop = 0;            // number of arguments, 1 or 2
    qint32 ArgOf = 0;             // row that receives this row's value, 0 for the root
    qint32 ArgIdx = 0;            // which argument of ArgOf receives it
    double Value = 0.0;           // value last computed
    qint16 Sign = 0;              // -1 when the result is negated ("-sin(x)")
    qint32 PosInExpr = 0;         // 1-based position of the character that made the row
    qint32 PriLvl = 0;            // priority level, higher first
    qint32 PriIdx = 0;            // after sorting: the row evaluated at this row's place
    qint32 Cond = 0;              // condition row that must be non-zero, 0 for none
    qint32 BaseRow = 0;           // a percent: the operator whose left operand is its base, 0 for none
};

} // namespace mathparser
