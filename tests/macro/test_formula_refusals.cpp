// Formula fields of the generators, the point tool and constructions, played by the player: a
// text that cannot evaluate (a name nothing binds, an operator the language lacks, a division
// by zero, a domain error, an overflow, an unknown function, a trailing operator) stops an
// unattended run at its line with the field's message (naming the text's fault where the field
// has no message of its own) and leaves the document as it was; the same block with a number
// in place of the text plays and makes its element.
#include "MacroTest.h"

#include <QRegularExpression>

namespace {

class FormulaRefusalTest : public ProgramCommandsTest {
protected:
    void SetUp() override
    {
        ProgramCommandsTest::SetUp();
        core::AppSettings.MacroRunIsVisible = 0;
        addCurve("C1", {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 0}});
        addElement("P1", "PNT", 1, 2);
        addElement("L1", "LIN", 0, 0);
        d().LoadPseqName(QStringLiteral("L1"));
        d().SetDoubleProp("U", 1);
        d().SavePseq(QStringLiteral("L1"));
    }
};

TEST_F(FormulaRefusalTest, EveryFormulaFieldRefusesATextThatDoesNotEvaluate)
{
    // Each block has its formula field written as "{}"; `good` makes it play.
    struct Command {
        const char* what;
        const char* block;
        const char* good;
        const char* message = nullptr; // the field's own message; none: the reason names the fault
    } commands[] = {
        {"parametric Y", "GenerateParametric,Start,CP,0,3,1\r\n  GenerateParametric,Formula,N,{},0,0,0,1\r\n"
                         "GenerateParametric,End\r\n", "2*N"},
        {"parametric K", "GenerateParametric,Start,CP,0,3,1\r\n  GenerateParametric,Formula,N,0,0,0,0,{}\r\n"
                         "GenerateParametric,End\r\n", "1"},
        {"parametric end", "GenerateParametric,Start,CP,0,{},1\r\n  GenerateParametric,Formula,N,N,0,0,0,1\r\n"
                           "GenerateParametric,End\r\n", "3"},
        {"point tool X", "GenPts,Start,0,C1,0,{}\r\nGenPts,End\r\n", "X+1"},
        {"point tool upper tolerance", "GenPts,Start,0,C1,7,{}\r\nGenPts,End\r\n", "0.01+0.03*(N=3)"},
        {"point tool lower tolerance", "GenPts,Start,0,C1,8,{}\r\nGenPts,End\r\n", "-0.02"},
        {"line from points", "GenerateLine,Start\r\n  GenerateLine,X1,0\r\n  GenerateLine,Y1,0\r\n  GenerateLine,X2,{}\r\n"
                             "  GenerateLine,Y2,0\r\n  GenerateLine,Created,GL,0,0,1,0,0\r\nGenerateLine,End\r\n", "10"},
        {"circle radius", "GenerateCircle,Start\r\n  GenerateCircle,X,0\r\n  GenerateCircle,Y,0\r\n  GenerateCircle,R,{}\r\n"
                          "  GenerateCircle,Created,GC,0,0,0,90,10,0,0\r\nGenerateCircle,End\r\n", "5"},
        {"nominal point", "CreateTheoPoint,Start\r\n  CreateTheoPoint,X,{}\r\n  CreateTheoPoint,Y,0\r\n"
                          "  CreateTheoPoint,Z,0\r\n  CreateTheoPoint,Created,TP\r\nCreateTheoPoint,End\r\n", "P1.X+1"},
        {"nominal line angle", "CreateTheoLine,Start\r\n  CreateTheoLine,X,0\r\n  CreateTheoLine,Y,0\r\n"
                               "  CreateTheoLine,Z,0\r\n  CreateTheoLine,A,{}\r\n  CreateTheoLine,Created,TL\r\n"
                               "CreateTheoLine,End\r\n", "30"},
        {"nominal circle diameter", "CreateTheoCir,Start\r\n  CreateTheoCir,X,0\r\n  CreateTheoCir,Y,0\r\n"
                                    "  CreateTheoCir,Z,0\r\n  CreateTheoCir,D,{}\r\n  CreateTheoCir,Created,TC\r\n"
                                    "CreateTheoCir,End\r\n", "8"},
        {"shift", "ShiftCurves,Start,C1,{},0,0,0\r\nShiftCurves,End\r\n", "1.5"},
        {"rotation", "RotateCurves,Start,C1,{},0,0,0,0\r\nRotateCurves,End\r\n", "30"},
        {"parallel line", "ParallelLine,Start,L1,0,PL,L1,{},\r\nParallelLine,End\r\n", "5",
         "The distance is not a number!"},
        {"polar pattern", "PolarPattern,Start,P1,3,{}\r\nPolarPattern,End\r\n", "45"},
    };
    // The text, and what the reason names.
    const struct {
        const char* text;
        const char* reason;
    } failing[] = {
        {"R*2", "R"},                 // a name nothing binds
        {"2==2", "=="},               // stores, but no operation is "=="
        {"1/(2-2)", "1 / 0"},
        {"sqr(-4)", "sqr(-4)"},
        {"10^400", "10 ^ 400"},
        {"foo(2)", "foo"},            // a function the language lacks
        {"2+", "missing argument"},   // a trailing operator
    };
    for (const Command& c : commands) {
        const QByteArray block(c.block);
        for (const auto& f : failing) {
            SCOPED_TRACE(std::string(c.what) + ": " + f.text);
            const QStringList before = storeSnapshot();
            const macro::RunReport report = play("Activate,Start,C1\r\nActivate,End\r\n" +
                                                 QByteArray(block).replace("{}", f.text) +
                                                 "CopyObj,Start,C1,NEVER\r\nCopyObj,End\r\n");
            EXPECT_TRUE(report.stopped && report.failed);
            EXPECT_GE(report.line, 3);
            EXPECT_LE(report.line, 3 + static_cast<int>(block.count('\n')) - 1);
            EXPECT_TRUE(report.reason.contains(QLatin1String(c.message ? c.message : f.reason)))
                << report.reason.toStdString();
            EXPECT_EQ(storeSnapshot(), before) << "nothing made or changed, nothing played after it";
            core::MacroAbortFlag = false;
        }
        SCOPED_TRACE(c.what);
        const QStringList before = storeSnapshot();
        const macro::RunReport report = play(QByteArray(block).replace("{}", c.good));
        EXPECT_FALSE(report.stopped) << report.StopText().toStdString();
        EXPECT_NE(storeSnapshot(), before) << "the block with a number plays";
    }
    EXPECT_TRUE(recorder->shown().isEmpty()) << "an unattended run shows no box";
}

} // namespace
