// The harmonic filter against the real engine: deviations made of known harmonics come back
// as the closed form of the harmonics each pass band keeps; refused limits, a failed run in
// place and the recorded block replayed to the same result.
#include "../engine/EngineTest.h"

#include "core/AppSettings.h"
#include "core/clsMacro.h"
#include "curveops/CurveFilter.h"
#include "curveops/CurveOpsMacroReplay.h"
#include "curveops/frmFilter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kFilterPoints = 360;

// The deviation of point k (from 0) as the sum of the harmonics 0, 3 and 20.
double filterSignal(int k, bool mean, bool third, bool twentieth)
{
    const double t = 2 * M_PI * k / kFilterPoints;
    return (mean ? 0.02 : 0.0) + (third ? 0.1 * std::cos(3 * t) : 0.0) + (twentieth ? 0.05 * std::cos(20 * t) : 0.0);
}

class CurveFilterTest : public EngineTest {
protected:
    // A closed circle of radius 10 with outward normals and the three harmonics as deviations.
    void addFilterProfile(const QString& name)
    {
        d.InitPSeq();
        for (int k = 0; k < kFilterPoints; ++k) {
            const double t = 2 * M_PI * k / kFilterPoints;
            d.LoadLine(10 * std::cos(t), 10 * std::sin(t), 0, std::cos(t), std::sin(t), 0, filterSignal(k, true, true, true),
                       0.03, -0.01);
        }
        d.SetStringProp(QStringLiteral("EleType"), QStringLiteral("CRV"));
        d.SetBoolProp(QStringLiteral("Visible"), true);
        d.SetBoolProp(QStringLiteral("ShowDev"), true);
        d.SetDoubleProp(QStringLiteral("Amp"), 77);
        d.SavePseq(name);
        d.LoadPseqName(name);
    }
};

} // namespace

TEST_F(CurveFilterTest, EachPassBandKeepsItsHarmonics)
{
    struct Row {
        const char* what;
        const char *type, *upper, *lower;
        bool mean, third, twentieth;
    };
    const Row rows[] = {
        {"low pass 10", "0", "10", "", true, true, false},
        {"low pass 1.9 keeps 0 and 1", "0", "1.9", "", true, false, false},
        {"band 5 to 50", "2", "5", "50", false, false, true},
        {"high pass 10", "1", "", "10", false, false, true},
        {"band 0 to 50: the mean goes", "2", "0", "50", false, true, true},
        {"equal whole parts", "2", "20", "20.7", false, false, false},
    };
    addFilterProfile(QStringLiteral("PROF"));
    for (const Row& r : rows) {
        ASSERT_TRUE(curveops::CurveFFilter(QStringLiteral("PROF"), QStringLiteral("RES"), QStringLiteral("Y"),
                                           QStringLiteral("polar"), QLatin1String(r.type), QLatin1String(r.upper),
                                           QLatin1String(r.lower)))
            << r.what;
        EXPECT_EQ(d.GetPSeqName(), QStringLiteral("RES"));
        EXPECT_EQ(main.ActiveName(), QStringLiteral("RES"));
        const std::vector<plotwerk::Point> out = points(QStringLiteral("RES"));
        ASSERT_EQ(out.size(), size_t(kFilterPoints)) << r.what;
        double worst = 0;
        for (int k = 0; k < kFilterPoints; ++k)
            worst = std::max(worst, std::abs(out[size_t(k)].d - filterSignal(k, r.mean, r.third, r.twentieth)));
        EXPECT_LT(worst, 2e-5) << r.what;
    }
    // Only the deviations change (positions and normals to the five decimals of the exchange
    // files); the appearance is the source's.
    const std::vector<plotwerk::Point> in = points(QStringLiteral("PROF"));
    const std::vector<plotwerk::Point> out = points(QStringLiteral("RES"));
    for (size_t k = 0; k < in.size(); k += 37) {
        EXPECT_NEAR(out[k].x, in[k].x, 5.1e-6);
        EXPECT_NEAR(out[k].y, in[k].y, 5.1e-6);
        EXPECT_NEAR(out[k].U, in[k].U, 5.1e-6);
        EXPECT_NEAR(out[k].UT, 0.03, 1e-9);
        EXPECT_NEAR(out[k].LT, -0.01, 1e-9);
    }
    d.LoadPseqName(QStringLiteral("RES"));
    EXPECT_EQ(d.GetDoubleProp(QStringLiteral("Amp")), 77);
}

