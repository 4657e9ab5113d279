// Curves measured through the simulated measuring software: deviations of the points mode from
// a part shifted by a known amount, and the scan mode's comparison by the real engine program.
#include "MeasuringLinkTest.h"
#include "PdfTools.h"

#include "core/PartData.h"
#include "core/ProgramValues.h"
#include "drawcontrol/VirtualPdfPrinter.h"
#include "engine/EngineReport.h"
#include "measuring/frmMeasureMRD.h"
#include "engine/NominalSide.h"
#include "measuring/modMRD_measure.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QRegularExpression>
#include <QLineEdit>
#include <QListWidget>

class MrdMeasureTest : public MeasuringLinkTest {
protected:
    // A user's scan named like the curve, which no measurement may touch.
    void addUsersScan(const QString& name)
    {
        auto c = std::make_shared<meridel::sim::SimCommand>();
        c->type = 211;
        c->fields[{2, 0}] = {meridel::sim::SimField::Text, name, 0};
        program->commands.push_back(c);
        program->commands.push_back(std::make_shared<meridel::sim::SimCommand>());
        program->commands.back()->type = 214;
    }
};

TEST_F(MrdMeasureTest, PointDeviationRule)
{
    struct Case {
        const char* what;
        double normal[3], move[3], deviation;
    };
    const Case cases[] = {
        {"no move", {0.6, 0.8, 0}, {0, 0, 0}, 0},
        {"zero normal", {0, 0, 0}, {0.1, 0, 0}, 0},
        {"no move along the axis", {0, 1, 0}, {0.1, 0, 0}, 0},
        {"axis Y, outwards", {0.6, 0.8, 0}, {0, 0.1, 0}, 0.1},
        {"axis Y, inwards", {0.6, 0.8, 0}, {0, -0.1, 0}, -0.1},
        {"tie keeps X", {0.7071, 0.7071, 0}, {-0.1, 0.1, 0}, -std::sqrt(0.02)},
        {"axis Z against the normal", {0, 0.3, -0.9}, {0, 0.3, 0.4}, -0.5},
    };
    for (const Case& c : cases) {
        const double p[3] = {1, 2, 3};
        const double m[3] = {p[0] + c.move[0], p[1] + c.move[1], p[2] + c.move[2]};
        EXPECT_NEAR(modMRD::PointDeviation(p, c.normal, m), c.deviation, 1e-12) << c.what;
    }
}

TEST_F(MrdMeasureTest, PointsGiveTheShiftAsDeviation)
{
    addUsersScan("CURVE 1");
    addLinkCurve("CURVE 1", {{0, 0, 0, 0.6, 0.8, 0}, {5, 0, 0, 0.7071, 0.7071, 0}, {9, 1, 2, 0, 0, 1}});
    const QStringList before = programShape();
    struct Case {
        double shift[3];
        double deviation[3];
    };
    // Point 1 measures along Y, point 2 along X (the tie), point 3 along Z.
    const Case cases[] = {{{0, 0.1, 0}, {0.1, 0, 0}}, {{0, -0.1, 0}, {-0.1, 0, 0}},
                          {{-0.1, 0.1, 0}, {std::sqrt(0.02), -std::sqrt(0.02), 0}}};
    for (const Case& c : cases) {
        setModel(0, c.shift[0], c.shift[1], c.shift[2]);
        modMRD::AttachActiveProgram();
        ASSERT_TRUE(modMRD::MeasurePoints("CURVE 1"));
        const auto pts = points("CURVE 1");
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(pts[size_t(i)].d, c.deviation[i], 1e-9) << i;
        EXPECT_EQ(programShape(), before);
        EXPECT_EQ(modMRD::Link().addedCommands, 0);
    }
    // The points file: a name safe in a folder, nominal and measured of each point.
    const QString file = modMRD::PointsFilePath("CURVE 1");
    EXPECT_EQ(file, exchangeDir() + "CURVE_1.pts");
    EXPECT_EQ(readFile(file), "0, 0, 0, -0.1, 0.1, 0\r\n5, 0, 0, 4.9, 0.1, 0\r\n9, 1, 2, 8.9, 1.1, 2\r\n");
    EXPECT_EQ(modMRD::PointsFilePath("../up/x"), exchangeDir() + "___up_x.pts");
}

