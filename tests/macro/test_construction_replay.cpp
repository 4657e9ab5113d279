// The construction, transform and point commands played by the player with their folders' own
// replay functions: a block that names an element the document lacks, or holds a text that is no
// number, stops an unattended run at its line; nothing of the document changes and no later
// block plays.
#include "MacroTest.h"

#include "autoconstruct/AutoConstructMacroReplay.h"
#include "curveops/CurveOpsMacroReplay.h"
#include "derived/DerivedMacroReplay.h"
#include "engine/EngineMacroReplay.h"
#include "fit/FitMacroReplay.h"
#include "generate/GenerateMacroReplay.h"
#include "window/WindowMacroReplay.h"

class ConstructionReplayTest : public MacroTest {
protected:
    void SetUp() override
    {
        MacroTest::SetUp();
        macro::RegisterReplay({"Calc2D", "RadCor2D", "Comp2D", "RadCorHelix", "RotateToPlane", "NormalizeLead"},
                              engine::ReplayEngineBlock);
        macro::RegisterReplay({"CopyObj", "InvertNormals", "InvertDevs", "InvertSequence", "InvertAxis"},
                              [this](const std::vector<clsCommand>& b) { return mainwindow::ReplayWindowBlock(*w, b); });
        macro::RegisterReplay({"CreateSegmLine", "CreateSegmCircle"}, fit::ReplayFitBlock);
        macro::RegisterReplay({"GenPts", "SelectPoints", "ConvDevToPoints"}, curveops::ReplayCurveOpsBlock);
        macro::RegisterReplay({"PolarPattern", "RectPattern", "AutoCenter", "ScaleCurves"},
                              autoconstruct::ReplayAutoConstructBlock);
        macro::RegisterReplay({"ParallelLine", "Activate"}, derived::ReplayDerivedBlock);
        macro::RegisterReplay({"ShiftCurves", "RotateCurves", "MirrorObj1", "GenerateCircle"},
                              generate::ReplayGenerateBlock);
        addCurve("C1", {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 0}});
        addElement("L1", "LIN", 0, 0);
    }
};

TEST_F(ConstructionReplayTest, AFailingBlockStopsTheRunAtItsLineAndChangesNothing)
{
    struct Row {
        QByteArray block; // played as lines 3 onward, after an "Activate" block of C1
        const char* command;
    };
    const Row rows[] = {
        {"ShiftCurves,Start,GONE,1,0,0,0\r\nShiftCurves,End\r\n", "ShiftCurves"},
        {"RotateCurves,Start,GONE,90,0,0,0,0\r\nRotateCurves,End\r\n", "RotateCurves"},
        {"MirrorObj1,Start,GONE,XY,Y,1\r\nMirrorObj1,End\r\n", "MirrorObj1"},
        {"CreateSegmLine,Start,GONE\r\n  CreateSegmLine,Created,SL\r\nCreateSegmLine,End\r\n", "CreateSegmLine"},
        {"ParallelLine,Start,GONE,0,PL,L1,5,\r\nParallelLine,End\r\n", "ParallelLine"},
        {"PolarPattern,Start,GONE,MacroVar2,10\r\nPolarPattern,End\r\n", "PolarPattern"},
        {"AutoCenter,Start,GONE,CIR,0,0,0,5,0,0,\r\nAutoCenter,End\r\n", "AutoCenter"},
        {"Calc2D,Start,GONE,N1,Y,0.001,0,N,Y,L\r\nCalc2D,End\r\n", "Calc2D"},
        {"Comp2D,Start,GONE,C1,CMP,1\r\nComp2D,End\r\n", "Comp2D"},
        {"RotateToPlane,Start,GONE,S1,Z,0,R,0,L,0\r\nRotateToPlane,End\r\n", "RotateToPlane"},
        {"NormalizeLead,Start,GONE,C1,NL,20,N\r\nNormalizeLead,End\r\n", "NormalizeLead"},
        {"SelectPoints,Start,GONE\r\n  SelectPoints,Created,0,SEL\r\nSelectPoints,End\r\n", "SelectPoints"},
        {"GenPts,Start,0,GONE,0,X+1\r\nGenPts,End\r\n", "GenPts"},
        {"ConvDevToPoints,Start,C1,yes,0\r\nConvDevToPoints,End\r\n", "ConvDevToPoints"},
        {"InvertAxis,Start,GONE\r\nInvertAxis,End\r\n", "InvertAxis"},
        {"CopyObj,Start,GONE,C2\r\nCopyObj,End\r\n", "CopyObj"},
        {"InvertSequence,Start,GONE\r\nInvertSequence,End\r\n", "InvertSequence"},
        {"GenerateCircle,Start\r\n  GenerateCircle,Created,CIR,0,x,0,90,3,0,0\r\nGenerateCircle,End\r\n",
         "GenerateCircle"},
    };
    w->MacroVar(2) = 3;
    const QStringList before = names();
    for (int visible : {0, 1}) {
        core::AppSettings.MacroRunIsVisible = visible;
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.command) + (visible ? " visible" : " hidden"));
            const macro::RunReport report =
                play("Activate,Start,C1\r\nActivate,End\r\n" + r.block + "CopyObj,Start,C1,NEVER\r\nCopyObj,End\r\n");
            EXPECT_TRUE(report.stopped && report.failed);
            EXPECT_EQ(report.line, 3);
            EXPECT_EQ(report.command, QString::fromLatin1(r.command));
            EXPECT_FALSE(report.reason.isEmpty());
            EXPECT_EQ(names(), before) << "nothing made, nothing played after it";
            EXPECT_FALSE(core::MacroRunningFlag);
        }
    }
    EXPECT_TRUE(recorder->shown().isEmpty()) << "an unattended run shows no box";
}
