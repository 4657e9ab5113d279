// The CAM path: arcs fitted by the real engine to points on circles whose centre and radius are
// known, the words and the ARC angles compared with values worked out by hand from the geometry.
#include "../engine/EngineTest.h"

#include "core/AppSettings.h"
#include "document/CommonDialog.h"
#include "document/modSpecialImport.h"
#include "drawcontrol/PlaneAxes.h"
#include "export/CamPathExport.h"
#include "export/frmExportG2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <cmath>
#include <vector>

namespace {

class CamPathTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        core::AppSettings.Decimals = 3;
    }
    // Points on the circle of centre (10, 0) and radius 5 at the angles (degrees), laid in the
    // plane's two coordinates; the third is 7.
    static std::vector<plotwerk::Point> camArcPoints(const std::vector<double>& degrees, const QString& plane = "XY")
    {
        const plotwerk::PlaneAxes* axes = plotwerk::planeAxes(plane);
        std::vector<plotwerk::Point> out;
        for (double a : degrees) {
            plotwerk::Point p;
            p.*(axes->p) = 10 + 5 * std::cos(a * M_PI / 180);
            p.*(axes->q) = 5 * std::sin(a * M_PI / 180);
            p.*(axes->c) = 7;
            out.push_back(p);
        }
        return out;
    }
    static std::vector<double> camDegrees(double from, double step, int count)
    {
        std::vector<double> out;
        for (int k = 0; k < count; ++k)
            out.push_back(from + step * k);
        return out;
    }
    QList<QByteArray> camTextLines(const QString& chosen)
    {
        QList<QByteArray> lines = readFile(exports::CamTextPath(chosen)).split('\n');
        lines.removeAll(QByteArray());
        for (QByteArray& l : lines)
            l = l.trimmed();
        return lines;
    }
    // The (start, end) angle pairs of the ARC entities.
    QList<QByteArray> camArcAngles(const QString& chosen)
    {
        const QList<QByteArray> lines = readFile(exports::CamDxfPath(chosen)).split('\n');
        QList<QByteArray> out;
        for (int i = 0; i + 3 < lines.size(); ++i)
            if (lines[i].trimmed() == "50")
                out << lines[i + 1].trimmed() + " " + lines[i + 3].trimmed();
        return out;
    }
};

