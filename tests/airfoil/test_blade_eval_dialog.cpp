// The airfoil evaluation window offscreen: its load, its pages, the parameter list and its
// row editor writing the airfoil parameter table, the preview copies and its language table.
#include "AirfoilTest.h"

#include "airfoil/AirfoilParameterTable.h"
#include "airfoil/frmBladeEval.h"
#include "platform/lexlang/LexLang.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>

namespace {

using airfoil::airfoilParameterTable;

class BladeEvalDialogTest : public AirfoilTest {
protected:
    void SetUp() override
    {
        AirfoilTest::SetUp();
        addTurnedNaca("NOM", 12, 100, 0, 40);
        addTurnedNaca("MEA", 12, 100, 1, 40);
        addPoint("P1");
        for (const char* name : {"Reports/AirfoilReport2.xml", "Reports/AIRFOILREPORT1.xml", "Reports/Other.xml"})
            writeFile(QStringLiteral("bin/") + QString::fromLatin1(name), "<r/>");
    }
    // Chooses a row of the parameter list and ticks or unticks it, as a click does.
    void chooseRow(frmBladeEval& dlg, int row, bool ticked)
    {
        dlg.ListPar->setCurrentRow(row);
        dlg.ListPar->item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
};

TEST_F(BladeEvalDialogTest, LoadStartsFromTheDefaultsAndAResetTable)
{
    airfoilParameterTable().Reset();
    airfoilParameterTable().Row(3).Nominal = 9; // a previous opening
    core::CurrentWorkPlane = "ZX";
    frmBladeEval dlg;
    EXPECT_EQ(dlg.lstNom->count(), 2);
    EXPECT_EQ(dlg.lstMea->item(1)->text(), "MEA");
    EXPECT_EQ(dlg.lstNom->currentItem(), nullptr);
    EXPECT_EQ(dlg.Draw2D1->CountPSeq(), 0) << "nothing chosen: no copy, the preview says No Data";
    EXPECT_EQ(dlg.comboLEDir->itemText(1), "+Z");
    EXPECT_EQ(dlg.comboLEDir->itemText(4), "-X");
    EXPECT_TRUE(dlg.Frame1->isHidden());
    EXPECT_TRUE(dlg.chkRecordOnly->isHidden()) << "no macro is recorded";
    EXPECT_TRUE(dlg.framePreDetails->isHidden());
    EXPECT_FALSE(dlg.comboUnit->isEnabled());
    EXPECT_EQ(dlg.comboWholeProfileBF->currentIndex(), 1);
    EXPECT_FALSE(dlg.comboWholeProfileBFType->isHidden());
    EXPECT_EQ(dlg.comboWholeProfileA->currentIndex(), 2);
    EXPECT_TRUE(dlg.chkPrint->isChecked());
    EXPECT_EQ(dlg.File1->count(), 2);
    ASSERT_TRUE(dlg.File1->currentItem());
    EXPECT_EQ(dlg.File1->currentItem()->text(), "AIRFOILREPORT1.xml") << "the name compares without case";

    ASSERT_EQ(dlg.ListPar->count(), 14);
    EXPECT_EQ(dlg.ListPar->item(0)->text(), "Maximum Diameter");
    for (int row = 0; row < 14; ++row)
        EXPECT_FALSE(dlg.ParameterTicked(row)) << row;
    EXPECT_EQ(dlg.ListPar->currentRow(), 0);
    EXPECT_FALSE(airfoilParameterTable().Row(0).Enabled) << "row 0 chosen unticked";
    EXPECT_TRUE(airfoilParameterTable().Row(1).Enabled);
    EXPECT_DOUBLE_EQ(airfoilParameterTable().Row(3).Nominal, 0);
    EXPECT_TRUE(dlg.txtParNom->isHidden());
    EXPECT_TRUE(dlg.comboParAlgorithm->isHidden());

    core::MacroRecordingFlag = true;
    frmBladeEval recording;
    EXPECT_FALSE(recording.chkRecordOnly->isHidden());
}

TEST_F(BladeEvalDialogTest, SwitchesThatShowAndHide)
{
    frmBladeEval dlg;
    dlg.chkPre->click();
    EXPECT_FALSE(dlg.framePreDetails->isHidden());
    dlg.chkPrint->click();
    EXPECT_TRUE(dlg.File1->isHidden());
    dlg.comboWholeProfileBF->setCurrentIndex(0);
    EXPECT_TRUE(dlg.comboWholeProfileBFType->isHidden());
    EXPECT_TRUE(dlg.labWholeProfileBFType->isHidden());
    dlg.TabStrip1->setCurrentIndex(1);
    EXPECT_EQ(dlg.pages->currentWidget(), dlg.frmLE);
    dlg.TabStrip1->setCurrentIndex(0);
    EXPECT_EQ(dlg.pages->currentWidget(), dlg.frmGlobal);
}

TEST_F(BladeEvalDialogTest, RowEditorWritesTheCurrentRow)
{
    frmBladeEval dlg;
    chooseRow(dlg, 7, true);
    EXPECT_TRUE(airfoilParameterTable().Row(7).Enabled);
    EXPECT_FALSE(dlg.txtParNom->isHidden());
    EXPECT_FALSE(dlg.txtParPar->isHidden());
    EXPECT_EQ(dlg.labParPar->text(), "At");
    ASSERT_FALSE(dlg.comboParAlgorithm->isHidden());
    EXPECT_EQ(dlg.comboParAlgorithm->count(), 1);
    EXPECT_EQ(dlg.comboParAlgorithm->itemText(0), "Cut");

    struct Case {
        const char* typed;
        double stored;
    };
    for (const Case& c : {Case{"0.1", 0.1}, Case{"", 0.1}, Case{"  ", 0.1}, Case{"2*0.05", 0.1}, Case{"-0.3", -0.3}}) {
        dlg.txtParUT->setText(QString::fromLatin1(c.typed));
        EXPECT_DOUBLE_EQ(airfoilParameterTable().Row(7).UT, c.stored) << '"' << c.typed << '"';
    }
    main.vars[1] = 4;
    dlg.txtParNom->setText("MacroVar1/2");
    main.vars[1] = 8;
    EXPECT_DOUBLE_EQ(airfoilParameterTable().Row(7).Nominal, 2) << "the value at the change, not the expression";

    // Row 6: the second algorithm, kept when another row is shown and when row 6 comes back.
    chooseRow(dlg, 6, true);
    EXPECT_EQ(dlg.comboParAlgorithm->count(), 3);
    dlg.comboParAlgorithm->setCurrentIndex(1);
    EXPECT_EQ(airfoilParameterTable().Row(6).AlgorithmIndex, 1);
    chooseRow(dlg, 5, true);
    EXPECT_EQ(airfoilParameterTable().Row(6).AlgorithmIndex, 1);
    EXPECT_EQ(airfoilParameterTable().Row(5).AlgorithmIndex, 0);
    chooseRow(dlg, 6, true);
    EXPECT_EQ(dlg.comboParAlgorithm->currentIndex(), 1);

    // The arc angle of row 9 is the leading-edge radius's alone.
    chooseRow(dlg, 9, true);
    EXPECT_EQ(dlg.labParPar->text(), "Arc angle");
    EXPECT_EQ(dlg.txtParPar->text(), "120");
    dlg.txtParPar->setText("90");
    EXPECT_DOUBLE_EQ(airfoilParameterTable().Row(9).PositionValue, 90);
    EXPECT_DOUBLE_EQ(airfoilParameterTable().Row(10).PositionValue, 120);

    // A row without position or algorithm; unticking hides the editor.
    chooseRow(dlg, 1, true);
    EXPECT_TRUE(dlg.txtParPar->isHidden());
    EXPECT_TRUE(dlg.comboParAlgorithm->isHidden());
    chooseRow(dlg, 1, false);
    EXPECT_FALSE(airfoilParameterTable().Row(1).Enabled);
    EXPECT_TRUE(dlg.txtParNom->isHidden());
}

TEST_F(BladeEvalDialogTest, PreviewHoldsOneNominalAndOneMeasuredCopy)
{
    frmBladeEval dlg;
    dlg.lstMea->setCurrentRow(1);
    dlg.lstMea_Click();
    EXPECT_TRUE(dlg.Draw2D1->HasPseqName("Measured"));
    EXPECT_FALSE(dlg.Draw2D1->HasPseqName("Nominal"));
    dlg.lstNom->setCurrentRow(0);
    dlg.lstNom_Click();
    dlg.lstNom->setCurrentRow(1);
    dlg.lstNom_Click();
    EXPECT_EQ(dlg.Draw2D1->CountPSeq(), 2) << "a later choice replaces the copy";
    ASSERT_TRUE(dlg.Draw2D1->LoadPseqName("Nominal"));
    EXPECT_EQ(dlg.Draw2D1->GetLongProp("Color"), 65280);
    EXPECT_FALSE(dlg.Draw2D1->GetBoolProp("ShowVectors"));
    ASSERT_TRUE(dlg.Draw2D1->LoadPseqName("Measured"));
    EXPECT_EQ(dlg.Draw2D1->GetLongProp("Color"), 16711680);
    EXPECT_EQ(names(), QStringList({"NOM", "MEA", "P1"})) << "the document is untouched";
}

// The Algorithm list read the Italian "Bitangente" with the English table: its items come from
// the table in the user's language.
TEST_F(BladeEvalDialogTest, AlgorithmChoicesInTheTablesLanguage)
{
    QFile::remove(core::ProgramFolder + "c3.csv");
    ASSERT_TRUE(QFile::copy(programFile("c3.csv"), core::ProgramFolder + "c3.csv"));
    const struct {
        int language;
        QStringList rotation, chord, cut;
    } cases[] = {
        {1, {"Bitangent", "LE-TE"}, {"Ref. bitangent", "Direct LE-TE", "Ref. LE-TE"}, {"Cut"}},
        {2, {"Bitangente", "LE-TE"}, {"Rif. Bitangente", "Diretto LE-TE", "Rif. LE-TE"}, {"Cut"}},
    };
    for (const auto& c : cases) {
        core::AppSettings.Language = c.language;
        frmBladeEval dlg;
        for (const auto& [row, expected] : {std::pair{5, c.rotation}, std::pair{6, c.chord}, std::pair{7, c.cut}}) {
            chooseRow(dlg, row, true);
            QStringList items;
            for (int i = 0; i < dlg.comboParAlgorithm->count(); ++i)
                items << dlg.comboParAlgorithm->itemText(i);
            EXPECT_EQ(items, expected) << "language " << c.language << ", row " << row;
        }
    }
}

// Every key the window asks its own table for is in "c3.csv".
TEST(BladeEvalLanguageTable, HoldsEveryKeyTheWindowAsksFor)
{
    platform::LexLang dla;
    ASSERT_TRUE(dla.LoadTable(programFile("c3.csv"), 1));
    QStringList asked;
    QFile source(testData(QStringLiteral("../../main/airfoil/frmBladeEval.cpp")));
    if (!source.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "sources not found";
    const QString text = QString::fromUtf8(source.readAll());
    static const QRegularExpression key(QStringLiteral(R"re(AirfoilText\(QStringLiteral\("([A-Z0-9]+)"\))re"));
    for (auto m = key.globalMatch(text); m.hasNext();)
        asked << m.next().captured(1);
    // The keys the window hands to the shared frame builders.
    static const QRegularExpression builder(QStringLiteral(R"re(Build\w+\(this, \*DLA[^;]*;)re"));
    static const QRegularExpression quoted(QStringLiteral(R"re("([A-Z0-9]+)")re"));
    for (auto m = builder.globalMatch(text); m.hasNext();)
        for (auto q = quoted.globalMatch(m.next().captured(0)); q.hasNext();)
            asked << q.next().captured(1);
    EXPECT_GT(asked.size(), 30) << "the scan found the window's captions";
    // The section pair's captions, which the shared builder asks for.
    asked << QStringLiteral("A002") << QStringLiteral("A003") << QStringLiteral("A004");
    // The edge pages' keys, the numbered list items and the parameter captions.
    asked << QStringLiteral("TE02") << QStringLiteral("TF02") << QStringLiteral("LIN01") << QStringLiteral("LIN02");
    const std::pair<const char*, int> numbered[] = {{"GSH", 3}, {"GBF", 5}, {"GBFT", 3}, {"TFBF", 2}, {"AL", 3}, {"APL", 14}};
    for (const auto& [base, count] : numbered)
        for (int k = 1; k <= count; ++k)
            asked << QStringLiteral("%1%2").arg(QLatin1String(base)).arg(k, 2, 10, QLatin1Char('0'));
    for (const QString& k : asked)
        EXPECT_TRUE(dla.HasText(k)) << k.toStdString();
}

} // namespace
