// The point transform dialog: its element list, the settings each library entry applies, the
// field expression, the library entries with the blocks they record (or not), and the replay
// of those blocks to the same document.
#include "CurveOpsTest.h"

#include "core/ExpressionBuilderEntry.h"
#include "core/clsMacro.h"
#include "curveops/CurveOpsMacroReplay.h"
#include "curveops/frmGENPTS.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

class GenptsDialogTest : public CurveOpsTest {
protected:
    // The curve C of four points round the origin, a point, a line, a circle and a dimension.
    void buildGenptsDocument()
    {
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
        addCurveOps(QStringLiteral("C"), {{3, 1, 5}, {-1, 3, 6}, {-3, -1, 7}, {1, -3, 8}});
        for (const char* type : {"PNT", "LIN", "CIR", "DIM"}) {
            addCurveOps(QString::fromLatin1(type) + QStringLiteral("1"), {{1, 1, 1}});
            d.SetStringProp(QStringLiteral("EleType"), QLatin1String(type));
        }
        d.LoadPseqName(QStringLiteral("C"));
    }
    void chooseGenptsEntry(curveops::frmGENPTS& dlg, int code)
    {
        dlg.ComboLib->setCurrentIndex(code);
        dlg.ComboLib->activated(code);
    }
    QStringList genptsDump()
    {
        QStringList out;
        for (int i = 1; i <= d.CountPSeq(); ++i) {
            const auto e = d.PeekPseq(i);
            QString line = e->PSeqName + QLatin1Char('|') + e->EleType;
            for (const plotwerk::Point& p : e->points())
                line += QStringLiteral("|%1,%2,%3,%4,%5,%6,%7").arg(p.x).arg(p.y).arg(p.z).arg(p.U).arg(p.V).arg(p.w)
                            .arg(p.d);
            out << line;
        }
        return out;
    }
    std::vector<double> fieldOf(double plotwerk::Point::*field)
    {
        std::vector<double> v;
        for (const plotwerk::Point& p : d.PeekPseqName(QStringLiteral("C"))->points())
            v.push_back(p.*field);
        return v;
    }
};

} // namespace

TEST_F(GenptsDialogTest, ListsTheFourElementKindsAndEachEntryAppliesItsSettings)
{
    buildGenptsDocument();
    curveops::frmGENPTS dlg;
    dlg.show();
    QStringList listed;
    for (int i = 0; i < dlg.objList->count(); ++i)
        listed << dlg.objList->item(i)->text();
    EXPECT_EQ(listed, (QStringList{"C", "PNT1", "LIN1", "CIR1"})) << "no dimension";
    EXPECT_EQ(dlg.objList->currentItem()->text(), QStringLiteral("C"));
    EXPECT_EQ(dlg.ComboField->currentIndex(), -1);
    EXPECT_EQ(dlg.ComboExp->currentText(), QStringLiteral("0"));

    struct Row {
        int code;
        bool frame, field, opt1, opt2;
        const char *opt1Text, *opt2Text, *resName;
    };
    const Row rows[] = {
        {1, false, true, true, false, "0", "", "C"},
        {2, false, true, true, true, "360", "90", "C_DL"},
        {3, false, true, true, true, "360", "90", "C_FL"},
        {4, false, true, false, false, nullptr, nullptr, "C"},
        {7, true, false, false, false, nullptr, nullptr, "C"},
        {9, false, false, false, true, "0", "0", "C_CL"},
        {0, true, true, false, true, nullptr, nullptr, "C_CL"},  // the options as entry 9 left them
    };
    for (const Row& r : rows) {
        chooseGenptsEntry(dlg, r.code);
        EXPECT_EQ(dlg.Frame1->isVisible(), r.frame) << r.code;
        if (r.frame) {
            EXPECT_EQ(dlg.ComboField->isVisible(), r.field) << r.code;
        }
        EXPECT_EQ(dlg.txtOpt1->isVisible(), r.opt1) << r.code;
        EXPECT_EQ(dlg.txtOpt2->isVisible(), r.opt2) << r.code;
        if (r.opt1Text) {
            EXPECT_EQ(dlg.txtOpt1->text(), QLatin1String(r.opt1Text)) << r.code;
        }
        if (r.opt2 && r.opt2Text) {
            EXPECT_EQ(dlg.txtOpt2->text(), QLatin1String(r.opt2Text)) << r.code;
        }
        EXPECT_EQ(dlg.txtResName->text(), QLatin1String(r.resName)) << r.code;
    }

    // Another element re-applies the entry: typed options reset, a new name proposed.
    chooseGenptsEntry(dlg, 2);
    dlg.txtOpt1->setText(QStringLiteral("720"));
    dlg.objList->setCurrentRow(3);
    dlg.objList_Click();
    EXPECT_EQ(dlg.txtResName->text(), QStringLiteral("CIR1_DL"));
    EXPECT_EQ(dlg.txtOpt1->text(), QStringLiteral("360"));
    EXPECT_EQ(main.ActiveName(), QStringLiteral("CIR1"));

    core::ExpressionBuilderEntry() = [](QWidget*, QString& text) {
        text += QStringLiteral("*2");
        return true;
    };
    QKeyEvent ctrlE(QEvent::KeyPress, Qt::Key_E, Qt::ControlModifier);
    QApplication::sendEvent(dlg.ComboExp->lineEdit(), &ctrlE);
    EXPECT_EQ(dlg.ComboExp->currentText(), QStringLiteral("0*2"));
    core::ExpressionBuilderEntry() = nullptr;
}

