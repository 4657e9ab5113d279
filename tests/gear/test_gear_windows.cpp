// The gear windows offscreen: the data page with its settings, the evaluation window's pages,
// plane test, Z limits, readout and quality grades, and the generation dialog's guards.
#include "GearTest.h"
#include "PrintDialogAnswer.h"

#include "drawcontrol/Draw2D.h"
#include "drawcontrol/RecordingDevice.h"
#include "gear/GearChecks.h"
#include "gear/GearDataPage.h"
#include "gear/frmGearManual.h"
#include "gear/frmGenGear.h"
#include "ElementFields.h"
#include "platform/jorntoolbar/JornToolBar.h"
#include "platform/settings/Settings.h"

#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace {

void saveGearManualSettings(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    for (const auto& [key, value] : entries)
        platform::SaveSetting(QStringLiteral("Quenby"), QStringLiteral("GearManual"), QLatin1String(key),
                              QLatin1String(value));
}
QString gearManualSetting(const char* key)
{
    return platform::GetSetting(QStringLiteral("Quenby"), QStringLiteral("GearManual"), QLatin1String(key));
}

void saveSpurGearSettings()
{
    saveGearManualSettings({{"TypeIO", "0"}, {"Z", "26"}, {"PressureAngle", "20"}, {"ModuleDef", "0"},
                            {"Module", "5"}, {"HelixSense", "0"}, {"HelixAngle", "12"}, {"DaDef", "0"},
                            {"Da", "141.8"}, {"DfDef", "0"}, {"Df", "122.2"}, {"XDef", "0"}, {"X", "0"},
                            {"B", "10"}, {"PosZ", "0"}, {"ProbeDiameter", "2"}});
}

} // namespace

TEST_F(GearTest, ProfileTolerancesOfTheQualityGrades)
{
    // Grade 5 from the standard's formulas at Mn 5, D 130 (micrometres), a step of sqrt 2 per grade.
    const double f5[3] = {2 * std::sqrt(5.0) + 0.14 * std::sqrt(130.0) + 0.5,
                          3.2 * std::sqrt(5.0) + 0.22 * std::sqrt(130.0) + 0.7,
                          2.5 * std::sqrt(5.0) + 0.17 * std::sqrt(130.0) + 0.5};
    struct GradeCase {
        const char* grade;
        double expected[3];   // millimetres; negative: refused
    };
    const GradeCase cases[] = {
        {"5", {0.00657, 0.01036, 0.00803}},
        {"8", {0.01858, 0.02931, 0.02271}},
        {" 7", {f5[0] * 2 / 1000, f5[1] * 2 / 1000, f5[2] * 2 / 1000}},
        {"12", {f5[0] * std::pow(2, 3.5) / 1000, f5[1] * std::pow(2, 3.5) / 1000, f5[2] * std::pow(2, 3.5) / 1000}},
        {"13", {-1, -1, -1}},
        {"4", {-1, -1, -1}},
        {"6.5", {-1, -1, -1}},
        {"", {-1, -1, -1}},
    };
    for (const GradeCase& c : cases) {
        SCOPED_TRACE(c.grade);
        const auto t = gear::IsoProfileTolerances(QString::fromLatin1(c.grade), 5, 130);
        if (c.expected[0] < 0) {
            EXPECT_FALSE(t.has_value());
            continue;
        }
        ASSERT_TRUE(t.has_value());
        EXPECT_NEAR(t->slope, c.expected[0], 5e-6);
        EXPECT_NEAR(t->total, c.expected[1], 5e-6);
        EXPECT_NEAR(t->form, c.expected[2], 5e-6);
    }
}

TEST_F(GearTest, PlaneOfTheSmallestRangeTiesGoInOrder)
{
    const struct {
        double x, y, z;
        const char* plane;
    } cases[] = {{1, 5, 10, "YZ"}, {5, 1, 10, "ZX"}, {5, 5, 5, "XY"}, {1, 1, 10, "YZ"}, {5, 5, 0, "XY"}};
    for (const auto& c : cases)
        EXPECT_EQ(gear::PlaneOfRanges(c.x, c.y, c.z), QLatin1String(c.plane)) << c.x << " " << c.y << " " << c.z;
}

