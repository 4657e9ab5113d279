// The rotor window's two measuring buttons on the simulated measuring software: the part
// program generated, run on a simulated rotor with known errors, read back and evaluated.
#include "RotorProgramTest.h"

#include "../document/DocumentHostStub.h"
#include "core/PartData.h"
#include "document/DocumentState.h"
#include "document/DocumentReader.h"
#include "engine/EngineReport.h"
#include "platform/meridel/MeridelError.h"
#include "platform/meridel/MeridelMembers.h"
#include "platform/meridel/MeridelServer.h"
#include "platform/msgbox/MsgBox.h"
#include "rotor/frmSCRCOMPMain.h"
#include "rotor/frmSCRCOMPPartData.h"
#include "rotor/frmSCRCOMPPrint.h"
#include "rotor/RotorReportDrawing.h"

#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class RotorMeasureTest : public RotorProgramTest {
protected:
    void SetUp() override
    {
        RotorProgramTest::SetUp();
        saveStarProbe(QStringLiteral("star4z.prbcfg"), 4, 0);
    }
    // The 4-lobe gap rotor measured with tips of diameter 0: profile and pitch of every gap,
    // both flanks, each scanned.
    void saveMeasuredRotor()
    {
        rotor::clsSCRCOMP r = programRotor(101);
        r.ProbeCFG = "star4z.prbcfg";
        r.ProfilesToMeasure = "1";
        r.DensLead = 0.2;
        saveRotor(r);
    }
    void openWindow(frmSCRCOMPMain& w)
    {
        w.File1->setCurrentRow(0);
        w.File1_Click();
        w.showReport = [this](frmSCRCOMPPrint&) { ++reportsShown; };
        w.showPartData = [this](frmSCRCOMPPartData& dialog) {
            dialog.Text1[0]->setText(QStringLiteral("Rotor 17"));
            if (partDataOk)
                dialog.OKButton_Click();
        };
    }
    void setPart(double a0, double k, double delta)
    {
        meridel::sim::SimModel m;
        m.a0 = a0;
        m.k = k;
        m.delta = delta;
        m.tipRadius = 0;
        sim->part().setModel(m);
    }
    int reportsShown = 0;
    bool partDataOk = true;
    DocumentHostStub host;
};

struct RotorMeasuredPart {
    const char* what;
    double a0, k, delta;
    double profile;     // largest profile deviation in magnitude
    double lead;
    bool pitchExact;
    int dropped; // nominal profile points without a counterpart
};

const RotorMeasuredPart kRotorMeasuredParts[] = {
    {"perfect", 0, 0, 0, 0, 200, true, 2},
    {"turned_half_a_degree", 0.5, 0, 0, 0, 200, true, 2},
    {"material_0_01_out", 0, 0, 0.01, 0.01, 200, true, 3},
    {"lead_200_05", 0, 360 / 200.05 - 1.8, 0, 0, 200.05, false, 2},
};

class RotorMeasuredPartTest : public RotorMeasureTest, public ::testing::WithParamInterface<RotorMeasuredPart> {};

