/*
 * Places colliders in a small world and checks what the physics queries report about them: which
 * objects are hit, in what order and at what distance. Depth raycasts and sphere casts sweep
 * towards larger z from a given point, while the camera query derives its ray from a screen point.
 * Tests build objects through the fixture, query, and turn the hits into names or distances to
 * compare. Changes to a collider, a transform or an active flag show in the next query without a
 * step, but a destroyed object goes away only after the world has stepped. Many distances are
 * compared exactly.
 */
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float Inf = std::numeric_limits<float>::infinity();

// The physics object is built from the world, so the world must stay declared first: members are
// constructed in this order and destroyed in reverse.
struct PhysicsFixture : ::testing::Test {
    World world;
    Physics physics{world};

    // The order of calls matters to the tests, because creation order decides between hits at
    // equal distance.
    GameObject& Object(const std::string& name, Vec3 position, int layer = 0, Transform* parent = nullptr) {
        GameObject& o = world.CreateObject(name, parent);
        o.GetTransform().SetPosition(position);
        o.SetLayer(layer);
        return o;
    }
    // Keeps the order of the hits, so comparing with a list checks the sorting as well as the
    // selection.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.collider->Owner().Name());
        return out;
    }
    static std::vector<float> Distances(const std::vector<RaycastHit>& hits) {
        std::vector<float> out;
        for (const auto& h : hits) out.push_back(h.distance);
        return out;
    }
};

} // namespace

// Three shapes tie at depth 3 and the nearest one is created second, so neither creation order nor
// distance alone gives the expected list.
TEST_F(PhysicsFixture, EveryQueryListsHitsNearestFirstThenInCreationOrder) {
    Object("boxFar", {0, 0, 3}).AddComponent<BoxCollider>();
    Object("circleNear", {0, 0, 1}).AddComponent<CircleCollider>();
    Object("boxFarToo", {0, 0, 3}).AddComponent<BoxCollider>();
    Object("sphere", {0, 0, 3.5f}).AddComponent<SphereCollider>(0.5f); // front at z 3, as the boxes
    Object("beside", {5, 0, 0}).AddComponent<BoxCollider>();

    GameObject& camObject = Object("camera", {0, 0, -10});
    Camera& camera = camObject.AddComponent<Camera>();
    // The screen point of the world origin, so the camera's ray runs along x 0, y 0 like the other
    // two queries.
    const Vec2 centre = camera.WorldToScreenPoint({0, 0, 0});

    const std::vector<std::string> order{"circleNear", "boxFar", "boxFarToo", "sphere"};
    EXPECT_EQ(Names(physics.DepthRaycast({0, 0, 0}, Inf)), order);
    EXPECT_EQ(Distances(physics.DepthRaycast({0, 0, 0}, Inf)), (std::vector<float>{1, 3, 3, 3}));
    // The sphere touches the circle from the start (distance 0) and reaches the others 0.5 before the ray.
    EXPECT_EQ(Names(physics.SphereCastAll({0, 0, 0}, 0.5f, Inf)), order);
    // The cast sphere starts with its front at z 0.5, so it travels 1 - 0.5 = 0.5 to the circle
    // and 3 - 0.5 = 2.5 to the other three.
    EXPECT_EQ(Distances(physics.SphereCastAll({0, 0, 0}, 0.5f, Inf)), (std::vector<float>{0.5f, 2.5f, 2.5f, 2.5f}));
    const auto fromCamera = physics.Raycast(camera, centre);
    EXPECT_EQ(Names(fromCamera), order);
    // Distances count from the camera's depth of -10: 1 + 10 = 11 and 3 + 10 = 13. The hit point
    // below is still in world coordinates.
    EXPECT_EQ(Distances(fromCamera), (std::vector<float>{11, 13, 13, 13}));
    EXPECT_EQ(fromCamera[0].point, (Vec3{0, 0, 1}));
}

