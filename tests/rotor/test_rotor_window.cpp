// The rotor window offscreen: the list of the rotor folder, the buttons, the summary and the
// preview of a rotor, Copy and Delete; and every key the rotor windows ask for is in "c2.csv".
#include "RotorFolderTest.h"
#include "core/AppSettings.h"
#include "core/ProgramValues.h"
#include "drawcontrol/Draw2D.h"
#include "platform/lexlang/LexLang.h"
#include "platform/msgbox/MsgBox.h"
#include "rotor/RotorPreviews.h"
#include "rotor/RotorReportDrawing.h"
#include "rotor/clsSCRCOMP.h"
#include "rotor/frmSCRCOMPMain.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <cmath>

namespace {

class RotorWindowTest : public RotorFolderTest {
protected:
    // A rotor of four points on a circle of radius 10 and its lobes.
    void saveWindowRotor(const char* name, int lobes)
    {
        rotor::clsSCRCOMP r;
        r.ID = name;
        r.LeadsNumber = lobes;
        r.Lead = 200;
        r.ProbeCFG = "probe1";
        for (int k = 0; k < 4; ++k) {
            const double a = 0.3 + k * 0.4;
            r.AddPoint(10 * std::cos(a), 10 * std::sin(a), 0, std::cos(a), std::sin(a), 0, 0, 0, 0);
        }
        std::string error;
        ASSERT_TRUE(r.SaveSCRCOMP((folder() + QLatin1String(name)).toStdString(), &error)) << error;
    }
    static QStringList listed(const frmSCRCOMPMain& w)
    {
        QStringList names;
        for (int i = 0; i < w.File1->count(); ++i) names << w.File1->item(i)->text();
        return names;
    }
    static void selectRow(frmSCRCOMPMain& w, int row)
    {
        w.File1->setCurrentRow(row);
        w.File1_Click();
    }
};

} // namespace

TEST_F(RotorWindowTest, EmptyFolderEnablesOnlyNewSettingsAndClose)
{
    frmSCRCOMPMain w;
    EXPECT_EQ(w.File1->count(), 0);
    for (QPushButton* b : {w.cmdNew, w.Command2, w.OKButton}) EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    for (QPushButton* b : {w.cmdEva, w.cmdMea, w.cmdEdit, w.cmdDelete, w.cmdCopy, w.Command1})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_TRUE(w.Text1->toPlainText().isEmpty());
}

TEST_F(RotorWindowTest, ListsRotorsOnlyAndShowsTheSelectedOne)
{
    saveWindowRotor("R1", 4);
    saveWindowRotor("a2", 1);
    for (const char* other : {"Results_R1.crv", "R1.prg", "R.1"}) writeFile(QStringLiteral("data/Zolvane/SCRCOMP/") + QLatin1String(other), "x");
    frmSCRCOMPMain w;
    EXPECT_EQ(listed(w), QStringList({"a2", "R1"}));
    selectRow(w, 1);
    EXPECT_TRUE(w.cmdEdit->isEnabled());
    EXPECT_EQ(w.Text1->toPlainText().count(QLatin1Char('\n')), 12);
    const QStringList summary = w.RotorSummary().split(QStringLiteral("\r\n"));
    ASSERT_EQ(summary.size(), 13);
    EXPECT_TRUE(summary[0].endsWith(QStringLiteral(" - R1")));
    EXPECT_TRUE(summary[2].endsWith(QStringLiteral(":200")));
    EXPECT_EQ(summary[7], QStringLiteral("Probe CFG: probe1"));

    // The preview draws turned copies: the stored profile stays as loaded, bit for bit.
    ASSERT_TRUE(w.Draw2D1->LoadPseqName(QStringLiteral("PROF_TR")));
    const int n = w.Draw2D1->CountLines();
    ASSERT_EQ(n, 4);
    for (int i = 1; i <= n; ++i) {
        double x, y, z, u, v, ww, d, ut, lt;
        w.Draw2D1->GetLine(i, x, y, z, u, v, ww, d, ut, lt);
        const core::Point& p = w.Scrcomp.Points()[static_cast<size_t>(i - 1)];
        EXPECT_EQ(std::round(x * 1e7), std::round(p.X * 1e7)) << i;
        EXPECT_EQ(std::round(y * 1e7), std::round(p.Y * 1e7)) << i;
    }
    EXPECT_EQ(w.Draw2D1->CountPSeq(), 1) << "no turned copy is left in the store";
}