TEST_F(CurveFilterTest, RefusedFieldsAndAFailedRunChangeNothing)
{
    addFilterProfile(QStringLiteral("PROF"));
    addCurve(QStringLiteral("TWO"), 2, [](int k, double& x, double& y, double&) { x = k, y = 0; });
    const QStringList before = names();
    struct Row {
        const char* what;
        const char* curve;
        int type;
        const char *upper, *lower;
        const char* message;  // the start of the message shown
    };
    const Row rows[] = {
        {"two points", "TWO", 0, "50", "", "Minimum 3 points"},
        {"low pass below 1", "PROF", 0, "0.9", "", "The limit must be 1"},
        {"high pass with the empty lower limit", "PROF", 1, "50", "", "The limit is not a number"},
        {"band reversed", "PROF", 2, "50", "5", "The lower limit must not"},
        {"negative band limit", "PROF", 2, "-1", "5", "The limits of a band"},
    };
    for (const Row& r : rows) {
        d.LoadPseqName(QLatin1String(r.curve));
        core::MacroRecordingFlag = true;
        main.macro = std::make_unique<clsMacro>();
        curveops::frmFilter dlg;
        dlg.Combo1->setCurrentIndex(r.type);
        dlg.Combo1_Click();
        dlg.txtUpperLimit->setText(QLatin1String(r.upper));
        dlg.txtLowerLimit->setText(QLatin1String(r.lower));
        EXPECT_FALSE(dlg.OKButton_Click()) << r.what;
        EXPECT_TRUE(boxes.lastPrompt().startsWith(QLatin1String(r.message))) << r.what << ": " << boxes.lastPrompt().toStdString();
        EXPECT_EQ(names(), before) << r.what;
        EXPECT_TRUE(main.recordedLines().isEmpty()) << r.what;
    }

    // In place with no engine to run: said, and the curve keeps its deviations.
    const std::vector<plotwerk::Point> kept = points(QStringLiteral("PROF"));
    ASSERT_TRUE(QFile::remove(core::ProgramFolder + QStringLiteral("curve")));
    core::MacroRecordingFlag = false;
    d.LoadPseqName(QStringLiteral("PROF"));
    curveops::frmFilter dlg;
    dlg.Command1->click();
    const qsizetype shown = boxes.shown().size();
    EXPECT_FALSE(dlg.OKButton_Click());
    EXPECT_GT(boxes.shown().size(), shown);
    EXPECT_EQ(names(), before);
    const std::vector<plotwerk::Point> after = points(QStringLiteral("PROF"));
    ASSERT_EQ(after.size(), kept.size());
    for (size_t k = 0; k < kept.size(); ++k)
        ASSERT_EQ(after[k].d, kept[k].d);
}

TEST_F(CurveFilterTest, TheWavelengthButtonsTurnALengthIntoAHarmonicNumber)
{
    addCurve(QStringLiteral("LINE"), 2, [](int k, double& x, double& y, double&) { x = 314.159 * k, y = 0; });
    d.LoadPseqName(QStringLiteral("LINE"));
    core::AppSettings.Decimals = 3;
    curveops::frmFilter dlg;
    boxes.queueInput(QStringLiteral("10"));
    dlg.cmdLUp->click();
    EXPECT_EQ(boxes.lastPrompt(), QStringLiteral("Input filter length in linear units (L =314.159) def for 50 Hz"));
    EXPECT_EQ(boxes.shown().back().defaultText, QStringLiteral("6.283"));
    EXPECT_EQ(dlg.txtUpperLimit->text(), QStringLiteral("31.416"));
    boxes.queueInput(QString(), false);
    dlg.cmdLLo->click();
    EXPECT_TRUE(dlg.txtLowerLimit->text().isEmpty()) << "Cancel changes nothing";
}

TEST_F(CurveFilterTest, TheRecordedBlockReplaysToTheSameResult)
{
    addFilterProfile(QStringLiteral("PROF"));
    core::MacroRecordingFlag = true;
    main.macro = std::make_unique<clsMacro>();
    {
        curveops::frmFilter dlg;
        dlg.Combo1->setCurrentIndex(2);
        dlg.Combo1_Click();
        dlg.txtUpperLimit->setText(QStringLiteral("5"));
        dlg.txtLowerLimit->setText(QStringLiteral("50"));
        dlg.Command1->click();  // in place
        ASSERT_TRUE(dlg.OKButton_Click());
    }
    EXPECT_EQ(main.recordedLines(), (QStringList{"FFilter|Start|PROF|PROF|Y|polar|2|5|50", "FFilter|End"}));
    const std::vector<plotwerk::Point> recorded = points(QStringLiteral("PROF"));
    const clsMacro block = *main.macro;
    core::MacroRecordingFlag = false;

    while (d.CountPSeq() > 0)
        d.DeletePseq(1);
    addFilterProfile(QStringLiteral("PROF"));
    core::MacroRunningFlag = true;
    ASSERT_EQ(curveops::ReplayCurveOpsBlock({block.Command(1), block.Command(2)}), curveops::ReplayOutcome::Done);
    const std::vector<plotwerk::Point> replayed = points(QStringLiteral("PROF"));
    ASSERT_EQ(replayed.size(), recorded.size());
    for (size_t k = 0; k < recorded.size(); ++k)
        ASSERT_EQ(replayed[k].d, recorded[k].d);
}