TEST_F(GearTest, GenerationDialogWithoutSavedDataOpensQuietlyAndRefusesOK)
{
    main.texts.insert(QStringLiteral("G35"), QStringLiteral("Not a number"));
    frmGenGear dlg;
    EXPECT_TRUE(boxes.shown().isEmpty()) << "fresh settings are no refusal";
    EXPECT_TRUE(dlg.Page->txtZ->text().isEmpty());
    EXPECT_EQ(dlg.Page->txtBeta->text(), QStringLiteral("0"));
    EXPECT_EQ(dlg.Page->txtB->text(), QStringLiteral("1"));
    EXPECT_TRUE(dlg.Page->txtBeta->isHidden());
    EXPECT_EQ(dlg.Page->MSFlexGrid1->rowCount(), 0);
    boxes.clear();
    EXPECT_FALSE(dlg.OKButton_Click());
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(d.CountPSeq(), 0);
    dlg.Page->cmdCalcOther->click();   // asked for, the empty Z is refused
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Not a number"));
}

// OK replaced the document's "ProfileLeft", "ProfileRight" and "Tooth" without a word: a user's
// elements of those names are replaced only when the user says so; No changes nothing.
TEST_F(GearTest, GenerationDialogAsksBeforeReplacingTheUsersElements)
{
    saveSpurGearSettings();
    frmGenGear dlg;
    dlg.Page->cmdCalcOther->click();
    ASSERT_TRUE(dlg.Page->computedOnce);
    for (const char* name : {"Tooth", "ProfileLeft"}) {
        d.InitPSeq();
        d.LoadLine(1, 2, 3, 0, 0, 1, 0, 0, 0);
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        d.SavePseq(QLatin1String(name));
    }
    const QStringList before = DocumentFields(d);
    main.replaceAnswer = false;
    dlg.txtTipRadius->setText(QStringLiteral("1.5"));
    EXPECT_FALSE(dlg.OKButton_Click());
    EXPECT_EQ(main.replaceQuestions, QStringList{QStringLiteral("ProfileLeft,Tooth")});
    EXPECT_EQ(DocumentFields(d), before);
}

TEST_F(GearTest, EvaluationWindowOpensQuietlyWithFreshSettingsButNotWithBadSavedEntries)
{
    {
        frmGearManual w;
        EXPECT_TRUE(boxes.shown().isEmpty());
        EXPECT_TRUE(w.Page->txtZ->text().isEmpty());
        EXPECT_EQ(w.Page->MSFlexGrid1->rowCount(), 0);
        EXPECT_FALSE(w.Page->computedOnce);
    }
    saveSpurGearSettings();
    saveGearManualSettings({{"Module", "x"}});   // saved but unusable: still said
    frmGearManual w;
    EXPECT_EQ(boxes.shown().size(), 1);
}

TEST_F(GearTest, DataPageReadsAndWritesItsSettings)
{
    saveSpurGearSettings();
    saveGearManualSettings({{"HelixSense", "2"}, {"TypeIO", "2"}});
    {
        frmGenGear dlg;
        EXPECT_FALSE(dlg.Page->txtBeta->isHidden());   // "Destra" shows the helix angle
        EXPECT_EQ(dlg.Page->comboType->currentIndex(), 0);   // "2" is no entry of the list
        EXPECT_EQ(dlg.Page->txtB->text(), QStringLiteral("1"));   // not the saved 10
        EXPECT_EQ(dlg.Page->Gear.Beta, 12);
        dlg.Page->txtZ->setText(QStringLiteral("30"));
        dlg.Page->txtB->setText(QStringLiteral("99"));
        dlg.close();
    }
    EXPECT_EQ(gearManualSetting("Z"), QStringLiteral("30"));
    EXPECT_EQ(gearManualSetting("HelixSense"), QStringLiteral("2"));
    EXPECT_EQ(gearManualSetting("B"), QStringLiteral("10"));   // the dialog never saves it
}