TEST_F(RotorWindowTest, CopyAndDelete)
{
    saveWindowRotor("R1", 3);
    saveWindowRotor("OTHER", 3);
    writeFile(QStringLiteral("data/Zolvane/SCRCOMP/Results_R1.crv"), "x");
    platform::MsgBoxRecorder boxes;
    frmSCRCOMPMain w;
    selectRow(w, 1);
    ASSERT_EQ(w.File1->currentItem()->text(), QStringLiteral("R1"));

    for (const char* refused : {"../x", "a/b", "a\\b", "R.1"}) {
        boxes.queueInput(QLatin1String(refused));
        w.cmdCopy_Click();
    }
    EXPECT_EQ(listed(w), QStringList({"OTHER", "R1"}));
    EXPECT_FALSE(QFile::exists(workDir() + QStringLiteral("/x")));
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("R.1"))) << "a file with an extension is never listed";

    boxes.queueInput(QString(), false);   // Cancel
    w.cmdCopy_Click();
    EXPECT_EQ(listed(w), QStringList({"OTHER", "R1"}));

    // Over another rotor: asked first; No keeps it.
    boxes.queueInput(QStringLiteral("other"));
    boxes.queueButton(platform::vbNo);
    w.cmdCopy_Click();
    rotor::clsSCRCOMP other;
    ASSERT_TRUE(other.LoadSCRCOMP((folder() + QStringLiteral("OTHER")).toStdString()));
    EXPECT_EQ(other.ID, "OTHER");

    boxes.queueInput(QStringLiteral("r2"));
    w.cmdCopy_Click();
    EXPECT_EQ(listed(w), QStringList({"OTHER", "R1", "r2"}));
    EXPECT_EQ(w.Scrcomp.ID, "r2") << "the ID is the name as typed";
    rotor::clsSCRCOMP copy;
    ASSERT_TRUE(copy.LoadSCRCOMP((folder() + QStringLiteral("r2")).toStdString()));
    EXPECT_EQ(copy.ID, "R2");
    EXPECT_EQ(copy.CountLines(), 4);

    selectRow(w, 1);
    boxes.queueButton(platform::vbNo);
    w.cmdDelete_Click();
    EXPECT_EQ(listed(w).size(), 3);
    selectRow(w, 1);
    boxes.queueButton(platform::vbYes);
    w.cmdDelete_Click();
    EXPECT_EQ(listed(w), QStringList({"OTHER", "r2"}));
    EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("Results_R1.crv"))) << "only the rotor file goes";
    EXPECT_FALSE(w.cmdDelete->isEnabled());
}

TEST_F(RotorWindowTest, AHugeLobeCountIsRefusedAndNeverLoopedOver)
{
    // A rotor file with LeadsNumber=200000000 froze the window: the preview drew one turned
    // copy of the profile per lobe.
    saveWindowRotor("HUGE", 4);
    saveWindowRotor("R1", 4);
    const QString hugePath = folder() + QStringLiteral("HUGE");
    QByteArray bytes = readFile(hugePath);
    ASSERT_TRUE(bytes.contains("LeadsNumber=4\r\n"));
    bytes.replace("LeadsNumber=4\r\n", "LeadsNumber=200000000\r\n");
    {
        QFile huge(hugePath);
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly | QIODevice::Truncate));
        huge.write(bytes);
    }

    platform::MsgBoxRecorder boxes;
    frmSCRCOMPMain w;
    ASSERT_EQ(listed(w), QStringList({"HUGE", "R1"}));
    selectRow(w, 0);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral("LeadsNumber"))) << boxes.lastPrompt().toStdString();
    EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral("1 to 100"))) << boxes.lastPrompt().toStdString();

    // A record that never went through the reader: the drawings draw the profile once.
    selectRow(w, 1);
    for (int lobes : {200000000, 2000000000, 101, -5}) {
        rotor::DrawRotorSection(*w.Draw2D1, lobes);
        rotor::DrawRotorLobes(*w.Draw2D1, QStringLiteral("PROF_TR"), lobes);
        EXPECT_EQ(w.Draw2D1->CountPSeq(), 1) << lobes;
    }
}

