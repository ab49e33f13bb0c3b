/*
 * Exercises the lifetime of a per-type singleton component inside a World: creation on first use,
 * survival of a scene load, rejection of a second copy, adoption of one already placed, and
 * refusal after destruction. The singleton's state is static and outlives each test's World, so
 * the fixture resets it, along with the two counters, before the test body runs. Destruction and
 * scene changes are checked after Step, which is where they take effect.
 */
#include "core/utils/SingletonComponent.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"

#include <gtest/gtest.h>

using core::utils::SingletonComponent;
using engine::World;

namespace {

constexpr double Frame = 1.0 / 60.0;

struct Playable {
    virtual ~Playable() = default;
};

struct Jukebox : SingletonComponent<Jukebox>, Playable {
    static inline int awakes = 0;
    static inline int releases = 0;

protected:
    void OnAwake() override { ++awakes; }
    void OnReleaseResource() override { ++releases; }
};

struct SingletonFixture : ::testing::Test {
    World world;
    SingletonFixture() {
        Jukebox::ResetSingleton();
        Jukebox::awakes = Jukebox::releases = 0;
        // The scene builder adds nothing, so an instance found after the load must have been
        // carried over rather than built by the scene.
        world.RegisterScene("Next", [](engine::Scene&, engine::Container&) {});
    }
};

TEST_F(SingletonFixture, FirstUseMakesOnePersistentInstance) {
    Jukebox* first = Jukebox::Instance(world);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Owner().Name(), "~Jukebox");
    EXPECT_TRUE(first->Owner().IsPersistent());
    EXPECT_EQ(Jukebox::Instance(world), first);
    EXPECT_EQ(Jukebox::awakes, 1);
    EXPECT_NE(Jukebox::GetInstanceAs<Playable>(world), nullptr);

    world.LoadScene("Next");
    world.Step(Frame);
    world.Step(Frame);
    EXPECT_EQ(Jukebox::Instance(world), first) << "kept across scene loads";
}

TEST_F(SingletonFixture, ARivalDestroysItsOwnObjectAndLeavesTheInstance) {
    Jukebox* first = Jukebox::Instance(world);
    auto& rivalObject = world.CreateObject("Placed in a scene");
    rivalObject.AddComponent<Jukebox>();
    world.Step(Frame);

    EXPECT_EQ(world.ActiveScene().FindObject("Placed in a scene"), nullptr);
    EXPECT_EQ(Jukebox::Instance(world), first);
    EXPECT_FALSE(Jukebox::IsDestroyPending());
    // Both counters show that neither OnAwake nor OnReleaseResource ran for the rejected copy, so
    // it cannot disturb what the real instance set up.
    EXPECT_EQ(Jukebox::awakes, 1);
    EXPECT_EQ(Jukebox::releases, 0);
}

TEST_F(SingletonFixture, APlacedInstanceIsAdoptedByFirstUse) {
    auto& placed = world.CreateObject("Audio");
    auto& jukebox = placed.AddComponent<Jukebox>();
    EXPECT_EQ(Jukebox::Instance(world), &jukebox);
    EXPECT_TRUE(placed.IsPersistent());
}

TEST_F(SingletonFixture, OnceDestroyedItIsNeverMadeAgainUntilReset) {
    Jukebox* first = Jukebox::Instance(world);
    first->Owner().Destroy();
    world.Step(Frame);

    EXPECT_TRUE(Jukebox::IsDestroyPending());
    EXPECT_EQ(Jukebox::releases, 1);
    // Callers have to expect null here: the destroyed state lasts until ResetSingleton clears it.
    EXPECT_EQ(Jukebox::Instance(world), nullptr);
    EXPECT_EQ(Jukebox::GetInstanceAs<Playable>(world), nullptr);
    EXPECT_TRUE(world.PersistentRoots().empty());

    Jukebox::ResetSingleton();
    EXPECT_NE(Jukebox::Instance(world), nullptr);
}

} // namespace
