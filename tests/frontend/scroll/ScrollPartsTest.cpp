/*
 * Runs a scroll area through whole input frames together with the parts that can be attached to
 * it: a scrollbar, layouts that drive its lengths, a message receiver and textured content. The
 * tests change one side and read the other, since bar and area show the same position and must not
 * drift apart. The numbers rest on the base fixture: a 10-unit window on 40 units of content
 * leaves a span of 30, so an offset is 30 times the value.
 */
#include "ScrollFixture.h"

#include "engine/render/ShapeSurfaces.h"
#include "engine/render/TextureRenderer.h"
#include "engine/ui/LayoutContainer.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/Scrollbar.h"
#include "frontend/scroll/IScrollMessageReceiver.h"
#include "support/LogCapture.h"

#include <string>
#include <vector>

namespace {

// Notes the scroll messages that reach the area's message target.
class NotingReceiver : public engine::Component, public frontend::IScrollMessageReceiver {
public:
    std::vector<std::string> heard;
    void OnScrollMessage(std::string_view method, frontend::ScrollableArea& area) override {
        // Six decimals come out of to_string, so four characters keep two of them for values from
        // 0 up to 10: 0.5 becomes "0.500000" and is noted as "0.50".
        heard.push_back(std::string(method) + " " + std::to_string(area.Value()).substr(0, 4));
    }
};

// The area of the scroll fixture with a scrollbar 8 units long below the content, nearer than the surface.
struct ScrollPartsFixture : ScrollFixture {
    engine::Scrollbar* bar = nullptr;

    ScrollPartsFixture() {
        engine::GameObject& o = world.CreateObject("scrollbar");
        // With a height of 0.8 the bar covers y from -4.9 to -4.1, just below the surface, which
        // ends at -4, so a finger on the bar does not also land on the area.
        o.GetTransform().SetPosition({0, -4.5f, -2});
        o.AddComponent<engine::BoxCollider>(engine::Vec3{8, 0.8f, 0});
        auto& track = o.AddComponent<engine::UIItem>();
        bar = &o.AddComponent<engine::Scrollbar>();
        bar->Setup(input, track, nullptr, 8, engine::Scrollbar::Axis::X);
        area->SetScrollBar(bar);
    }
};

} // namespace

TEST_F(ScrollPartsFixture, TheScrollbarShowsThePositionAndMovesIt) {
    EXPECT_TRUE(bar->Shown());
    area->SetValue(0.5f);
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
    // A finger on the bar a quarter along moves the content there.
    Finger(SDL_FINGERDOWN, 2, {-2, -4.5f});
    // The bar spans x from -4 to 4, so x = -2 lies (-2 + 4) / 8 = 0.25 of the way along, which is
    // an offset of 7.5.
    Step();
    EXPECT_NEAR(area->Value(), 0.25f, 1e-3);
    EXPECT_NEAR(Offset(), 0.25f * 30, 1e-2);
    Finger(SDL_FINGERUP, 2, {-2, -4.5f});
    Step();
    // A drag of the content carries the bar along.
    Drag({2, 0}, {-3, 0}, 3);
    // Read while the finger is still down: the bar must follow during the drag and, below, through
    // the glide after the lift.
    EXPECT_NEAR(bar->Value(), Offset() / 30, 1e-3);
    Lift({-1, 0});
    ASSERT_TRUE(Settle());
    EXPECT_NEAR(bar->Value(), Offset() / 30, 1e-3);
    // Content no longer than the window: the bar goes away.
    area->SetContentLength(10);
    EXPECT_FALSE(bar->Shown());
}

TEST_F(ScrollPartsFixture, MovingTheBarEndsADragOfTheContent) {
    Drag({2, 0}, {-2, 0}, 2);
    ASSERT_TRUE(area->IsSwiping());
    // Setting the bar reaches the area at once, with no frame in between, and cancels the press as
    // well as the swipe. Were the press kept, the lift below could glide on with the drag's speed
    // and carry the content away from 0.9.
    bar->SetValue(0.9f);
    EXPECT_FALSE(area->IsSwiping());
    EXPECT_FALSE(area->IsPressed());
    EXPECT_NEAR(area->Value(), 0.9f, 1e-5);
    Lift({0, 0});
    EXPECT_NEAR(area->Value(), 0.9f, 1e-5);
}

