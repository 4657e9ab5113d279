// The pitch page and the "Axial Pitch Data" listing printed on the virtual PDF printer: the
// values of the two diagrams, their frames' places on the sheet, and a page with nothing to print.
#include "PdfBoxes.h"
#include "PdfPageTest.h"
#include "PdfTools.h"
#include "PrintDialogAnswer.h"

#include "core/AppSettings.h"
#include "core/PartData.h"
#include "core/ProgramValues.h"
#include "gear/frmPitchLinear.h"
#include "platform/msgbox/MsgBox.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <map>
#include <memory>

namespace {

class PitchPrintPageTest : public PdfPageTest {
protected:
    void SetUp() override
    {
        PdfPageTest::SetUp();
        core::PartData = core::PartDataTexts{};
        core::PartData.PartName = QStringLiteral("PARTNAME");
        // The print buttons ask where to print: the dialog answers with the test's PDF file.
        printDialog = std::make_unique<PrintDialogAnswer>(pdf);
    }
    void TearDown() override
    {
        printDialog.reset();
        core::PartData = core::PartDataTexts{};
        PdfPageTest::TearDown();
    }
    std::unique_ptr<PrintDialogAnswer> printDialog;
    platform::MsgBoxRecorder printBoxes; // the logo warnings of a test folder without logos
    // Pitches along X from their single deviations against a nominal 10.
    void addPrintRow(const QString& name, const std::vector<double>& fp)
    {
        main.draw.InitPSeq();
        double x = 0;
        main.draw.LoadLine(x, 35, 0, 0, 0, 0, 0, 0, 0);
        for (double f : fp) {
            x += 10 + f;
            main.draw.LoadLine(x, 35, 0, 0, 0, 0, 0, 0, 0);
        }
        main.draw.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        main.draw.SavePseq(name);
    }
    // Top left corners of the words of the printed page in millimetres from the sheet's top left.
    std::multimap<QString, QPointF> printedWords() const
    {
        const QString html = RunPdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        std::multimap<QString, QPointF> words;
        static const QRegularExpression re(
            QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
        for (auto it = re.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            const double mm = 25.4 / 72;
            words.emplace(m.captured(4), QPointF(m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm));
            words.emplace(m.captured(4) + QStringLiteral("|bottom"),
                          QPointF(m.captured(1).toDouble() * mm, m.captured(3).toDouble() * mm));
        }
        return words;
    }
};

} // namespace

TEST_F(PitchPrintPageTest, PitchPageShowsBothValuesInItsFrames)
{
    // Single deviations from -0.007 to 0.004, running sums from -0.010 to 0.012.
    addPrintRow(QStringLiteral("ROW"), {0.004, -0.007, -0.007, 0.004, 0.004, 0.004, 0.004, 0.004, 0.002});
    main.draw.LoadPseqName(QStringLiteral("ROW"));
    frmPitchLinear dialog;
    dialog.txtNomDivision->setText(QStringLiteral("10"));
    ASSERT_TRUE(dialog.Command4_Click());
    EXPECT_EQ(printDialog->asked, 1) << "the print button goes through the print dialog";
    const QString text = RunPdfTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("fp 0.007"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Fp 0.022"))) << text.toStdString();

    const auto words = printedWords();
    ASSERT_EQ(words.count(QStringLiteral("fp")), 1u);
    ASSERT_EQ(words.count(QStringLiteral("Fp")), 1u);
    ASSERT_EQ(words.count(QStringLiteral("PARTNAME|bottom")), 1u);
    const QPointF fp = words.find(QStringLiteral("fp"))->second, Fp = words.find(QStringLiteral("Fp"))->second;
    const QPointF part = words.find(QStringLiteral("PARTNAME|bottom"))->second;
    // The part name stands on 30 mm of the main frame at x 25; the fp frame's top is at 130,
    // the Fp frame's at 200, both from x 15.
    EXPECT_NEAR(part.y() - fp.y(), 100, 1.5) << "fp diagram from 80 to 130 mm";
    EXPECT_NEAR(fp.y() - Fp.y(), 70, 0.3) << "Fp diagram from 150 to 200 mm";
    EXPECT_NEAR(part.x() - fp.x(), 10, 0.5);
    EXPECT_NEAR(Fp.x(), fp.x(), 0.3);
}

TEST_F(PitchPrintPageTest, ListingReportAndNothingToPrint)
{
    addPrintRow(QStringLiteral("ROW"), {0.001, 0.002, 0.004});
    main.draw.LoadPseqName(QStringLiteral("ROW"));
    frmPitchLinear dialog;
    dialog.txtNomDivision->setText(QStringLiteral("5*2"));
    ASSERT_TRUE(dialog.Command3_Click());
    EXPECT_EQ(printDialog->asked, 1) << "the print button goes through the print dialog";
    const QString text = RunPdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const char* line : {"Axial Pitch Data", "===============================", "Nominal pitch: 5*2",
                             "3-4: 10.004 fp:0.004", "1-4 Fpi: 0.007"})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line;

    main.draw.InitPSeq();
    printBoxes.clear();
    frmPitchLinear empty;
    empty.comboSource->setCurrentIndex(-1);
    QFile::remove(pdf);
    EXPECT_FALSE(empty.Command4_Click()) << "no preview yet";
    EXPECT_EQ(printDialog->asked, 1) << "nothing to print is said before any dialog";
    EXPECT_FALSE(printBoxes.shown().isEmpty());
    EXPECT_FALSE(QFile::exists(pdf));
}

// Both print buttons of the linear-pitch dialog were captioned "Print", and the listing's button
// printed an almost empty "Axial Pitch Data" page, without a word, before any source was chosen.
// Each caption says what it prints; with nothing to print either button says so and no page
// goes out; with a preview each prints its own page only.
TEST_F(PitchPrintPageTest, LinearPitchButtonsSayWhatTheyPrintAndPrintOnlyWhatIsThere)
{
    frmPitchLinear dialog;
    dialog.show();
    EXPECT_TRUE(dialog.Command3->text().contains(QStringLiteral("Axial Pitch Data")));
    EXPECT_TRUE(dialog.Command4->text().contains(QStringLiteral("fp / Fp")));
    for (QPushButton* b : {dialog.Command3, dialog.Command4}) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_GE(b->width(), b->sizeHint().width()) << "the whole caption shows";
        EXPECT_GE(b->x(), dialog.txtAmp->geometry().right());
        EXPECT_LE(b->geometry().right(), dialog.Frame2->width());
    }
    EXPECT_LT(dialog.Command3->geometry().right(), dialog.Command4->x());

