// Macros of the dimension and text commands played through the player with the program's
// registrations, under "C" and a "," locale: what is placed and edited is checked against the
// geometry of the fixture (a point at 3, 4; a circle at the origin), and a line that cannot be
// played stops the run there with the document as it was.
#include "MacroTest.h"


#include <QCheckBox>

#include <functional>

namespace {

class DimensionCommandsTest : public ProgramCommandsTest {
protected:
    // A point P1 at (3, 4), a circle CIR1 at the origin, a line L1 at 30 degrees.
    void makeDimensionInputs()
    {
        clearStore();
        addElement("P1", "PNT", 3, 4);
        addElement("CIR1", "CIR", 0, 0, 0, 6);
        addElement("L1", "LIN", 0, 0, 0, 30);
        w->ActiveName() = QString();
    }

    // Every element: name, type, position, kind, then its rows (show flag, nominal, actual, tolerances).
    QStringList dimensionStore()
    {
        QStringList out;
        for (int i = 1; i <= d().CountPSeq(); ++i) {
            const plotwerk::PSeq& e = *d().PeekPseq(i);
            QStringList s{e.PSeqName, e.EleType};
            for (double v : {e.x, e.y, e.z, e.a})
                s << QString::number(v, 'g', 10);
            for (const plotwerk::Point& p : e.points())
                s << "|" << QString::number(p.x) << QString::number(p.y, 'g', 10) << QString::number(p.w, 'g', 10)
                  << QString::number(p.UT) << QString::number(p.LT);
            out << s.join(' ');
        }
        return out;
    }
    const plotwerk::Point& dimRow(const QString& name, int row) { return element(name).points().at(row); }
};

// A position dimension DP1 of P1 showing X and Y, label at (3, 4).
const char* const kPositionBlock = "InsertDimPos,Start\n"
                                   "  InsertDimPos,Options,1,1,0,1,0,0,0\n"
                                   "  InsertDimPos,Created,DP1,3,4,0,0,0,1,P1\n"
                                   "InsertDimPos,End\n";

} // namespace