TEST_F(ScrollFixture, LayoutsSetTheLengthsAndMayBeReplaced) {
    auto& background = world.CreateObject("background").AddComponent<engine::LayoutItem>();
    background.SetBounds({-5, -4}, {5, 4});
    area->SetBackgroundLayoutItem(&background);
    // The arguments are added to the two corners: x from -5 to 5 becomes -6 to 6.
    background.Reshape({-1, 0}, {1, 0}); // two units wider
    EXPECT_FLOAT_EQ(area->VisibleAreaLength(), 12);
    background.Reshape({0, -3}, {0, 3}); // taller: not along the axis
    EXPECT_FLOAT_EQ(area->VisibleAreaLength(), 12);

    auto& list = world.CreateObject("list", &content->GetTransform()).AddComponent<engine::LayoutContainer>();
    list.SetAxis(engine::LayoutContainer::Axis::X);
    list.SetSpacing(1);
    area->SetContentLayoutContainer(&list);
    for (int i = 0; i < 4; ++i) {
        auto& item = world.CreateObject("item", &list.GetTransform()).AddComponent<engine::LayoutItem>();
        item.SetBounds({0, 0}, {5, 2});
        list.AddItem(item);
    }
    // Four items of 5 and three gaps of 1 make 23. The length follows as items are added, without
    // a frame being run.
    EXPECT_FLOAT_EQ(area->ContentLength(), 4 * 5 + 3);
    // A replaced layout is no longer followed.
    auto& other = world.CreateObject("other").AddComponent<engine::LayoutItem>();
    area->SetBackgroundLayoutItem(&other);
    background.Reshape({-5, 0}, {5, 0});
    EXPECT_FLOAT_EQ(area->VisibleAreaLength(), 12);
}

TEST_F(ScrollFixture, TheScrollMessageReachesTheTargetAtEveryMove) {
    // The receiver joins the object after the area was set up and is still reached. With no target
    // set, the area's own object is the target.
    auto& receiver = root->AddComponent<NotingReceiver>();
    EXPECT_EQ(area->SendMessageTarget(), root);
    area->SetValue(0.2f);
    EXPECT_TRUE(receiver.heard.empty()); // no name, no message
    area->SendMessageOnScrollMethodName = "OnListScrolled";
    area->SetValue(0.5f);
    area->SetValue(0.5f); // no change, no message
    EXPECT_EQ(receiver.heard, (std::vector<std::string>{"OnListScrolled 0.50"}));
    Drag({2, 0}, {-3, 0}, 3);
    Lift({-1, 0});
    ASSERT_TRUE(Settle());
    EXPECT_GT(receiver.heard.size(), 2u);
}

TEST_F(ScrollFixture, MeasuresTheContentFromItsPictures) {
    {
        testsupport::LogCapture log;
        const float before = area->ContentLength();
        // With no picture under the content, measuring keeps the old length and logs instead of
        // answering zero.
        EXPECT_EQ(area->MeasureContentLength(), before);
        EXPECT_TRUE(log.Contains("Unable to measure content length"));
    }
    auto solid = [&](float x, float width) {
        engine::GameObject& o = world.CreateObject("solid", &content->GetTransform());
        o.GetTransform().SetLocalPosition({x, 0, 0});
        o.GetTransform().SetLocalScale({width, 1, 1});
        auto& r = o.AddComponent<engine::TextureRenderer>();
        // Four pixels at 4 pixels per unit make a picture one unit wide, so the x scale is its
        // width in units.
        r.SetSurface(engine::MakeSolid(4, 4, engine::Color::White()));
        r.SetPixelsPerUnit(4);
    };
    solid(-3, 2); // from -4
    solid(15, 4); // to 17
    // The pictures are centred on their positions: -4 to -2 and 13 to 17. The length runs from the
    // leftmost edge to the rightmost, 17 - (-4) = 21, and the gap between them counts.
    EXPECT_NEAR(area->MeasureContentLength(), 21.0f, 1e-3);
    EXPECT_NEAR(area->ContentLength(), 21.0f, 1e-3);
}
