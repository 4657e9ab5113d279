// The player against fixture macros whose commands are played by counting replay functions:
// where a run stops, what it says, and that its end steps follow every end.
#include "MacroTest.h"

#include "engine/EngineReport.h"
#include "macro/ControlCommands.h"
#include "macro/frmWaitMacro.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <stdexcept>

namespace {

struct PlayedBlock {
    QString name;
    int lines = 0;
    int presses = 0; // Next Step presses seen when it played
};

} // namespace

class PlayerTest : public MacroTest {
protected:
    void SetUp() override
    {
        MacroTest::SetUp();
        // Plays and counts; CreateCircle fails, CreateLine throws, SelectPoints has no function.
        macro::RegisterReplay({"GenerateLine", "GenerateCircle", "CreateTheoPoint"},
                              [this](const std::vector<clsCommand>& b) {
                                  played.push_back({b.front().CommandName, static_cast<int>(b.size()), presses});
                                  if (onPlay)
                                      onPlay();
                                  return engine::ReplayOutcome::Done;
                              });
        macro::RegisterReplay({"CreateCircle"}, [this](const std::vector<clsCommand>& b) {
            played.push_back({b.front().CommandName, static_cast<int>(b.size()), presses});
            engine::ReportFailure("no circle through these points");
            return engine::ReplayOutcome::Failed;
        });
        macro::RegisterReplay({"CreateLine"}, [this](const std::vector<clsCommand>& b) -> engine::ReplayOutcome {
            played.push_back({b.front().CommandName, static_cast<int>(b.size()), presses});
            throw std::runtime_error("kaputt");
        });
        macro::RegisterReplay(macro::ControlCommandNames(), macro::ReplayControlBlock);
    }

    QStringList playedNames() const
    {
        QStringList out;
        for (const PlayedBlock& p : played)
            out << p.name;
        return out;
    }

    std::vector<PlayedBlock> played;
    std::function<void()> onPlay;
    int presses = 0;
};

TEST_F(PlayerTest, FailingSecondOfThreeBlocksStopsThereAndNamesItsLine)
{
    const QByteArray text = "GenerateLine,Start,L1\r\nGenerateLine,End\r\n"
                            "CreateCircle,Start,C1\r\n  CreateCircle,  Source,P1\r\nCreateCircle,End\r\n"
                            "GenerateCircle,Start\r\nGenerateCircle,End\r\n";
    const macro::RunReport r = play(text);
    EXPECT_EQ(playedNames(), QStringList({"GenerateLine", "CreateCircle"}));
    EXPECT_TRUE(r.stopped && r.failed);
    EXPECT_EQ(r.line, 3);
    EXPECT_EQ(r.command, "CreateCircle");
    EXPECT_EQ(r.reason, "no circle through these points");
    EXPECT_TRUE(recorder->shown().isEmpty()) << "an unattended run shows no box";
    EXPECT_FALSE(core::MacroRunningFlag);
    EXPECT_EQ(macro::RunBox(), nullptr);

    // The manager's run says it in a box.
    played.clear();
    play(text, false);
    ASSERT_EQ(recorder->shown().size(), 1);
    EXPECT_TRUE(recorder->lastPrompt().startsWith("Macro interrupted at line 3 Command: CreateCircle"));
    EXPECT_TRUE(recorder->lastPrompt().contains("no circle through these points"));
}

