/*
 * Checks a scrollbar, driven by finger events and by direct calls, and a container that stacks its
 * items downwards. The scrollbar tests share a fixture that records the value at each scroll
 * event, which tells a change that raises an event from a quiet one. After a finger event they run
 * a frame before reading the result. The container test follows one list through adding, growing
 * and removing items.
 */
#include "engine/input/InputFixture.h"
#include "engine/ui/LayoutContainer.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/Scrollbar.h"
#include "support/LogCapture.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

// A horizontal scrollbar 8 units long at (0, -3), its thumb a child of its object.
struct ScrollbarFixture : InputFixture {
    engine::Scrollbar* bar = nullptr;
    engine::GameObject* thumb = nullptr;
    std::vector<float> events;

    ScrollbarFixture() {
        engine::GameObject& o = world.CreateObject("scrollbar");
        o.GetTransform().SetPosition({0, -3, -1});
        o.AddComponent<engine::BoxCollider>(engine::Vec3{8, 1, 0});
        auto& track = o.AddComponent<engine::UIItem>();
        thumb = &world.CreateObject("thumb", &o.GetTransform());
        bar = &o.AddComponent<engine::Scrollbar>();
        // The length equals the collider's width, so the touchable area and the value range cover
        // the same stretch, x from -4 to 4.
        bar->Setup(input, track, &thumb->GetTransform(), 8, engine::Scrollbar::Axis::X);
        bar->OnScroll.Subscribe(*bar, [this](engine::Scrollbar& b) { events.push_back(b.Value()); });
    }
};

} // namespace

TEST_F(ScrollbarFixture, AFingerOnTheTrackSetsTheValueAndTheThumbFollows) {
    // The track starts at x = -4, so x = 2 gives (2 + 4) / 8 = 0.75, and the thumb sits (0.75 -
    // 0.5) * 8 = 2 from the centre.
    Finger(SDL_FINGERDOWN, 1, {2, -3}); // three quarters along
    Frame();
    EXPECT_NEAR(bar->Value(), 0.75f, 1e-3);
    EXPECT_NEAR(thumb->GetTransform().LocalPosition().x, 2.0f, 1e-3);
    Finger(SDL_FINGERMOTION, 1, {-6, -3}); // past the start: clamped
    Frame();
    EXPECT_EQ(bar->Value(), 0.0f);
    Finger(SDL_FINGERUP, 1, {-6, -3});
    Frame();
    EXPECT_FALSE(bar->IsDragging());
    // One event for 0.75 and one for 0; lifting the finger changes no value and adds none.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events.back(), 0.0f);
}

TEST_F(ScrollbarFixture, StepsAndQuietChangesAndBadValues) {
    bar->SetValueWithoutEvent(0.5f);
    EXPECT_TRUE(events.empty());
    EXPECT_NEAR(thumb->GetTransform().LocalPosition().x, 0.0f, 1e-4);
    bar->ScrollDownFixed();
    EXPECT_NEAR(bar->Value(), 0.6f, 1e-5);
    // Twenty steps of 0.1 are far more than 0.6 needs, so the value has to stop at exactly 0.
    for (int i = 0; i < 20; ++i)
        bar->ScrollUpFixed();
    EXPECT_EQ(bar->Value(), 0.0f);
    const std::size_t raised = events.size();
    bar->ScrollUpFixed(); // already at the start: no change, no event
    EXPECT_EQ(events.size(), raised);
    bar->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(bar->Value(), 0.0f);
    bar->SetStep(-1);
    EXPECT_EQ(bar->Step(), engine::Scrollbar::DefaultStep);
    bar->SetShown(false);
    EXPECT_FALSE(bar->Shown());
}

TEST(LayoutContainer, StacksItsItemsAndTellsWhenItsContentChanges) {
    engine::World world;
    engine::GameObject& root = world.CreateObject("list");
    auto& list = root.AddComponent<engine::LayoutContainer>();
    list.SetSpacing(0.5f);
    int changes = 0;
    list.OnChangeContent.Subscribe(list, [&] { ++changes; });
    std::vector<engine::LayoutItem*> items;
    for (int i = 0; i < 3; ++i) {
        auto& item = world.CreateObject("item", &root.GetTransform()).AddComponent<engine::LayoutItem>();
        item.SetBounds({0, -2}, {4, 0});
        list.AddItem(item);
        items.push_back(&item);
    }
    EXPECT_EQ(changes, 3);
    EXPECT_FLOAT_EQ(list.Size().y, 3 * 2 + 2 * 0.5f);
    // Each item above takes its height of 2 and a gap of 0.5, so the third starts at -(2.5 + 2.5)
    // = -5.
    EXPECT_FLOAT_EQ(items[2]->GetTransform().LocalPosition().y, -5.0f);
    // An item that grows pushes the ones after it.
    items[0]->Reshape({0, -1}, {0, 0});
    EXPECT_EQ(changes, 4);
    EXPECT_FLOAT_EQ(items[2]->GetTransform().LocalPosition().y, -6.0f);
    list.RemoveItem(*items[1]);
    EXPECT_FLOAT_EQ(list.Size().y, 3 + 2 + 0.5f);

    testsupport::LogCapture log;
    std::vector<std::pair<engine::Vec2, engine::Vec2>> reshapes;
    items[1]->OnReshape.Subscribe(*items[1], [&](engine::Vec2 a, engine::Vec2 b) {
        reshapes.push_back({a, b});
    });
    // An infinite corner, then a minimum x above the maximum: both are turned down with a log line
    // and raise no reshape event.
    items[1]->SetBounds({0, 0}, {std::numeric_limits<float>::infinity(), 1});
    items[1]->SetBounds({2, 0}, {1, 1});
    EXPECT_TRUE(reshapes.empty());
    EXPECT_TRUE(log.Contains("refused"));
}
