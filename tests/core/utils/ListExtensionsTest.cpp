/*
 * Checks random list helpers and a list with a wrapping cursor. The random tests share one
 * generator, which the fixture seeds before each test and resets after it, so a run gives the same
 * draws every time. Claims about chance are tested by repeating a draw often enough that each
 * outcome should turn up, then counting the distinct results. The cursor tests need no seed.
 */
#include "core/utils/ListExtensions.h"
#include "core/utils/CircularList.h"
#include "core/utils/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

using core::utils::CircularList;
using core::utils::ListExtensions;
using core::utils::Random;

namespace {

// GoogleTest builds a new fixture for each test, so each starts from the same seed. The aliases
// below reuse this class while giving the tests separate suite names.
struct SeededRandom : ::testing::Test {
    SeededRandom() { Random::Seed(20240611); }
    ~SeededRandom() override { Random::Reset(); }
};

// Gives 0 to count - 1 in order. The count must not be negative, since the cast would turn it into
// a huge size.
std::vector<int> Numbers(int count) {
    std::vector<int> v(static_cast<std::size_t>(count));
    std::iota(v.begin(), v.end(), 0);
    return v;
}

using ShuffleTest = SeededRandom;

TEST_F(ShuffleTest, SeededShuffleIsAPermutationAndRepeats) {
    auto first = Numbers(20);
    ListExtensions::Shuffle(first);
    auto sorted = first;
    std::sort(sorted.begin(), sorted.end());
    // Equal to the start once sorted means that nothing was lost or doubled; the next check shows
    // that the order did change.
    EXPECT_EQ(sorted, Numbers(20));
    EXPECT_NE(first, Numbers(20));

    Random::Seed(20240611);
    auto again = Numbers(20);
    ListExtensions::Shuffle(again);
    EXPECT_EQ(again, first);

    Random::Seed(7);
    auto other = Numbers(20);
    ListExtensions::Shuffle(other);
    EXPECT_NE(other, first);
}

// A draw from Next(n - 1) instead of Next(n) (never leaving an item in place) only ever makes cycles:
// two of the six orders of three items.
TEST_F(ShuffleTest, EveryOrderOfThreeItemsComesUp) {
    std::set<std::vector<int>> seen;
    // With six equally likely orders, 600 rounds give about 100 of each, so a missing order points
    // to the draw and not to bad luck.
    for (int i = 0; i < 600; ++i) {
        auto v = Numbers(3);
        ListExtensions::Shuffle(v);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 6u);
}

using RandomItemTest = SeededRandom;

TEST_F(RandomItemTest, EmptyAndAbsentListsGiveTheDefault) {
    std::vector<std::string> empty;
    EXPECT_EQ(ListExtensions::GetRandomItem(empty), "");
    // The item type is spelled out because it cannot be deduced from nullptr.
    EXPECT_EQ(ListExtensions::GetRandomItem<std::string>(nullptr), "");
    EXPECT_EQ(ListExtensions::RemoveRandomItem(empty), "");
    EXPECT_EQ(ListExtensions::RemoveRandomItem<int>(nullptr), 0);
}

TEST_F(RandomItemTest, PicksReachEveryIndexIncludingTheLast) {
    const std::vector<std::string> keys{"Service.Push.Day01_var1", "Service.Push.Day01_var2", "third"};
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(ListExtensions::GetRandomItem(keys));
    // A range that stopped one short would never give "third" and leave only two distinct keys.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(RandomItemTest, RemovingDrawsWithoutPuttingBack) {
    auto digits = Numbers(10);
    std::vector<int> drawn;
    for (int i = 0; i < 3; ++i)
        drawn.push_back(ListExtensions::RemoveRandomItem(digits));
    EXPECT_EQ(digits.size(), 7u);
    // A set drops duplicates, so three entries mean that no number was drawn twice.
    std::set<int> distinct(drawn.begin(), drawn.end());
    EXPECT_EQ(distinct.size(), 3u);
    for (int d : drawn)
        EXPECT_EQ(std::count(digits.begin(), digits.end(), d), 0);
}

// Items equal by key but told apart by a mark: the first equal item goes, the pick comes back.
struct Tagged {
    int key;
    char mark;
    // Equality looks at the key alone, which makes 'a' and 'b' twins that only the mark tells
    // apart.
    bool operator==(const Tagged& o) const { return key == o.key; }
};

TEST_F(RandomItemTest, RemovesTheFirstEqualItemAndReturnsThePick) {
    bool sawLateTwin = false;
    // The case of interest is a pick of the last item: 1b is returned, but the first equal item,
    // 1a, is removed, leaving 2x and 1b. The loop repeats until that pick occurs, 50 rounds at
    // most.
    for (int round = 0; round < 50 && !sawLateTwin; ++round) {
        std::vector<Tagged> list{{1, 'a'}, {2, 'x'}, {1, 'b'}};
        const Tagged pick = ListExtensions::RemoveRandomItem(list);
        // Both remaining items are read below, so a wrong size must end the test first.
        ASSERT_EQ(list.size(), 2u);
        if (pick.key == 1) {
            EXPECT_EQ(list[0].key, 2) << "the earlier of the equal items is removed";
            EXPECT_EQ(list[1].mark, 'b');
            sawLateTwin = sawLateTwin || pick.mark == 'b';
        }
    }
    EXPECT_TRUE(sawLateTwin) << "a pick of the later twin returns that twin";
}

TEST(ListExtensions, RemoveFirstRemovesOnlyTheFirstMatch) {
    std::vector<int> list{1, 4, 6, 8};
    EXPECT_TRUE(ListExtensions::RemoveFirst(list, [](int x) { return x % 2 == 0; }));
    // 4 is the first even number and goes; 6 and 8 match too but stay.
    EXPECT_EQ(list, (std::vector<int>{1, 6, 8}));
    EXPECT_FALSE(ListExtensions::RemoveFirst(list, [](int x) { return x > 100; }));
    EXPECT_EQ(list.size(), 3u);
}

TEST(CircularList, IndexWrapsAtBothEnds) {
    struct Case {
        int set;
        int expected;
    };
    // Any index below zero lands on the last item rather than being reduced by the length: -9
    // gives 2, where a modulo of 3 would give 0.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 0}, Case{9, 0}, Case{-1, 2}, Case{-9, 2}}) {
        CircularList<char> list{'a', 'b', 'c'};
        list.SetIndex(c.set);
        EXPECT_EQ(list.Index(), c.expected) << "set " << c.set;
    }
}

TEST(CircularList, KeepsItsCursorAcrossCalls) {
    CircularList<std::string> list(std::vector<std::string>{"Colors", "Numbers"});
    list.Add("Plants");
    EXPECT_EQ(list.GetCurrent(), "Colors");
    // GetNext and GetPrevios move the cursor and return the item it lands on: from 0 to 1, to 2,
    // then back to 1.
    EXPECT_EQ(list.GetNext(), "Numbers");
    EXPECT_EQ(list.GetNext(), "Plants");
    EXPECT_EQ(list.GetPrevios(), "Numbers");
    EXPECT_TRUE(list.Contains("Plants"));
    EXPECT_TRUE(list.Remove("Colors"));
    EXPECT_EQ(list.Count(), 2u);
}

} // namespace