TEST_P(RotorMeasuredPartTest, GenerateRunAndEvaluate)
{
    const RotorMeasuredPart& c = GetParam();
    saveMeasuredRotor();
    setPart(c.a0, c.k, c.delta);
    frmSCRCOMPMain w;
    openWindow(w);
    w.Command1->click();
    ASSERT_TRUE(QFile::exists(rotorFolder() + QStringLiteral("ROT4.prg"))) << boxes.lastPrompt().toStdString();
    boxes.clear();
    w.cmdMea->click();
    ASSERT_EQ(reportsShown, 1) << boxes.lastPrompt().toStdString() << w.txtLog->toPlainText().toStdString();
    EXPECT_EQ(core::PartData.PartName, QStringLiteral("Rotor 17"));
    document::DocumentContent results;
    ASSERT_TRUE(document::ReadDocument(rotorFolder() + QStringLiteral("Results_ROT4.crv"), results));
    QStringList saved;
    for (const plotwerk::PSeq& e : results.elements)
        saved << e.PSeqName;
    for (const char* kept : {"SCR_PRO_TR$M", "S1$M", "S2$M", "PITCH", "SCR_PRO_TR"})
        EXPECT_TRUE(saved.contains(QLatin1String(kept))) << kept;
    const rotor::RotorReportFigures& f = w.Report->Figures;
    ASSERT_TRUE(f.hasProfile && f.hasLead[0] && f.hasLead[1] && f.hasPitch[0]);
    EXPECT_NEAR(std::max(std::fabs(f.profileMax), std::fabs(f.profileMin)), c.profile, 0.001);
    // Of the nominal's 101 profile points only those beyond the ends of the scan have no
    // counterpart: two at its start, where the evaluation takes two scan points off, and the
    // last one where the scan's last point lies past the nominal's end (the part lying 0.01 outside;
    // the best fit keeps a scan point at the nominal's very end). Their normals run across the
    // gap and meet the scan only at the other flank, 24 mm away.
    EXPECT_EQ(engine::LastStatusNote(), QStringLiteral("SCR_PRO_TR$M: %1 of 101 points were dropped: no counterpart on the "
                                                       "reference curve (%1 of them crossed it only far beyond their "
                                                       "distance from it)")
                                            .arg(c.dropped));
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(f.lead[k], c.lead, 0.002) << "flank " << k + 1;
        if (c.pitchExact) {
            EXPECT_LT(std::fabs(f.fp[k]), 1e-4);
            EXPECT_LT(std::fabs(f.Fp[k]), 1e-4);
        }
    }
    EXPECT_TRUE(sim->programs().empty()) << "the executed program is released";
}

INSTANTIATE_TEST_SUITE_P(Parts, RotorMeasuredPartTest, ::testing::ValuesIn(kRotorMeasuredParts),
                         [](const ::testing::TestParamInfo<RotorMeasuredPart>& info) {
                             return std::string(info.param.what);
                         });

