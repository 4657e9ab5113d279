// Sessions of each family of construction and editing commands recorded through their dialogs,
// saved, read back and played into an empty store: the store comes out the same.
#include "SessionReplayTest.h"

#include "autoconstruct/frmLinesPattern.h"
#include "autoconstruct/frmPattern.h"
#include "autoconstruct/frmScale.h"
#include "curveops/frmConvDevtoPoints.h"
#include "curveops/frmFilter.h"
#include "curveops/frmGENPTS.h"
#include "curveops/frmSLCPTS.h"
#include "curveops/frmAssignTolBand.h"
#include "curveops/frmSortAngle.h"
#include "derived/frmMIDPNT.h"
#include "derived/frmMidLine.h"
#include "derived/frmPerpLine.h"
#include "derived/frmTanPntCir.h"
#include "derived/frmParLin.h"
#include "derived/frmPerPnt.h"
#include "engine/frmACNO.h"
#include "engine/frmCalcVectors.h"
#include "engine/frmRCOR2D.h"
#include "fit/frmBLDCIR1.h"
#include "fit/frmBLDLIN1.h"
#include "fit/frmCurveCollect.h"
#include "generate/frmGenAxi.h"
#include "generate/frmGenPar.h"
#include "generate/frmINTPNT.h"
#include "generate/frmMirror1.h"
#include "generate/frmRotate.h"
#include "generate/frmShift.h"
#include "generate/frmShiftAndRotate.h"
#include "macro/frmMacro.h"
#include "window/frmMain.h"

#include <QCheckBox>
#include <QTreeWidget>

#include <cmath>
#include <QPushButton>

TEST_F(SessionReplayTest, GenerationSession)
{
    const QStringList lines = expectSameStoreAfterReplay([this] {
        makeSessionInputs();
        makeNominalPoint(QStringLiteral("Q"), QStringLiteral("P.X + CIR.A"), {}, QStringLiteral("-2.5"));
        {
            frmGenAxi axis;
            axis.Combo2->setEditText(QStringLiteral("AXIS"));
            axis.txtX1->setText(QStringLiteral("-5"));
            axis.txtY1->setText(QStringLiteral("1"));
            axis.txtX2->setText(QStringLiteral("5"));
            axis.txtY2->setText(QStringLiteral("Q.X"));
            for (QWidget* f : {static_cast<QWidget*>(axis.txtX1), static_cast<QWidget*>(axis.txtY1),
                               static_cast<QWidget*>(axis.txtX2), static_cast<QWidget*>(axis.txtY2)})
                leaveField(f);
            axis.Combo6->setCurrentIndex(1);
            axis.txtPD->setText(QStringLiteral("11"));
            ASSERT_TRUE(axis.OKButton_Click_Macro());
            axis.reject();
        }
        makeNominalLine(QStringLiteral("L"), QStringLiteral("2"), QStringLiteral("0"));
        {
            frmINTPNT cross;
            cross.List1->setCurrentItem(cross.List1->findItems(QStringLiteral("L"), Qt::MatchExactly).value(0));
            cross.List2->setCurrentItem(cross.List2->findItems(QStringLiteral("CIR"), Qt::MatchExactly).value(0));
            ASSERT_TRUE(cross.OKButton_Click()) << recorder->lastPrompt().toStdString();
            cross.reject();
        }
        {
            // The three-lobed polygon of the formula library, R 11 and E 0.7.
            frmGenPar formula;
            formula.ComboLib_Click(7);
            formula.Text1->setText(QStringLiteral("11"));
            formula.Text2->setText(QStringLiteral("0.7"));
            formula.Command1_Click();
            formula.Combo2->setEditText(QStringLiteral("LOBES"));
            formula.txtStartI->setText(QStringLiteral("0"));
            formula.txtEndI->setText(QStringLiteral("300"));
            formula.txtStepI->setText(QStringLiteral("60"));
            ASSERT_TRUE(formula.OK_Bitton_click_macro());
        }
    });
    EXPECT_EQ(names().mid(0, 6), (QStringList{"P", "CIR", "RING", "Q", "AXIS", "L"}));
    EXPECT_EQ(names().back(), QStringLiteral("LOBES"));
    EXPECT_EQ(element("LOBES").points().size(), 6u);
    EXPECT_EQ(element("AXIS").points().size(), 11u);
    EXPECT_EQ(element("Q").x, 9);
    EXPECT_EQ(element("Q").z, -2.5);
    EXPECT_EQ(element("RING").points().size(), 36u);
    EXPECT_TRUE(lines.contains("  CreateTheoPoint,X,P.X + CIR.A")) << lines.join('\n').toStdString();
}