TEST_F(GearTest, EvaluationWindowPreparesItsPages)
{
    saveSpurGearSettings();
    // A profile measured in XY and a helix trace along Z of the document.
    d.InitPSeq();
    d.LoadLine(60, 0, 0, 0, 0, 0, 0, 0, 0);
    d.LoadLine(61, 3, 0, 0, 0, 0, 0, 0, 0);
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    d.SavePseq(QStringLiteral("Prof"));
    d.InitPSeq();
    d.LoadLine(61, 0, 0, 0, 0, 0, 0, 0, 0);
    d.LoadLine(61, 5, -10, 0, 0, 0, 0, 0, 0);
    d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
    d.SavePseq(QStringLiteral("Lead"));

    frmGearManual w;
    EXPECT_EQ(w.Page->MSFlexGrid1->item(4, 1)->text(), QStringLiteral("122.1600"));
    EXPECT_EQ(w.txtPRBDia->text(), QStringLiteral("2"));
    EXPECT_EQ(w.PageInView(), 1);
    EXPECT_EQ(w.JornToolBar1->ButtonCount(), 5);

    w.JornToolBar1->Click(3);
    EXPECT_EQ(w.PageInView(), 3);
    EXPECT_EQ(w.txtSADiscard->text(), QStringLiteral("0.5"));
    EXPECT_EQ(w.txtSA->text(), QStringLiteral("-9.500"));
    EXPECT_EQ(w.txtEE->text(), QStringLiteral("-0.500"));
    ASSERT_EQ(w.List1B->count(), 1);
    EXPECT_EQ(w.List1B->item(0)->text(), QStringLiteral("Lead"));
    w.txtEEDiscard->setText(QStringLiteral("x"));   // not a number: its limit stays
    w.txtSADiscard->setText(QStringLiteral("1"));
    EXPECT_EQ(w.txtSA->text(), QStringLiteral("-9.000"));
    EXPECT_EQ(w.txtEE->text(), QStringLiteral("-0.500"));

    w.JornToolBar1->Click(2);
    EXPECT_EQ(w.txtEAP->text(), QStringLiteral("140.82"));
    EXPECT_EQ(w.txtSAP->text(), QStringLiteral("122.2"));
    EXPECT_EQ(w.List1->count(), 2);
    w.txtEAP->setText(QStringLiteral("139"));
    w.JornToolBar1->Click(4);
    ASSERT_EQ(w.List3->count(), 1);
    EXPECT_EQ(w.List3->item(0)->text(), QStringLiteral("Prof"));
    w.JornToolBar1->Click(5);
    EXPECT_EQ(w.PageInView(), 0);
    w.JornToolBar1->Click(2);
    EXPECT_EQ(w.txtEAP->text(), QStringLiteral("139"));   // typed limits stay

    w.ProfileChartClick(0);
    EXPECT_TRUE(boxes.lastPrompt().endsWith(QStringLiteral("Diameter : 122.160"))) << boxes.lastPrompt().toStdString();
    w.txtGrade->setText(QStringLiteral("5"));
    w.cmdQua->click();
    EXPECT_EQ(w.txtErrProfA->text(), QStringLiteral("0.007"));
    EXPECT_EQ(w.txtErrTotA->text(), QStringLiteral("0.010"));
    EXPECT_EQ(w.txtErrFormA->text(), QStringLiteral("0.008"));
    boxes.clear();
    w.txtGrade->setText(QStringLiteral("13"));
    w.cmdQua->click();
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(w.txtErrProfA->text(), QStringLiteral("0.007"));
    w.comboQua->setCurrentIndex(1);   // "DIN 3962" computes nothing
    w.txtGrade->setText(QStringLiteral("8"));
    w.cmdQua->click();
    EXPECT_EQ(w.txtErrProfA->text(), QStringLiteral("0.007"));

    w.txtPRBDia->setText(QStringLiteral("3"));
    w.Page->txtB->setText(QStringLiteral("12"));
    w.close();
    EXPECT_EQ(gearManualSetting("ProbeDiameter"), QStringLiteral("3"));
    EXPECT_EQ(gearManualSetting("B"), QStringLiteral("12"));
}

