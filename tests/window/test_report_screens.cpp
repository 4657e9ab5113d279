// The airfoil and the profile evaluation windows in the main program after a real engine run,
// and the reports they print through the shipped templates on the virtual PDF printer. The
// window pictures and the printed pages are kept in the folder ZOLVANE_SCREENSHOT names, so
// that a person can look at them too.
#include "NacaSection.h"
#include "WindowTest.h"

#include "PdfTools.h"
#include "PrintDialogAnswer.h"
#include "airfoil/AirfoilParameterTable.h"
#include "airfoil/frmBladeEval.h"
#include "core/ProgramValues.h"
#include "drawcontrol/VirtualPdfPrinter.h"
#include "profile/frmProfileEval.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPixmap>
#include <QStatusBar>

#include <cmath>
#include <memory>

namespace {

QString reportScreenFolder() { return qEnvironmentVariable("ZOLVANE_SCREENSHOT"); }

void reportScreenKeep(QWidget& w, const QString& name)
{
    QApplication::processEvents();
    const QString folder = reportScreenFolder();
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(w.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"))) << name.toStdString();
}

// The printed pages as PNG pictures beside the window pictures.
void reportScreenPages(const QString& pdf, const QString& name)
{
    const QString folder = reportScreenFolder();
    if (folder.isEmpty())
        return;
    QFile::remove(folder + QLatin1Char('/') + name + QStringLiteral(".pdf"));
    QFile::copy(pdf, folder + QLatin1Char('/') + name + QStringLiteral(".pdf"));
    RunPdfTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("110"), QStringLiteral("-png"), pdf,
                                            folder + QLatin1Char('/') + name});
}

} // namespace

class ReportScreenTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        pdf = workDir() + QStringLiteral("/report.pdf");
        plotwerk::VirtualPdfPrinter::setOutputFile(pdf);
        core::CurrentPrinterName = plotwerk::VirtualPdfPrinter::deviceName();
        // The window's report goes through the print dialog, answered with the PDF file.
        dialog = std::make_unique<PrintDialogAnswer>(pdf);
    }
    void TearDown() override
    {
        dialog.reset();
        plotwerk::VirtualPdfPrinter::setOutputFile(QString());
        core::CurrentPrinterName.clear();
        WindowTest::TearDown();
    }

    // A NACA section of chord 80 turned by `turn` degrees and shifted, with a bump of `bump`
    // millimetres pushed out along the normal on part of its upper side.
    void addSection(const QString& name, double turn, double dx, double dy, double bump)
    {
        const curve::PointList pts = NacaSection::fromDigits(6409, 80).points(200);
        const double c = std::cos(turn * M_PI / 180), s = std::sin(turn * M_PI / 180);
        d().InitPSeq();
        for (size_t k = 0; k < pts.size(); ++k) {
            double x = pts[k].x, y = pts[k].y;
            if (bump != 0 && x > 25 && x < 45 && y > 2)
                y += bump * std::sin(M_PI * (x - 25) / 20);
            d().LoadLine(c * x - s * y + dx, s * x + c * y + dy, 0, 0, 0, 0, 0, 0.02, -0.02);
        }
        d().SetStringProp("EleType", "CRV");
        d().SetBoolProp("Visible", true);
        d().SetBoolProp("ConnectPoints", true);
        d().SetBoolProp("Closed", true);
        d().SavePseq(name);
    }
    bool shown(const QString& name) { return d().LoadPseqName(name) && d().GetBoolProp("Visible"); }
    static void choose(QListWidget* list, const QString& name)
    {
        list->setCurrentItem(list->findItems(name, Qt::MatchExactly).value(0));
    }

    // The status bar tells where the report went, not hidden under an older passing note.
    void expectToldWhere(const QString& file)
    {
        EXPECT_EQ(w->StatusPanel(1)->text(), "Printed to the PDF file " + file + ".");
        EXPECT_TRUE(w->statusBar()->currentMessage().isEmpty()) << w->statusBar()->currentMessage().toStdString();
    }

    QString pdf;
    std::unique_ptr<PrintDialogAnswer> dialog;
};