// The tool windows that stay open for several constructions wrote a second "Start" line after
// each one, so every construction left an empty block behind and the manager listed it twice.
TEST_F(SessionReplayTest, EachConstructionOfAToolWindowIsOneBlockAndOneNodeOfTheManager)
{
    const frmMacro& manager = macro::MacroManager(*w);
    const QStringList lines = expectSameStoreAfterReplay([this] {
        {
            frmGenPNT point;
            for (const char* x : {"1", "2"}) {
                point.txtName->setText(QStringLiteral("P") + x);
                point.txtX->setText(QString::fromLatin1(x));
                leaveField(point.txtX);
                point.OKButton->click();
            }
            point.reject();
        }
        {
            frmGenTeoCir circle;
            for (const char* d : {"4", "6"}) {
                circle.txtName->setText(QStringLiteral("C") + d);
                circle.txtD->setText(QString::fromLatin1(d));
                circle.OKButton->click();
            }
            circle.reject();
        }
        {
            frmGenCir arc;
            for (const char* r : {"3", "5"}) {
                arc.Combo2->setEditText(QStringLiteral("ARC") + r);
                arc.txtR->setText(QString::fromLatin1(r));
                leaveField(arc.txtR);
                arc.OKButton->click();
            }
            arc.reject();
        }
        {
            frmGenAxi axis;
            for (const char* y : {"1", "2"}) {
                axis.Combo2->setEditText(QStringLiteral("AX") + y);
                const std::pair<QLineEdit*, QString> fields[] = {{axis.txtX1, QStringLiteral("-5")},
                                                                 {axis.txtY1, QString::fromLatin1(y)},
                                                                 {axis.txtX2, QStringLiteral("5")},
                                                                 {axis.txtY2, QString::fromLatin1(y)}};
                for (const auto& [field, text] : fields) {
                    field->setText(text);
                    leaveField(field);
                }
                axis.OKButton->click();
            }
            axis.reject();
        }
        // Opened and closed without a construction: nothing to play, nothing recorded.
        frmGenCir().reject();
    });
    EXPECT_EQ(names(), (QStringList{"P1", "P2", "C4", "C6", "ARC3", "ARC5", "AX1", "AX2"}));
    QStringList blocks;
    QString block;
    for (const QString& line : lines) {
        block += line.section(QLatin1Char(','), 1, 1).trimmed() + QLatin1Char(' ');
        if (line.section(QLatin1Char(','), 1, 1) == QLatin1String("End")) {
            blocks << line.section(QLatin1Char(','), 0, 0) + QLatin1String(": ") + block.trimmed();
            block.clear();
        }
    }
    ASSERT_EQ(blocks.size(), 8) << blocks.join('\n').toStdString();
    for (const QString& b : blocks) {
        EXPECT_EQ(b.count(QLatin1String("Start")), 1) << b.toStdString();
        EXPECT_TRUE(b.contains(QLatin1String("Created"))) << b.toStdString();
    }
    ASSERT_EQ(manager.Tree->topLevelItemCount(), 1);
    EXPECT_EQ(manager.Tree->topLevelItem(0)->childCount(), 8);
}