TEST_F(GenptsDialogTest, GenericRecomputesTheChosenFieldAndRecordsTheTypedExpression)
{
    struct Row {
        const char* what;
        int field;
        const char* expression;
        double plotwerk::Point::*written;
        std::vector<double> expected;
        const char* message;
    };
    const Row rows[] = {
        {"X+1 on X", 0, "X+1", &plotwerk::Point::x, {4, 0, -2, 2}, "Executed expression: X+1 on X (X)"},
        {"N*2 on Y", 1, "N*2", &plotwerk::Point::y, {2, 4, 6, 8}, "Executed expression: N*2 on Y (Y)"},
        {"macro variable", 1, "Y*MacroVar2", &plotwerk::Point::y, {0.5, 1.5, -0.5, -1.5},
         "Executed expression: Y*MacroVar2 on Y (Y)"},
        {"no field: nothing written", -1, "X+1", &plotwerk::Point::x, {3, -1, -3, 1}, "Executed expression: X+1 on "},
    };
    main.vars[2] = 0.5;
    for (const Row& r : rows) {
        buildGenptsDocument();
        core::MacroRecordingFlag = true;
        main.macro = std::make_unique<clsMacro>();
        boxes.clear();
        curveops::frmGENPTS dlg;
        dlg.ComboField->setCurrentIndex(r.field);
        dlg.ComboExp->setEditText(QLatin1String(r.expression));
        dlg.OKButton->click();
        EXPECT_EQ(fieldOf(r.written), r.expected) << r.what;
        EXPECT_EQ(boxes.lastPrompt(), QLatin1String(r.message)) << r.what;
        EXPECT_EQ(main.recordedLines(),
                  (QStringList{QStringLiteral("GenPts|Start|0|C|%1|%2").arg(r.field).arg(QLatin1String(r.expression)),
                               "GenPts|End"}))
            << r.what;
    }

    // An expression that does not parse, names what nothing binds or fails at one point: said,
    // points kept, nothing recorded.
    for (const char* text : {"X+*", "X*R", "1/(N-2)"}) {
        buildGenptsDocument();
        main.macro = std::make_unique<clsMacro>();
        curveops::frmGENPTS dlg;
        dlg.ComboField->setCurrentIndex(0);
        dlg.ComboExp->setEditText(QLatin1String(text));
        dlg.OKButton->click();
        EXPECT_EQ(fieldOf(&plotwerk::Point::x), (std::vector<double>{3, -1, -3, 1})) << text;
        EXPECT_TRUE(boxes.lastPrompt().contains(QLatin1String(text))) << text;
        EXPECT_TRUE(main.recordedLines().isEmpty()) << text;
    }
}

// Each library entry: what it makes, whether it hides the window, the block it records, and
// that the block replays on the untouched document to the same document.
TEST_F(GenptsDialogTest, LibraryEntriesRecordTheirBlocksAndReplayToTheSameDocument)
{
    struct Row {
        int code;
        const char* opt1;
        const char* opt2;
        const char* made;    // element present afterwards
        bool hides;
        QStringList recorded;
    };
    const Row rows[] = {
        {1, "45", nullptr, "C", false, {"GenPts|Start|1|C|45|C", "GenPts|End"}},
        {1, "abc", nullptr, "Unnamed", false, {"GenPts|Start|1|C|abc|C", "GenPts|End"}},
        {2, "720", "-30", "C_DL", true, {"GenPts|Start|2|C|720|-30|C_DL", "GenPts|End"}},
        {3, "360", "90", "C_FL", false, {}},
        {4, nullptr, nullptr, "C", false, {}},
        {6, nullptr, nullptr, "C", false, {}},
        {7, nullptr, nullptr, "C", false, {"GenPts|Start|7|C", "GenPts|End"}},
        {8, nullptr, nullptr, "C", false, {"GenPts|Start|8|C", "GenPts|End"}},
        {9, nullptr, "10", "C_CL", true, {"GenPts|Start|9|C|0|10|C_CL", "GenPts|End"}},
    };
    for (const Row& r : rows) {
        buildGenptsDocument();
        const QStringList before = genptsDump();
        core::MacroRecordingFlag = true;
        main.macro = std::make_unique<clsMacro>();
        curveops::frmGENPTS dlg;
        dlg.show();
        chooseGenptsEntry(dlg, r.code);
        if (r.opt1)
            dlg.txtOpt1->setText(QLatin1String(r.opt1));
        if (r.opt2)
            dlg.txtOpt2->setText(QLatin1String(r.opt2));
        dlg.OKButton->click();
        EXPECT_TRUE(d.HasPseqName(QLatin1String(r.made))) << r.code;
        EXPECT_EQ(dlg.isVisible(), !r.hides) << r.code;
        EXPECT_EQ(main.recordedLines(), r.recorded) << r.code << " " << r.opt1;
        EXPECT_NE(genptsDump(), before) << r.code;
        if (r.recorded.isEmpty() || QLatin1String(r.opt1) == QLatin1String("abc"))
            continue;
        const QStringList made = genptsDump();
        const clsMacro recorded = *main.macro;
        core::MacroRecordingFlag = false;
        buildGenptsDocument();
        core::MacroRunningFlag = true;
        EXPECT_EQ(curveops::ReplayCurveOpsBlock({recorded.Command(1), recorded.Command(2)}),
                  curveops::ReplayOutcome::Done)
            << r.code;
        core::MacroRunningFlag = false;
        EXPECT_EQ(genptsDump(), made) << r.code;
    }
}
