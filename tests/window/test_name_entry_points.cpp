// Names that would not read back as written. The document reader drops blanks around a value,
// a line break ends a line and a comma ends a macro field: the curve editor renamed C1 to "C2 "
// while C2 existed, the tree showed two "C2", and File > Open kept one of them. Every place
// where a name is entered refuses such a name with the system's message and leaves the document
// as it was; the document saved and opened again holds every element. A document that holds two
// elements of one name anyway (an older one) keeps both, the later under a new name, and says so.
#include "WindowTest.h"

#include "core/MainWindowLink.h"
#include "curveops/PointSorting.h"
#include "derived/PointConstructions.h"
#include "dimensions/DimensionWorkers.h"
#include "document/DocumentReader.h"
#include "document/DocumentWriter.h"
#include "document/XyOnlyReader.h"
#include "editors/frmEditCRV.h"
#include "editors/frmListCurves.h"
#include "engine/DialogSupport.h"
#include "engine/frmCalcVectors.h"
#include "generate/GeneratedCurve.h"
#include "generate/IntersectionPoints.h"
#include "generate/frmGenPNT.h"

#include <QLineEdit>
#include <QTreeWidget>

#include <functional>

namespace {

class NameEntryTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        addCurve("C1", {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}});
        addCurve("C2", {{30, 0, 0}, {32, 1, 0}, {34, 0, 0}});
        addElement("P1", "PNT", 1, 2);
        addElement("L1", "LIN", 0, 0);
        d().LoadPseqName("L1");
        d().SetDoubleProp("U", 1);
        d().SavePseq("L1");
        current("C1");
    }
    void current(const QString& name)
    {
        d().LoadPseqName(name);
        w->ActiveName() = name;
    }
    // Every element's name and point count, in store order.
    QStringList document()
    {
        QStringList out;
        for (int i = 1; i <= d().CountPSeq(); ++i)
            out << QStringLiteral("%1:%2").arg(d().PeekPseq(i)->PSeqName).arg(d().PeekPseq(i)->Count());
        return out;
    }
    // The document saved, emptied and opened again.
    QStringList savedAndReopened()
    {
        const QString file = workDir() + "/names.crv";
        QString error;
        EXPECT_TRUE(document::FileSave(file, &error)) << error.toStdString();
        while (d().CountPSeq() > 0)
            d().DeletePseq(1);
        EXPECT_TRUE(document::LoadCRV(file, false, &error)) << error.toStdString();
        return document();
    }
};

} // namespace

