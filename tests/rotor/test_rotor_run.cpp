// The rotor window's evaluation run on a results document written in the test, the report
// window it shows (figures, printing to the virtual PDF printer, save and recall of a
// measurement) and the part-data dialog.
#include "RotorEvalTest.h"

#include "PdfTools.h"
#include "PrintDialogAnswer.h"
#include "../document/DocumentHostStub.h"
#include "core/PartData.h"
#include "document/DocumentWriter.h"
#include "drawcontrol/VirtualPdfPrinter.h"
#include "rotor/RotorReportDrawing.h"
#include "rotor/frmSCRCOMPMain.h"
#include "rotor/frmSCRCOMPPartData.h"
#include "rotor/frmSCRCOMPPrint.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>

namespace {

class RotorRunTest : public RotorEvalTest {
protected:
    // The 4-gap rotor measuring every gap's profile (no lead, no pitch), with its four gap scans
    // saved as the rotor's results.
    rotor::clsSCRCOMP saveGapProfileRun()
    {
        rotor::clsSCRCOMP r = gapRotor();
        r.ProfilesToMeasure = "2";
        r.MeaLead = 0;
        r.MeaPitch = 0;
        saveRotor(r);
        addGapScan(QStringLiteral("SCR_PRO_TR$M"), 1.01, 0);
        for (int i = 1; i <= 3; ++i)
            addGapScan(QStringLiteral("SCR_PRO_TR_%1$M").arg(i), 1.01, 90.0 * i);
        QString error;
        EXPECT_TRUE(document::FileSave(rotorFolder() + QStringLiteral("Results_ROT4.crv"), &error))
            << error.toStdString();
        return r;
    }
    void TearDown() override
    {
        plotwerk::VirtualPdfPrinter::setOutputFile(QString());
        RotorEvalTest::TearDown();
    }
    // The rotor of 181 points and its results document: the reference profile 0.01 out, both
    // flanks helices of lead 200.05, and the pitch points with gap 2 turned +0.01 degrees.
    void writeRunResults(bool withFirstFlank = true)
    {
        const rotor::clsSCRCOMP r = gapRotor(181);
        saveRotor(r);
        addGapScan(QStringLiteral("SCR_PRO_TR$M"), 1.01, 0, 181);
        if (withFirstFlank)
            addHelixScan(QStringLiteral("S1$M"), 35, 200.05, true);
        addHelixScan(QStringLiteral("S2$M"), 68, 200.05, true);
        double x1, y1, x2, y2, u, v;
        gapPoint(1, 181, 0, 0, x1, y1, u, v);
        gapPoint(181, 181, 0, 0, x2, y2, u, v);
        addCurve(QStringLiteral("PITCH"), 8, [&](int k, double& x, double& y, double& z) {
            const int gap = k / 2;
            const double nominal = k % 2 == 0 ? std::atan2(y1, x1) : std::atan2(y2, x2);
            const double a = nominal + gap * M_PI / 2 + (gap == 1 ? 0.01 * M_PI / 180 : 0);
            x = 40 * std::cos(a);
            y = 40 * std::sin(a);
            z = 0;
        });
        QString error;
        ASSERT_TRUE(document::FileSave(rotorFolder() + QStringLiteral("Results_ROT4.crv"), &error)) << error.toStdString();
        for (const char* name : {"SCR_PRO_TR$M", "S1$M", "S2$M", "PITCH"}) d.DeletePseqName(QLatin1String(name));
    }
    void selectRotor(frmSCRCOMPMain& w)
    {
        w.File1->setCurrentRow(0);
        w.File1_Click();
        w.showReport = [this](frmSCRCOMPPrint&) { ++reportsShown; };
    }
    int reportsShown = 0;
    DocumentHostStub host;
};

} // namespace

