/*
 * Exercises a pool that builds objects from world templates, hands out their Bubble component and
 * takes it back for reuse. Free instances wait inactive under a holder object; those in use are
 * tracked in the order they were handed out. The fixture registers templates that count their
 * builds, which lets a test tell a reused instance from a new one. Destruction is deferred to the
 * world's next step, so tests that destroy something step the world before they look at what
 * remains.
 */
#include "core/utils/GenericPool.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using core::utils::GenericPool;
using engine::GameObject;
using engine::World;

namespace {

constexpr double Frame = 1.0 / 60.0;

struct Bubble : engine::Component {
    // Counts deactivations, so a test can see that a release really switched the object off, and
    // did so once.
    int disables = 0;

protected:
    void OnDisable() override { ++disables; }
};

// Made by the template builder: whatever the container hands in is what a pooled instance was made with.
struct Factory {
    int made = 0;
};

struct PoolFixture : ::testing::Test {
    // The world comes before the container because members are constructed in order and the
    // container takes its address. They are destroyed in reverse, so the container never outlives
    // the world.
    World world;
    engine::Container container{&world};
    int plainBuilds = 0;

    PoolFixture() {
        // One shared Factory is needed here: the builder raises the count on the same instance
        // that Made() reads.
        container.Bind<Factory>().AsSingle();
        // Builders name their objects themselves; the pool renames them after the template.
        world.RegisterTemplate("Items/Bubble",
                               [](World& w, engine::Transform* parent, engine::Container& c) -> GameObject& {
                                   auto& object = w.CreateObject("Bubble (built)", parent);
                                   object.AddComponent<Bubble>();
                                   ++c.Resolve<Factory>().made;
                                   return object;
                               });
        // This builder counts in the fixture and ignores its container, so it also serves the pool
        // that has none. Capturing this is fine because the world holding the template is a member
        // of the same fixture.
        world.RegisterTemplate(
            "Items/Plain", [this](World& w, engine::Transform* parent, engine::Container&) -> GameObject& {
                ++plainBuilds;
                auto& object = w.CreateObject("x", parent);
                object.AddComponent<Bubble>();
                return object;
            });
        // An object without the component the pool looks for, used for the failure case.
        world.RegisterTemplate("Items/NoBubble",
                               [](World& w, engine::Transform* parent, engine::Container&) -> GameObject& {
                                   return w.CreateObject("Empty", parent);
                               });
    }
    int Made() { return container.Resolve<Factory>().made; }
};

TEST_F(PoolFixture, InitialCapacityIsMadeAtOnceInactiveAndParkedUnderTheNamedHolder) {
    auto& owner = world.CreateObject("SoundManager");
    GenericPool<Bubble> pool(&container, world, "Items/Bubble", 5, &owner.GetTransform());

    ASSERT_NE(pool.Holder(), nullptr);
    // The name comes from the last part of the template path: "Items/Bubble" gives "Bubble", and
    // the holder adds "Pool".
    EXPECT_EQ(pool.Holder()->Name(), "BubblePool");
    EXPECT_EQ(pool.Holder()->ParentObject(), &owner);
    EXPECT_EQ(Made(), 5);
    EXPECT_EQ(pool.FreeToUseObjectsCount(), 5u);
    EXPECT_EQ(pool.ActiveObjectsCount(), 0u);
    auto& holder = pool.Holder()->GetTransform();
    ASSERT_EQ(holder.ChildCount(), 5);
    for (int i = 0; i < holder.ChildCount(); ++i) {
        EXPECT_EQ(holder.GetChild(i).Owner().Name(), "Bubble") << "the template's name, nothing cut";
        EXPECT_FALSE(holder.GetChild(i).Owner().ActiveSelf());
    }

    std::vector<Bubble*> taken;
    // Six are taken from a pool of five, so the last one is built on demand and must be named and
    // activated like the others.
    for (int i = 0; i < 6; ++i)
        taken.push_back(pool.GetObjectFromPool());
    EXPECT_TRUE(taken.back()->Owner().ActiveSelf());
    EXPECT_EQ(taken.back()->Owner().Name(), "Bubble");
    EXPECT_EQ(pool.ActiveObjectsCount(), 6u);
    EXPECT_EQ(pool.GetFirstActiveObject(), taken[0]);
    EXPECT_EQ(pool.GetRangeActiveObjects(2), (std::vector<Bubble*>{taken[0], taken[1]}));
    EXPECT_EQ(pool.GetInfo(), "GenericPool: Bubble; inUsePool: 6; freePool: 0;");
}

TEST_F(PoolFixture, ReleasedObjectsAreDeactivatedReparentedAndReusedLastFirst) {
    GenericPool<Bubble> pool(&container, world, "Items/Bubble", 0);
    auto& elsewhere = world.CreateObject("Board");
    Bubble* a = pool.GetObjectFromPool();
    Bubble* b = pool.GetObjectFromPool();
    // Passing false leaves the object inactive, yet it counts as in use and is released with the
    // others below.
    Bubble* c = pool.GetObjectFromPool(false);
    EXPECT_FALSE(c->Owner().ActiveSelf());
    // Moved away first, so the check after the release proves that the pool brings it back under
    // its holder.
    a->GetTransform().SetParent(&elsewhere.GetTransform());

    pool.ReleaseObject(a);
    EXPECT_FALSE(a->Owner().ActiveSelf());
    EXPECT_EQ(a->disables, 1);
    EXPECT_EQ(a->Owner().ParentObject(), pool.Holder());
    EXPECT_FALSE(pool.IsObjectExistInPool(a));
    EXPECT_TRUE(pool.IsObjectExistInPool(b));

    pool.ReleaseObject(b);
    // The free list works as a stack: a then b went in, so b comes out first. Made() stays at 3
    // because both requests were met by reuse.
    EXPECT_EQ(pool.GetObjectFromPool(), b);
    EXPECT_EQ(pool.GetObjectFromPool(), a);
    EXPECT_EQ(Made(), 3);

    // Released in the order handed out, so the newest comes back first.
    pool.ReleaseAllObjects();
    EXPECT_EQ(pool.ActiveObjectsCount(), 0u);
    EXPECT_EQ(pool.FreeToUseObjectsCount(), 3u);
    for (Bubble* x : {a, b, c})
        EXPECT_FALSE(x->Owner().ActiveSelf());
    EXPECT_EQ(pool.GetObjectFromPool(), a);
    EXPECT_EQ(pool.GetObjectFromPool(), b);
    EXPECT_EQ(pool.GetObjectFromPool(), c);
}

TEST_F(PoolFixture, DoubleReleaseIsIgnoredSoAnObjectIsNeverHandedOutTwice) {
    GenericPool<Bubble> pool(&container, world, "Items/Bubble", 0);
    GenericPool<Bubble> other(&container, world, "Items/Bubble", 0);
    Bubble* a = pool.GetObjectFromPool();
    Bubble* stranger = other.GetObjectFromPool();

    testsupport::LogCapture log;
    pool.ReleaseObject(a);
    pool.ReleaseObject(a);
    pool.ReleaseObject(stranger);
    pool.ReleaseObject(nullptr);
    // Four releases, one valid: the repeated one, the stranger and the null each log a line and
    // change nothing.
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_TRUE(log.Contains("not in use"));
    EXPECT_EQ(pool.FreeToUseObjectsCount(), 1u);
    EXPECT_TRUE(stranger->Owner().ActiveSelf()) << "another pool's object is left alone";

    Bubble* first = pool.GetObjectFromPool();
    // The single free instance has just been taken, so this request must build a new one. Had the
    // second release been accepted, a would come back twice.
    Bubble* second = pool.GetObjectFromPool();
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a);
}