TEST_F(SessionReplayTest, FittedConstructionSession)
{
    expectSameStoreAfterReplay([this] {
        makeSessionInputs();
        makeNominalPoint(QStringLiteral("Q"), QStringLiteral("5"));
        {
            frmBLDLIN1 line;
            line.AddChosenName(QStringLiteral("P"));
            line.AddChosenName(QStringLiteral("CIR"));
            ASSERT_TRUE(line.OKButton_Click()) << recorder->lastPrompt().toStdString();
        }
        {
            frmBLDCIR1 circle;
            for (const char* n : {"P", "CIR", "Q"})
                circle.AddChosenName(QLatin1String(n));
            ASSERT_TRUE(circle.OKButton_Click()) << recorder->lastPrompt().toStdString();
        }
        {
            frmCurveCollect collect;
            collect.AddChosenName(QStringLiteral("RING"));
            collect.AddChosenName(QStringLiteral("P"));
            collect.AddChosenName(QStringLiteral("CIR"));
            ASSERT_TRUE(collect.OKButton_Click()) << recorder->lastPrompt().toStdString();
        }
    });
    // The collected elements are deleted (the dialog's default).
    EXPECT_EQ(names(), (QStringList{"Q", "LIN_1_CRV", "LIN_1", "CIR_1_CRV", "CIR_1", "CRV_1"}));
    EXPECT_EQ(element("CRV_1").points().size(), 38u) << "the ring, the point and the circle's centre";
}

TEST_F(SessionReplayTest, DerivedConstructionSession)
{
    expectSameStoreAfterReplay([this] {
        makeSessionInputs();
        makeNominalLine(QStringLiteral("L"), QStringLiteral("-1"), QStringLiteral("30"));
        // A dialog of two chosen elements: the two choices and OK.
        auto construct = [this](auto&& dialog, const char* first, const char* second) {
            chooseListEntry(dialog.List1, QLatin1String(first));
            chooseListEntry(dialog.List2, QLatin1String(second));
            EXPECT_TRUE(dialog.OKButton_Click()) << first << " " << second << " "
                                                 << recorder->lastPrompt().toStdString();
        };
        construct(frmPerPnt(), "P", "L");
        construct(frmMIDPNT(), "P", "CIR");
        {
            d().LoadPseqName(QStringLiteral("L"));
            frmParLin dialog;
            dialog.Text1->setText(QStringLiteral("2.5"));
            ASSERT_TRUE(dialog.OKButton_Click()) << recorder->lastPrompt().toStdString();
        }
        construct(frmPerpLine(), "L", "P");
        construct(frmMidLine(), "L", "LIN_1");
        makeNominalPoint(QStringLiteral("T"), QStringLiteral("10"));
        construct(frmTanPntCir(), "T", "CIR");
    });
    EXPECT_EQ(names().join(' ').toStdString(), "P CIR RING L PNT_1 PNT_2 LIN_1 LIN_2 LIN_3 T LIN_4_1 LIN_4_2")
        << "the two tangents from T";
}

TEST_F(SessionReplayTest, AutomaticConstructionAndPatternSession)
{
    const QStringList lines = expectSameStoreAfterReplay([this] {
        makeSessionInputs();
        {
            d().LoadPseqName(QStringLiteral("CIR"));
            frmPattern dialog;
            dialog.comboType->setCurrentIndex(1);
            dialog.txtNum->setText(QStringLiteral("3"));
            dialog.txtStep->setText(QStringLiteral("45*2"));
            d().LoadPseqName(QStringLiteral("CIR"));
            ASSERT_TRUE(dialog.OKButton_Click()) << recorder->lastPrompt().toStdString();
        }
        {
            d().LoadPseqName(QStringLiteral("P"));
            frmPattern dialog;
            dialog.comboType->setCurrentIndex(0);
            dialog.txtNumX->setText(QStringLiteral("2"));
            dialog.txtStepX->setText(QStringLiteral("2.5"));
            dialog.txtNumY->setText(QStringLiteral("1"));
            dialog.txtStepY->setText(QStringLiteral("-1"));
            d().LoadPseqName(QStringLiteral("P"));
            ASSERT_TRUE(dialog.OKButton_Click()) << recorder->lastPrompt().toStdString();
        }
        {
            frmLinesPattern dialog;
            ASSERT_TRUE(frmLinesPattern::ChooseEntry(dialog.comboCoords1, "CIR"));
            dialog.comboCoords_Click(1);
            dialog.txtStartAng->setText("10");
            dialog.txtEndAng->setText("130");
            dialog.txtStepAng->setText("60");
            dialog.chkIntersect->setChecked(true);
            ASSERT_TRUE(frmLinesPattern::ChooseEntry(dialog.comboIntersect, "RING"));
            dialog.comboIntersect_Click();
            ASSERT_TRUE(dialog.OKButton_Click()) << recorder->lastPrompt().toStdString();
        }
        {
            frmScale dialog;
            dialog.txtScaleX->setText(QStringLiteral("1.5"));
            selectOnlyEntries(dialog.objList, {QStringLiteral("RING")});
            ASSERT_TRUE(dialog.cmdApply_Click()) << recorder->lastPrompt().toStdString();
        }
    });
    EXPECT_TRUE(names().contains("CIR_3"));
    EXPECT_EQ(sessionCommands(lines), "PolarPattern RectPattern LinesPattern ScaleCurves1");
}