TEST_F(RotorMeasureTest, HelicalRotorMeasuredWithABallShowsNoFalseProfileError)
{
    // The perfect right-hand rotor of lead 200 scanned with balls of diameter 2 (tip 1's "d" of
    // the probe file, which the evaluation takes off along the flank's normal in space). Told
    // nothing of the lead, the simulator puts the ball out along the section normal, into the
    // leaning flank, and the profile shows an error the part does not have.
    // Turned half a degree, the part is found by the program's rotation alignment.
    const struct {
        const char* what;
        double lead, a0;
        double profileAtLeast, profileBelow;
    } rows[] = {
        {"ball out along the section normal", 0, 0, 0.05, 1},  // about 0.33
        {"ball touching the helical flank", 200, 0, 0, 1e-4},
        {"the same part turned half a degree", 200, 0.5, 0, 1e-4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        sim = std::make_shared<meridel::sim::SimCore>();
        meridel::SetInProcessServer(sim);
        modMRD::ResetLink();
        rotor::clsSCRCOMP r = programRotor(101);
        r.ProfilesToMeasure = "1";
        r.DensLead = 0.2;
        ASSERT_EQ(r.ProbeCFG, "star4.prbcfg");  // tips of diameter 2
        saveRotor(r);
        meridel::sim::SimModel m;
        m.tipRadius = 1;
        m.lead = row.lead;
        m.a0 = row.a0;
        sim->part().setModel(m);
        reportsShown = 0;
        frmSCRCOMPMain w;
        openWindow(w);
        w.Command1->click();
        document::MarkDocumentClean();  // the run empties the document of the row before
        boxes.clear();
        w.cmdMea->click();
        ASSERT_EQ(reportsShown, 1) << boxes.lastPrompt().toStdString() << w.txtLog->toPlainText().toStdString();
        const rotor::RotorReportFigures& f = w.Report->Figures;
        ASSERT_TRUE(f.hasProfile && f.hasLead[0] && f.hasLead[1] && f.hasPitch[0]);
        const double profile = std::max(std::fabs(f.profileMax), std::fabs(f.profileMin));
        EXPECT_GE(profile, row.profileAtLeast);
        EXPECT_LT(profile, row.profileBelow);
        if (row.lead != 0)
            for (int k = 0; k < 2; ++k) {
                EXPECT_NEAR(f.lead[k], 200, 0.002) << "flank " << k + 1;
                EXPECT_LT(std::fabs(f.fp[k]), 1e-4);
                EXPECT_LT(std::fabs(f.Fp[k]), 1e-4);
            }
    }
}

TEST_F(RotorMeasureTest, ProfileReadsMaterialOutPositiveWhicheverWayTheRowsRun)
{
    // The right-hand rotor of lead 200 with 0.01 of material more or less on its flanks, scanned
    // with balls of diameter 2: the rotor file's rows listed as made and reversed give the same
    // signed profile, + where material stands out of the nominal (the vectors' side).
    for (bool reversed : {false, true}) {
        for (double delta : {0.01, -0.01}) {
            SCOPED_TRACE(QStringLiteral("%1, material %2").arg(reversed ? "rows reversed" : "rows as made").arg(delta).toStdString());
            sim = std::make_shared<meridel::sim::SimCore>();
            meridel::SetInProcessServer(sim);
            modMRD::ResetLink();
            rotor::clsSCRCOMP r = programRotor(101);
            r.ProfilesToMeasure = "1";
            r.DensLead = 0.2;
            if (reversed) {
                const std::vector<core::Point> rows = r.Points();
                r.InitPoints();
                for (auto p = rows.rbegin(); p != rows.rend(); ++p)
                    r.AddPoint(p->X, p->Y, p->Z, p->u, p->v, p->w, p->UT, p->LT, p->d);
            }
            saveRotor(r);
            meridel::sim::SimModel m;
            m.tipRadius = 1;
            m.lead = 200;
            m.delta = delta;
            sim->part().setModel(m);
            reportsShown = 0;
            frmSCRCOMPMain w;
            openWindow(w);
            w.Command1->click();
            document::MarkDocumentClean();
            boxes.clear();
            w.cmdMea->click();
            ASSERT_EQ(reportsShown, 1) << boxes.lastPrompt().toStdString() << w.txtLog->toPlainText().toStdString();
            const rotor::RotorReportFigures& f = w.Report->Figures;
            ASSERT_TRUE(f.hasProfile);
            EXPECT_NEAR(f.profileMax, delta, 1e-3);
            EXPECT_NEAR(f.profileMin, delta, 1e-3);
        }
    }
}

TEST_F(RotorMeasureTest, StopsBeforeTouchingTheDocument)
{
    saveMeasuredRotor();
    struct Case {
        const char* what;
        bool ok;
        const char* message;
    };
    const Case cases[] = {
        {"part data cancelled", false, ""},
        {"no part program", true, "does not exist!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        addCircle(QStringLiteral("KEEP"), 8, 5);
        partDataOk = c.ok;
        boxes.clear();
        frmSCRCOMPMain w;
        openWindow(w);
        w.cmdMea->click();
        EXPECT_TRUE(names().contains(QStringLiteral("KEEP")));
        EXPECT_EQ(reportsShown, 0);
        if (*c.message)
            EXPECT_TRUE(boxes.lastPrompt().endsWith(QLatin1String(c.message))) << boxes.lastPrompt().toStdString();
        else
            EXPECT_TRUE(boxes.lastPrompt().isEmpty());
    }
}

TEST_F(RotorMeasureTest, GenerateSaysWhyItStopped)
{
    struct Case {
        const char* what;
        std::function<void(rotor::clsSCRCOMP&)> change;
        std::function<void()> before;
        const char* message;
    };
    const Case cases[] = {
        {"measuring software not running", {}, [this] { sim->failures().unreachable = true; },
         "Meridel IS NOT RUNNING"},
        {"a program open for a new alignment", {},
         [this] { sim->createProgram(QString(), QString()); }, "No program must be opened"},
        {"no program for the blocks", [](rotor::clsSCRCOMP& r) { r.MeaAlign = 0; }, {},
         "A program must be already opened"},
        {"a centring point outside the profile", [](rotor::clsSCRCOMP& r) { r.Cen1 = 0; }, {},
         "Part program generation stopped at the profile block"},
        {"no lobes", [](rotor::clsSCRCOMP& r) { r.LeadsNumber = 0; }, {}, "The rotor ROT4 has no lobes."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim = std::make_shared<meridel::sim::SimCore>();
        meridel::SetInProcessServer(sim);
        modMRD::ResetLink();
        rotor::clsSCRCOMP r = programRotor();
        if (c.change)
            c.change(r);
        saveRotor(r);
        if (c.before)
            c.before();
        boxes.clear();
        frmSCRCOMPMain w;
        openWindow(w);
        w.Command1->click();
        EXPECT_TRUE(boxes.lastPrompt().startsWith(QLatin1String(c.message))) << boxes.lastPrompt().toStdString();
        EXPECT_TRUE(w.fr1->isVisibleTo(&w));
    }
}

TEST_F(RotorMeasureTest, DataOfTheOpenProgramAreTakenWithoutRunningIt)
{
    saveMeasuredRotor();
    setPart(0, 0, 0.01);
    frmSCRCOMPMain w;
    openWindow(w);
    w.Command1->click();
    // The program opened and run in the measuring software by hand.
    const auto open = sim->openProgram(rotorFolder() + QStringLiteral("ROT4.prg"));
    sim->run(*open, 0, static_cast<int>(open->commands.size()) - 1);
    const QString prg = rotorFolder() + QStringLiteral("ROT4.prg");
    ASSERT_TRUE(QFile::remove(prg));
    struct Case {
        const char* what;
        int answer;
        int reports;
    };
    const Case cases[] = {{"No stops", platform::vbNo, 0}, {"Yes reads the open program", platform::vbYes, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reportsShown = 0;
        boxes.queueButton(c.answer);
        w.cmdMea->click();
        EXPECT_TRUE(boxes.lastPrompt().startsWith(QLatin1String("Program is already opened!")));
        EXPECT_EQ(reportsShown, c.reports);
        EXPECT_EQ(sim->programs().size(), 1u) << "the open program stays open";
    }
    ASSERT_TRUE(w.Report);
    EXPECT_NEAR(std::max(std::fabs(w.Report->Figures.profileMax), std::fabs(w.Report->Figures.profileMin)), 0.01, 0.001);
}

// The generator's work elements are named "P1", "SCR_PRO_TR", "SCRCOMP_UP" ...: elements of the
// user's that carry those names come back as they were, whatever the run's end, and the program
// is the one written for a document without them.
struct RotorUserDocument {
    const char* what;
    QStringList curves;  // the user's curves after the points P1 and P2, in this order
    bool changed;        // changed since it was saved
    std::function<void(rotor::clsSCRCOMP&)> change;  // none: the rotor of the reference program
    bool writes;         // the run saves a program
};

// Everything an element keeps, compared field by field.
void ExpectSameElement(const plotwerk::PSeq& a, const plotwerk::PSeq& b)
{
    SCOPED_TRACE(b.PSeqName.toStdString());
    EXPECT_EQ(a.PSeqName, b.PSeqName);
    EXPECT_EQ(a.EleType, b.EleType);
    EXPECT_EQ(a.Color, b.Color);
    EXPECT_EQ(a.Visible, b.Visible);
    EXPECT_EQ(a.Closed, b.Closed);
    const double params[][2] = {{a.x, b.x}, {a.y, b.y}, {a.z, b.z}, {a.U, b.U}, {a.V, b.V}, {a.w, b.w},
                                {a.d, b.d}, {a.Amp, b.Amp}};
    for (const auto& p : params)
        EXPECT_EQ(p[0], p[1]);
    ASSERT_EQ(a.points().size(), b.points().size());
    for (size_t i = 0; i < a.points().size(); ++i) {
        const plotwerk::Point &p = a.points()[i], &q = b.points()[i];
        EXPECT_TRUE(p.x == q.x && p.y == q.y && p.z == q.z && p.U == q.U && p.V == q.V && p.w == q.w && p.d == q.d &&
                    p.UT == q.UT && p.LT == q.LT && p.a == q.a)
            << "point " << i + 1;
    }
}

TEST_F(RotorMeasureTest, GenerateLeavesTheUsersElementsAndThePartProgramAsTheyWere)
{
    const QString prg = rotorFolder() + QStringLiteral("ROT4.prg");
    const auto rotorWith = [this](const std::function<void(rotor::clsSCRCOMP&)>& change) {
        rotor::clsSCRCOMP r = programRotor();  // every block, the profile of every gap
        if (change)
            change(r);
        saveRotor(r);
    };
    const auto generate = [this, &prg] {
        sim = std::make_shared<meridel::sim::SimCore>();
        meridel::SetInProcessServer(sim);
        modMRD::ResetLink();
        QFile::remove(prg);
        boxes.clear();
        frmSCRCOMPMain w;
        openWindow(w);
        w.Command1->click();
    };
    const auto emptyDocument = [this] {
        while (d.CountPSeq() > 0)
            d.DeletePseq(d.CountPSeq());
    };
    // The reference: the program of an empty document.
    rotorWith({});
    emptyDocument();
    generate();
    const QByteArray reference = readFile(prg);
    ASSERT_FALSE(reference.isEmpty()) << boxes.lastPrompt().toStdString();
    EXPECT_TRUE(names().isEmpty()) << names().join(QLatin1Char(' ')).toStdString();

    const QStringList everyName = {"SCRCOMP_UP", "SCRCOMP_LOW", "SCR_PRO_TR", "SCR_PRO_TR_1", "SCR_PRO_TR_2",
                                   "SCR_PRO_TR_3", "SCR_LEA_1", "SCR_LEA_2", "COLLAR_UP", "COLLAR_LOW",
                                   "SCRCOMP_UP_S1&TIP1", "SCR_LEA_1_S1&TIP1"};
    const RotorUserDocument cases[] = {
        {"the user's P1 and P2, saved", {}, false, {}, true},
        {"every name the generator uses, changed since saved", everyName, true, {}, true},
        {"two elements of one name", {"P1", "SCR_PRO_TR", "SCR_PRO_TR", "SCR_LEA_1", "SCR_LEA_1"}, false, {}, true},
        {"a run that stops in the profile block", everyName, false, [](rotor::clsSCRCOMP& r) { r.Cen2 = 500; },
         false},
        {"no program open for the blocks", everyName, true, [](rotor::clsSCRCOMP& r) { r.MeaAlign = 0; }, false},
    };
    for (const RotorUserDocument& c : cases) {
        SCOPED_TRACE(c.what);
        rotorWith(c.change);
        emptyDocument();
        const struct {
            const char* name;
            double x, y, z;
        } userPoints[] = {{"P1", 123, 456, 0}, {"P2", -7, -8, 0}};
        for (const auto& p : userPoints) {
            d.InitPSeq();
            d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("PNT"));
            d.SetDoubleProp(QStringLiteral("X"), p.x);
            d.SetDoubleProp(QStringLiteral("Y"), p.y);
            d.SetDoubleProp(QStringLiteral("Z"), p.z);
            d.SetDoubleProp(QStringLiteral("W"), 1);
            d.SetLongProp(QStringLiteral("Color"), 255);
            d.SavePseq(QLatin1String(p.name));
        }
        // Saved under a name of their own and renamed: a save would replace an element of the name.
        double radius = 3;
        for (const QString& name : c.curves) {
            radius += 1.25;
            addCircle(QStringLiteral("NEW"), 7, radius, -radius);
            ASSERT_TRUE(d.LoadPseqName(QStringLiteral("NEW")));
            d.RenamePseq(name);
        }
        main.active = QStringLiteral("P2");
        host.savedFName = workDir() + QStringLiteral("/part.crv");
        document::MarkDocumentClean();
        if (c.changed)
            addCircle(QStringLiteral("UNSAVED"), 5, 2);
        std::vector<plotwerk::PSeq> before;
        for (int i = 1; i <= d.CountPSeq(); ++i)
            before.push_back(*d.PeekPseq(i));
        const quint64 fingerprint = document::DocumentFingerprint();

        generate();
        if (c.writes)
            EXPECT_TRUE(readFile(prg) == reference) << "not the program of a document without the user's elements";
        else
            EXPECT_FALSE(QFile::exists(prg));
        ASSERT_EQ(d.CountPSeq(), static_cast<int>(before.size())) << names().join(QLatin1Char(' ')).toStdString();
        for (int i = 1; i <= d.CountPSeq(); ++i)
            ExpectSameElement(*d.PeekPseq(i), before[size_t(i - 1)]);
        const auto p1 = d.PeekPseqName(QStringLiteral("P1"));
        ASSERT_TRUE(p1);
        EXPECT_EQ(p1->x, 123);
        EXPECT_EQ(p1->y, 456);
        EXPECT_EQ(document::DocumentFingerprint(), fingerprint);
        EXPECT_EQ(document::IsDocumentChanged(), c.changed);
        EXPECT_EQ(main.active, QStringLiteral("P2"));
    }
}

// Forwards to the simulator, but the user cancels the first part-program run while it waits.
class CancelledRunServer : public meridel::MeridelServer {
public:
    explicit CancelledRunServer(std::shared_ptr<meridel::sim::SimCore> sim) : sim_(std::move(sim)) {}
    QVariant invoke(qint64 object, int member, const QVariantList& args) override
    {
        // The run opens the program and asks for the active one before its only member 24.
        if (member == meridel::program::Execute && !cancelled_) {
            cancelled_ = true;
            throw meridel::MeridelError(QStringLiteral("Connection"), member, QStringLiteral("the call was cancelled"),
                                        meridel::MeridelFailure::Cancelled);
        }
        return sim_->invoke(object, member, args);
    }

private:
    std::shared_ptr<meridel::sim::SimCore> sim_;
    bool cancelled_ = false;
};

TEST_F(RotorMeasureTest, AFailedRunKeepsTheResultsFileAndTheDocumentAndSaysWhy)
{
    saveMeasuredRotor();
    setPart(0, 0, 0);
    const QString prg = rotorFolder() + QStringLiteral("ROT4.prg");
    const QString results = rotorFolder() + QStringLiteral("Results_ROT4.crv");
    struct Case {
        const char* what;
        std::function<void()> prepare;
        const char* says;
    };
    const auto writeBytes = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    const auto generate = [this] {
        frmSCRCOMPMain w;
        openWindow(w);
        w.Command1->click();
    };
    const Case cases[] = {
        {"a part program that collects nothing",
         [&] {
             meridel::sim::SimProgram empty;
             meridel::sim::SaveSimProgram(empty, prg);
         },
         "The part program gave no SCR_PRO_TR$M, S1$M, S2$M, PITCH"},
        {"a part program that cannot be opened", [&] { writeBytes(prg, "garbage"); }, "not a part program"},
        {"a run that fails", [&] { generate(); sim->failures().failNextRun = true; }, "as failed."},
        {"a run cancelled while it waits",
         [&] {
             generate();
             meridel::SetInProcessServer(std::make_shared<CancelledRunServer>(sim));
         },
         "Cancelled while waiting for Meridel"},
    };
    const QByteArray earlier = QByteArray("$GENERAL\r\nPartName=earlier run\r\n").repeated(1500);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim = std::make_shared<meridel::sim::SimCore>();
        meridel::SetInProcessServer(sim);
        modMRD::ResetLink();
        c.prepare();
        writeBytes(results, earlier);
        for (const QString& name : names())
            d.DeletePseqName(name);
        addCircle(QStringLiteral("KEEP"), 8, 5);
        core::PartData.PartName = QStringLiteral("Before");
        document::MarkDocumentClean(); // saved: the run is not held up by the unsaved-changes question
        boxes.clear();
        reportsShown = 0;
        frmSCRCOMPMain w;
        openWindow(w);
        w.cmdMea->click();
        EXPECT_EQ(readFile(results), earlier) << "the earlier results stay byte for byte";
        EXPECT_EQ(names(), QStringList{QStringLiteral("KEEP")}) << "the document as it was";
        EXPECT_EQ(core::PartData.PartName, QStringLiteral("Before"));
        EXPECT_EQ(reportsShown, 0);
        EXPECT_TRUE(boxes.lastPrompt().startsWith(QLatin1String("The measuring run stopped: ")))
            << boxes.lastPrompt().toStdString();
        EXPECT_TRUE(boxes.lastPrompt().contains(QLatin1String(c.says))) << boxes.lastPrompt().toStdString();
        EXPECT_TRUE(w.fr1->isVisibleTo(&w));
    }
}

TEST_F(RotorMeasureTest, AFailedRunGivesTheDocumentBackWithItsNameAndSavedState)
{
    saveMeasuredRotor();
    const QString file = workDir() + QStringLiteral("/part.crv");
    struct Case {
        const char* what;
        bool changed;  // changed since it was saved: the run asks first ("No" lets it go)
    };
    const Case cases[] = {{"saved", false}, {"changed since its save", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim = std::make_shared<meridel::sim::SimCore>();
        meridel::SetInProcessServer(sim);
        modMRD::ResetLink();
        {
            frmSCRCOMPMain generator;
            openWindow(generator);
            generator.Command1->click();
        }
        sim->failures().failNextRun = true;
        for (const QString& name : names())
            d.DeletePseqName(name);
        // Values a document file keeps to five decimals only.
        addCurve(QStringLiteral("KEEP"), 4, [](int k, double& x, double& y, double& z) {
            x = k / 3.0;
            y = std::sqrt(2.0) * k;
            z = -k / 7.0;
        });
        document::SavedView view;
        view.ID = QStringLiteral("V1");
        view.ZoomLevel = 1 / 3.0;
        host.views.views = {view};
        core::PartData.PartName = QStringLiteral("Before");
        host.savedFName = file;
        document::MarkDocumentClean();
        const quint64 clean = host.CleanFingerprint;
        if (c.changed) {
            addCircle(QStringLiteral("UNSAVED"), 8, 5);
            boxes.queueButton(platform::vbNo);
        }
        const std::vector<plotwerk::Point> points = d.PeekPseqName(QStringLiteral("KEEP"))->points();
        const quint64 fingerprint = document::DocumentFingerprint();
        boxes.clear();
        frmSCRCOMPMain w;
        openWindow(w);
        w.cmdMea->click();
        ASSERT_TRUE(boxes.lastPrompt().startsWith(QLatin1String("The measuring run stopped: ")))
            << boxes.lastPrompt().toStdString();
        EXPECT_EQ(host.savedFName, file) << "Save writes where it did";
        ASSERT_FALSE(host.captions.isEmpty());
        EXPECT_EQ(host.captions.constLast(), file);
        EXPECT_EQ(document::DocumentDisplayName(), QStringLiteral("part.crv"));
        EXPECT_EQ(document::IsDocumentChanged(), c.changed);
        EXPECT_EQ(host.CleanFingerprint, clean);
        EXPECT_EQ(document::DocumentFingerprint(), fingerprint) << "elements, views and values as they were";
        const auto back = d.PeekPseqName(QStringLiteral("KEEP"));
        ASSERT_TRUE(back);
        ASSERT_EQ(back->points().size(), points.size());
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(back->points()[i].x, points[i].x) << i;
            EXPECT_EQ(back->points()[i].y, points[i].y) << i;
            EXPECT_EQ(back->points()[i].z, points[i].z) << i;
        }
        ASSERT_EQ(host.views.views.size(), 1u);
        EXPECT_EQ(host.views.views[0].ZoomLevel, 1 / 3.0);
    }
}

// Forwards to the simulator, but the collection of open programs never answers its count.
class SilentCountServer : public meridel::MeridelServer {
public:
    explicit SilentCountServer(std::shared_ptr<meridel::sim::SimCore> sim) : sim_(std::move(sim)) {}
    QVariant invoke(qint64 object, int member, const QVariantList& args) override
    {
        if (object == programs_ && member == meridel::programs::Count)
            throw meridel::MeridelError(QStringLiteral("PartPrograms"), member, QStringLiteral("no answer in time"),
                                        meridel::MeridelFailure::NoAnswer);
        const QVariant answer = sim_->invoke(object, member, args);
        if (object == meridel::kCreator)
            application_ = meridel::RefHandle(answer);
        else if (object == application_ && member == meridel::app::Programs)
            programs_ = meridel::RefHandle(answer);
        return answer;
    }

private:
    std::shared_ptr<meridel::sim::SimCore> sim_;
    qint64 application_ = -1, programs_ = -1;
};

TEST_F(RotorMeasureTest, ACountWithoutAnswerStopsTheRunBeforeTheDocumentIsEmptied)
{
    saveMeasuredRotor();
    {
        frmSCRCOMPMain generator;
        openWindow(generator);
        generator.Command1->click();
    }
    ASSERT_TRUE(QFile::exists(rotorFolder() + QStringLiteral("ROT4.prg")));
    for (const QString& name : names())
        d.DeletePseqName(name);
    addCircle(QStringLiteral("KEEP"), 8, 5);
    core::PartData.PartName = QStringLiteral("Before");
    host.savedFName = workDir() + QStringLiteral("/part.crv");
    document::MarkDocumentClean();
    const size_t programsBefore = sim->programs().size();
    const int cleared = host.panelsCleared;
    meridel::SetInProcessServer(std::make_shared<SilentCountServer>(sim));
    boxes.clear();
    frmSCRCOMPMain w;
    openWindow(w);
    w.cmdMea->click();
    ASSERT_EQ(boxes.shown().size(), 1) << boxes.lastPrompt().toStdString();
    EXPECT_TRUE(boxes.lastPrompt().startsWith(QLatin1String("The measuring run stopped: Meridel did not answer in time")))
        << boxes.lastPrompt().toStdString();
    EXPECT_EQ(host.panelsCleared, cleared) << "nothing was emptied";
    EXPECT_EQ(names(), QStringList{QStringLiteral("KEEP")});
    EXPECT_EQ(core::PartData.PartName, QStringLiteral("Before"));
    EXPECT_FALSE(document::IsDocumentChanged());
    EXPECT_EQ(sim->programs().size(), programsBefore) << "no part program was opened";
    EXPECT_EQ(reportsShown, 0);
    EXPECT_TRUE(w.fr1->isVisibleTo(&w));
}

TEST_F(RotorMeasureTest, AGeneratorCountWithoutAnswerNamesTheSilenceNotAMissingProgram)
{
    saveMeasuredRotor();
    meridel::SetInProcessServer(std::make_shared<SilentCountServer>(sim));
    boxes.clear();
    frmSCRCOMPMain w;
    openWindow(w);
    w.Command1->click();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.lastPrompt().startsWith(QLatin1String("Part program generation stopped at the")))
        << boxes.lastPrompt().toStdString();
    EXPECT_TRUE(boxes.lastPrompt().contains(QLatin1String("did not answer in time"))) << boxes.lastPrompt().toStdString();
    EXPECT_FALSE(QFile::exists(rotorFolder() + QStringLiteral("ROT4.prg")));
}

TEST_F(RotorMeasureTest, TheDocumentIsEmptiedOnlyWhenItMayGo)
{
    saveMeasuredRotor();
    frmSCRCOMPMain w;
    openWindow(w);
    w.Command1->click();
    document::MarkDocumentClean();
    addCircle(QStringLiteral("KEEP"), 8, 5);
    boxes.clear();
    boxes.queueButton(platform::vbCancel); // the user keeps the unsaved document
    w.cmdMea->click();
    int asked = 0;
    for (const auto& shown : boxes.shown())
        asked += shown.prompt.startsWith(QLatin1String("Save changes to")) ? 1 : 0;
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(names().contains(QStringLiteral("KEEP")));
    EXPECT_EQ(reportsShown, 0);
    EXPECT_FALSE(QFile::exists(rotorFolder() + QStringLiteral("Results_ROT4.crv")));
}

} // namespace