TEST_F(PlayerTest, WhereARunEnds)
{
    struct Row {
        const char* what;
        QByteArray text;
        QStringList played;
        int stopLine;          // 0: not stopped
        const char* reasonPart;
        const char* notePart;  // in the notes, or ""
    };
    const Row rows[] = {
        {"a listed command without replay function",
         "SelectPoints,Start\nSelectPoints,End\nGenerateLine,Start\nGenerateLine,End\n", {}, 1,
         "the command SelectPoints cannot be played by this version", ""},
        {"an unknown command is passed over",
         "Frobnicate,Start\nFrobnicate,End\nGenerateLine,Start\nGenerateLine,End\n", {"GenerateLine"}, 0, "",
         "line 1: Frobnicate is not a macro command"},
        {"a blank line ends the macro",
         "GenerateLine,Start\nGenerateLine,End\n\nGenerateCircle,Start\nGenerateCircle,End\n", {"GenerateLine"}, 0,
         "", "line 3: empty line"},
        {"a block without Start after another block",
         "GenerateLine,Start\nGenerateLine,End\nGenerateCircle,  Source,P1\nGenerateCircle,End\n",
         {"GenerateLine"}, 3, "has no \"Start\" line", ""},
        {"a first block without Start", "GenerateLine,End\nGenerateCircle,Start\nGenerateCircle,End\n", {}, 1,
         "has no \"Start\" line", ""},
        {"a block without End", "GenerateLine,Start\nGenerateLine,End\nGenerateCircle,Start\n", {"GenerateLine"}, 0,
         "", "line 3: the command GenerateCircle has no \"End\" line"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        played.clear();
        const macro::RunReport r = play(row.text);
        EXPECT_EQ(playedNames(), row.played);
        EXPECT_EQ(r.stopped, row.stopLine != 0);
        EXPECT_EQ(r.line, row.stopLine);
        EXPECT_TRUE(r.reason.contains(row.reasonPart)) << r.reason.toStdString();
        if (*row.notePart) {
            EXPECT_TRUE(r.notes.join('\n').contains(row.notePart)) << r.notes.join('\n').toStdString();
        }
    }
}

TEST_F(PlayerTest, ThrowingReplayEndsTheRunWithItsEndSteps)
{
    core::AppSettings.MacroRunIsVisible = 0;
    bool hiddenWhilePlaying = false;
    onPlay = [&] { hiddenWhilePlaying = !w->isVisible(); };
    const macro::RunReport r =
        play("GenerateLine,Start\nGenerateLine,End\nCreateLine,Start\nCreateLine,End\nGenerateCircle,Start\n"
             "GenerateCircle,End\n");
    EXPECT_TRUE(hiddenWhilePlaying);
    EXPECT_EQ(playedNames(), QStringList({"GenerateLine", "CreateLine"}));
    EXPECT_EQ(r.line, 3);
    EXPECT_EQ(r.reason, "Error executing macro command CreateLine, line 3: kaputt");
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(core::MacroRunningFlag);
    EXPECT_EQ(macro::RunBox(), nullptr);
}

TEST_F(PlayerTest, CancelInShowMessage)
{
    // Cancel in the last block: the run just ends. Cancel before another block: it stops at
    // that block's End line with the interruption box, and the block is not played.
    recorder->queueButton(platform::vbCancel);
    macro::RunReport r = play("GenerateLine,Start\nGenerateLine,End\nShowMessage,Start,Check the part\nShowMessage,End\n",
                              false);
    EXPECT_FALSE(r.stopped);
    ASSERT_EQ(recorder->shown().size(), 1);
    EXPECT_EQ(recorder->shown()[0].prompt, "Check the part");
    EXPECT_EQ(recorder->shown()[0].title, "Macro");

    recorder->clear();
    played.clear();
    recorder->queueButton(platform::vbCancel);
    r = play("ShowMessage,Start,Go on?\nShowMessage,End\nGenerateLine,Start\nGenerateLine,End\n", false);
    EXPECT_TRUE(r.stopped);
    EXPECT_FALSE(r.failed);
    EXPECT_TRUE(played.empty());
    ASSERT_EQ(recorder->shown().size(), 2);
    EXPECT_EQ(recorder->lastPrompt(), "Macro interrupted at line 4 Command: GenerateLine");
}

TEST_F(PlayerTest, LongBlocksAndTheProgressLabel)
{
    QByteArray text = "GenerateLine,Start\n";
    for (int k = 0; k < 598; ++k)
        text += "  GenerateLine,  Point," + QByteArray::number(k) + "\n";
    text += "GenerateLine,End\n";
    QString label;
    int value = 0, maximum = 0;
    onPlay = [&] {
        if (!label.isEmpty())
            return;
        label = macro::RunBox()->Label1->text();
        value = macro::RunBox()->ProgressBar1->value();
        maximum = macro::RunBox()->ProgressBar1->maximum();
    };
    macro::RunReport r = play(text);
    EXPECT_FALSE(r.stopped);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].lines, 600);
    label.clear();

    // The End line of a GenerateLine block at line 3 of a macro of 40 lines.
    text = "GenerateLine,Start\n  GenerateLine,  Point,1\nGenerateLine,End\n";
    text += "CreateTheoPoint,Start\n";
    for (int k = 0; k < 35; ++k)
        text += "  CreateTheoPoint,  Pad\n";
    text += "CreateTheoPoint,End\n";
    r = play(text);
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(label, "Zolvane is running macro (3/40) -> GenerateLine");
    EXPECT_EQ(value, 3);
    EXPECT_EQ(maximum, 40);
}