TEST_F(ReportScreenTest, AirfoilEvaluationAndItsReport)
{
    addSection("NOM", 0, 0, 0, 0);
    addSection("MEA", 3, 0.2, -0.1, 0.05);
    w->resize(1400, 950);
    frmBladeEval dlg(w.get());
    dlg.show();
    QApplication::processEvents();
    choose(dlg.lstNom, "NOM");
    dlg.lstNom_Click();
    choose(dlg.lstMea, "MEA");
    dlg.lstMea_Click();
    dlg.commandCalcNom_Click();
    for (int row = 0; row < dlg.ListPar->count(); ++row)
        dlg.ListPar->item(row)->setCheckState(Qt::Checked);
    dlg.chkPrint->setChecked(true);
    choose(dlg.File1, "AirfoilReport1.xml");
    ASSERT_NE(dlg.File1->currentItem(), nullptr);
    reportScreenKeep(dlg, "airfoil_eval_before");
    ASSERT_TRUE(dlg.OKButton_Click()) << recorder->lastPrompt().toStdString();
    reportScreenKeep(dlg, "airfoil_eval_after");
    reportScreenKeep(*w, "airfoil_main");
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(dialog->asked, 1) << "the report went without a print dialog";
    expectToldWhere(pdf);
    reportScreenPages(pdf, "airfoil_report");
    // The linear graph, made after the whole-profile views, stays out of them: on the page its
    // side captions were printed in the whole-profile field and both side fields too, and the
    // drawing ended with the developed curve over the section. In its own field the captions
    // stand below the developed curve and were cut off while the field was 22 mm high.
    const QString words = RunPdfTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const QString& caption : {QStringLiteral("Convex"), QStringLiteral("Concave")})
        EXPECT_EQ(words.count(caption), 1) << caption.toStdString() << "\n" << words.toStdString();
    EXPECT_TRUE(shown("Global_NOM"));
    EXPECT_FALSE(shown("GlobalLinear_NOM"));

    // Played by a macro, the window's run prints where the macro's printer settings say, unasked.
    const QString macroPdf = workDir() + QStringLiteral("/macro-report.pdf");
    plotwerk::VirtualPdfPrinter::setOutputFile(macroPdf);
    core::MacroRunningFlag = true;
    const bool replayed = dlg.OKButton_Click();
    core::MacroRunningFlag = false;
    ASSERT_TRUE(replayed);
    EXPECT_EQ(dialog->asked, 1);
    EXPECT_TRUE(QFile::exists(macroPdf));
    expectToldWhere(macroPdf);
    if (!reportScreenFolder().isEmpty())
        for (const char* view : {"LE_NOM", "TE_NOM", "GlobalLinear_NOM"}) {
            w->RecallView(view, false);
            reportScreenKeep(*w, QStringLiteral("airfoil_view_") + QLatin1String(view));
        }
}

TEST_F(ReportScreenTest, ProfileEvaluationAndItsReport)
{
    addSection("NOM", 0, 0, 0, 0);
    addSection("MEA", 2, 0.1, 0.05, -0.04);
    w->resize(1400, 950);
    frmProfileEval dlg(w.get());
    dlg.show();
    QApplication::processEvents();
    choose(dlg.lstNom, "NOM");
    dlg.lstNom_Click();
    choose(dlg.lstMea, "MEA");
    dlg.lstMea_Click();
    dlg.chkPrint->setChecked(true);
    choose(dlg.File1, "ProfileReport1.xml");
    ASSERT_NE(dlg.File1->currentItem(), nullptr);
    reportScreenKeep(dlg, "profile_eval_before");
    ASSERT_TRUE(dlg.OKButton_Click()) << recorder->lastPrompt().toStdString();
    reportScreenKeep(dlg, "profile_eval_after");
    reportScreenKeep(*w, "profile_main");
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(dialog->asked, 1) << "the report went without a print dialog";
    expectToldWhere(pdf);
    reportScreenPages(pdf, "profile_report");
    EXPECT_TRUE(shown("Global_NOM"));
    EXPECT_FALSE(shown("GlobalLinear_NOM"));
}
