/*
 * Runs a table of named boundary cases for shuffling, pooling, circular lists and text packing.
 * Each row is a lambda that makes its own assertions, and the loop adds the row's name to the
 * failure output. The random cases compare generator states indirectly, by seeding, doing some
 * work and looking at the next draw.
 */
#include "core/files/Base64.h"
#include "core/utils/CircularList.h"
#include "core/utils/GenericPool.h"
#include "core/utils/ListExtensions.h"
#include "core/utils/Random.h"
#include "core/utils/StringExtensions.h"
#include "engine/Container.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace core::utils;

namespace {

struct Item : engine::Component {};

// Counts calls to BuildItem. It is shared by all rows, so a row that checks it sets it to zero
// before making its pool.
int builds = 0;

engine::GameObject& BuildItem(engine::World& w, engine::Transform* parent, engine::Container&) {
    ++builds;
    auto& o = w.CreateObject("Item", parent);
    o.AddComponent<Item>();
    return o;
}

// The draw that follows: whatever Shuffle drew shifts it.
int DrawAfter(std::uint32_t seed, const std::function<void()>& work) {
    // Reseeding on each call makes two results comparable in whichever order they are evaluated:
    // equal values indicate that both pieces of work consumed the same draws.
    Random::Seed(seed);
    work();
    return Random::Next(1 << 30);
}

TEST(UtilsEdgeCases, Table) {
    const struct {
        const char* name;
        std::function<void()> check;
    } Cases[] = {
        {"shuffling one item draws nothing",
         [] {
             std::vector<int> one{7};
             EXPECT_EQ(DrawAfter(5, [&] { ListExtensions::Shuffle(one); }), DrawAfter(5, [] {}));
             EXPECT_EQ(one, std::vector<int>{7});
         }},
        {"shuffling two items draws Next(2) once",
         [] {
             std::vector<char> two{'a', 'b'};
             int k = -1;
             EXPECT_EQ(DrawAfter(11, [&] { ListExtensions::Shuffle(two); }),
                       DrawAfter(11, [&] { k = Random::Next(2); }));
             // A draw of 0 swaps the last item with the first, while a draw of 1 swaps it with
             // itself and leaves the order alone.
             EXPECT_EQ(two, (k == 0 ? std::vector<char>{'b', 'a'} : std::vector<char>{'a', 'b'}));
         }},
        {"a pool of capacity 5 makes five at once and a sixth on demand",
         [] {
             engine::World world;
             builds = 0;
             GenericPool<Item> pool(nullptr, world, "Item", BuildItem, 5);
             EXPECT_EQ(builds, 5);
             for (int i = 0; i < 5; ++i)
                 pool.GetObjectFromPool();
             EXPECT_EQ(builds, 5);
             pool.GetObjectFromPool();
             EXPECT_EQ(builds, 6);
         }},
        {"the last released instance is the next one handed out",
         [] {
             engine::World world;
             GenericPool<Item> pool(nullptr, world, "Item", BuildItem, 3);
             Item* a = pool.GetObjectFromPool();
             Item* b = pool.GetObjectFromPool();
             // The release order is b and then a, so getting a back shows that free instances are
             // handed out as a stack.
             pool.ReleaseObject(b);
             pool.ReleaseObject(a);
             EXPECT_EQ(pool.GetObjectFromPool(), a);
         }},
        {"a circular list of three wraps forwards from 2 and backwards from 0",
         [] {
             CircularList<int> list{10, 11, 12};
             list.SetIndex(2);
             // GetNext moves the index from 2 round to 0, which is the starting point GetPrevios
             // needs to wrap back to 12.
             EXPECT_EQ(list.GetNext(), 10);
             EXPECT_EQ(list.GetPrevios(), 12);
         }},
        {"the empty text packs as a zero count and an empty gzip stream",
         [] {
             const std::string packed = StringExtensions::CompressString("");
             const std::string bytes = Base64Decode(packed).value();
             // The 20 bytes are a 10-byte header, a 2-byte block and an 8-byte trailer. Being
             // fatal, the check also protects the substr calls below.
             ASSERT_EQ(bytes.size(), 4u + 20u) << "gzip header, an empty final block, CRC and size";
             EXPECT_EQ(bytes.substr(0, 4), std::string(4, '\0'));
             EXPECT_EQ(bytes.substr(4, 3), "\x1F\x8B\x08");
             EXPECT_EQ(bytes.substr(bytes.size() - 8), std::string(8, '\0'))
                 << "CRC-32 and length of nothing";
             EXPECT_EQ(StringExtensions::DecompressString(packed), "");
         }},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.name);
        c.check();
    }
    // A fatal assertion leaves just the row's lambda, so this line is still reached and the fixed
    // seeds do not leak into later tests.
    Random::Reset();
}

} // namespace
