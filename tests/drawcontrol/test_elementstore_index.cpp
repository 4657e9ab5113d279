// Lookups by name on a store whose name index is built, kept and dropped as elements are
// saved, moved, renamed and removed: each answer must be the first element of that name.
#include "ZolvaneTest.h"

#include "ElementStore.h"

#include <QRandomGenerator>

#include <memory>

#include <vector>

using plotwerk::ElementStore;

namespace {

class ElementStoreIndexTest : public ZolvaneTest {
protected:
    ElementStore store;

    // The names in list order, read by position only (no lookup by name).
    std::vector<QString> listed()
    {
        std::vector<QString> out;
        for (int i = 1; i <= store.CountPSeq(); ++i) {
            store.LoadPseq(i);
            out.push_back(store.GetPSeqName());
        }
        store.InitPSeq();
        return out;
    }
    static int firstPosition(const std::vector<QString>& names, const QString& name)
    {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name)
                return static_cast<int>(i) + 1;
        return 0;
    }
    // Many lookups, so the index is rebuilt and used, each checked against the list (loading
    // and peeking by name).
    void expectLookupsMatch(const std::vector<QString>& candidates, const char* step)
    {
        const std::vector<QString> names = listed();
        for (int round = 0; round < 3; ++round)
            for (const QString& name : candidates) {
                const int expected = firstPosition(names, name);
                // Peeking by name finds the same element and leaves no element current.
                ASSERT_EQ(store.PeekPseqName(name), expected > 0 ? store.PeekPseq(expected) : nullptr)
                    << step << " " << name.toStdString();
                ASSERT_EQ(store.GetPSeqName(), QString()) << step;
                ASSERT_EQ(store.LoadPseqName(name), expected > 0) << step << " " << name.toStdString();
                if (expected > 0) {
                    ASSERT_EQ(store.GetPSeqNumber(), expected) << step << " " << name.toStdString();
                }
                store.InitPSeq();
            }
    }
    void save(const QString& name)
    {
        store.InitPSeq();
        store.LoadLine(1, 2, 3, 0, 0, 1, 0, 0, 0);
        store.SavePseq(name);
    }
};

TEST_F(ElementStoreIndexTest, LookupsFollowEveryChangeOfTheList)
{
    std::vector<QString> pool;
    for (int i = 0; i < 30; ++i)
        pool.push_back(QStringLiteral("E%1").arg(i));
    for (int i = 0; i < 20; ++i)
        save(pool[static_cast<size_t>(i)]);
    expectLookupsMatch(pool, "start");

    QRandomGenerator rng(12345);
    auto anyName = [&] { return pool[rng.bounded(static_cast<quint32>(pool.size()))]; };
    for (int step = 0; step < 400; ++step) {
        const int n = store.CountPSeq();
        switch (rng.bounded(8)) {
        case 0:
            save(anyName()); // new name appended, or replaces the first of that name
            break;
        case 1: // a loaded element saved under its own or another name moves to the end
            if (n > 0) {
                store.LoadPseq(1 + static_cast<int>(rng.bounded(static_cast<quint32>(n))));
                store.SavePseq(rng.bounded(2) ? store.GetPSeqName() : anyName());
            }
            break;
        case 2:
            if (n > 0)
                store.DeletePseq(1 + static_cast<int>(rng.bounded(static_cast<quint32>(n))));
            break;
        case 3:
            store.DeletePseqName(anyName());
            break;
        case 4: // renames in place may make two elements share a name
            if (n > 0) {
                store.LoadPseq(1 + static_cast<int>(rng.bounded(static_cast<quint32>(n))));
                store.RenamePseq(anyName());
            }
            break;
        case 5:
            if (n > 0) {
                store.LoadPseq(1 + static_cast<int>(rng.bounded(static_cast<quint32>(n))));
                store.SetStringProp(QStringLiteral("PSeqName"), anyName());
            }
            break;
        case 6: // the element object renamed directly
            if (n > 0) {
                store.LoadPseq(1 + static_cast<int>(rng.bounded(static_cast<quint32>(n))));
                store.GetPSeq()->PSeqName = anyName();
            }
            break;
        default:
            if (n > 0)
                store.DeletePseq(n); // the last one
            break;
        }
        store.InitPSeq();
        expectLookupsMatch(pool, "step");
        if (HasFatalFailure())
            return;
    }
}

TEST_F(ElementStoreIndexTest, RenamingTheCurrentElementIsSeenByLaterLookups)
{
    for (int i = 0; i < 10; ++i)
        save(QStringLiteral("A%1").arg(i));
    expectLookupsMatch({QStringLiteral("A3"), QStringLiteral("B")}, "before");
    ASSERT_TRUE(store.LoadPseqName(QStringLiteral("A3")));
    store.RenamePseq(QStringLiteral("B"));
    EXPECT_FALSE(store.LoadPseqName(QStringLiteral("A3")));
    ASSERT_TRUE(store.LoadPseqName(QStringLiteral("B")));
    EXPECT_EQ(store.GetPSeqNumber(), 4);
    // A second element renamed to B later in the list: lookups keep the first.
    ASSERT_TRUE(store.LoadPseqName(QStringLiteral("A7")));
    store.SetStringProp(QStringLiteral("PSeqName"), QStringLiteral("B"));
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(store.LoadPseqName(QStringLiteral("B")));
        EXPECT_EQ(store.GetPSeqNumber(), 4);
    }
    // Saving under B replaces the first B; the other one is found from then on.
    save(QStringLiteral("B"));
    ASSERT_TRUE(store.LoadPseqName(QStringLiteral("B")));
    EXPECT_EQ(store.GetPSeqNumber(), 7);
}

// Objects handed out by GetPSeq and renamed through the object: while the caller holds the
// pointer (or the object is current) the next lookup sees the new name, even after many lookups
// in between that keep the index built.
TEST_F(ElementStoreIndexTest, ObjectsRenamedThroughTheHandedOutPointerAreSeen)
{
    for (int i = 0; i < 20; ++i)
        save(QStringLiteral("A%1").arg(i));
    ASSERT_TRUE(store.LoadPseqName(QStringLiteral("A5")));
    const std::shared_ptr<plotwerk::PSeq> held = store.GetPSeq();
    ASSERT_TRUE(store.LoadPseqName(QStringLiteral("A6")));
    const std::shared_ptr<plotwerk::PSeq> second = store.GetPSeq();
    expectLookupsMatch({QStringLiteral("A5"), QStringLiteral("A6"), QStringLiteral("N"), QStringLiteral("M")}, "held");
    held->PSeqName = QStringLiteral("N");
    expectLookupsMatch({QStringLiteral("A5"), QStringLiteral("N"), QStringLiteral("A6")}, "renamed while held");
    // A whole element copied over a handed-out one takes its name too.
    ASSERT_TRUE(store.LoadPseqName(QStringLiteral("A7")));
    *store.GetPSeq() = *second;
    second->PSeqName = QStringLiteral("M");
    expectLookupsMatch({QStringLiteral("A6"), QStringLiteral("A7"), QStringLiteral("M"), QStringLiteral("N")}, "copied");
    EXPECT_TRUE(store.LoadPseqName(QStringLiteral("A6")));
    EXPECT_EQ(store.GetPSeqNumber(), 8) << "the copy at position 8 now bears the name A6";
}

} // namespace