TEST(RotorLanguageTable, HoldsEveryKeyTheRotorWindowsAskFor)
{
    platform::LexLang table;
    ASSERT_TRUE(table.LoadTable(programFile("c2.csv"), 1));
    QStringList asked;
    for (const char* file : {"frmSCRCOMPMain.cpp", "frmSCRCOMPSettings.cpp", "frmSCRCOMPNew.cpp"}) {
        QFile source(testData(QStringLiteral("../../main/rotor/") + QLatin1String(file)));
        if (!source.open(QIODevice::ReadOnly))
            GTEST_SKIP() << "sources not found";
        const QString text = QString::fromUtf8(source.readAll());
        static const QRegularExpression key(QStringLiteral(R"re((?:RotorText\(|GetText\(QStringLiteral\(|label\(\w+, |\{&\w+, |\{)"([A-Z0-9]+)")re"));
        for (auto m = key.globalMatch(text); m.hasNext();) asked << m.next().captured(1);
    }
    EXPECT_GT(asked.size(), 20) << "the scan found the windows' captions";
    for (const QString& k : asked) EXPECT_TRUE(table.HasText(k)) << k.toStdString();
}

TEST_F(RotorWindowTest, ARotorFileReadInPartCanBeEditedAndDeletedOnly)
{
    saveWindowRotor("GOOD", 4);
    saveWindowRotor("BADVALUE", 4);
    saveWindowRotor("BADPOINT", 4);
    const auto spoil = [this](const char* name, const QByteArray& from, const QByteArray& to) {
        QFile f(folder() + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        f.close();
        const qsizetype at = bytes.indexOf(from);
        ASSERT_GE(at, 0);
        bytes.replace(at, from.size(), to);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    spoil("BADVALUE", "\r\nLead=", "\r\nLead=x");
    spoil("BADPOINT", "$POINTS\r\n", "$POINTS\r\n1;2;x\r\n");
    platform::MsgBoxRecorder boxes;
    frmSCRCOMPMain w;
    ASSERT_EQ(listed(w), (QStringList{QStringLiteral("BADPOINT"), QStringLiteral("BADVALUE"), QStringLiteral("GOOD")}));
    const QList<QPushButton*> reading{w.cmdEva, w.cmdMea, w.cmdCopy, w.Command1};
    for (int row : {0, 1, 2}) {
        SCOPED_TRACE(listed(w)[row].toStdString());
        boxes.clear();
        selectRow(w, row);
        const bool readable = row == 2;
        EXPECT_EQ(boxes.lastPrompt().isEmpty(), readable) << boxes.lastPrompt().toStdString();
        for (QPushButton* b : reading) EXPECT_EQ(b->isEnabled(), readable) << b->text().toStdString();
        EXPECT_TRUE(w.cmdEdit->isEnabled());
        EXPECT_TRUE(w.cmdDelete->isEnabled());
    }
    // Delete of the one with an unreadable value.
    selectRow(w, 1);
    boxes.queueButton(platform::vbYes);
    w.cmdDelete->click();
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("BADVALUE")));
    EXPECT_EQ(listed(w), (QStringList{QStringLiteral("BADPOINT"), QStringLiteral("GOOD")}));
}