TEST_F(CamPathTest, ArcsOfAKnownCircleThroughTheEngine)
{
    struct Case {
        const char* shows;
        std::vector<double> degrees;
        exports::CamPathChoice choice;
        QList<QByteArray> words;
        QList<QByteArray> arcs;
    } cases[] = {
        {"0 to 180 by 30, counter-clockwise", camDegrees(0, 30, 7), {3, 3, false, true, "XY"},
         {"G03X12.500Y4.330R5.000I10.000J0.000", "G03X7.500Y4.330R5.000I10.000J0.000", "G03X5.000Y0.000R5.000I10.000J0.000"},
         {"0.000000 60.000000", "60.000000 120.000000", "120.000000 180.000000"}},
        {"the same reversed, clockwise", camDegrees(180, -30, 7), {3, 3, false, true, "XY"},
         {"G02X7.500Y4.330R5.000I10.000J0.000", "G02X12.500Y4.330R5.000I10.000J0.000", "G02X15.000Y0.000R5.000I10.000J0.000"},
         {"120.000000 180.000000", "60.000000 120.000000", "0.000000 60.000000"}},
        {"one arc of 270 degrees", camDegrees(45, 45, 7), {7, 7, false, true, "XY"},
         {"G03X13.536Y-3.536R5.000I10.000J0.000"}, {"45.000000 315.000000"}},
        {"in YZ the words take y and z; no centre words", camDegrees(0, 30, 7), {3, 3, false, false, "YZ"},
         {"G03X12.500Y4.330R5.000", "G03X7.500Y4.330R5.000", "G03X5.000Y0.000R5.000"},
         {"0.000000 60.000000", "60.000000 120.000000", "120.000000 180.000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        const QString chosen = workDir() + "/path.nc";
        const exports::CamPathOutcome out = exports::ExportCamPath(camArcPoints(c.degrees, c.choice.workPlane), chosen,
                                                                   c.choice, exports::EngineCircleFit(c.choice.workPlane));
        ASSERT_TRUE(out.ok) << out.error.toStdString();
        EXPECT_EQ(out.arcs, c.words.size());
        EXPECT_EQ(camTextLines(chosen), c.words);
        EXPECT_EQ(camArcAngles(chosen), c.arcs);
        EXPECT_FALSE(QFile::exists(chosen));
    }
}

TEST_F(CamPathTest, GroupsOpenAndClosedWithAnIndependentFit)
{
    // The exact circumcircle of the first, middle and last point: a second method, no engine.
    const exports::CamCircleFit circumcircle = [](const std::vector<plotwerk::Point>& g, exports::CamCircle* c, QString*) {
        const plotwerk::Point &a = g.front(), &b = g[g.size() / 2], &e = g.back();
        const double dd = 2 * (a.x * (b.y - e.y) + b.x * (e.y - a.y) + e.x * (a.y - b.y));
        const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, e2 = e.x * e.x + e.y * e.y;
        c->p = (a2 * (b.y - e.y) + b2 * (e.y - a.y) + e2 * (a.y - b.y)) / dd;
        c->q = (a2 * (e.x - b.x) + b2 * (a.x - e.x) + e2 * (b.x - a.x)) / dd;
        c->r = std::hypot(a.x - c->p, a.y - c->q);
        return true;
    };
    const std::vector<plotwerk::Point> ten = camArcPoints(camDegrees(0, 36, 10));
    struct Case {
        const char* shows;
        exports::CamPathChoice choice;
        int arcs;
        QByteArray lastWord;
    } cases[] = {
        {"open: 1-3, 3-5, 5-7, 7-9; point 10 on no arc", {3, 3, false, true, "XY"}, 4, "G03X11.545Y-4.755R5.000I10.000J0.000"},
        {"closed: a fifth over 9, 10, 1", {3, 3, true, true, "XY"}, 5, "G03X15.000Y0.000R5.000I10.000J0.000"},
        {"N 5 with step 3: 1-5, 3-7, 5-9", {5, 3, false, false, "XY"}, 3, "G03X11.545Y-4.755R5.000"},
        {"more points than the curve on an open path: no arc", {11, 3, false, true, "XY"}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        const QString chosen = workDir() + "/ten.txt";
        const exports::CamPathOutcome out = exports::ExportCamPath(ten, chosen, c.choice, circumcircle);
        ASSERT_TRUE(out.ok) << out.error.toStdString();
        EXPECT_EQ(out.arcs, c.arcs);
        const QList<QByteArray> words = camTextLines(chosen);
        EXPECT_EQ(words.size(), c.arcs);
        EXPECT_EQ(words.isEmpty() ? QByteArray() : words.back(), c.lastWord);
        EXPECT_TRUE(readFile(exports::CamDxfPath(chosen)).endsWith("  0\r\nENDSEC\r\n  0\r\nEOF\r\n"));
    }
    EXPECT_EQ(readFile(exports::CamDxfPath(workDir() + "/ten.txt")),
              "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
}

// The path written is read back by the milling-path import, in both word forms: a closed path
// round the circle of centre (10, 0) and radius 5 gives a closed contour on that circle, to the
// three decimals written. The arcs come from the exact circumcircle, no engine.
TEST_F(CamPathTest, TheWrittenPathReadsBackAsItsCircle)
{
    const exports::CamCircleFit circumcircle = [](const std::vector<plotwerk::Point>&, exports::CamCircle* c, QString*) {
        *c = {10, 0, 5};
        return true;
    };
    for (const bool withCentre : {true, false}) {
        SCOPED_TRACE(withCentre ? "G02X#Y#R#I#J#" : "G2X#Y#R#");
        const QString chosen = workDir() + "/round.nc";
        const exports::CamPathOutcome out = exports::ExportCamPath(camArcPoints(camDegrees(15, 30, 12)), chosen,
                                                                   {3, 3, true, withCentre, "XY"}, circumcircle);
        ASSERT_TRUE(out.ok) << out.error.toStdString();
        ASSERT_EQ(out.arcs, 6);
        boxes.clear();
        boxes.queueButton(platform::vbNo);   // the radius form asks for the cutter side: outside
        const bool read = withCentre ? modSpecialImport::LoadMTC_IJ(exports::CamTextPath(chosen), "BACK", 4)
                                     : modSpecialImport::LoadMTC_R(exports::CamTextPath(chosen), "BACK", 4);
        ASSERT_TRUE(read) << boxes.lastPrompt().toStdString();
        EXPECT_EQ(boxes.shown().size(), withCentre ? 0 : 1) << "no note: every line is an arc block";
        const std::vector<plotwerk::Point> back = points("BACK");
        ASSERT_GT(back.size(), 100u);
        double worst = 0, turned = 0;
        for (size_t k = 0; k < back.size(); ++k) {
            worst = std::max(worst, std::fabs(std::hypot(back[k].x - 10, back[k].y) - 5));
            const plotwerk::Point& prev = back[(k + back.size() - 1) % back.size()];
            turned += std::remainder(std::atan2(back[k].y, back[k].x - 10) - std::atan2(prev.y, prev.x - 10), 2 * M_PI);
        }
        EXPECT_LT(worst, 1e-3);
        EXPECT_NEAR(turned, 2 * M_PI, 1e-9) << "once round, counter-clockwise";
        ASSERT_TRUE(d.LoadPseqName("BACK"));
        EXPECT_TRUE(d.GetBoolProp("Closed"));
        d.DeletePseqName("BACK");
    }
}

TEST_F(CamPathTest, ChecksFilesAndFailures)
{
    struct Case {
        int count, n, s;
        bool closed, ok;
    } limits[] = {{10, 3, 3, false, true}, {10, 2, 2, false, false}, {10, 3, 1, false, false}, {10, 3, 4, false, false},
                  {10, 10, 2, true, true},  {10, 11, 2, true, false}, {10, 11, 2, false, true}};
    for (const Case& c : limits)
        EXPECT_EQ(exports::CamPathProblem(c.count, {c.n, c.s, c.closed, true, "XY"}).isEmpty(), c.ok)
            << c.count << " " << c.n << " " << c.s;
    EXPECT_EQ(exports::CamTextPath(R"(C:\data\part.rev.txt)"), "C:/data/part_CAM.txt");
    EXPECT_EQ(exports::CamDxfPath("/tmp/a.b/path"), "/tmp/a.b/path_CAM.dxf");

    // the second fit fails: stops there, both older files stay as they were
    const QString chosen = workDir() + "/fail";
    writeFile("fail_CAM.txt", "old words");
    writeFile("fail_CAM.dxf", "old arcs");
    int calls = 0;
    const exports::CamCircleFit failing = [&calls](const std::vector<plotwerk::Point>&, exports::CamCircle* c, QString* why) {
        *c = {10, 0, 5};
        *why = "engine said no";
        return ++calls < 2;
    };
    const exports::CamPathOutcome out =
        exports::ExportCamPath(camArcPoints(camDegrees(0, 30, 7)), chosen, {3, 3, false, true, "XY"}, failing);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.arcs, 2);
    EXPECT_TRUE(out.error.contains("Arc 2") && out.error.contains("engine said no")) << out.error.toStdString();
    EXPECT_EQ(readFile(workDir() + "/fail_CAM.txt"), "old words");
    EXPECT_EQ(readFile(workDir() + "/fail_CAM.dxf"), "old arcs");
}

TEST_F(CamPathTest, DialogLeavesTheDocumentAloneAndStopsOnAFailedRun)
{
    d.InitPSeq();
    for (const plotwerk::Point& p : camArcPoints(camDegrees(0, 30, 7)))
        d.LoadLine(p.x, p.y, p.z, 0, 0, 0, 0, 0, 0);
    d.SetStringProp("EleType", "CRV");
    d.SavePseq("PATH");
    addCurve("$DUMMY", 2, [](int k, double& x, double& y, double& z) { x = k, y = 0, z = 0; });
    d.LoadPseqName("PATH");
    document::FileDialogRecorder dialogs;
    frmExportG2 dialog;
    EXPECT_EQ(dialog.Combo1->currentIndex(), 1);
    EXPECT_TRUE(dialog.Frame1->title().endsWith("(PATH-7)")) << dialog.Frame1->title().toStdString();

    dialog.Text2->setText("1");
    EXPECT_FALSE(dialog.OKButton_Click());
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(dialogs.asked().isEmpty());

    boxes.clear();
    dialog.Text2->setText("3");
    dialogs.queuePath(workDir() + "/p.nc");
    ASSERT_TRUE(dialog.OKButton_Click());
    EXPECT_TRUE(boxes.lastPrompt().contains("3")) << boxes.lastPrompt().toStdString();
    EXPECT_EQ(camTextLines(workDir() + "/p.nc").size(), 3);
    EXPECT_EQ(points("$DUMMY").size(), 2u); // the user's element stays
    EXPECT_EQ(d.CountPSeq(), 2);
    d.LoadPseqName("PATH");

    // files exist: asked first; "No" keeps them
    boxes.clear();
    dialogs.queuePath(workDir() + "/p.nc");
    boxes.queueButton(platform::vbNo);
    EXPECT_FALSE(dialog.OKButton_Click());
    EXPECT_EQ(boxes.shown().size(), 1);

    // a failing engine run: told, neither file written
    const QString program = core::ProgramFolder + "curve";
    QFile::remove(program);
    writeFile("bin/curve", "#!/bin/sh\nprintf ERROR > \"$ZOLVANE_TEMP/2dend.dat\"\nexit 1\n");
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    QFile::remove(exports::CamTextPath(workDir() + "/p.nc"));
    QFile::remove(exports::CamDxfPath(workDir() + "/p.nc"));
    boxes.clear();
    dialogs.queuePath(workDir() + "/p.nc");
    EXPECT_FALSE(dialog.OKButton_Click());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.lastPrompt().contains("Arc 1")) << boxes.lastPrompt().toStdString();
    EXPECT_FALSE(QFile::exists(exports::CamTextPath(workDir() + "/p.nc")));
    EXPECT_FALSE(QFile::exists(exports::CamDxfPath(workDir() + "/p.nc")));
    EXPECT_EQ(d.GetPSeqName(), "PATH");
    EXPECT_EQ(points("$DUMMY").size(), 2u);
}

} // namespace
