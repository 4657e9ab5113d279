#include "ZolvaneTest.h"

#include "platform/msgbox/MsgBox.h"

using namespace platform;

class MsgBoxTest : public ZolvaneTest {};

TEST_F(MsgBoxTest, HookAnswersAndRecords)
{
    MsgBoxRecorder rec(vbOK);
    rec.queueButton(vbNo);
    EXPECT_EQ(MsgBox("Delete element CRV1?", vbYesNo | vbQuestion, "Delete"), vbNo);
    EXPECT_EQ(MsgBox("Done"), vbOK); // queue empty: the default answer
    ASSERT_EQ(rec.shown().size(), 2);
    EXPECT_EQ(rec.shown()[0].prompt, "Delete element CRV1?");
    EXPECT_EQ(rec.shown()[0].title, "Delete");
    EXPECT_EQ(rec.shown()[0].style & 7, vbYesNo);
    EXPECT_EQ(rec.shown()[1].title, "Zolvane");
}

TEST_F(MsgBoxTest, InputBoxAnswersAndCancel)
{
    MsgBoxRecorder rec;
    rec.queueInput("12.5");
    rec.queueInput("ignored", false);
    bool cancelled = true;
    EXPECT_EQ(InputBox("Value?", "", "1", &cancelled), "12.5");
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(InputBox("Value?", "", "1", &cancelled), "");
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(InputBox("Value?", "", "7"), "7"); // nothing queued: the default text
    EXPECT_TRUE(rec.shown()[0].isInput);
}

TEST_F(MsgBoxTest, RecorderRestoresPreviousHook)
{
    MsgBoxRecorder outer(vbCancel);
    {
        MsgBoxRecorder inner(vbYes);
        EXPECT_EQ(MsgBox("x", vbYesNo), vbYes);
    }
    EXPECT_EQ(MsgBox("y", vbOKCancel), vbCancel);
    EXPECT_EQ(outer.shown().size(), 1);
}
