/*
 * Checks that cached world poses agree with poses worked out afresh from local values. Compose()
 * walks the parent links to build the expected pose, and ExpectPose() compares the cached getters
 * and the point conversions with it. The first test runs a list of changes on one chain of four
 * links, each step starting from the state left by the one before, so their order matters. The
 * second creates children under a parent that has already been moved and read.
 */
#include "engine/GameObject.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace engine;

// The world pose worked out from the local values up the chain, with no cache.
struct Reference {
    Affine2D matrix;
    float z = 0;
    float rotation = 0;
    Vec3 scale{1, 1, 1};
};

// Starts from the node's own local pose and folds in one ancestor at a time, nearest first. It
// reads nothing but local values and parent links, so a stale cache cannot leak into the expected
// result.
Reference Compose(const Transform& t) {
    Reference r{t.LocalMatrix(), t.LocalPosition().z, t.LocalRotation(), t.LocalScale()};
    for (const Transform* p = t.Parent(); p; p = p->Parent()) {
        // The parent goes on the left, so the child's local transform is applied to a point first.
        r.matrix = p->LocalMatrix() * r.matrix;
        // Depth is scaled by each ancestor before its offset is added. After the "middle scales"
        // step the leaf goes 1, then 1 + 1 * 1 = 2, then 1 + 2 * 3 = 7, then 3 + 7 * 1 = 10.
        r.z = p->LocalPosition().z + r.z * p->LocalScale().z;
        // Angles are summed without wrapping, so the comparison with Rotation() needs both sides
        // on the same turn.
        r.rotation += p->LocalRotation();
        r.scale = {r.scale.x * p->LocalScale().x, r.scale.y * p->LocalScale().y,
                   r.scale.z * p->LocalScale().z};
    }
    return r;
}

void ExpectPose(const Transform& t, const char* step) {
    const Reference want = Compose(t);
    const Vec3 p = t.Position();
    EXPECT_NEAR(p.x, want.matrix.tx, 1e-4f) << step;
    EXPECT_NEAR(p.y, want.matrix.ty, 1e-4f) << step;
    EXPECT_NEAR(p.z, want.z, 1e-4f) << step;
    EXPECT_NEAR(t.Rotation(), want.rotation, 1e-4f) << step;
    EXPECT_NEAR(t.LossyScale().x, want.scale.x, 1e-5f) << step;
    EXPECT_NEAR(t.LossyScale().z, want.scale.z, 1e-5f) << step;
    const Affine2D m = t.WorldMatrix();
    EXPECT_NEAR(m.a, want.matrix.a, 1e-5f) << step;
    EXPECT_NEAR(m.c, want.matrix.c, 1e-5f) << step;
    const Vec3 corner = t.TransformPoint({1, 1, 1});
    const Vec2 wantCorner = want.matrix.Apply({1, 1});
    EXPECT_NEAR(corner.x, wantCorner.x, 1e-4f) << step;
    // The point's z of 1 is multiplied by the world scale and added to the world depth: with depth
    // 10 and scale 3 it is 13.
    EXPECT_NEAR(corner.z, want.z + want.scale.z, 1e-4f) << step;
    // The round trip divides by the world scale, so the steps must keep every scale nonzero. Its
    // tolerance is wider because rounding from both directions adds up.
    const Vec3 back = t.InverseTransformPoint(corner);
    EXPECT_NEAR(back.x, 1, 1e-3f) << step;
    EXPECT_NEAR(back.z, 1, 1e-3f) << step;
}

// Each change is read back at once through the leaf, whose cached pose must follow every link above it.
TEST(TransformCache, ALeafFollowsEveryChangeUpItsChain) {
    World world;
    std::vector<Transform*> chain;
    for (int i = 0; i < 4; ++i) {
        GameObject& o = world.CreateObject("link", chain.empty() ? nullptr : chain.back());
        o.GetTransform().SetLocalPosition({1, 0.5f, 1});
        chain.push_back(&o.GetTransform());
    }
    Transform& leaf = *chain.back();
    GameObject& other = world.CreateObject("other");
    other.GetTransform().SetLocalPosition({-3, 2, 5});
    other.GetTransform().SetLocalRotation(30);

    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"first read", [] {}},
        {"root moves",
         [&] {
             chain[0]->SetLocalPosition({2, -1, 3});
         }},
        {"root turns", [&] { chain[0]->SetLocalRotation(90); }},
        {"middle scales",
         [&] {
             chain[1]->SetLocalScale({2, 0.5f, 3});
         }},
        {"leaf moves in the world",
         [&] {
             leaf.SetPosition({0, 0, 0});
         }},
        {"middle turns in the world", [&] { chain[2]->SetRotation(-45); }},
        {"root moves again after a read",
         [&] {
             chain[0]->SetLocalPosition({-2, 4, 1});
         }},
        {"middle under another parent", [&] { chain[1]->SetParent(&other.GetTransform(), false); }},
        {"the new parent turns", [&] { other.GetTransform().SetLocalRotation(120); }},
        {"the old root no longer counts",
         [&] {
             chain[0]->SetLocalPosition({50, 50, 50});
         }},
        {"middle made a root, keeping its pose", [&] { chain[2]->SetParent(nullptr); }},
        {"sibling order does not matter", [&] { chain[2]->SetAsFirstSibling(); }},
    };
    for (const auto& [name, change] : steps) {
        // This read also fills the leaf's cache before the change, so a missed invalidation shows
        // up as an old value.
        const Vec3 before = leaf.Position();
        change();
        ExpectPose(leaf, name);
        ExpectPose(*chain[1], name);
        // The pose check alone does not say that the leaf stayed put, so this step gets one. The
        // text must match the step's name exactly, or the extra check is skipped.
        if (std::string_view(name) == "the old root no longer counts") {
            EXPECT_NEAR(leaf.Position().x, before.x, 1e-4f);
            EXPECT_NEAR(leaf.Position().z, before.z, 1e-4f);
        }
    }
}

TEST(TransformCache, AChildMadeUnderAMovedParentStartsFromItsPose) {
    World world;
    GameObject& parent = world.CreateObject("parent");
    parent.GetTransform().SetLocalPosition({1, 2, 3});
    (void)parent.GetTransform().Position();
    GameObject& child = world.CreateObject("child", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({1, 0, 0});
    // The parent's x of 1 plus the local x of 1.
    EXPECT_NEAR(child.GetTransform().Position().x, 2, 1e-5f);
    parent.GetTransform().SetLocalScale({3, 3, 3});
    // Scaling the parent stretches the child's offset but not the parent's own position: 1 + 1 * 3
    // = 4.
    EXPECT_NEAR(child.GetTransform().Position().x, 4, 1e-5f);
    GameObject& grandchild = world.CreateObject("grandchild", &child.GetTransform());
    // The grandchild is never given a position, so it sits exactly on the child and inherits the
    // scale of 3.
    EXPECT_NEAR(grandchild.GetTransform().Position().x, 4, 1e-5f);
    EXPECT_NEAR(grandchild.GetTransform().LossyScale().y, 3, 1e-5f);
}

} // namespace