TEST_F(SessionReplayTest, EngineBackedCurveSession)
{
    const QStringList lines = expectSameStoreAfterReplay([this] {
        makeSessionInputs();
        makeCircleCurve(QStringLiteral("NOM"), QStringLiteral("10.02"), QStringLiteral("72"));
        {
            d().LoadPseqName(QStringLiteral("RING"));
            frmCalcVectors dlg;
            dlg.txtResCurve->setText(QStringLiteral("RINGN"));
            ASSERT_TRUE(dlg.OKButton_Click()) << recorder->lastPrompt().toStdString();
        }
        {
            d().LoadPseqName(QStringLiteral("NOM"));
            frmCalcVectors dlg;
            ASSERT_TRUE(dlg.OKButton_Click()) << recorder->lastPrompt().toStdString();
        }
        {
            d().LoadPseqName(QStringLiteral("RING"));
            frmRCOR2D dlg;
            dlg.txtRad->setText(QStringLiteral("0.5"));
            dlg.txtResCurve->setText(QStringLiteral("RINGR"));
            ASSERT_TRUE(dlg.OKButton_Click()) << recorder->lastPrompt().toStdString();
        }
        {
            d().LoadPseqName(QStringLiteral("RINGR"));
            curveops::frmFilter dlg;
            dlg.Combo1->setCurrentIndex(0);
            dlg.Combo1_Click();
            dlg.txtUpperLimit->setText(QStringLiteral("5"));
            dlg.Command1->click(); // in place
            ASSERT_TRUE(dlg.OKButton_Click()) << recorder->lastPrompt().toStdString();
        }
        {
            d().LoadPseqName(QStringLiteral("RINGN"));
            frmACNO dlg;
            chooseListEntry(dlg.comboNomCurve, QStringLiteral("NOM"));
            dlg.comboNomCurve_Click();
            d().LoadPseqName(QStringLiteral("RINGN"));
            ASSERT_TRUE(dlg.OKButton_Click()) << recorder->lastPrompt().toStdString();
        }
    });
    EXPECT_EQ(names(), (QStringList{"P", "CIR", "RING", "NOM", "RINGN", "CRV_1", "RINGR", "CRV_2"}));
    // The nominal points with their deviations; the two that face the open ring's gap (350 to 360
    // degrees) have no counterpart on it and are dropped.
    EXPECT_EQ(element("CRV_2").points().size(), 70u);
    for (const auto& p : element("CRV_2").points())
        EXPECT_LT(std::fabs(p.d), 1.0) << "no crossing on the far side of the ring";
    EXPECT_EQ(sessionCommands(lines), "Calc2D Calc2D WorkPlane RadCor2D FFilter Comp2D");
}