TEST_F(NameEntryTest, EveryEntryPointRefusesANameThatWouldNotReadBack)
{
    const QString refusal = w->GetText("NAME01").section('%', 1);   // the message after the name
    ASSERT_FALSE(refusal.isEmpty());
    const QString bad[] = {"C2 ",  " C2",  "C\t2", "C,2", "C\n2", "C2\r", QStringLiteral("C2") + QChar(0x00A0),
                           QStringLiteral("C") + QChar(0x2028) + "2",     QStringLiteral("\x01") + "C2"};
    const QString xyFolder = workDir() + "/xy";
    QDir().mkpath(xyFolder);
    const struct {
        const char* what;
        std::function<void(const QString&)> enter;
        bool prefix = false;   // begins several names: it may end with white space
    } entries[] = {
        {"Edit > Copy", [&](const QString& n) { current("C1"); recorder->queueInput(n); w->RunEntry("mnuEditCopy"); }},
        {"Edit > Rename", [&](const QString& n) { current("C1"); recorder->queueInput(n); w->RunEntry("mnuEditRename"); }},
        {"a label of the tree",
         [&](const QString& n) {
             current("P1");
             w->List_UpDate();
             const auto found = w->TreeView1->findItems("P1", Qt::MatchExactly | Qt::MatchRecursive);
             ASSERT_FALSE(found.isEmpty());
             w->TreeView1_NodeClick(found.front());
             found.front()->setText(0, n);
         }},
        {"the curve editor",
         [&](const QString& n) {
             current("C1");
             frmEditCRV editor;
             editor.txtName->setText(n);
             EXPECT_FALSE(editor.butOK_Click());
         }},
        {"the point-list editor",
         [&](const QString& n) {
             current("P1");
             frmListCurves editor;
             editor.txtName->setText(n);
             EXPECT_FALSE(editor.butOK_Click());
         }},
        {"the nominal point dialog",
         [&](const QString& n) {
             frmGenPNT dialog;
             dialog.txtName->setText(n);
             dialog.txtX->setText("1");
             EXPECT_FALSE(dialog.OKButton_ClickMacro());
         }},
        {"a derived point", [&](const QString& n) { EXPECT_FALSE(derived::CreatePerPnt("P1", "L1", n)); }},
        {"a generated curve",
         [&](const QString& n) { EXPECT_FALSE(generate::AppendGeneratedRows(n, [&] { d().LoadLine(1, 1, 0, 0, 0, 0, 0, 0, 0); })); }},
        {"intersection points", [&](const QString& n) { EXPECT_TRUE(generate::CreateIntPoint(n, "L1", "C1", true).isEmpty()); },
         true},
        {"an engine operation",
         [&](const QString& n) {
             EXPECT_FALSE(frmCalcVectors::Calc2D("C1", n, "N", 0.005, 0, "N", "Y", "L", 0));
         }},
        {"a sorted copy", [&](const QString& n) { current("C1"); EXPECT_FALSE(curveops::SortAng(0, true, n)); }},
        {"a dimension",
         [&](const QString& n) {
             EXPECT_EQ(dimensions::InsertDimPos(n, dimensions::OriginOfWorkPlane(), "P1", {1, 1, 0, 0, 0, 0, 0}, true),
                       dimensions::Inserted::Refused);
         }},
        {"a point file named after its curve",
         [&](const QString& n) {
             QString file = n;
             file.replace('\n', ' ').replace('\r', ' ').replace(QChar(0x2028), ' ');   // what a file name may hold
             if (file == n) {
                 const QString path = xyFolder + '/' + file + ".txt";
                 writeFile("xy/" + file + ".txt", "1;2\r\n3;4\r\n");
                 EXPECT_FALSE(document::LoadXYOnly(path, 0));
             }
         }},
    };
    const QStringList before = document();
    for (const auto& e : entries) {
        for (const QString& name : bad) {
            // A prefix goes on with a number: a blank at its end is inside the names.
            if (e.prefix && name.back().isSpace() && name.back().category() != QChar::Other_Control)
                continue;
            SCOPED_TRACE(std::string(e.what) + " \"" + name.toStdString() + "\"");
            recorder->clear();
            e.enter(name);
            EXPECT_EQ(document(), before);
            if (!recorder->shown().isEmpty()) {
                EXPECT_TRUE(recorder->lastPrompt().contains(refusal)) << recorder->lastPrompt().toStdString();
            }
        }
    }
    EXPECT_EQ(savedAndReopened(), before);

    // The names next to them are taken: inner blanks and other characters are names as written.
    for (const QString& good : {QStringLiteral("C 3"), QStringLiteral("C;3"), QStringLiteral("Ç3_ü")}) {
        current("C1");
        recorder->queueInput(good);
        w->RunEntry("mnuEditCopy");
        EXPECT_TRUE(d().HasPseqName(good)) << good.toStdString();
    }
    const QStringList taken = document();
    EXPECT_EQ(taken.size(), before.size() + 3);
    EXPECT_EQ(savedAndReopened(), taken);
}

// The document: "Name=C2" and "Name=C2 " read as one name, and File > Open dropped the
// first C2 without a word.
TEST_F(NameEntryTest, ADocumentWithTwoElementsOfOneNameKeepsBothAndSaysSo)
{
    const auto block = [](const char* name, double x) {
        return QByteArray("$POINT SETTINGS\r\nName=") + name + "\r\nEleType=CRV\r\n$START POINTS\r\n" +
               QByteArray::number(x) + ", 0, 0, 0, 0, 0, 0, 0, 0\r\n$END POINTS\r\n";
    };
    const QString file = writeFile("twice.crv", "$GENERAL\r\n$END GENERAL\r\n" + block("C2", 30) + block("C2 ", 40) +
                                                    block("C2_1", 50) + block("C2", 60));
    // Merged into a document that holds C2_2 already: the new names are free in both.
    while (d().CountPSeq() > 0)
        d().DeletePseq(1);
    addCurve("C2_2", {{1, 1, 0}});
    recorder->clear();
    QString error;
    ASSERT_TRUE(document::LoadCRV(file, true, &error)) << error.toStdString();
    EXPECT_EQ(document(), (QStringList{"C2_2:1", "C2:1", "C2_3:1", "C2_1:1", "C2_4:1"}));
    EXPECT_EQ(element("C2").Item(1).x, 30);
    EXPECT_EQ(element("C2_3").Item(1).x, 40);
    EXPECT_EQ(element("C2_4").Item(1).x, 60);
    ASSERT_EQ(recorder->shown().size(), 1);
    EXPECT_TRUE(recorder->lastPrompt().contains("\"C2\" -> \"C2_3\"\n\"C2\" -> \"C2_4\"")) << recorder->lastPrompt().toStdString();
}