TEST_F(MrdMeasureTest, ScanComparesWithTheNominal)
{
    setModel(0.1);
    addUsersScan("C");
    addLinkCircle("C", 72, 10);
    const QStringList before = programShape();
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(modMRD::MeasureScan("C")) << boxes.lastPrompt().toStdString();
        EXPECT_EQ(programShape(), before);
        const auto measured = points("C$M");
        ASSERT_EQ(measured.size(), 72u);
        for (const auto& p : measured)
            EXPECT_NEAR(std::hypot(p.x, p.y), 10.1, 1e-9);
        const auto comp = points("C$COMP");
        ASSERT_FALSE(comp.empty());
        // 0.1 everywhere; the sign is the engine's for the comparison's fixed material side.
        for (const auto& p : comp) {
            EXPECT_NEAR(std::fabs(p.d), 0.1, 1e-4);
            EXPECT_EQ(p.d > 0, comp.front().d > 0);
        }
        EXPECT_EQ(main.active, "C$COMP");
    }
    EXPECT_EQ(names().count("C$COMP"), 1);
}

// The loop compared with the material side fixed on the left: a circle of outward vectors gave
// -0.02 for a point measured 0.02 outwards when listed counter-clockwise, +0.02 when listed
// clockwise. The deviation along a nominal vector is now positive in the comparison as in the
// measuring software's own report and in the points mode, whatever the listing: circles and bores
// (flagged closed or not), open profiles with vectors on either side, listed either way, moved
// out and in, in XY and YZ.
TEST_F(MrdMeasureTest, DeviationsAlongTheNominalVectorsArePositiveWhateverTheListing)
{
    using Pts = std::vector<std::array<double, 6>>;
    // In-plane (p, q) points with their in-plane vectors.
    const auto arc = [](double r, double from, double to, int n, double side) {
        Pts out;
        for (int k = 0; k < n; ++k) {
            const double a = (from + (to - from) * k / (n - 1)) * M_PI / 180;
            out.push_back({r * std::cos(a), r * std::sin(a), 0, side * std::cos(a), side * std::sin(a), 0});
        }
        return out;
    };
    const auto wave = [](double side) {
        Pts out;
        for (int k = 0; k <= 40; ++k) {
            const double x = -20 + k, slope = 0.6 * std::cos(x / 5);
            const double len = std::hypot(slope, 1.0);
            out.push_back({x, 3 * std::sin(x / 5), 0, -side * slope / len, side / len, 0});
        }
        return out;
    };
    struct Shape {
        const char* what;
        Pts pts;
        bool closed;
    };
    const Shape shapes[] = {
        {"circle of outward vectors, not flagged closed", arc(20, 0, 350, 36, 1), false},
        {"circle of outward vectors", arc(20, 0, 350, 36, 1), true},
        {"bore: vectors to its centre", arc(20, 0, 350, 36, -1), true},
        {"open arc, vectors outward", arc(20, 30, 150, 25, 1), false},
        {"open arc, vectors inward", arc(20, 30, 150, 25, -1), false},
        {"open wave, vectors up", wave(1), false},
        {"open wave, vectors down", wave(-1), false},
    };
    // XY takes (p, q) as (x, y); YZ as (y, z), at x = 5.
    const auto intoPlane = [](const Pts& in, bool yz) {
        Pts out;
        for (const auto& p : in)
            out.push_back(yz ? std::array<double, 6>{5, p[0], p[1], 0, p[3], p[4]} : p);
        return out;
    };
    double worst = 0;
    std::string worstCase;
    const auto check = [&](const std::string& what, double got, double want) {
        if (!(std::fabs(got - want) <= worst)) {
            worst = std::fabs(got - want);
            worstCase = what + ": " + std::to_string(got) + " for " + std::to_string(want);
        }
    };
    for (const Shape& shape : shapes) {
        for (bool yz : {false, true}) {
            if (yz && !shape.closed && std::string(shape.what).find("wave") == std::string::npos)
                continue; // the closed shapes and the waves stand for the plane
            core::CurrentWorkPlane = yz ? QStringLiteral("YZ") : QStringLiteral("XY");
            for (bool reversed : {false, true}) {
                Pts pts = intoPlane(shape.pts, yz);
                if (reversed)
                    std::reverse(pts.begin(), pts.end());
                for (double delta : {0.02, -0.02}) {
                    const std::string label = std::string(shape.what) + (yz ? " in YZ" : " in XY") +
                                              (reversed ? ", listed the other way" : "") + ", moved " +
                                              std::to_string(delta);
                    setModel(delta);
                    addLinkCurve("NOM", pts, shape.closed);
                    modMRD::AttachActiveProgram();
                    ASSERT_TRUE(modMRD::MeasurePoints("NOM")) << label;
                    for (const auto& p : points("NOM"))
                        check(label + ", points", p.d, delta);
                    ASSERT_TRUE(modMRD::MeasureScan("NOM")) << label << ": " << boxes.lastPrompt().toStdString();
                    for (const auto& p : points("NOM$M"))
                        check(label + ", the measuring software's report", p.d, delta);
                    const auto comp = points("NOM$COMP");
                    ASSERT_GE(comp.size(), pts.size() - 2) << label;
                    for (const auto& p : comp)
                        check(label + ", scan", p.d, delta);
                }
            }
        }
    }
    EXPECT_LT(worst, 1e-4) << worstCase;
}

