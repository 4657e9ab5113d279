// The frame collection: definition by rectangle and by fractions, lookup, rename and removal.
#include <gtest/gtest.h>

#include "drawcontrol/PDFS.h"
#include "drawcontrol/RecordingDevice.h"

using plotwerk::PDFS;
using plotwerk::RecordingDevice;

TEST(PDFS, DefiningAgainReplacesTheFirstAndAppends)
{
    PDFS frames;
    frames.DFNPDF("A", 1, 2, 3, 4);
    frames.DFNPDF("B", 0, 0, 1, 1);
    const auto oldA = frames.USEPDF("A");
    oldA->SETPSC(0, 10, 0, 10);
    frames.DFNPDF("A", 5, 6, 7, 8, 10);
    ASSERT_EQ(frames.Count(), 2);
    EXPECT_EQ(frames.Item(1)->PDFName, "B");
    const auto newA = frames.USEPDF("A");
    EXPECT_NE(newA, oldA);
    EXPECT_EQ(newA->xoff, 5);
    EXPECT_EQ(newA->saf, 10);
    EXPECT_EQ(newA->xmax, 0); // a new frame has the window 0..0 x 0..0
    EXPECT_EQ(oldA->xmax, 10); // the replaced frame lives on for whoever holds it
}

TEST(PDFS, LookupIsExactAndFirstMatchWins)
{
    PDFS frames;
    frames.DFNPDF("A", 1, 0, 0, 0);
    frames.DFNPDF("B", 2, 0, 0, 0);
    EXPECT_EQ(frames.USEPDF("a"), nullptr);
    EXPECT_EQ(frames.USEPDF("A "), nullptr);
    frames.RenamePDF("B", "A");
    EXPECT_EQ(frames.USEPDF("A")->xoff, 1);
    frames.DELPDF("A");
    ASSERT_EQ(frames.Count(), 1);
    EXPECT_EQ(frames.USEPDF("A")->xoff, 2);
    frames.DELPDF("nothing");
    frames.RenamePDF("nothing", "X");
    EXPECT_EQ(frames.Count(), 1);
}

TEST(PDFS, FramesByFractionsTable)
{
    struct Case {
        double width, height, xcenp, ycenp, wp, hp;
        double xoff, yoff, xsize, ysize;
    } cases[] = {
        {15000, 9000, 0.5, 0.5, 1, 1, 0, 0, 15000, 9000},
        {15000, 9000, 0.5, 0.75, 0.95, 0.45, 375, 4725, 14250, 4050},
        {15000.5, 9000, 0.5, 0.5, 1, 1, 0, 0, 15000, 9000}, // whole twips, halves to even
        {15001.5, 9000, 0.5, 0.5, 1, 1, 0, 0, 15002, 9000},
        {57600, 32768.5, 0.5, 0.5, 1, 1, 0, 0, 57600, 32768}, // wider than 32767 twips
    };
    for (const Case& c : cases) {
        RecordingDevice dev;
        dev.setExtent(c.width, c.height, c.width - 60, c.height - 60);
        PDFS frames;
        frames.DFNPDF1(dev, "A", c.xcenp, c.ycenp, c.wp, c.hp);
        const auto f = frames.USEPDF("A");
        ASSERT_NE(f, nullptr);
        EXPECT_DOUBLE_EQ(f->xoff, c.xoff);
        EXPECT_DOUBLE_EQ(f->yoff, c.yoff);
        EXPECT_DOUBLE_EQ(f->xsize, c.xsize);
        EXPECT_DOUBLE_EQ(f->ysize, c.ysize);
    }
}

TEST(PDFS, AddWithKey)
{
    PDFS frames;
    const auto f = frames.Add("Page", 0, 0, 210, 297, 0, 0, 0, 210, 297, 0, 255, 0, 1, "Arial", 8, false, true, "p1");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(frames.Item("p1"), f);
    EXPECT_EQ(frames.Item(1)->FontSize, 8);
    EXPECT_EQ(frames.Add("Other", 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, "", 0, false, false, "p1"), nullptr);
    EXPECT_TRUE(frames.Remove("p1"));
    EXPECT_EQ(frames.Count(), 0);
}