TEST_F(PlayerTest, SingleStepWaitsForNextStepAndStopReleasesTheWait)
{
    core::MacroSingleStepFlag = true;
    QTimer next;
    next.setInterval(15);
    QObject::connect(&next, &QTimer::timeout, [&] {
        ++presses;
        if (macro::RunBox())
            macro::RunBox()->Command2_Click();
    });
    next.start();
    const QByteArray three = "GenerateLine,Start\nGenerateLine,End\nGenerateCircle,Start\nGenerateCircle,End\n"
                             "CreateTheoPoint,Start\nCreateTheoPoint,End\n";
    macro::RunReport r = play(three);
    next.stop();
    EXPECT_FALSE(r.stopped);
    ASSERT_EQ(played.size(), 3u);
    for (size_t k = 0; k < played.size(); ++k) {
        EXPECT_GE(played[k].presses, static_cast<int>(k) + 1) << "block " << k << " played without Next Step";
        if (k > 0) {
            EXPECT_GT(played[k].presses, played[k - 1].presses);
        }
    }

    // Stop during the wait: the waiting block plays, the next one does not.
    played.clear();
    core::MacroNextStepFlag = false; // a press after the last wait would let the first block pass
    const auto stop = stopOnceShowing("GenerateLine");
    r = play(three);
    EXPECT_EQ(playedNames(), QStringList({"GenerateLine"}));
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.line, 4);
}

TEST_F(PlayerTest, BoxesOfTheCommandsAreAnsweredForTheUser)
{
    struct Row {
        const char* what;
        int style;
        bool stops;
        int answer;
    };
    const Row rows[] = {
        {"information is noted", platform::vbInformation, false, platform::vbOK},
        {"an error stops", platform::vbCritical, true, platform::vbOK},
        {"a warning stops", platform::vbExclamation, true, platform::vbOK},
        {"a question no command asks fails", platform::vbYesNo | platform::vbQuestion, true, platform::vbNo},
        {"so does an OK / Cancel one", platform::vbOKCancel, true, platform::vbCancel},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        played.clear();
        int answer = -1;
        onPlay = [&] { answer = platform::MsgBox("Replace CIR1?", row.style); };
        const macro::RunReport r = play("GenerateLine,Start\nGenerateLine,End\nGenerateCircle,Start\nGenerateCircle,End\n");
        EXPECT_EQ(answer, row.answer);
        EXPECT_EQ(r.stopped, row.stops);
        EXPECT_EQ(played.size(), row.stops ? 1u : 2u);
        EXPECT_TRUE(r.notes.join('\n').contains("Replace CIR1?"));
        if (row.stops) {
            EXPECT_EQ(r.line, 1);
            EXPECT_TRUE(r.reason.contains("Replace CIR1?"));
        }
    }
    EXPECT_TRUE(recorder->shown().isEmpty());
}