TEST_F(GearTest, FindWorkPlaneOfTheCurrentElement)
{
    frmGearManual w;
    d.InitPSeq();
    EXPECT_EQ(w.FindWorkPlane(), QString());
    d.LoadLine(0, 0, 0, 0, 0, 0, 0, 0, 0);
    d.LoadLine(1, 5, 10, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(w.FindWorkPlane(), QStringLiteral("YZ"));
}

namespace {

// Device boxes of the texts a recorder holds (its metrics: 100 twips a character and 200 a line
// at size 10).
std::vector<QRectF> gearTextBoxes(const plotwerk::RecordingDevice& rec)
{
    std::vector<QRectF> boxes;
    for (const plotwerk::DeviceRecord& r : rec.records())
        if (r.kind == plotwerk::DeviceRecord::Kind::Text && !r.text.isEmpty())
            boxes.emplace_back(r.x1, r.y1, r.text.size() * 100 * r.fontSize / 10, 200 * r.fontSize / 10);
    return boxes;
}

} // namespace

TEST_F(GearTest, ProfileChartFillsItsAreaWithApartLabelsAtTwoWindowSizes)
{
    saveSpurGearSettings();
    frmGearManual w;
    w.JornToolBar1->Click(2);
    // Roll lengths 10 to 12 on the base circle of 122.16 (L = sqrt(r^2 - rb^2)).
    w.txtSAP->setText(QStringLiteral("123.79"));
    w.txtEAP->setText(QStringLiteral("124.5"));
    plotwerk::Draw2D& kept = *w.Draw2DProf;
    kept.InitPSeq();
    for (int i = 0; i <= 20; ++i)
        kept.LoadLine(0.002 * std::sin(i * 0.3), 10 + 0.1 * i, 0, 1, 0, 0, 0, 0, 0);
    kept.SetStringProp(QStringLiteral("Rif1"), QStringLiteral("Left"));
    kept.SetDoubleProp(QStringLiteral("E"), 0.0005);
    kept.SetDoubleProp(QStringLiteral("F"), 0.0031);
    kept.SavePseq(QStringLiteral("PROF_1"));
    w.List2->addItem(QStringLiteral("PROF_1"));
    w.List2->setCurrentRow(0);
    w.show();
    for (const QSize size : {w.size(), QSize(1600, 1150)}) {
        SCOPED_TRACE(size.width());
        w.resize(size);
        QApplication::processEvents();
        plotwerk::Draw2D& chart = *w.Draw2D2;
        ASSERT_GT(chart.width(), 300);
        const double tpp = chart.TwipsPerPixelX();
        plotwerk::RecordingDevice rec(chart.width() * tpp, chart.height() * tpp);
        rec.setExtent(chart.width() * tpp, chart.height() * tpp, chart.width() * tpp, chart.height() * tpp);
        chart.setDeviceOverride(plotwerk::Draw2D::DeviceRole::Screen, &rec);
        w.List2_Click();
        chart.setDeviceOverride(plotwerk::Draw2D::DeviceRole::Screen, nullptr);

        QRectF extent;
        for (const plotwerk::DeviceRecord& r : rec.records())
            if (r.kind == plotwerk::DeviceRecord::Kind::Line || r.kind == plotwerk::DeviceRecord::Kind::Polyline)
                extent |= QRectF(QPointF(r.x1, r.y1), QPointF(r.x2, r.y2)).normalized();
        EXPECT_GT(extent.width(), 0.85 * rec.ScaleWidth());
        EXPECT_GT(extent.height(), 0.85 * rec.ScaleHeight());
        const std::vector<QRectF> boxes = gearTextBoxes(rec);
        EXPECT_GE(boxes.size(), 8u);   // three values, the scale, two limits with D and L
        const QRectF field(0, 0, rec.ScaleWidth(), rec.ScaleHeight());
        for (size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_TRUE(field.contains(boxes[i])) << i;
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " " << j;
        }
    }
}

namespace {

// Every caption a window shows: title, labels, buttons, frames, list entries and toolbar buttons.
QStringList gearWindowCaptions(QWidget& w)
{
    QStringList out{w.windowTitle()};
    for (const QLabel* l : w.findChildren<QLabel*>())
        out << l->text();
    for (const QAbstractButton* b : w.findChildren<QAbstractButton*>())
        out << b->text();
    for (const QGroupBox* g : w.findChildren<QGroupBox*>())
        out << g->title();
    for (const QComboBox* c : w.findChildren<QComboBox*>())
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
    for (const QAction* a : w.findChildren<QAction*>())
        out << a->text();
    return out;
}

} // namespace

TEST_F(GearTest, GearWindowsCaptionEveryControlInTheTablesLanguage)
{
    saveSpurGearSettings();
    const QStringList italian{"Dati", "costrut", "Profilo", "Calcola", "Elaborare", "Rimuovi", "Stampa", "Tastatore",
                              "Ingranagg", "Elica", "Divisione", "Chiudi", "Scartare", "Inizio", "Esterno", "Diritto",
                              "Sinistra", "Destra", "Tipo", "Numero", "Angolo", "Larghezza", "Posizione", "Altri",
                              "Valutazioni", "rapporto", "Modulo"};
    useProgramLanguage(1);
    {
        frmGearManual w;
        frmGenGear g;
        for (QWidget* window : {static_cast<QWidget*>(&w), static_cast<QWidget*>(&g)})
            for (const QString& caption : gearWindowCaptions(*window))
                for (const QString& word : italian)
                    EXPECT_FALSE(caption.contains(word)) << caption.toStdString();
        EXPECT_EQ(w.cmdQua->text(), QStringLiteral("Calculate"));
        EXPECT_EQ(w.JornToolBar1->Button(2)->text(), QStringLiteral("Tooth profile"));
    }
    useProgramLanguage(2);   // the Italian texts stay for the Italian language
    frmGearManual w;
    EXPECT_EQ(w.cmdQua->text(), QStringLiteral("Calcola"));
    EXPECT_EQ(w.JornToolBar1->Button(1)->text(), QStringLiteral("Dati costrutivi"));
    EXPECT_EQ(w.FrameProbe->title(), QStringLiteral("Tastatore"));
    EXPECT_EQ(w.Page->comboHelix->itemText(0), QStringLiteral("Diritto"));
}

// The profile page's Print printed at once on the current printer: it goes through the print
// dialog, and Cancel prints nothing.
TEST_F(GearTest, PrintButtonGoesThroughThePrintDialog)
{
    saveSpurGearSettings();
    frmGearManual w;
    w.JornToolBar1->Click(2);
    plotwerk::Draw2D& kept = *w.Draw2DProf;
    kept.InitPSeq();
    for (int i = 0; i <= 20; ++i)
        kept.LoadLine(0.002 * std::sin(i * 0.3), 10 + 0.1 * i, 0, 1, 0, 0, 0, 0, 0);
    kept.SetStringProp(QStringLiteral("Rif1"), QStringLiteral("Left"));
    kept.SavePseq(QStringLiteral("PROF_1"));
    w.List2->addItem(QStringLiteral("PROF_1"));
    w.List2->item(0)->setSelected(true);
    PrintDialogAnswer dialog(workDir() + QStringLiteral("/gear.pdf"));
    w.cmdPrintProf->click();
    EXPECT_EQ(dialog.asked, 1);
    EXPECT_TRUE(QFile::exists(dialog.file));
    EXPECT_EQ(w.Print_Left->count() + w.Print_Right->count(), 1);
    QFile::remove(dialog.file);
    dialog.accept = false;
    w.cmdPrintProf->click();
    EXPECT_EQ(dialog.asked, 2);
    EXPECT_FALSE(QFile::exists(dialog.file));
}