TEST_F(PhysicsFixture, LayerMaskSelectsLayers) {
    Object("l0", {0, 0, 0}, 0).AddComponent<BoxCollider>();
    Object("l3", {0, 0, 1}, 3).AddComponent<BoxCollider>();
    Object("l31", {0, 0, 2}, 31).AddComponent<BoxCollider>();
    Object("outside", {0, 0, 3}, 40).AddComponent<BoxCollider>(); // no mask bit can name it

    // Bit n of the mask selects layer n, so 1u << 3 finds only l3. Bit 31 is the highest one,
    // which is why the shifts are unsigned. Layer 40 stays out even with AllLayers, and an empty
    // mask finds nothing.
    const struct {
        std::uint32_t mask;
        std::vector<std::string> hits;
    } cases[] = {
        {Physics::AllLayers, {"l0", "l3", "l31"}},
        {1u << 3, {"l3"}},
        {(1u << 0) | (1u << 31), {"l0", "l31"}},
        {0, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Names(physics.DepthRaycast({0, 0, -1}, Inf, c.mask)), c.hits) << "mask " << c.mask;
        EXPECT_EQ(Names(physics.SphereCastAll({0, 0, -1}, 0.5f, Inf, c.mask)), c.hits) << "mask " << c.mask;
    }
}

TEST_F(PhysicsFixture, TouchingExactlyAtTheEdgeCounts) {
    // Each shape sits at z 2 around the origin and reaches 1 unit out along x.
    const struct {
        const char* name;
        std::function<void(GameObject&)> add;
    } shapes[] = {
        {"box", [](GameObject& o) { o.AddComponent<BoxCollider>(Vec3{2, 2, 0}); }},
        {"circle", [](GameObject& o) { o.AddComponent<CircleCollider>(1.0f); }},
        {"sphere", [](GameObject& o) { o.AddComponent<SphereCollider>(1.0f); }},
    };
    // A cast hits when its distance from the axis minus its radius is at most 1: 1.5 - 0.5 = 1
    // still touches, 1.51 - 0.5 = 1.01 does not. The negative x checks the opposite edge.
    const struct {
        float x;
        float radius;
        bool hit;
    } casts[] = {
        {1.0f, 0, true},  {1.01f, 0, false}, {1.5f, 0.5f, true}, {1.51f, 0.5f, false},
        {-1.5f, 0.5f, true}, {0, 0, true},
    };
    for (const auto& shape : shapes) {
        GameObject& o = Object(shape.name, {0, 0, 2});
        shape.add(o);
        for (const auto& c : casts) {
            // Radius 0 stands for a plain ray here; the sphere cast is only called with a positive
            // radius.
            const auto hits = c.radius > 0 ? physics.SphereCastAll({c.x, 0, 0}, c.radius, Inf)
                                           : physics.DepthRaycast({c.x, 0, 0}, Inf);
            EXPECT_EQ(hits.size(), c.hit ? 1u : 0u) << shape.name << " x " << c.x << " radius " << c.radius;
        }
        // Grazing the edge touches at the shape's middle depth.
        const auto graze = physics.SphereCastAll({1.5f, 0, 0}, 0.5f, Inf);
        // A fatal assertion, because the next check indexes the first hit.
        ASSERT_EQ(graze.size(), 1u);
        // Sideways contact happens only when the sphere's centre is level with the shape, so the
        // distance is the full 2 and not 2 - 0.5 = 1.5 as in a head-on hit.
        EXPECT_EQ(graze[0].distance, 2.0f) << shape.name;
        o.Destroy();
        // Destruction takes effect in the step. Without it the old shape would still be at z 2 and
        // the next round would count two hits.
        world.Step(1.0 / 60);
    }
}

// The wall is flat at z 2, so a ray needs a length of 2 and a sphere of radius 0.5 needs 1.5. The
// limit itself counts as reached, and a negative length finds nothing.
TEST_F(PhysicsFixture, LengthAndOriginBoundTheSweep) {
    Object("wall", {0, 0, 2}).AddComponent<BoxCollider>();
    EXPECT_EQ(physics.DepthRaycast({0, 0, 0}, 2).size(), 1u);      // reaches it exactly
    EXPECT_EQ(physics.DepthRaycast({0, 0, 0}, 1.99f).size(), 0u);
    EXPECT_EQ(physics.SphereCastAll({0, 0, 0}, 0.5f, 1.5f).size(), 1u); // the sphere's front reaches it
    EXPECT_EQ(physics.SphereCastAll({0, 0, 0}, 0.5f, 1.49f).size(), 0u);
    EXPECT_EQ(physics.DepthRaycast({0, 0, 2.01f}, Inf).size(), 0u); // behind the origin
    EXPECT_EQ(physics.DepthRaycast({0, 0, 0}, -5).size(), 0u);

    // Starting inside (or touching) a shape hits it at distance 0.
    const auto inside = physics.SphereCastAll({0, 0, 2.5f}, 0.5f, 1);
    // Centred at 2.5, the sphere's back just touches the wall at z 2. At 2.51 its back is at 2.01,
    // so the wall lies behind it and is missed.
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_EQ(inside[0].distance, 0);
    EXPECT_EQ(physics.SphereCastAll({0, 0, 2.51f}, 0.5f, 1).size(), 0u);
    // The slab is 4 deep around z 0 and spans z -2 to 2, so a ray starting at z 1 begins inside
    // it. At x 3 it is clear of the wall.
    Object("slab", {3, 0, 0}).AddComponent<BoxCollider>(Vec3{1, 1, 4});
    const auto inSlab = physics.DepthRaycast({3, 0, 1}, 1);
    ASSERT_EQ(inSlab.size(), 1u);
    EXPECT_EQ(inSlab[0].distance, 0);
}