TEST_F(DimensionCommandsTest, MacrosPlaceEditAndOrderDimensions)
{
    struct Case {
        const char* what;
        const char* before;   // played first, must run through
        const char* macro;
        int stopLine;         // 0: runs through
        std::function<void(const QStringList& storeBefore)> check;
    };
    const Case cases[] = {
        {"position: the rows show the point's coordinates and polar radius", "", kPositionBlock, 0,
         [&](const QStringList&) {
             EXPECT_EQ(element("DP1").a, 1);
             EXPECT_DOUBLE_EQ(dimRow("DP1", 0).w, 3);
             EXPECT_DOUBLE_EQ(dimRow("DP1", 1).w, 4);
             EXPECT_DOUBLE_EQ(dimRow("DP1", 3).w, 5);
             EXPECT_EQ(dimRow("DP1", 0).x, 1);
             EXPECT_EQ(dimRow("DP1", 2).x, 0);
         }},
        {"two Created lines make two dimensions", "",
         "InsertDimPos,Start\n  InsertDimPos,Options,1,0,0,0,0,0,0\n"
         "  InsertDimPos,Created,DPA,1,1,0,0,0,1,P1\n  InsertDimPos,Created,DPB,2,2,0,0,0,1,P1\nInsertDimPos,End\n",
         0,
         [&](const QStringList&) {
             EXPECT_DOUBLE_EQ(element("DPA").x, 1);
             EXPECT_DOUBLE_EQ(element("DPB").x, 2);
         }},
        {"an empty label value fails its line, nothing placed", "",
         "InsertDimPos,Start\n  InsertDimPos,Options,1,1,0,0,0,0,0\n"
         "  InsertDimPos,Created,DP1,,4,0,0,0,1,P1\nInsertDimPos,End\n",
         3, [&](const QStringList& before) { EXPECT_EQ(dimensionStore(), before); }},
        {"an option that is no number fails its line, nothing placed", "",
         "InsertDimPos,Start\n  InsertDimPos,Options,1,x,0,0,0,0,0\n"
         "  InsertDimPos,Created,DP1,3,4,0,0,0,1,P1\nInsertDimPos,End\n",
         2, [&](const QStringList& before) { EXPECT_EQ(dimensionStore(), before); }},
        {"distance in the plane without OptionsRad: centre to point, no radius added", "",
         "InsertDimDis,Start\n  InsertDimDis,Options,0,0,-1\n"
         "  InsertDimDis,Created,DD1,1,1,0,0,0,1,CIR1,P1\nInsertDimDis,End\n",
         0,
         [&](const QStringList&) {
             EXPECT_EQ(element("DD1").a, 10);
             EXPECT_DOUBLE_EQ(dimRow("DD1", 0).w, 5);
         }},
        {"a text's label X as an expression over a macro variable", "",
         "InsertText,Start,MacroVar1*2,1.5,0,0,0,1,Hello,T1\nInsertText,End\n", 0,
         [&](const QStringList&) {
             EXPECT_DOUBLE_EQ(element("T1").x, 5);
             EXPECT_DOUBLE_EQ(element("T1").y, 1.5);
         }},
        {"EditDim with fewer Tols lines keeps the other rows; 1.2.3 is an angle text", kPositionBlock,
         "EditDim,Start,DP1\n  EditDim,DimData,DP1,10.5,P1.X,0,P1,\n  EditDim,Tols,1,1.2.3,0.1,-0.1\nEditDim,End\n", 0,
         [&](const QStringList& before) {
             EXPECT_DOUBLE_EQ(element("DP1").x, 10.5);
             EXPECT_DOUBLE_EQ(element("DP1").y, 3);
             EXPECT_DOUBLE_EQ(dimRow("DP1", 0).y, 1 + 2 / 60.0 + 3 / 3600.0);
             EXPECT_DOUBLE_EQ(dimRow("DP1", 0).UT, 0.1);
             const QStringList after = dimensionStore();
             const QString rowsAfterFirst = after.last().section(" | ", 2), rowsBefore = before.last().section(" | ", 2);
             EXPECT_EQ(rowsAfterFirst.toStdString(), rowsBefore.toStdString());
         }},
        {"EditDim with 1.2.3 as label position is refused at End, the dimension unchanged", kPositionBlock,
         "EditDim,Start,DP1\n  EditDim,DimData,DP1,1.2.3,4,0,P1,\n  EditDim,Tols,1,7,0.1,-0.1\nEditDim,End\n", 0,
         nullptr},
        {"an eighth Tols line fails it, the dimension unchanged", kPositionBlock,
         "EditDim,Start,DP1\n  EditDim,Tols,1,9,0,0\n  EditDim,Tols,1,9,0,0\n  EditDim,Tols,1,9,0,0\n"
         "  EditDim,Tols,1,9,0,0\n  EditDim,Tols,1,9,0,0\n  EditDim,Tols,1,9,0,0\n  EditDim,Tols,1,9,0,0\n"
         "  EditDim,Tols,1,9,0,0\nEditDim,End\n",
         9, [&](const QStringList& before) { EXPECT_EQ(dimensionStore(), before); }},
        {"EditDim of a missing dimension fails its first line", kPositionBlock,
         "EditDim,Start,DP9\n  EditDim,Tols,1,9,0,0\nEditDim,End\n", 1,
         [&](const QStringList& before) { EXPECT_EQ(dimensionStore(), before); }},
        {"SortDim a-z does nothing; A-Z sorts by name",
         "InsertDimPos,Start\n  InsertDimPos,Created,ZZ,1,1,0,0,0,1,P1\nInsertDimPos,End\n"
         "InsertDimPos,Start\n  InsertDimPos,Created,AA,1,1,0,0,0,1,P1\nInsertDimPos,End\n",
         "SortDim,Start,a-z\nSortDim,End\n", 0,
         [&](const QStringList& before) {
             EXPECT_EQ(dimensionStore(), before);
             EXPECT_EQ(play("SortDim,Start,A-Z\nSortDim,End\n").stopped, false);
             EXPECT_EQ(names(), (QStringList{"P1", "CIR1", "L1", "AA", "ZZ"}));
         }},
        {"InsertDim on a missing element fails its line", "", "InsertDim,Start,NOPE,D,1,1,0\nInsertDim,End\n", 1,
         [&](const QStringList& before) { EXPECT_EQ(dimensionStore(), before); }},
        {"an angle block naming a missing line fails its first line", "",
         "InsertDimAng,Start,NOLINE\n  InsertDimAng,Position,1,1,0,0,0,1\n"
         "  InsertDimAng,Created,AN1,NOLINE,-1,0,0,0\nInsertDimAng,End\n",
         1, [&](const QStringList& before) { EXPECT_EQ(dimensionStore(), before); }},
        {"SetAllDims on a missing element fails its line", kPositionBlock, "SetAllDims,Start,NOPE\nSetAllDims,End\n", 1,
         [&](const QStringList& before) { EXPECT_EQ(dimensionStore(), before); }},
        {"SetAllDims gives every visible dimension the panel's two flags", kPositionBlock,
         "SetAllDims,Start,DP1\nSetAllDims,End\n", 0,
         [&](const QStringList&) {
             EXPECT_EQ(element("DP1").ShowPoints, w->chkShowPoints->isChecked());
             EXPECT_EQ(element("DP1").ConnectPoints, w->chkConnectPoints->isChecked());
             EXPECT_EQ(d().GetPSeqName(), "DP1");
         }},
    };
    for (const char* locale : {"C", "de_DE"}) {
        useLocale(locale);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", " + locale);
            makeDimensionInputs();
            w->MacroVar(1) = 2.5;
            w->chkShowPoints->setChecked(true);
            w->chkConnectPoints->setChecked(false);
            core::MacroAbortFlag = false;
            if (*c.before) {
                const macro::RunReport first = play(c.before);
                ASSERT_FALSE(first.stopped) << first.StopText().toStdString();
            }
            const QStringList before = dimensionStore();
            core::MacroAbortFlag = false;
            const macro::RunReport r = play(c.macro);
            if (c.stopLine == 0 && c.check) {
                EXPECT_FALSE(r.stopped) << r.StopText().toStdString();
            } else if (c.check) {
                EXPECT_TRUE(r.stopped);
                EXPECT_EQ(r.line, c.stopLine) << r.StopText().toStdString();
            } else {
                // Refused by the editor's checks at "End": stopped, nothing written.
                EXPECT_TRUE(r.stopped);
                EXPECT_EQ(dimensionStore(), before);
            }
            if (c.check)
                c.check(before);
        }
    }
    useLocale("C");
}
