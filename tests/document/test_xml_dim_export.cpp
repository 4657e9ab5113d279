// The XML dimension-export import: the scan list, scans taken from the second child element
// whatever comments and blanks lie between the nodes, the file read once for all scans, the
// dialog offscreen with its macro block, the replay of that block, and malformed files that
// leave the document as it was.
#include "SpecialImportTest.h"

#include "document/SpecialImportReplay.h"
#include "document/XmlDimExport.h"
#include "document/frmLoadXMLDimExp.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

class XmlImportTest : public SpecialImportTest {
protected:
    QString fixture() const { return testData(QStringLiteral("document/dim_export.xml")); }
};

TEST_F(XmlImportTest, ListsBasicScansThenScans)
{
    document::DimExportFile file;
    QString reason;
    ASSERT_TRUE(document::ReadDimExport(fixture(), file, reason)) << reason.toStdString();
    EXPECT_EQ(file.listEntries(), (QStringList{QStringLiteral("SCAN_A\t\t\t(Base)"), QStringLiteral("SCAN_B\t\t\t(Tip)"),
                                               QStringLiteral("TWICE\t\t\t(One)"), QStringLiteral("TWICE\t\t\t(Two)"),
                                               QStringLiteral("S1"), QStringLiteral("S2")}));
}

TEST_F(XmlImportTest, ImportsTheSecondChildElementsPoints)
{
    ASSERT_TRUE(frmLoadXMLDimExp::LoadXMLDimExp(fixture(), {QStringLiteral("SCAN_A"), QStringLiteral("SCAN_B")}));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("SCAN_A"), QStringLiteral("SCAN_B")}));
    const auto a = points(QStringLiteral("SCAN_A"));
    ASSERT_EQ(a.size(), 2u) << "neither the header nor the nominal child is read";
    EXPECT_EQ(a[0].x, 1.5);
    EXPECT_EQ(a[0].y, 2.25);
    EXPECT_EQ(a[1].x, -2.5);
    EXPECT_EQ(a[1].z, -0.001);
    ASSERT_TRUE(d.LoadPseqName(QStringLiteral("SCAN_A")));
    EXPECT_EQ(d.GetStringProp(QStringLiteral("EleType")), QStringLiteral("CRV"));
    EXPECT_TRUE(d.GetBoolProp(QStringLiteral("Visible")));
    EXPECT_TRUE(d.GetBoolProp(QStringLiteral("ConnectPoints")));
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("Amp")), 0) << "the rest as a new element has it";
    EXPECT_EQ(main.active, QStringLiteral("SCAN_B"));
    EXPECT_EQ(main.listUpdates, 1);
    EXPECT_EQ(main.drawCalls, QList<bool>{true});
}

TEST_F(XmlImportTest, SharedIdTakesTheLastScanAndReplacesAnElement)
{
    addCurve(QStringLiteral("TWICE"), 7);
    addCurve(QStringLiteral("OTHER"), 1);
    ASSERT_TRUE(frmLoadXMLDimExp::LoadXMLDimExp(fixture(), {QStringLiteral("TWICE")}));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("OTHER"), QStringLiteral("TWICE")}));
    const auto t = points(QStringLiteral("TWICE"));
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1].x, 3);
}

TEST_F(XmlImportTest, MalformedFilesChangeNothing)
{
    addCurve(QStringLiteral("KEEP"), 2);
    const QString before = snapshot();
    const QByteArray head = "<?xml version=\"1.0\"?><E><BASICSCANS><S ID=\"A\" ALN=\"x\"><H/><P>";
    struct Case {
        QByteArray content;
        QStringList scans;
        const char* reason;
    } cases[] = {
        {"<E><BASICSCANS><S ID=\"A\"></E>", {QStringLiteral("A")}, "not valid XML"},
        {"<E><SCANS><S ID=\"A\"/></SCANS></E>", {QStringLiteral("A")}, "no BASICSCANS"},
        {head + "<Q MEAS_X=\"1\" MEAS_Y=\"1\" MEAS_Z=\"1\"/><Q MEAS_X=\"1,5\" MEAS_Y=\"1\" MEAS_Z=\"1\"/></P></S></BASICSCANS></E>",
         {QStringLiteral("A")}, "MEAS_X"},
        {head + "<Q MEAS_X=\"1\" MEAS_Y=\"2\"/></P></S></BASICSCANS></E>", {QStringLiteral("A")}, "MEAS_Z"},
        {head + "<Q MEAS_X=\"1\" MEAS_Y=\"2\" MEAS_Z=\"3\"/></P></S></BASICSCANS></E>",
         {QStringLiteral("A"), QStringLiteral("B")}, "no scan \"B\""},
    };
    for (const Case& c : cases) {
        boxes.clear();
        EXPECT_FALSE(frmLoadXMLDimExp::LoadXMLDimExp(writeFile(QStringLiteral("bad.xml"), c.content), c.scans));
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_TRUE(boxes.lastPrompt().contains(QLatin1String(c.reason))) << boxes.lastPrompt().toStdString();
        EXPECT_EQ(snapshot(), before);
    }
    EXPECT_EQ(main.listUpdates, 0);
    EXPECT_TRUE(main.drawCalls.isEmpty());
}