TEST_F(PhysicsFixture, DisabledAndInactiveCollidersAreNotHit) {
    GameObject& parent = Object("parent", {0, 0, 0});
    GameObject& child = Object("child", {0, 0, 1}, 0, &parent.GetTransform());
    auto& box = Object("box", {0, 0, 0}).AddComponent<BoxCollider>();
    child.AddComponent<CircleCollider>();
    // Runs a fresh query on each call, so each check sees the state left by the lines before it.
    const auto hitNames = [&] { return Names(physics.DepthRaycast({0, 0, -1}, Inf)); };
    ASSERT_EQ(hitNames(), (std::vector<std::string>{"box", "child"}));

    // Disabling acts on the collider alone, while the deactivation further down acts on a parent
    // object and reaches the collider through the hierarchy.
    box.SetEnabled(false);
    EXPECT_EQ(hitNames(), (std::vector<std::string>{"child"}));
    box.SetEnabled(true);
    parent.SetActive(false); // the child goes with its parent
    EXPECT_EQ(hitNames(), (std::vector<std::string>{"box"}));
    parent.SetActive(true);
    box.Owner().Destroy(); // like everything else, it stays until the end of the frame
    EXPECT_EQ(hitNames(), (std::vector<std::string>{"box", "child"}));
    world.Step(1.0 / 60);
    EXPECT_EQ(hitNames(), (std::vector<std::string>{"child"}));
}

// The shapes are 10 apart in y, so each ray can meet only the one it is meant for.
TEST_F(PhysicsFixture, ShapesFollowTheWorldTransform) {
    // A unit box under a parent scaled 2: centred at world x 2, 2 wide, so it spans x 1..3.
    GameObject& parent = Object("parent", {0, 0, 0});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& scaled = Object("scaled", {0, 0, 0}, 0, &parent.GetTransform());
    scaled.GetTransform().SetLocalPosition({1, 0, 0});
    scaled.AddComponent<BoxCollider>();

    GameObject& oval = Object("oval", {0, 10, 0});
    // Radius 1 times 3 gives 3 in all directions: x 2.9 hits and 3.1 misses.
    oval.GetTransform().SetLocalScale({3, 1, 1}); // a circle takes the larger factor
    oval.AddComponent<CircleCollider>(1.0f);

    GameObject& ball = Object("ball", {0, 20, 5});
    // Radius 0.5 times 4 gives 2, although x and y are not scaled: x 1.9 hits and 2.1 misses.
    ball.GetTransform().SetLocalScale({1, 1, 4}); // a sphere takes the largest factor, depth included
    ball.AddComponent<SphereCollider>(0.5f);

    GameObject& turned = Object("turned", {0, 30, 0});
    // The point 1.3 right of the centre is inside the diamond. The point 1.3 right and 1.3 up is
    // outside it, yet within its bounding square, so testing only the bounds would fail here.
    turned.GetTransform().SetLocalRotation(45); // its corner reaches x = 1.41
    turned.AddComponent<BoxCollider>(Vec3{2, 2, 0});

    GameObject& deep = Object("deep", {0, 40, 10});
    deep.GetTransform().SetLocalScale({1, 1, 2});
    deep.AddComponent<BoxCollider>(Vec3{1, 1, 2}); // 4 deep in the world: front at z 8

    const struct {
        Vec2 at;
        const char* hit; // nullptr: nothing
    } cases[] = {
        {{2.9f, 0}, "scaled"},  {{3.1f, 0}, nullptr},  {{0.9f, 0}, nullptr}, {{2.9f, 10}, "oval"},
        {{3.1f, 10}, nullptr},  {{1.9f, 20}, "ball"},  {{2.1f, 20}, nullptr}, {{1.3f, 30}, "turned"},
        {{1.3f, 31.3f}, nullptr}, {{0.4f, 40}, "deep"},
    };
    for (const auto& c : cases) {
        // Starting at z -100 puts the origin in front of every shape, including the deep ones.
        const auto names = Names(physics.DepthRaycast({c.at, -100}, Inf));
        EXPECT_EQ(names, c.hit ? std::vector<std::string>{c.hit} : std::vector<std::string>{})
            << "at " << c.at.x << ", " << c.at.y;
    }
    // Using at() makes an empty result throw and fail the test instead of reading past the end.
    EXPECT_EQ(physics.DepthRaycast({0, 40, 0}, Inf).at(0).distance, 8);
    EXPECT_EQ(physics.DepthRaycast({0, 20, 0}, Inf).at(0).distance, 3); // ball of radius 2 around z 5
}

