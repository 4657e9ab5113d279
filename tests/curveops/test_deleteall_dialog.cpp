// Deleting elements by type: the filter, Select All and Delete with one recorded block per
// element, the list after a delete and the visibility switch of a double click.
#include "CurveOpsTest.h"

#include "core/clsMacro.h"
#include "curveops/frmDeleteAll.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace {

class DeleteAllDialogTest : public CurveOpsTest {
protected:
    void buildDeleteDocument()
    {
        const std::pair<const char*, const char*> elements[] = {
            {"C1", "CRV"}, {"P1", "PNT"}, {"C2", "CRV"}, {"L1", "LIN"}, {"K1", "CIR"},
            {"D1", "DIM"}, {"T1", "TXT"}, {"C3", "CRV"}};
        for (const auto& [name, type] : elements) {
            addCurveOps(QLatin1String(name), {{1, 2, 3}});
            d.SetStringProp(QStringLiteral("EleType"), QLatin1String(type));
        }
    }
    static QStringList listedNames(const curveops::frmDeleteAll& dlg)
    {
        QStringList names;
        for (int i = 0; i < dlg.List1->count(); ++i)
            names << dlg.List1->item(i)->text();
        return names;
    }
    static void filterBy(curveops::frmDeleteAll& dlg, int index)
    {
        dlg.Combo1->setCurrentIndex(index);
        dlg.Combo1->activated(index);
    }
};

} // namespace

TEST_F(DeleteAllDialogTest, TheFilterListsTheElementsOfOneTypeInStoreOrder)
{
    buildDeleteDocument();
    curveops::frmDeleteAll dlg;
    const std::pair<int, QStringList> rows[] = {
        {0, {"C1", "P1", "C2", "L1", "K1", "D1", "T1", "C3"}}, {1, {"C1", "C2", "C3"}}, {2, {"P1"}}, {3, {"L1"}},
        {4, {"K1"}}, {5, {"D1"}}, {6, {"T1"}},
    };
    EXPECT_EQ(listedNames(dlg), rows[0].second) << "opens with every element";
    for (const auto& [index, names] : rows) {
        filterBy(dlg, index);
        EXPECT_EQ(listedNames(dlg), names) << index;
    }
}

TEST_F(DeleteAllDialogTest, SelectAllAndDeleteEmptiesTheStoreWithOneBlockPerElement)
{
    buildDeleteDocument();
    core::MacroRecordingFlag = true;
    main.macro = std::make_unique<clsMacro>();
    curveops::frmDeleteAll dlg;
    main.ActiveName() = QStringLiteral("C2");
    const qsizetype drawsBefore = main.drawCalls.size();
    dlg.Command1->click();
    EXPECT_EQ(main.ActiveName(), QStringLiteral("C2")) << "Select All makes nothing active";
    EXPECT_EQ(main.drawCalls.size(), drawsBefore) << "and does not redraw";
    dlg.OKButton->click();
    EXPECT_EQ(d.CountPSeq(), 0);
    EXPECT_EQ(dlg.List1->count(), 0);
    EXPECT_EQ(main.listUpdates, 1);
    QStringList expected;
    for (const char* n : {"C1", "P1", "C2", "L1", "K1", "D1", "T1", "C3"})
        expected << QStringLiteral("Delete|Start|") + QLatin1String(n) << QStringLiteral("Delete|End");
    EXPECT_EQ(main.recordedLines(), expected);
    EXPECT_TRUE(boxes.shown().isEmpty()) << "no question is asked";
}

TEST_F(DeleteAllDialogTest, DeletingSomeCurvesLeavesTheOthersUnselectedAndADoubleClickSwitchesVisibility)
{
    buildDeleteDocument();
    curveops::frmDeleteAll dlg;
    filterBy(dlg, 1);
    dlg.List1->item(0)->setSelected(true);
    dlg.List1->item(2)->setSelected(true);
    dlg.OKButton->click();
    EXPECT_EQ(listedNames(dlg), QStringList{"C2"});
    EXPECT_TRUE(dlg.List1->selectedItems().isEmpty());
    EXPECT_EQ(d.CountPSeq(), 6);
    EXPECT_TRUE(main.recordedLines().isEmpty()) << "not recording";

    dlg.List1->setCurrentRow(0);
    for (bool visible : {false, true}) {
        dlg.List1_DblClick();
        EXPECT_EQ(d.PeekPseqName(QStringLiteral("C2"))->Visible, visible);
        EXPECT_EQ(main.ActiveName(), QStringLiteral("C2"));
    }
}
