#include "engine/input/InputFixture.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/DropDown.h"
#include "engine/ui/ScrollView.h"

#include <SDL_events.h>

#include <limits>

namespace {

constexpr int RowsLayer = 20;

engine::TextRenderer& Text() {
    static engine::FontLibrary fonts;
    static engine::TextRenderer text(fonts);
    return text;
}

// A view 6 by 4 units at the origin holding ten rows of one unit each, every row an item that logs.
struct ScrollViewFixture : InputFixture {
    engine::ScrollView* view = nullptr;

    ScrollViewFixture() {
        world.SetScreenSize(1280, 720);
        camera->SetCullingMask(~(1u << RowsLayer));
        engine::GameObject& o = world.CreateObject("view");
        view = &o.AddComponent<engine::ScrollView>();
        view->Setup(input, *camera, {6, 4}, RowsLayer);
        for (int i = 0; i < 10; ++i) {
            engine::UIItem& row = Item("row" + std::to_string(i), {0, -0.5f - static_cast<float>(i), 0},
                                       &view->Content().GetTransform(), {6, 1});
            row.GetTransform().SetLocalPosition({0, -0.5f - static_cast<float>(i), 0});
            engine::ScrollView::SetLayerRecursively(row.Owner(), RowsLayer);
        }
        view->SetContentHeight(10);
        Frame();
    }
};

TEST_F(ScrollViewFixture, RowsOutsideTheRectTakeNoTapsAndScrollingBringsThemIn) {
    // Rows 0 to 3 are in the rect (y 2 down to -2); row 5 lies below it, where nothing should answer.
    Tap({0, 1.5f});
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"row0.Down", "row0.Click", "row0.Release"}));
    Tap({0, -3.0f});
    EXPECT_TRUE(TakeLog().empty());

    view->SetOffset(3);
    Frame();
    Tap({0, -1.5f}); // the fourth row from the top now is row 6
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"row6.Down", "row6.Click", "row6.Release"}));
}

TEST_F(ScrollViewFixture, ADragScrollsAndNeverClicksTheRowItBeganOn) {
    Finger(SDL_FINGERDOWN, 1, {0, -1.5f});
    Frame();
    Finger(SDL_FINGERMOTION, 1, {0, 0.5f});
    Frame();
    Finger(SDL_FINGERUP, 1, {0, 0.5f});
    Frame();
    EXPECT_NEAR(view->Offset(), 2.0f, 0.05f);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"row3.Down", "row3.Release"}));
}

TEST_F(ScrollViewFixture, TheOffsetStaysBetweenTheEndsWhateverItIsGiven) {
    const struct {
        float given, expected;
    } cases[] = {{-5, 0}, {3, 3}, {100, 6}, {std::numeric_limits<float>::quiet_NaN(), 0},
                 {std::numeric_limits<float>::infinity(), 0}};
    for (const auto& c : cases) {
        view->SetOffset(c.given);
        EXPECT_EQ(view->Offset(), c.expected) << c.given;
    }
    view->SetOffset(6);
    view->SetContentHeight(3); // shorter than the view: nothing to scroll
    EXPECT_EQ(view->Offset(), 0.0f);
}

TEST_F(ScrollViewFixture, TheWheelOverTheRectScrollsAndElsewhereNot) {
    auto wheel = [this](engine::Vec2 at, int steps) {
        Mouse(SDL_MOUSEMOTION, at);
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = steps;
        input.HandleEvent(e);
        Frame();
    };
    wheel({0, 0}, -2); // towards the user: further down the list
    EXPECT_NEAR(view->Offset(), 2.0f, 1e-4);
    wheel({5, 0}, -2);
    EXPECT_NEAR(view->Offset(), 2.0f, 1e-4);
    wheel({0, 0}, 5);
    EXPECT_EQ(view->Offset(), 0.0f);
}

// The global switch off: items seen through a camera that keeps its input still click, others get nothing.
TEST_F(InputFixture, ACameraThatKeepsItsInputWorksWhileTheSwitchIsOff) {
    world.SetScreenSize(1280, 720);
    constexpr int PanelLayer = 21;
    camera->SetCullingMask(~(1u << PanelLayer));
    engine::GameObject& o = world.CreateObject("panelCamera");
    o.GetTransform().SetPosition({100, 0, -10});
    auto& panelCamera = o.AddComponent<engine::Camera>();
    panelCamera.SetDepth(10);
    panelCamera.SetClearFlags(engine::CameraClearFlags::Nothing);
    panelCamera.SetCullingMask(1u << PanelLayer);
    panelCamera.SetViewport({0, 0, 0.5f, 1});
    panelCamera.SetKeepsInputWhenBlocked(true);
    engine::UIItem& game = Item("game", {3, 0, 0});
    engine::UIItem& panel = Item("panel", {100 - 4.44f, 0, 0}); // seen at the left quarter of the screen
    panel.Owner().SetLayer(PanelLayer);
    (void)game;

    const engine::Vec2 panelScreen = panelCamera.WorldToScreenPoint({100 - 4.44f, 0, 0});
    auto tapScreen = [this](engine::Vec2 s) {
        SDL_Event e{};
        e.type = SDL_FINGERDOWN;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 1;
        e.tfinger.x = s.x / 1280.0f;
        e.tfinger.y = s.y / 720.0f;
        input.HandleEvent(e);
        Frame();
        e.type = SDL_FINGERUP;
        input.HandleEvent(e);
        Frame();
    };
    input.SetInputEnabled(false);
    tapScreen(panelScreen);
    Tap({3, 0});
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"panel.Down", "panel.Click", "panel.Release"}));

    // A press through the panel's camera outlives the switch going off during it.
    input.SetInputEnabled(true);
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 1;
    e.tfinger.x = panelScreen.x / 1280.0f;
    e.tfinger.y = panelScreen.y / 720.0f;
    input.HandleEvent(e);
    Frame();
    input.SetInputEnabled(false);
    e.type = SDL_FINGERUP;
    input.HandleEvent(e);
    Frame();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"panel.Down", "panel.Click", "panel.Release"}));
}

struct DropDownFixture : InputFixture {
    engine::DropDown* drop = nullptr;
    std::vector<int> changes;
    DropDownFixture() {
        world.SetScreenSize(1280, 720);
        engine::GameObject& o = world.CreateObject("drop");
        drop = &o.AddComponent<engine::DropDown>();
        drop->Setup(Text(), {3, 0.6f}, {"disabled", "enabled", "later"});
        drop->OnValueChanged.Subscribe(*drop, [this](int v) { changes.push_back(v); });
        Frame();
    }
};

TEST_F(DropDownFixture, ATapOpensTheListAndAChoiceChangesTheValueOnce) {
    EXPECT_EQ(drop->Value(), 0);
    EXPECT_FALSE(drop->IsOpen());
    Tap({0, 0});
    ASSERT_TRUE(drop->IsOpen());
    Tap({0, -1.2f}); // the second option, two rows down
    EXPECT_FALSE(drop->IsOpen());
    EXPECT_EQ(drop->Value(), 1);
    Tap({0, 0});
    Tap({0, -1.2f}); // the same option again: no change, no event
    EXPECT_EQ(changes, (std::vector<int>{1}));
    Tap({0, 0});
    Tap({0, 0}); // the box again closes the list unchanged
    EXPECT_FALSE(drop->IsOpen());
    EXPECT_EQ(drop->Value(), 1);
    drop->Choose(7);
    drop->SetValueWithoutNotify(-1);
    EXPECT_EQ(drop->Value(), 1);
    EXPECT_EQ(changes.size(), 1u);
}

} // namespace