TEST_F(PhysicsFixture, ResizingAndMovingTheCentreChangeWhatIsHit) {
    auto& box = Object("box", {0, 0, 0}).AddComponent<BoxCollider>();
    auto& circle = Object("circle", {0, 10, 0}).AddComponent<CircleCollider>();
    auto& sphere = Object("sphere", {0, 20, 0}).AddComponent<SphereCollider>();
    // Each ray can meet only the shape in its own row, so a sum of 3 means one hit on each.
    const auto hits = [&](Vec2 at) { return physics.DepthRaycast({at, -1}, Inf).size(); };
    EXPECT_EQ(hits({1.5f, 0}) + hits({1.5f, 10}) + hits({1.5f, 20}), 0u);

    // The new half width and radii are 2, which takes in x 1.5. The box is given only a width and
    // height.
    box.SetSize(Vec2{4, 4});
    circle.SetRadius(2);
    sphere.SetRadius(2);
    EXPECT_EQ(hits({1.5f, 0}) + hits({1.5f, 10}) + hits({1.5f, 20}), 3u);
    EXPECT_EQ(box.Size(), (Vec3{4, 4, 0})); // the depth stays

    // With a reach of 2 around x 5 the shapes span 3 to 7, so 1.5 is now outside and 6.5 inside.
    // The objects themselves have not moved.
    box.SetCenter({5, 0, 0});
    circle.SetCenter({5, 0, 0});
    sphere.SetCenter({5, 0, 0});
    EXPECT_EQ(hits({1.5f, 0}) + hits({1.5f, 10}) + hits({1.5f, 20}), 0u);
    EXPECT_EQ(hits({6.5f, 0}) + hits({6.5f, 10}) + hits({6.5f, 20}), 3u);
}

TEST_F(PhysicsFixture, CameraRayGoesThroughTheScreenPointAndSeesBothSidesOfTheCamera) {
    // The camera stands at x 10, so a ray that ignored its position would miss all three objects.
    GameObject& camObject = Object("camera", {10, 0, -10});
    Camera& camera = camObject.AddComponent<Camera>();
    Object("right", {11, 0, 0}).AddComponent<BoxCollider>();
    Object("nearViewer", {11, 0, -12}).AddComponent<CircleCollider>();
    Object("left", {9, 0, 0}).AddComponent<BoxCollider>();

    const Vec2 screen = camera.WorldToScreenPoint({11, 0, 0});
    // That is 72 pixels per unit, and x 11 is one unit right of the camera, so 72 right of the
    // screen centre at 640.
    ASSERT_EQ(screen, (Vec2{640 + 72, 360})); // 720 pixels for 10 units
    const auto hits = physics.Raycast(camera, screen);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"nearViewer", "right"}));
    // The circle at z -12 lies behind the camera at z -10 and gets -12 + 10 = -2. Negative
    // distances sort before positive ones.
    EXPECT_EQ(Distances(hits), (std::vector<float>{-2, 10}));
    EXPECT_EQ(Names(physics.Raycast(camera, {640 - 72, 360})), (std::vector<std::string>{"left"}));
}