    struct Button {
        const char* what;
        QPushButton* button;
        const char* prints;     // on its page
        const char* notPrinted; // the other button's
    };
    const Button buttons[] = {
        {"listing", dialog.Command3, "Axial Pitch Data", "Fp 0.0"},
        {"diagrams", dialog.Command4, "Fp 0.022", "Axial Pitch Data"},
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(std::string("no source yet, ") + b.what);
        printBoxes.clear();
        b.button->click();
        ASSERT_EQ(printBoxes.shown().size(), 1);
        EXPECT_EQ(printBoxes.shown().front().prompt,
                  QStringLiteral("Nothing to print yet: choose the source points first."));
        EXPECT_EQ(printDialog->asked, 0) << "nothing to print is said before any print dialog";
        EXPECT_FALSE(QFile::exists(pdf));
    }

    // Single deviations from -0.007 to 0.004, cumulative ones from -0.010 to 0.012.
    addPrintRow(QStringLiteral("ROW"), {0.004, -0.007, -0.007, 0.004, 0.004, 0.004, 0.004, 0.004, 0.002});
    dialog.comboSource->addItem(QStringLiteral("ROW"));
    dialog.comboSource->setCurrentIndex(dialog.comboSource->findText(QStringLiteral("ROW")));
    dialog.txtNomDivision->setText(QStringLiteral("5*2"));
    // An expression being typed is no nominal pitch: the listing keeps the one it was made for.
    dialog.txtNomDivision->setText(QStringLiteral("5*"));
    printBoxes.clear();
    for (const Button& b : buttons) {
        SCOPED_TRACE(std::string("with a preview, ") + b.what);
        QFile::remove(pdf);
        b.button->click();
        ASSERT_TRUE(QFile::exists(pdf));
        const QString text =
            RunPdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(text.contains(QLatin1String(b.prints))) << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String(b.notPrinted))) << text.toStdString();
        if (b.button == dialog.Command3) {
            EXPECT_TRUE(text.contains(QStringLiteral("Nominal pitch: 5*2"))) << text.toStdString();
        }
    }
    EXPECT_EQ(printDialog->asked, 2);
    for (const platform::MsgBoxRequest& box : printBoxes.shown())
        EXPECT_TRUE(box.prompt.contains(QStringLiteral("Image file"))) << "only logo warnings: " << box.prompt.toStdString();
}

