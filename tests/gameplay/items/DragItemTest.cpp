#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/UIDragFollower.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/items/BaseDragItem.h"
#include "gameplay/items/BaseDragTarget.h"
#include "gameplay/items/PracticePlayVoiceButton.h"
#include "support/FingerEvents.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec2;
using engine::Vec3;

// A practice board: an item in its slot in the middle, its own outline on the right, another on the left;
// touches go in as SDL finger events through the input system, in the engine's frame order.
struct Board : ::testing::Test {
    engine::World world;
    engine::InputSystem input;
    engine::TweenEngine tweens{world.GetTime()};
    engine::Container container{&world};
    engine::Camera* camera = nullptr;
    gameplay::BaseDragTarget* own = nullptr;
    gameplay::BaseDragTarget* other = nullptr;
    gameplay::BaseDragItem* item = nullptr;
    int placed = 0, completed = 0;

    Board() {
        container.Bind<engine::TweenEngine>().FromInstance(tweens);
        engine::GameObject& cam = world.CreateObject("Camera");
        cam.GetTransform().SetPosition({0, 0, -10});
        camera = &cam.AddComponent<engine::Camera>();
        own = &Target("Own", {4, 0, 0}, 1);
        other = &Target("Other", {-4, 0, 0}, 2);
        engine::GameObject& slot = world.CreateObject("Slot");
        engine::GameObject& o = world.CreateObject("Item", &slot.GetTransform());
        o.AddComponent<engine::BoxCollider>(Vec3{1.5f, 1.5f, 0});
        o.AddComponent<engine::UIItem>();
        o.AddComponent<engine::UIDragFollower>();
        item = &o.AddComponent<gameplay::BaseDragItem>();
        item->Inject(container);
        item->ID = 1;
        item->Initialize(
            *own, [this] { ++placed; }, [this] { ++completed; });
        Frame();
    }
    gameplay::BaseDragTarget& Target(const char* name, Vec3 at, int id) {
        engine::GameObject& o = world.CreateObject(name);
        o.GetTransform().SetPosition(at);
        o.AddComponent<engine::BoxCollider>(Vec3{2, 2, 0});
        auto& t = o.AddComponent<gameplay::BaseDragTarget>();
        t.SetTweens(&tweens);
        t.Initialize(id);
        return t;
    }
    void Frame() {
        world.BeginFrame(1.0 / 60);
        input.Update(world);
        world.Update();
        tweens.Update();
        world.LateUpdate();
        world.EndFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    void Finger(Uint32 type, Vec2 worldPoint) {
        testsupport::SendFinger(input, world, *camera, type, worldPoint);
    }
    // Down on the item, a slow move, up at `to`; the item travels at the finger's offset.
    void Drag(Vec2 to) {
        const Vec3 from = item->GetTransform().Position();
        Finger(SDL_FINGERDOWN, from.XY());
        Frame();
        for (int i = 1; i <= 30; ++i) {
            const float t = static_cast<float>(i) / 30;
            Finger(SDL_FINGERMOTION, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            Frame();
        }
        Finger(SDL_FINGERUP, to);
        Frame();
    }
    // The finger point that brings the item's middle over `place` (the item rides up and to the left of it).
    static Vec2 FingerFor(Vec2 place) { return {place.x + 1, place.y - 1}; }
};

TEST_F(Board, AWrongDropFliesHomeInHalfASecondAndCanBeDraggedAgain) {
    Drag(FingerFor({-4, 0}));
    EXPECT_EQ(placed, 0);
    EXPECT_FALSE(item->DragEnabled()); // on its way home it takes no touches
    Frames(15);
    const Vec3 halfway = item->GetTransform().LocalPosition();
    EXPECT_GT(std::hypot(halfway.x, halfway.y), 0.1f);
    Frames(15);
    const Vec3 home = item->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(home.x, 0);
    EXPECT_FLOAT_EQ(home.y, 0);
    EXPECT_FLOAT_EQ(item->GetTransform().Position().z, 0); // back at its own depth
    EXPECT_TRUE(item->DragEnabled());
    EXPECT_TRUE(item->IsAvailable());

    Drag(FingerFor({4, 0}));
    EXPECT_EQ(placed, 1);
    Frames(20);
    EXPECT_EQ(completed, 1);
    const Vec3 at = item->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 4);
    EXPECT_FLOAT_EQ(at.y, 0);
    EXPECT_FALSE(own->Owner().ActiveSelf()); // the outline gives way to the item
    EXPECT_FALSE(item->IsAvailable());
}

TEST_F(Board, APressAndReleaseInPlaceSettlesTheItemOnItsOwnOutline) {
    engine::GameObject& replay = world.CreateObject("Replay");
    auto& replayBox = replay.AddComponent<engine::BoxCollider>(Vec3{0.2f, 0.2f, 0});
    replay.AddComponent<engine::UIItem>();
    item->SetPlayVoiceButton(&replay.AddComponent<gameplay::PracticePlayVoiceButton>());
    item->Initialize(
        *own, [this] { ++placed; }, [this] { ++completed; });
    EXPECT_FALSE(replay.ActiveSelf()); // no replay before the item is placed
    EXPECT_FLOAT_EQ(replayBox.Size().x, 1.5f);
    const Vec2 at = item->GetTransform().Position().XY();
    Finger(SDL_FINGERDOWN, at);
    Frame();
    Finger(SDL_FINGERMOTION, {at.x + 0.3f, at.y}); // 22 pixels: under 5% of 1280
    Frame();
    Finger(SDL_FINGERUP, {at.x + 0.3f, at.y});
    Frame();
    EXPECT_EQ(placed, 1);
    Frames(20);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(item->GetTransform().Position().x, 4);
    EXPECT_TRUE(replay.ActiveSelf());
}

TEST_F(Board, TheOwnOutlinePulsesOnlyWhileItsItemIsHeld) {
    const Vec2 at = item->GetTransform().Position().XY();
    Finger(SDL_FINGERDOWN, at);
    Frames(10);
    EXPECT_TRUE(own->IsPulsing());
    EXPECT_FALSE(other->IsPulsing());
    EXPECT_GT(own->GetTransform().LocalScale().x, 1.0f);
    Finger(SDL_FINGERMOTION, FingerFor({0, -3}));
    Frame();
    Finger(SDL_FINGERUP, FingerFor({0, -3}));
    Frame();
    EXPECT_FALSE(own->IsPulsing());
    Frames(120); // the running swing ends on its own, at rest
    EXPECT_FLOAT_EQ(own->GetTransform().LocalScale().x, 1.0f);
}

} // namespace