TEST_F(SessionReplayTest, TransformSession)
{
    const QStringList lines = expectSameStoreAfterReplay([this] {
        makeSessionInputs();
        {
            frmShift dlg;
            selectOnlyEntries(dlg.ObjList, {QStringLiteral("RING")});
            dlg.txtShiftX->setText(QStringLiteral("1.25"));
            dlg.txtShiftY->setText(QStringLiteral("-2"));
            ASSERT_TRUE(dlg.cmdApply_Click()) << recorder->lastPrompt().toStdString();
        }
        {
            frmRotate dlg;
            selectOnlyEntries(dlg.ObjList, {QStringLiteral("RING")});
            dlg.txtX->setText(QStringLiteral("1"));
            dlg.txtRotAng->setText(QStringLiteral("33"));
            ASSERT_TRUE(dlg.cmdApply_Click()) << recorder->lastPrompt().toStdString();
        }
        {
            d().LoadPseqName(QStringLiteral("CIR"));
            recorder->queueInput(QStringLiteral("CIR2"));
            w->mnuEditCopy_Click();
            d().LoadPseqName(QStringLiteral("CIR2"));
            frmMirror1 dlg;
            dlg.Combo1->setCurrentIndex(1);
            ASSERT_TRUE(dlg.cmdApply_Click()) << recorder->lastPrompt().toStdString();
        }
        {
            makeNominalLine(QStringLiteral("L"), QStringLiteral("0"), QStringLiteral("60"));
            d().LoadPseqName(QStringLiteral("L"));
            w->mnuTransformInvertAxis_Click();
        }
        {
            // A shift and a turn of a copy of the ring, then its best fit onto the ring.
            makeCircleCurve(QStringLiteral("MOVED"), QStringLiteral("10"), QStringLiteral("36"), QStringLiteral("350"));
            frmShiftAndRotate dlg;
            selectOnlyEntries(dlg.ObjList, {QStringLiteral("MOVED")});
            dlg.objList_Click();
            dlg.txtShiftX->setText(QStringLiteral("0.5"));
            dlg.txtRotAng->setText(QStringLiteral("2"));
            dlg.Check1->setChecked(true);
            dlg.Check1_Click();
            dlg.Combo1->setCurrentIndex(dlg.Combo1->findText(QStringLiteral("RING")));
            ASSERT_TRUE(dlg.cmdApply_Click()) << recorder->lastPrompt().toStdString();
        }
    });
    EXPECT_TRUE(names().contains("CIR2"));
    EXPECT_NEAR(element("L").U, -0.5, 1e-9) << "the reversed direction";
    EXPECT_EQ(sessionCommands(lines),
              "ShiftCurves1 RotateCurves1 CopyObj MirrorObj1 CreateTheoLine InvertAxis ShiftCurves1 RotateCurves1 BestFit2D");
    // The best fit brings the copy onto the ring, whose centre the session moved from (0, 0) by
    // (1.25, -2) and then turned by 33 degrees about (1, 0).
    const double turn = 33 * M_PI / 180;
    const double cx = 1 + 0.25 * std::cos(turn) + 2 * std::sin(turn);
    const double cy = 0.25 * std::sin(turn) - 2 * std::cos(turn);
    const std::vector<plotwerk::Point>& moved = element("MOVED").points();
    ASSERT_GT(moved.size(), 30u);
    for (const plotwerk::Point& p : moved)
        EXPECT_NEAR(std::hypot(p.x - cx, p.y - cy), 10, 1e-3) << p.x << " " << p.y;
}