// A row of 400 pitches with part data of 100 to 125 characters and a nominal pitch typed as a
// long expression, at Decimals 3 and 5: the page keeps every text on the sheet, readable and
// apart; the listing goes on over further sheets with every one of its lines, in order.
TEST_F(PitchPrintPageTest, ManyPitchesAndLongTextsStayOnTheSheetAndApart)
{
    const QString words = QStringLiteral("Housing cover bearing seat left flange WWWW MMMM turned and ground 0123456789 ");
    QString* values[] = {&core::PartData.PartName, &core::PartData.Drawing,  &core::PartData.Order,
                         &core::PartData.PartNumber, &core::PartData.Operator, &core::PartData.Note};
    for (int i = 0; i < 6; ++i)
        *values[i] = QStringLiteral("V%1 ").arg(i + 1) + (words + words).left(100 + 5 * i - 3);
    std::vector<double> fp;
    for (int k = 0; k < 400; ++k)
        fp.push_back(0.003 * std::sin(k * 0.7));
    addPrintRow(QStringLiteral("ROW"), fp);
    QString nominal = QStringLiteral("10");
    for (int k = 0; k < 60; ++k)
        nominal += QStringLiteral("+0*%1").arg(k);
    const int decimalsBefore = core::AppSettings.Decimals;
    for (int decimals : {3, 5}) {
        SCOPED_TRACE(decimals);
        core::AppSettings.Decimals = decimals;
        main.draw.LoadPseqName(QStringLiteral("ROW"));
        frmPitchLinear dialog;
        dialog.txtNomDivision->setText(nominal);
        for (auto button : {&frmPitchLinear::Command4_Click, &frmPitchLinear::Command3_Click}) {
            QFile::remove(pdf);
            ASSERT_TRUE((dialog.*button)());
            const auto pages = pdfboxes::ReadPdfPages(pdf);
            ASSERT_FALSE(pages.empty());
            EXPECT_EQ(pdfboxes::WordsOffTheSheet(pages).join(QLatin1Char('\n')).toStdString(), "");
            EXPECT_EQ(pdfboxes::OverlappingWords(pages).join(QLatin1Char('\n')).toStdString(), "");
            EXPECT_EQ(pdfboxes::WordsBelowSize(pages, 5).join(QLatin1Char('\n')).toStdString(), "");
        }
        // The listing: every line of the dialog's listing on a sheet, in order.
        const auto pages = pdfboxes::ReadPdfPages(pdf);
        EXPECT_GT(pages.size(), 5u);
        QStringList printed;
        for (const pdfboxes::PdfPage& page : pages)
            printed += pdfboxes::PrintedLines(page);
        QStringList listing = dialog.Text1->toPlainText().split(QLatin1Char('\n'));
        listing.removeAll(QString());
        ASSERT_GT(listing.size(), 400);
        qsizetype at = 0;
        for (const QString& line : listing) {
            const QString want = pdfboxes::WithoutBlanks(line);
            if (want.isEmpty())
                continue;
            while (at < printed.size() && printed.at(at) != want)
                ++at;
            ASSERT_LT(at, printed.size()) << "missing or out of order: " << line.toStdString();
        }
    }
    core::AppSettings.Decimals = decimalsBefore;
}
