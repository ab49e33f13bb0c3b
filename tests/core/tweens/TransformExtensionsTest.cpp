/*
 * Tests the TransformExtensions helpers: setting single coordinates, curved flights, child lists
 * and alignment, and instantiation under a parent. The fixture's parent is both moved and scaled,
 * so that world and local coordinates differ and a helper working in the wrong space would show.
 * Flights draw from the shared random generator; tests seed it where they need a known draw, and
 * the fixture resets it afterwards. Expected values are worked out by hand from the positions set
 * in each test.
 */
#include "core/tweens/TransformExtensions.h"
#include "TweenHarness.h"
#include "core/utils/Random.h"
#include "engine/Container.h"
#include "engine/render/Camera.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <set>
#include <string>

using core::tweens::TransformExtensions;
using engine::Transform;
using engine::Vec3;

namespace {

struct TransformFixture : tweenext::TweenHarness {
    Transform& parent = world.CreateObject("Parent").GetTransform();
    Transform& child = world.CreateObject("Child", &parent).GetTransform();
    TransformFixture() {
        // With this offset and scale the child's world position is 10 + 2 * 1 = 12, 20 + 2 * 2 =
        // 24 and 30 + 1 * 3 = 33, the numbers the world cases below expect for untouched axes.
        parent.SetLocalPosition({10, 20, 30});
        parent.SetLocalScale({2, 2, 1});
        child.SetLocalPosition({1, 2, 3});
    }
    // The generator is shared by the whole process, so a seed left behind would reach later tests.
    ~TransformFixture() override { core::utils::Random::Reset(); }
};

// World positions come out of float arithmetic through the parent's scale, hence a tolerance
// instead of equality.
void ExpectVec(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformFixture, SingleCoordinatesChangeAndTheOthersStay) {
    const struct {
        const char* name;
        void (*edit)(Transform&);
        // Picks the space in which the result is read: local position if true, world position if
        // false.
        bool local;
        Vec3 expected;
    } Cases[] = {
        {"SetX", [](Transform& t) { TransformExtensions::SetX(t, -4); }, false, {-4, 24, 33}},
        {"SetY", [](Transform& t) { TransformExtensions::SetY(t, -4); }, false, {12, -4, 33}},
        {"SetZ", [](Transform& t) { TransformExtensions::SetZ(t, -4); }, false, {12, 24, -4}},
        {"SetXY",
         [](Transform& t) {
             TransformExtensions::SetXY(t, engine::Vec2{5, 6});
         },
         false,
         {5, 6, 33}},
        {"SetLocalX", [](Transform& t) { TransformExtensions::SetLocalX(t, 7); }, true, {7, 2, 3}},
        {"SetLocalY", [](Transform& t) { TransformExtensions::SetLocalY(t, 7); }, true, {1, 7, 3}},
        {"SetLocalZ", [](Transform& t) { TransformExtensions::SetLocalZ(t, 7); }, true, {1, 2, 7}},
        {"SetLocalXY", [](Transform& t) { TransformExtensions::SetLocalXY(t, 8, 9); }, true, {8, 9, 3}},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same position; otherwise the coordinates changed by one edit
        // would carry into the next.
        child.SetLocalPosition({1, 2, 3});
        c.edit(child);
        ExpectVec(c.local ? child.LocalPosition() : child.Position(), c.expected);
    }
}

TEST_F(TransformFixture, TopZIsOneBehindTheCamera) {
    auto& cameraObject = world.CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    const auto& camera = cameraObject.AddComponent<engine::Camera>();
    // The camera stands at z = -10, so the child goes to -9 while its x and y stay at 12 and 24.
    TransformExtensions::SetTopZ(child, &camera);
    ExpectVec(child.Position(), {12, 24, -9});

    testsupport::LogCapture log;
    // With no camera the depth from the previous call stays and one line is logged.
    TransformExtensions::SetTopZ(child, nullptr);
    EXPECT_FLOAT_EQ(child.Position().z, -9);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(TransformFixture, SplineMiddleBowsHalfToAllOfTheRiseEitherWay) {
    Transform& flyer = world.CreateObject("Star").GetTransform();
    flyer.SetPosition({0, 0, 5});
    std::set<bool> sides;
    // One seed shows one draw only; forty of them test the limits repeatedly and let both
    // directions turn up.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        core::utils::Random::Seed(seed);
        const auto path = TransformExtensions::GetPathToPosition(flyer, {4, 8, -3});
        // The ends are at heights 0 and 8, so the middle is at 4 and the bow is measured from
        // there. It must be 2 to 4 units either way, which puts the point between 0 and 2 or
        // between 6 and 8.
        const float bow = path[0].y - 4; // d = 4 beyond the mid-height
        EXPECT_FLOAT_EQ(path[0].x, 2);
        EXPECT_GE(std::abs(bow), 2 - 1e-4f);
        EXPECT_LE(std::abs(bow), 4 + 1e-4f);
        sides.insert(bow > 0);
        // The end takes x and y from the target but keeps the flyer's depth of 5, not the target's
        // -3.
        ExpectVec(path[1], {4, 8, 5});
        EXPECT_FLOAT_EQ(path[0].z, 5);
    }
    EXPECT_EQ(sides.size(), 2u) << "up and down both come up";
    // With no rise there is nothing to scale, so the bow is 0 whatever is drawn.
    EXPECT_FLOAT_EQ(TransformExtensions::GetPathToPosition(flyer, {6, 0, 0})[0].y, 0) << "level ends: a line";
}

TEST_F(TransformFixture, MoveBySplineLandsOnTheEndAtItsOwnDepth) {
    Transform& flyer = world.CreateObject("Star").GetTransform();
    flyer.SetPosition({0, 0, 5});
    // Seeding with 3 twice makes the flight draw the same middle point as this call; without the
    // second seeding the two would differ.
    core::utils::Random::Seed(3);
    const auto middle = TransformExtensions::GetPathToPosition(flyer, {4, 8, -3})[0];
    core::utils::Random::Seed(3);
    auto flight = TransformExtensions::MoveBySpline(tweens, flyer, {4, 8, -3}, 1.0f);
    ASSERT_TRUE(flight.IsActive());
    float nearest = 1e9f;
    for (int frame = 0; frame < 60; ++frame) {
        Steps(1);
        // Positions are sampled once a frame and need not fall exactly on the middle point, so the
        // closest approach is kept and compared with a small limit.
        nearest = std::min(nearest, (flyer.Position() - middle).Length());
    }
    EXPECT_LT(nearest, 0.15f) << "the curve runs through the middle point";
    ExpectVec(flyer.Position(), {4, 8, 5});
    EXPECT_FALSE(flight.IsActive());
}

TEST_F(TransformFixture, ChildrenAreListedAlignedAndCounted) {
    Transform& row = world.CreateObject("Row").GetTransform();
    Transform* kids[4];
    for (int i = 0; i < 4; ++i)
        kids[i] = &world.CreateObject("Kid" + std::to_string(i), &row).GetTransform();
    kids[1]->Owner().SetActive(false);

    EXPECT_EQ(TransformExtensions::GetChildsList(row, false).size(), 4u);
    // With true, inactive children are left out and the rest keep their order.
    EXPECT_EQ(TransformExtensions::GetChildsList(row, true),
              (std::vector<Transform*>{kids[0], kids[2], kids[3]}));

    // Only the three active ones are lined up: -2, 0, 2. The inactive one stays where it was.
    kids[1]->SetLocalPosition({9, 9, 0});
    // The row is centred on 0: three children with offset 2 start at -(3 - 1) * 2 / 2 = -2.
    TransformExtensions::AlignChildsByX(row, 2, true);
    EXPECT_FLOAT_EQ(kids[0]->LocalPosition().x, -2);
    EXPECT_FLOAT_EQ(kids[2]->LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(kids[3]->LocalPosition().x, 2);
    EXPECT_FLOAT_EQ(kids[1]->LocalPosition().x, 9);
    // With false the inactive child takes a place as well, so four children with offset 1 run from
    // -1.5 to 1.5.
    TransformExtensions::AlignChildsByY(row, 1, false);
    EXPECT_FLOAT_EQ(kids[0]->LocalPosition().y, -1.5f);
    EXPECT_FLOAT_EQ(kids[3]->LocalPosition().y, 1.5f);

    // An object without a parent counts as level 1, and each parent above adds one.
    EXPECT_EQ(TransformExtensions::GetDepthLevel(row), 1);
    EXPECT_EQ(TransformExtensions::GetDepthLevel(child), 2);
    EXPECT_EQ(TransformExtensions::GetDepthLevel(world.CreateObject("Deep", &child).GetTransform()), 3);
}

TEST_F(TransformFixture, InstantiatedChildrenSitAtTheParentsOrigin) {
    engine::Container container(&world);
    world.RegisterTemplate("Items/Star",
                           [](engine::World& w, Transform* p, engine::Container&) -> engine::GameObject& {
                               auto& o = w.CreateObject("Star", p);
                               // Position and scale are set away from the defaults so the test can
                               // tell that InstantiateAsChild resets both.
                               o.GetTransform().SetLocalPosition({3, 3, 3});
                               o.GetTransform().SetLocalScale({4, 4, 4});
                               return o;
                           });
    Transform* star = TransformExtensions::InstantiateAsChild(parent, "Items/Star", container);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->Parent(), &parent);
    ExpectVec(star->LocalPosition(), {0, 0, 0});
    ExpectVec(star->LocalScale(), {1, 1, 1});

    testsupport::LogCapture log;
    // A path with no template registered gives a null pointer, which callers have to check for.
    EXPECT_EQ(TransformExtensions::InstantiateAsChild(parent, "Items/Missing", container), nullptr);
}

} // namespace