TEST_F(MrdMeasureTest, ANominalWithoutVectorsKeepsTheEarlierSides)
{
    std::vector<plotwerk::Point> pts(12);
    for (size_t k = 0; k < pts.size(); ++k) {
        pts[k].x = 10 * std::cos(k * M_PI / 6);
        pts[k].y = 10 * std::sin(k * M_PI / 6);
    }
    for (bool closed : {false, true}) {
        const engine::CompareSides none = engine::NominalCompareSides(pts, "XY", closed);
        EXPECT_EQ(none.external + none.material, "YL") << closed;
    }
    // Vectors along the travel leave no side either; vectors across the plane neither.
    for (size_t k = 0; k < pts.size(); ++k) {
        pts[k].U = -std::sin(k * M_PI / 6);
        pts[k].V = std::cos(k * M_PI / 6);
    }
    EXPECT_EQ(engine::NominalCompareSides(pts, "XY", true).external, "Y");
    EXPECT_EQ(engine::NominalCompareSides(pts, "XY", false).material, "L");
    // So in every placing, written with 5 decimals: rounding turns them by 1e-5 either way.
    for (double turn : {0.3, 1.0, 2.2, 4.1}) {
        std::vector<plotwerk::Point> turned = pts;
        const auto round5 = [](double v) { return std::round(v * 1e5) / 1e5; };
        for (plotwerk::Point& p : turned) {
            const double c = std::cos(turn), s = std::sin(turn);
            p = {round5(c * p.x - s * p.y + 7), round5(s * p.x + c * p.y - 3), 0, round5(c * p.U - s * p.V),
                 round5(s * p.U + c * p.V), 0};
        }
        EXPECT_EQ(engine::NominalCompareSides(turned, "XY", true).external, "Y") << turn;
        EXPECT_EQ(engine::NominalCompareSides(turned, "XY", false).material, "L") << turn;
    }
    for (auto& p : pts)
        p = {p.x, p.y, 0, 0, 0, 1};
    EXPECT_EQ(engine::NominalCompareSides(pts, "XY", false).material, "L");
    // The same vectors out of the contour seen in another plane.
    std::vector<plotwerk::Point> yz;
    for (const auto& p : pts)
        yz.push_back({0, p.x, p.y, 0, p.x / 10, p.y / 10});
    EXPECT_EQ(engine::NominalCompareSides(yz, "YZ", true).external, "N");
    EXPECT_EQ(engine::NominalCompareSides(yz, "XY", true).external, "Y");
}