TEST_F(RotorRunTest, NoResultsOrNoProbeFileSaysSoAndShowsNoReport)
{
    struct Case {
        const char* what;
        bool results;
        const char* probe;
        const char* message;
    };
    const Case cases[] = {
        {"no results document", false, "tip2.prbcfg", "No results found!"},
        {"probe configuration missing", true, "none.prbcfg", "Probe file "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rotor::clsSCRCOMP r = gapRotor();
        r.ProbeCFG = c.probe;
        saveRotor(r);
        const QString results = rotorFolder() + QStringLiteral("Results_ROT4.crv");
        QFile::remove(results);
        if (c.results)
            writeFile(QStringLiteral("data/Zolvane/SCRCOMP/Results_ROT4.crv"), "x");
        frmSCRCOMPMain w;
        selectRotor(w);
        ASSERT_TRUE(w.cmdEva->isEnabled());
        w.cmdEva->click();
        EXPECT_TRUE(boxes.lastPrompt().startsWith(QLatin1String(c.message))) << boxes.lastPrompt().toStdString();
        EXPECT_EQ(reportsShown, 0);
        EXPECT_TRUE(w.txtLog->toPlainText().isEmpty());
    }
}

TEST_F(RotorRunTest, RunEvaluatesPrintsSavesAndRecalls)
{
    // The user's plane and a running macro's flag are kept.
    core::CurrentWorkPlane = QStringLiteral("YZ");
    writeRunResults();
    core::MacroRunningFlag = true;
    frmSCRCOMPMain w;
    selectRotor(w);
    ASSERT_TRUE(w.RunEvaluation()) << w.EvaluationFailure.toStdString();
    EXPECT_TRUE(core::MacroRunningFlag);
    core::MacroRunningFlag = false;
    EXPECT_EQ(core::CurrentWorkPlane, QStringLiteral("YZ"));
    EXPECT_EQ(reportsShown, 1);
    EXPECT_EQ(w.ProgressBar1->value(), 100);
    ASSERT_TRUE(w.Report);
    frmSCRCOMPPrint& report = *w.Report;
    const rotor::RotorReportFigures& f = report.Figures;
    ASSERT_TRUE(f.hasProfile && f.hasLead[0] && f.hasLead[1] && f.hasPitch[0] && f.hasPitch[1]);
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(f.lead[k], 200.05, 0.001);
        EXPECT_NEAR(f.fp[k], 0.00698, 1e-5);
        EXPECT_NEAR(f.Fp[k], 0.00698, 1e-5);
        EXPECT_NEAR(f.fu[k], 0.01396, 1e-5);
    }
    ASSERT_TRUE(report.Draw2D1->LoadPseqName(QStringLiteral("Profile")));
    EXPECT_DOUBLE_EQ(report.Draw2D1->GetDoubleProp(QStringLiteral("B")), 90.5);

    const QString pdf = workDir() + QStringLiteral("/rotor.pdf");
    plotwerk::VirtualPdfPrinter::setOutputFile(pdf);
    core::CurrentPrinterName = plotwerk::VirtualPdfPrinter::deviceName();
    boxes.clear();
    ASSERT_TRUE(report.PrintReport());
    EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral("not found!"))) << "the missing logo is said";
    const QString info = RunPdfTool(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")).match(info).hasMatch()) << info.toStdString();
    const QString text = RunPdfTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("ROT4"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("200.050"))) << text.toStdString();
    // The window's File > Print printed at once: it asks the print dialog where to.
    {
        PrintDialogAnswer dialog(workDir() + QStringLiteral("/rotor-chosen.pdf"));
        report.mnuFilePrint->trigger();
        EXPECT_EQ(dialog.asked, 1);
        EXPECT_TRUE(QFile::exists(dialog.file));
    }

    const QString saved = rotorFolder() + QStringLiteral("ROT4_first.crv");
    ASSERT_TRUE(report.SaveMeasurement(saved));
    EXPECT_EQ(readFile(saved), readFile(rotorFolder() + QStringLiteral("Results_ROT4.crv")));
    ASSERT_TRUE(report.RecallMeasurement(saved)) << w.EvaluationFailure.toStdString();
    EXPECT_NEAR(report.Figures.lead[0], 200.05, 0.001);
    EXPECT_NEAR(report.Figures.fp[0], 0.00698, 1e-5);
}

TEST_F(RotorRunTest, TheMeasuredProfileIsTheCurrentCurveAfterTheRun)
{
    writeRunResults();
    frmSCRCOMPMain w;
    selectRotor(w);
    ASSERT_TRUE(w.RunEvaluation()) << w.EvaluationFailure.toStdString();
    // What the tree shows as current is what a curve command ("Separate on tip") finds.
    EXPECT_EQ(main.ActiveName(), QStringLiteral("SCR_PRO_TR$M"));
    EXPECT_EQ(d.GetPSeqName(), main.ActiveName());
    EXPECT_EQ(d.GetStringProp(QStringLiteral("EleType")), QStringLiteral("CRV"));
}

