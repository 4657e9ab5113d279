// Saved views: the snapshot and what a recall gives back, the views dialog's operations and
// blocks, and the view records through the document file under a "," locale.
#include "WindowTest.h"

#include "document/DocumentReader.h"
#include "document/DocumentWriter.h"
#include "window/frmView.h"

#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

class ViewsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        addCurve("C1", {{0, 0, 0}, {10, 0, 0}});
        addElement("P1", "PNT", 1, 2);
        d().LoadPseqName("C1");
        d().SetDoubleProp("Amp", 20);
        d().SetDoubleProp("UT", 0.02);
        d().SetDoubleProp("LT", -0.02);
        d().SetIntProp("NumberingShowEach", 5);
        d().SetLongProp("Color", qint32(0x80000001)); // a system colour: negative as 32 bits
        d().SetBoolProp("ShowTols", true);
        w->ScaleFac() = 2.5;
        w->DMovX() = 1.25;
        w->DMovY() = -3;
        core::CurrentWorkPlane = "ZX";
        core::AutoAxis = false;
        core::AxisXDiv = 0.5;
        core::YAmp = 1.5;
    }
    QStringList listed(const frmView& v) const
    {
        QStringList out;
        for (int i = 0; i < v.List1->count(); ++i)
            out << v.List1->item(i)->text();
        return out;
    }
};

TEST_F(ViewsTest, ASnapshotAndWhatARecallGivesBack)
{
    ASSERT_TRUE(frmView::CreateView(*w, " First "));
    const auto view = w->Views().Find("first");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->ID, "First");
    EXPECT_EQ(view->ZoomLevel, 2.5);
    EXPECT_EQ(view->WorkingPlane, "ZX");
    EXPECT_EQ(view->AxisXDiv, 0.5);
    EXPECT_FALSE(view->AutoAxis);
    ASSERT_EQ(view->ElementProps.size(), 2u);
    EXPECT_EQ(view->ElementProps[0].PSeqName, "C1");
    EXPECT_EQ(view->ElementProps[0].Count(), 0); // records hold no points

    // afterwards: the view and the elements change, one element goes, one comes
    w->ScaleFac() = 9;
    core::CurrentWorkPlane = "XY";
    core::YAmp = 1;
    d().LoadPseqName("C1");
    d().SetBoolProp("Visible", false);
    d().SetDoubleProp("Amp", 5);
    d().SetDoubleProp("X", 42);        // edited since: stays
    d().SetStringProp("Rif", "FIT");
    d().DeletePseqName("P1");
    addElement("NEW", "PNT", 5, 5);

    frmView::RecallView(*w, "FIRST", false);
    EXPECT_EQ(w->ScaleFac(), 2.5);
    EXPECT_EQ(core::CurrentWorkPlane, "ZX");
    EXPECT_EQ(core::YAmp, 1.5);
    EXPECT_TRUE(w->MenuEntry("mnuScreenWPlaneZX")->isChecked());
    const plotwerk::PSeq& c = element("C1");
    EXPECT_TRUE(c.Visible);
    EXPECT_EQ(c.Amp, 20);
    EXPECT_EQ(c.x, 42);
    EXPECT_EQ(c.Rif, "FIT");
    EXPECT_TRUE(element("NEW").Visible);
    // a name that is not saved changes nothing
    w->ScaleFac() = 3;
    frmView::RecallView(*w, "none", false);
    EXPECT_EQ(w->ScaleFac(), 3);
}

TEST_F(ViewsTest, APrintedViewLeavesOutElementsMadeAfterIt)
{
    // A report field recalls its view for printing: an element made after the view (the linear
    // graph of an evaluation run, made after its whole-profile view) was drawn over the field.
    ASSERT_TRUE(frmView::CreateView(*w, "Before"));
    addElement("LATER", "PNT", 5, 5);
    d().LoadPseqName("C1");
    d().SetBoolProp("Visible", false);
    frmView::RecallView(*w, "Before", true);
    EXPECT_FALSE(element("LATER").Visible);
    EXPECT_TRUE(element("C1").Visible);
    // On screen the recall leaves it as it is.
    d().LoadPseqName("LATER");
    d().SetBoolProp("Visible", true);
    frmView::RecallView(*w, "Before", false);
    EXPECT_TRUE(element("LATER").Visible);
}

TEST_F(ViewsTest, CreateRefusesTakenAndBrokenNames)
{
    ASSERT_TRUE(frmView::CreateView(*w, "Total"));
    recorder->clear();
    EXPECT_FALSE(frmView::CreateView(*w, "TOTAL"));
    EXPECT_EQ(recorder->lastPrompt(), "This view already exists!");
    // a macro line could not hold these names
    for (const char* broken : {"two\nlines", "front,left"}) {
        EXPECT_FALSE(frmView::CreateView(*w, broken)) << broken;
        EXPECT_TRUE(recorder->lastPrompt().startsWith(w->GetText("NAME01").section('%', 0, 0))) << broken;
    }
    EXPECT_FALSE(frmView::CreateView(*w, "  "));
    EXPECT_EQ(w->Views().Count(), 1);
}