TEST_F(XmlImportTest, DialogListsImportsAndRecords)
{
    record();
    frmLoadXMLDimExp dlg;
    EXPECT_FALSE(dlg.OKButton->isEnabled());
    EXPECT_FALSE(dlg.Check1->isHidden()) << "shown while recording";
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Import of an XML Dimension Export"));

    chosenFiles = {fixture()};
    dlg.Command1->click();
    EXPECT_EQ(filters, QStringList{QStringLiteral("File XML (*.XML)|*.xml|Tutti file (*.*)|*.*")});
    EXPECT_EQ(dlg.labFileName->text(), fixture());
    ASSERT_EQ(dlg.List1->count(), 6);
    EXPECT_TRUE(dlg.OKButton->isEnabled());

    // A scan of the "SCANS" group is listed only.
    for (int row : {0, 1, 4})
        dlg.List1->item(row)->setSelected(true);
    dlg.OKButton->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("SCAN_A"), QStringLiteral("SCAN_B")}));
    EXPECT_EQ(recorded(), (QStringList{QStringLiteral("LoadXMLExpDim|Start|") + fixture() + QStringLiteral("|0"),
                                       QStringLiteral("LoadXMLExpDim|Load|SCAN_A"), QStringLiteral("LoadXMLExpDim|Load|SCAN_B"),
                                       QStringLiteral("LoadXMLExpDim|End")}));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(XmlImportTest, DialogWithNothingSelectedRecordsAnEmptyBlock)
{
    record();
    frmLoadXMLDimExp dlg;
    chosenFiles = {fixture()};
    dlg.Command1->click();
    dlg.Check1->setChecked(true);
    dlg.OKButton->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(d.CountPSeq(), 0);
    EXPECT_EQ(recorded(), (QStringList{QStringLiteral("LoadXMLExpDim|Start|") + fixture() + QStringLiteral("|1"),
                                       QStringLiteral("LoadXMLExpDim|End")}));
}

TEST_F(XmlImportTest, DialogCancelledOrBadFileKeepsOkOff)
{
    frmLoadXMLDimExp dlg;
    EXPECT_TRUE(dlg.Check1->isHidden());
    chosenFiles = {fixture()};
    dlg.Command1->click();
    ASSERT_TRUE(dlg.OKButton->isEnabled());
    dlg.Command1->click();                 // cancelled
    EXPECT_FALSE(dlg.OKButton->isEnabled());
    EXPECT_TRUE(dlg.labFileName->text().isEmpty());
    EXPECT_TRUE(boxes.shown().isEmpty());

    chosenFiles = {writeFile(QStringLiteral("bad.xml"), "not xml")};
    dlg.Command1->click();
    EXPECT_FALSE(dlg.OKButton->isEnabled());
    EXPECT_EQ(dlg.List1->count(), 0);
    EXPECT_EQ(boxes.shown().size(), 1);
    dlg.OKButton_Click();                  // a bad file imports nothing either way
    EXPECT_EQ(d.CountPSeq(), 0);
}

TEST_F(XmlImportTest, ReplayReadsTheFileOnceForAllScans)
{
    std::vector<clsCommand> block(4);
    for (clsCommand& c : block)
        c.CommandName = QStringLiteral("LoadXMLExpDim");
    block[0].Arg1 = QStringLiteral("Start");
    block[0].Arg2 = fixture();
    block[0].Arg3 = QStringLiteral("1");
    block[1].Arg1 = QStringLiteral("Load");
    block[1].Arg2 = QStringLiteral("TWICE");
    block[2].Arg1 = QStringLiteral("Load");
    block[2].Arg2 = QStringLiteral("SCAN_A");
    block[3].Arg1 = QStringLiteral("End");
    core::MacroRunningFlag = true;
    EXPECT_EQ(document::ReplaySpecialImportBlock(block), engine::ReplayOutcome::Done);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("TWICE"), QStringLiteral("SCAN_A")}));
    EXPECT_EQ(main.active, QStringLiteral("SCAN_A"));

    block[2].Arg2 = QStringLiteral("NOPE");
    EXPECT_EQ(document::ReplaySpecialImportBlock(block), engine::ReplayOutcome::Failed);
    EXPECT_TRUE(core::MacroAbortFlag);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

} // namespace