TEST_F(RotorRunTest, MissingFlankIsAnErrorEvenWithAnEvaluatedOneInTheDocument)
{
    writeRunResults(false);
    addCurve(QStringLiteral("S1$M"), 50, [](int k, double& x, double& y, double& z) {
        x = k;
        y = 0;
        z = 0;
    });
    frmSCRCOMPMain w;
    selectRotor(w);
    EXPECT_FALSE(w.RunEvaluation());
    EXPECT_EQ(reportsShown, 0);
    EXPECT_TRUE(boxes.lastPrompt().startsWith(QStringLiteral("Error occured during the evaluation.")));
    EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral("S1$M"))) << boxes.lastPrompt().toStdString();
    EXPECT_TRUE(w.fr1->isVisibleTo(&w));
}

TEST_F(RotorRunTest, PartDataOkCopiesTextsAndHeaderCancelKeepsThem)
{
    saveRotor(gapRotor());
    frmSCRCOMPMain w;
    selectRotor(w);
    core::PartData = {};
    w.CancelMeasure = true;
    {
        frmSCRCOMPPartData dlg(w);
        dlg.Text1[0]->setText(QStringLiteral("Rotor M"));
        dlg.reject();
    }
    EXPECT_TRUE(core::PartData.PartName.isEmpty());
    EXPECT_TRUE(w.CancelMeasure);
    frmSCRCOMPPartData dlg(w);
    for (int k = 0; k < 6; ++k) dlg.Text1[k]->setText(QStringLiteral("T%1").arg(k + 1));
    dlg.OKButton_Click();
    const core::PartDataTexts& p = core::PartData;
    EXPECT_EQ(QStringList({p.PartName, p.Drawing, p.Order, p.PartNumber, p.Operator, p.Note}),
              QStringList({"T1", "T2", "T3", "T4", "T5", "T6"}));
    EXPECT_EQ(p.Header, QStringLiteral("ROT4"));
    EXPECT_FALSE(w.CancelMeasure);
}

// The overall view's passing circle used to be saved as "Dummy" and deleted again, taking a
// document element of that name with it.
TEST_F(RotorRunTest, OverallViewLeavesADocumentElementNamedDummyAlone)
{
    rotor::clsSCRCOMP r = saveGapProfileRun();
    d.InitPSeq();
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("PNT"));
    d.SetDoubleProp(QStringLiteral("X"), 7);
    d.SavePseq(QStringLiteral("Dummy"));
    frmSCRCOMPMain w;
    selectRotor(w);
    ASSERT_TRUE(w.RunEvaluation()) << w.EvaluationFailure.toStdString();
    EXPECT_EQ(main.views, QStringList{QStringLiteral("Total")});
    ASSERT_EQ(main.zoomedTo.size(), 1);
    EXPECT_NE(main.zoomedTo.front(), QStringLiteral("Dummy"));
    EXPECT_FALSE(d.HasPseqName(main.zoomedTo.front())) << "the passing circle is gone";
    const auto kept = d.PeekPseqName(QStringLiteral("Dummy"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->EleType, QStringLiteral("PNT"));
    EXPECT_EQ(kept->x, 7);
}

TEST_F(RotorRunTest, GapProfilesAreEvaluatedAndTheOverallViewRemade)
{
    rotor::clsSCRCOMP r = saveGapProfileRun();
    frmSCRCOMPMain w;
    selectRotor(w);
    ASSERT_TRUE(w.RunEvaluation()) << w.EvaluationFailure.toStdString();
    EXPECT_EQ(main.views, QStringList{QStringLiteral("Total")});
    EXPECT_EQ(main.zoomedTo, QStringList{QStringLiteral("Dummy")});
    EXPECT_FALSE(d.HasPseqName(QStringLiteral("Dummy")));
    // Every gap is evaluated against its own turned nominal: the deviations of the reference.
    const auto reference = points(QStringLiteral("SCR_PRO_TR$M"));
    ASSERT_FALSE(reference.empty());
    for (int i = 1; i <= 3; ++i) {
        const auto gap = points(QStringLiteral("SCR_PRO_TR_%1$M").arg(i));
        ASSERT_EQ(gap.size(), reference.size()) << i;
        for (size_t k = 0; k < gap.size(); k += 10) EXPECT_NEAR(gap[k].d, reference[k].d, 0.001) << i << " " << k;
    }

    r.ProfilesToMeasure = "two";
    saveRotor(r);
    EXPECT_FALSE(w.RunEvaluation());
    EXPECT_TRUE(boxes.lastPrompt().contains(QStringLiteral("\"two\""))) << boxes.lastPrompt().toStdString();
}