TEST_F(ViewsTest, TheDialogSavesRecallsAndDeletesByName)
{
    record();
    w->RunEntry("mnuScreenView");
    frmView* v = w->ViewDialog();
    ASSERT_NE(v, nullptr);
    v->Text1->setText("A");
    QTest::mouseClick(v->OKButton, Qt::LeftButton);
    v->Text1->setText("B");
    v->OKButton_Click();
    v->Text1->setText("A"); // saved again: replaced, now last
    v->OKButton_Click();
    EXPECT_EQ(listed(*v), (QStringList{"B", "A"}));
    EXPECT_EQ(recorded(), (QStringList{"CreateView,Start,A", "CreateView,End", "CreateView,Start,B", "CreateView,End",
                                       "RemoveView,Start,A", "RemoveView,End", "CreateView,Start,A", "CreateView,End"}));

    // Activate View records before the recall and puts the name into the box
    w->ScaleFac() = 7;
    v->List1->setCurrentRow(1);
    v->Text1->clear();
    v->cmdRecall_Click();
    EXPECT_EQ(w->ScaleFac(), 2.5);
    EXPECT_EQ(v->Text1->text(), "A");
    EXPECT_EQ(recorded().at(8), "RecallView,Start,A");

    // Delete View removes the selected view by its name
    v->List1->setCurrentRow(0);
    QTest::mouseClick(v->cmdDelete, Qt::LeftButton);
    EXPECT_EQ(listed(*v), QStringList{"A"});
    EXPECT_EQ(recorded().at(10), "RemoveView,Start,B");
    // nothing selected: nothing
    v->List1->clearSelection();
    v->cmdDelete_Click();
    EXPECT_EQ(w->Views().Count(), 1);
    // the list follows changes made elsewhere
    w->Views().Clear();
    EXPECT_EQ(v->List1->count(), 0);
    // Enter with an empty name closes without saving
    v->Text1->clear();
    QTest::keyClick(v->Text1, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->ViewDialog(), nullptr);
    EXPECT_EQ(w->Views().Count(), 0);
}

TEST_F(ViewsTest, BlanksAroundANameAddressTheSameView)
{
    w->RunEntry("mnuScreenView");
    frmView* v = w->ViewDialog();
    ASSERT_NE(v, nullptr);
    v->Text1->setText("A");
    v->OKButton_Click();
    v->Text1->setText("B");
    v->OKButton_Click();
    recorder->clear();
    v->Text1->setText(" A "); // saved again: the view A is replaced, not refused
    v->OKButton_Click();
    EXPECT_TRUE(recorder->shown().isEmpty());
    EXPECT_EQ(listed(*v), (QStringList{"B", "A"}));
    w->ScaleFac() = 7;
    frmView::RecallView(*w, " a", false);
    EXPECT_EQ(w->ScaleFac(), 2.5);
    frmView::DeleteView(*w, "B ");
    EXPECT_EQ(listed(*v), QStringList{"A"});
}

TEST_F(ViewsTest, RecordsRoundTripThroughTheDocumentUnderAGermanLocale)
{
    useLocale("de_DE");
    ASSERT_TRUE(frmView::CreateView(*w, "Total"));
    const QString path = workDir() + "/views.CRV";
    QString error;
    ASSERT_TRUE(document::FileSave(path, &error)) << error.toStdString();
    const QByteArray text = readFile(path);
    for (const char* line : {"ViewName=Total\r\n", "ViewZoomLevel=2.5\r\n", "ViewAxisXDiv=0.5\r\n", "ViewYAmp=1.5\r\n",
                             "ObjectName=C1\r\nVisible=1\r\nConnectPoints=0\r\n", "NumberingShowEach=5\r\n",
                             "Amp=20\r\n", "UT=0.02\r\n", "LT=-0.02\r\n", "Color=-2147483647\r\n$ObjectPropsEnd\r\n"})
        EXPECT_TRUE(text.contains(line)) << line;

    // read back into the document: the view replaces the one of its name and recalls alike
    w->Views().Clear();
    ASSERT_TRUE(document::LoadCRV(path, true, &error)) << error.toStdString();
    ASSERT_EQ(w->Views().Count(), 1);
    const auto view = w->Views().Item(1);
    EXPECT_EQ(view->YAmp, 1.5);
    ASSERT_EQ(view->ElementProps.size(), 2u);
    const plotwerk::PSeq& r = view->ElementProps[0];
    EXPECT_EQ(r.Amp, 20);
    EXPECT_EQ(r.UT, 0.02);
    EXPECT_EQ(r.LT, -0.02);
    EXPECT_EQ(r.NumberingShowEach, 5);
    EXPECT_EQ(r.Color, qint32(0x80000001));
    EXPECT_TRUE(r.ShowTols);
    EXPECT_TRUE(r.Visible);
    EXPECT_EQ(view->ElementProps[1].x, 1);
}