TEST_F(PoolFixture, WithoutAContainerInstancesArePlainCopies) {
    GenericPool<Bubble> pool(nullptr, world, "Items/Plain", 2);
    // Both initial instances came from the template's builder even though the pool has no
    // container, and the Factory was not touched.
    EXPECT_EQ(plainBuilds, 2);
    EXPECT_EQ(Made(), 0);
    EXPECT_EQ(pool.GetObjectFromPool()->Owner().Name(), "Plain");
}

TEST_F(PoolFixture, BuilderTemplatesAreNamedByTheCaller) {
    // The builder is passed directly and no template is registered, so the given name serves for
    // the holder and the instances.
    GenericPool<Bubble> pool(
        &container, world, "Confetti",
        [](World& w, engine::Transform* parent, engine::Container&) -> GameObject& {
            auto& o = w.CreateObject("whatever", parent);
            o.AddComponent<Bubble>();
            return o;
        },
        1);
    EXPECT_EQ(pool.Holder()->Name(), "ConfettiPool");
    EXPECT_EQ(pool.GetObjectFromPool()->Owner().Name(), "Confetti");
}

TEST_F(PoolFixture, ObjectsDestroyedBySomeoneElseDropOutAndTheHolderComesBack) {
    GenericPool<Bubble> pool(&container, world, "Items/Bubble", 2);
    Bubble* inUse = pool.GetObjectFromPool();
    inUse->Owner().Destroy();
    EXPECT_EQ(pool.ActiveObjectsCount(), 0u) << "waiting for destruction counts as gone";

    // The holder (and the free instance under it) goes; the pool makes a new holder when it next needs one.
    pool.Holder()->Destroy();
    // The step carries out the pending destruction. The free instance goes with its parent, and
    // the pool has to notice that instead of handing it out.
    world.Step(Frame);
    EXPECT_EQ(pool.FreeToUseObjectsCount(), 0u);
    Bubble* fresh = pool.GetObjectFromPool();
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(pool.Holder(), nullptr);
    EXPECT_EQ(fresh->Owner().ParentObject(), pool.Holder());
    // Two were built at the start and one now, so neither destroyed instance was reused.
    EXPECT_EQ(Made(), 3);
    pool.ReleaseObject(fresh);
    EXPECT_EQ(pool.FreeToUseObjectsCount(), 1u);
}

TEST_F(PoolFixture, TemplatesThatCannotBeMadeGiveNothingAndLog) {
    testsupport::LogCapture log;
    // Making the initial instance already fails here. The constructor gets through it, and the
    // pool stays empty rather than holding a null entry.
    GenericPool<Bubble> unknown(&container, world, "Items/Missing", 1);
    EXPECT_EQ(unknown.FreeToUseObjectsCount(), 0u);
    EXPECT_EQ(unknown.GetObjectFromPool(), nullptr);
    EXPECT_EQ(unknown.ActiveObjectsCount(), 0u);

    GenericPool<Bubble> wrong(&container, world, "Items/NoBubble", 0);
    EXPECT_EQ(wrong.GetObjectFromPool(), nullptr);
    EXPECT_TRUE(log.Contains("has no Bubble"));
    // The copy without a Bubble is only marked for destruction until the world steps, so the
    // holder's children are counted afterwards.
    world.Step(Frame);
    EXPECT_EQ(wrong.Holder()->GetTransform().ChildCount(), 0) << "the useless copy is destroyed";
}

} // namespace
