#include <gtest/gtest.h>

#include "platform/collection/KeyedCollection.h"

using platform::KeyedCollection;

TEST(KeyedCollection, OrderPositionsAndKeys)
{
    KeyedCollection<int> c;
    EXPECT_TRUE(c.Add(10, "CRV1"));
    EXPECT_TRUE(c.Add(20));
    EXPECT_TRUE(c.Add(30, "cir1"));
    EXPECT_TRUE(c.Add(5, "first", 1));
    ASSERT_EQ(c.Count(), 4);
    EXPECT_EQ(c.Item(1), 5);
    EXPECT_EQ(c.Item(2), 10);
    EXPECT_EQ(c.Item(4), 30);
    EXPECT_EQ(c.Item("crv1"), 10);
    EXPECT_EQ(c.indexOf("CIR1"), 4);
    EXPECT_THROW(c.Item(0), std::out_of_range);
    EXPECT_THROW(c.Item(5), std::out_of_range);
    EXPECT_THROW(c.Item("none"), std::out_of_range);
    EXPECT_EQ(c.find("none"), nullptr);
}

TEST(KeyedCollection, DuplicateKeyRefusedAndRemoveReindexes)
{
    KeyedCollection<QString> c;
    ASSERT_TRUE(c.Add("a", "K1"));
    EXPECT_FALSE(c.Add("b", "k1"));
    EXPECT_EQ(c.Count(), 1);
    c.Add("b", "K2");
    c.Add("c", "K3");
    c.Remove(1);
    EXPECT_EQ(c.indexOf("K3"), 2);
    EXPECT_FALSE(c.Exists("K1"));
    EXPECT_TRUE(c.Add("a2", "K1"));
    EXPECT_TRUE(c.Remove("k2"));
    EXPECT_FALSE(c.Remove("k2"));
    EXPECT_EQ(c.Item(1), "c");
    EXPECT_FALSE(c.Rekey(1, "K1"));
    EXPECT_TRUE(c.Rekey(1, "K9"));
    EXPECT_EQ(c.Item("k9"), "c");
}

TEST(KeyedCollection, CaseSensitiveWhenAsked)
{
    KeyedCollection<int> c(Qt::CaseSensitive);
    EXPECT_TRUE(c.Add(1, "P1"));
    EXPECT_TRUE(c.Add(2, "p1"));
    EXPECT_EQ(c.Item("p1"), 2);
}

TEST(KeyedCollection, ManyItemsBeyondSixteenBits)
{
    KeyedCollection<int> c;
    for (int i = 1; i <= 100000; ++i)
        c.Add(i, QString::number(i));
    EXPECT_EQ(c.Count(), 100000);
    EXPECT_EQ(c.Item("70000"), 70000);
    EXPECT_EQ(c.Item(99999), 99999);
}
