#include "gameplay/config/WrongItemNames.h"
#include "core/utils/Random.h"
#include "gameplay/config/GameplaySubcategoryItemsConfig.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using gameplay::GameplaySubcategoryItemsConfig;
using gameplay::WrongItemNames;

GameplaySubcategoryItemsConfig Set(int sub, std::vector<std::string> names) {
    GameplaySubcategoryItemsConfig set;
    set.SubCategoryId = sub;
    set.SetAdditionalItems(std::move(names));
    return set;
}

// Sets that share a name and hold one of the level's own: every usable name exactly once, whatever the
// draws; one name more than there are fails before drawing anything.
TEST(WrongItemNames, EachUsableNameAtMostOnceAndTooFewIsNone) {
    auto a = Set(2, {"Sun", "Lemon", "Own"});
    auto b = Set(3, {"Lemon", "Sea"});
    auto empty = Set(4, {});
    const std::vector<GameplaySubcategoryItemsConfig*> others{&a, &b, &empty, nullptr};
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        core::utils::Random::Seed(seed);
        const auto picks = WrongItemNames::Draw(others, {"Own"}, 3);
        ASSERT_TRUE(picks);
        std::set<std::string> names;
        for (const auto& pick : *picks) {
            names.insert(pick.name);
            const auto& from = pick.set->StoredAdditionalItems();
            EXPECT_NE(std::find(from.begin(), from.end(), pick.name), from.end()) << pick.name;
        }
        EXPECT_EQ(names, (std::set<std::string>{"Sun", "Lemon", "Sea"}));
    }
    EXPECT_FALSE(WrongItemNames::Draw(others, {"Own"}, 4));
    EXPECT_FALSE(WrongItemNames::Draw({}, {}, 1));
    EXPECT_TRUE(WrongItemNames::Draw({}, {}, 0));
    core::utils::Random::Reset();
}

} // namespace