TEST_F(SessionReplayTest, PointSelectionSession)
{
    struct Row {
        const char* what;
        int mode;
        std::function<void(curveops::frmSLCPTS&)> fill;
        int points; // of the result
    };
    const Row rows[] = {
        {"cartesian window", 1,
         [](curveops::frmSLCPTS& g) {
             g.txtXMin->setText("0.5"), g.txtXMax->setText("20"), g.txtYMin->setText("-20"), g.txtYMax->setText("2*10");
         },
         17}, // the ring's points from -80 to 80 degrees
        {"polar window", 2,
         [](curveops::frmSLCPTS& g) {
             g.txtRadMin->setText("0"), g.txtRadMax->setText("11"), g.txtAngMin->setText("0"), g.txtAngMax->setText("90");
         },
         10}, // 0 to 90 degrees
        {"every third", 3, [](curveops::frmSLCPTS& g) { g.txtTotalNew->setText("3"); }, 12},
        // Corners clicked on the drawing: the ring's points between the upper right and the
        // upper left one, then the selection inverted (the recorded corners find them again).
        {"window picks, then Invert", 0,
         [this](curveops::frmSLCPTS& g) {
             w->DrawP(true);
             const QRect r = d().drawField()->rect();
             clickDrawingWhenAsked({r.center() + QPoint(r.width() / 5, -r.height() / 5),
                                    r.center() + QPoint(-r.width() / 5, -r.height() / 5)});
             ASSERT_TRUE(g.SLCPTS_Click());
             g.Command2->click();
         },
         -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        while (d().CountPSeq() > 0)
            d().DeletePseq(1);
        expectSameStoreAfterReplay([&] {
            makeSessionInputs();
            d().LoadPseqName(QStringLiteral("RING"));
            curveops::frmSLCPTS dlg;
            dlg.comboSelMode->setCurrentIndex(row.mode);
            row.fill(dlg);
            dlg.txtResName->setText(QStringLiteral("SEL"));
            ASSERT_TRUE(dlg.OKButton_Click()) << recorder->lastPrompt().toStdString();
        });
        QStringList made = names().filter(QStringLiteral("SEL"));
        ASSERT_FALSE(made.isEmpty());
        const int count = static_cast<int>(element(made.back()).points().size());
        if (row.points >= 0)
            EXPECT_EQ(count, row.points);
        else
            EXPECT_TRUE(count > 0 && count < 36) << count;
    }
}

TEST_F(SessionReplayTest, PointAndCurveEditingSession)
{
    const QStringList lines = expectSameStoreAfterReplay([this] {
        makeSessionInputs();
        d().LoadPseqName(QStringLiteral("RING"));
        w->mnuCurveInvertVectors_Click();
        d().LoadPseqName(QStringLiteral("RING"));
        w->mnuCurveInvertSequence_Click();
        {
            d().LoadPseqName(QStringLiteral("RING"));
            curveops::frmGENPTS dlg;
            dlg.ComboField->setCurrentIndex(3);
            dlg.ComboExp->setEditText(QStringLiteral("X*0.01"));
            dlg.OKButton->click();
        }
        d().LoadPseqName(QStringLiteral("RING"));
        w->mnuCurveInvertDevs_Click();
        {
            d().LoadPseqName(QStringLiteral("RING"));
            curveops::frmConvDevtoPoints dlg;
            ASSERT_TRUE(dlg.OKButton_Click()) << recorder->lastPrompt().toStdString();
        }
        {
            d().LoadPseqName(QStringLiteral("RING"));
            curveops::frmSortAngle dlg;
            dlg.txtX->setText(QStringLiteral("CIR.X"));
            dlg.txtRotAng->setText(QStringLiteral("45"));
            dlg.cmdApply->click();
        }
        {
            makeCircleCurve(QStringLiteral("BAND"), QStringLiteral("9"), QStringLiteral("12"));
            auto* dlg = curveops::frmAssignTolBand::Open(nullptr);
            dlg->List1->setCurrentItem(dlg->List1->findItems(QStringLiteral("RING"), Qt::MatchExactly).value(0));
            dlg->List1_Click();
            dlg->List2->setCurrentItem(dlg->List2->findItems(QStringLiteral("BAND"), Qt::MatchExactly).value(0));
            dlg->List2_Click();
            ASSERT_TRUE(dlg->OKButton_Click()) << recorder->lastPrompt().toStdString();
            curveops::frmAssignTolBand::Unload();
        }
    });
    EXPECT_EQ(sessionCommands(lines),
              "InvertNormals InvertSequence GenPts InvertDevs ConvDevToPoints SortToAngle WorkPlane CopyTolBand");
}