TEST_F(MrdMeasureTest, FailedRunsLeaveDocumentAndProgram)
{
    addLinkCircle("C", 12, 10);
    const QStringList before = programShape();
    // A refused run: nothing imported, the added commands gone.
    sim->failures().failNextRun = true;
    EXPECT_FALSE(modMRD::MeasureScan("C"));
    EXPECT_FALSE(d.HasPseqName("C$M"));
    EXPECT_EQ(programShape(), before);
    EXPECT_FALSE(boxes.lastPrompt().isEmpty());

    // A comparison the engine cannot make keeps the comparison element of the run before.
    addLinkCurve("C$COMP", {{1, 2, 3, 0, 0, 1}});
    QFile::remove(core::ProgramFolder + "curve");
    EXPECT_FALSE(modMRD::MeasureScan("C"));
    EXPECT_EQ(points("C$COMP").size(), 1u);
    EXPECT_EQ(programShape(), before);

    sim->failures().failNextRun = true;
    modMRD::AttachActiveProgram();
    EXPECT_FALSE(modMRD::MeasurePoints("C"));
    EXPECT_EQ(programShape(), before);
    for (const auto& p : points("C"))
        EXPECT_EQ(p.d, 0);
}

TEST_F(MrdMeasureTest, DialogOffersVisibleCurvesAndMeasuresTheChosen)
{
    addLinkCurve("A", {{0, 0, 0, 1, 0, 0}, {0, 5, 0, 1, 0, 0}});
    addLinkCurve("B", {{0, 0, 0, 1, 0, 0}});
    d.LoadPseqName("B");
    d.SetBoolProp("Visible", false);
    d.SavePseq("B");
    d.InitPSeq();
    d.SetStringProp("EleType", "LIN");
    d.SetBoolProp("Visible", true);
    d.SavePseq("L");
    setModel(0, 0.2);
    {
        frmMeasureMRD dlg;
        ASSERT_EQ(dlg.List1->count(), 1);
        EXPECT_EQ(dlg.List1->item(0)->text(), "A");
        EXPECT_TRUE(dlg.chkAutoPrint->isEnabled());
        EXPECT_FALSE(dlg.chkAutoPrint->isChecked());
        // Nothing chosen: the program is still attached, nothing measured, the drawing redrawn.
        EXPECT_TRUE(dlg.OKButton_Click().isEmpty());
        EXPECT_FALSE(modMRD::Link().commandList.isNull());
        EXPECT_EQ(main.drawCalls.size(), 1);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    frmMeasureMRD dlg;
    dlg.txtOperator->setText("Ada");
    dlg.List1->item(0)->setSelected(true);
    EXPECT_EQ(dlg.OKButton_Click(), QStringList({"A"}));
    EXPECT_EQ(core::PartData.Operator, "Ada");
    for (const auto& p : points("A"))
        EXPECT_NEAR(p.d, 0.2, 1e-12);
}

TEST_F(MrdMeasureTest, AutoPrintGivesEachComparisonItsPage)
{
    struct Case {
        const char* what;
        bool scan, autoPrint, failFirstRun, unattended;
        QStringList pages;  // comparison elements printed, in order
        int missingPages;   // "MERRM09" reports
    };
    const Case cases[] = {
        {"scans, option on", true, true, false, false, {"A$COMP", "B$COMP"}, 0},
        {"scans, option off", true, false, false, false, {}, 0},
        {"a failed scan never prints the older comparison", true, true, true, false, {"B$COMP"}, 0},
        {"points make no comparison: the earlier one prints, a missing one is said", false, true, false, false,
         {"A$COMP"}, 1},
        {"unattended: no box, the macro stops", false, true, false, true, {"A$COMP"}, 1},
    };
    main.texts.insert(QStringLiteral("MERRM09"), QStringLiteral("MERRM09"));
    // Both logos present, so the pages themselves ask nothing.
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::white);
    ASSERT_TRUE(logo.save(core::ProgramFolder + QStringLiteral("Zolvane.bmp"), "BMP"));
    core::AppSettings.UserLogo = core::ProgramFolder + QStringLiteral("Zolvane.bmp");
    const QString pdf = workDir() + QStringLiteral("/measured.pdf");
    d.SetDev(plotwerk::VirtualPdfPrinter::deviceName());
    d.SetDev(QStringLiteral("TT"));
    setModel(0.1);
    for (const Case& c : cases) {
        while (d.CountPSeq() > 0)
            d.DeletePseq(1);
        addLinkCircle("A", 24, 10);
        addLinkCircle("B", 24, 6);
        addLinkCircle("C", 24, 3);
        addLinkCurve("A$COMP", {{1, 2, 3, 0, 0, 1}}); // of an earlier run
        d.LoadPseqName("A$COMP");
        d.SetBoolProp("Visible", false);
        d.SavePseq("A$COMP");
        main.active = "C";
        main.drawCalls.clear();
        boxes.clear();
        core::MacroRunningFlag = c.unattended;
        core::MacroAbortFlag = false;
        engine::ClearLastFailure();
        sim->failures().failNextRun = c.failFirstRun;
        QFile::remove(pdf);
        plotwerk::VirtualPdfPrinter::beginCollection(pdf);

        frmMeasureMRD dlg;
        ASSERT_EQ(dlg.List1->count(), 3) << c.what;
        dlg.comboMeasMode->setCurrentIndex(c.scan ? 1 : 0);
        dlg.chkAutoPrint->setChecked(c.autoPrint);
        dlg.List1->item(0)->setSelected(true);
        dlg.List1->item(1)->setSelected(true);
        const QStringList measured = dlg.OKButton_Click();
        QString error;
        ASSERT_TRUE(plotwerk::VirtualPdfPrinter::finishCollection(&error)) << c.what << error.toStdString();
        core::MacroRunningFlag = false;

        EXPECT_EQ(measured.size(), c.failFirstRun ? 1 : 2) << c.what;
        EXPECT_EQ(main.drawCalls, QList<bool>{false}) << c.what << ": one redraw after the loop";
        int missing = 0;
        for (const platform::MsgBoxRequest& b : boxes.shown())
            missing += b.prompt == QLatin1String("MERRM09");
        if (c.unattended) {
            EXPECT_TRUE(boxes.shown().isEmpty()) << c.what;
            EXPECT_TRUE(core::MacroAbortFlag) << c.what;
            EXPECT_EQ(engine::LastFailure(), "MERRM09") << c.what;
        } else {
            EXPECT_EQ(missing, c.missingPages) << c.what;
        }
        ASSERT_EQ(QFile::exists(pdf), !c.pages.isEmpty()) << c.what;
        if (c.pages.isEmpty())
            continue;
        const QString info = RunPdfTool(QStringLiteral("pdfinfo"), {pdf});
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(c.pages.size()))))
            << c.what << info.toStdString();
        for (int page = 1; page <= int(c.pages.size()); ++page) {
            const QString n = QString::number(page);
            const QString text = RunPdfTool(QStringLiteral("pdftotext"), {"-f", n, "-l", n, pdf, QStringLiteral("-")});
            EXPECT_TRUE(text.contains(c.pages[page - 1])) << c.what << " page " << page << ": " << text.toStdString();
            for (const QString& other : {QStringLiteral("A$COMP"), QStringLiteral("B$COMP"), QStringLiteral("C$COMP")}) {
                if (other != c.pages[page - 1]) {
                    EXPECT_FALSE(text.contains(other)) << c.what << " page " << page;
                }
            }
        }
    }
}
