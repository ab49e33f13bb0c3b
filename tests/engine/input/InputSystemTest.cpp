#include "InputFixture.h"

#include "engine/physics/CircleCollider.h"
#include "engine/render/CameraOrder.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

#include <SDL_render.h>

#include <memory>
#include <optional>

#include <SDL_keycode.h>

using namespace engine;

namespace {

using Log = std::vector<std::string>;

std::vector<std::pair<int, PointerPhase>> Phases(const std::vector<PointerEvent>& pointers) {
    std::vector<std::pair<int, PointerPhase>> out;
    for (const auto& p : pointers) out.emplace_back(p.id, p.phase);
    return out;
}

} // namespace

TEST_F(InputFixture, TapRaisesDownThenClickThenRelease) {
    Item("button", {0, 0, 0});
    Finger(SDL_FINGERDOWN, 1, {0, 0});
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"button.Down"}));
    Frame();
    EXPECT_EQ(TakeLog(), Log{});
    Finger(SDL_FINGERUP, 1, {0.2f, 0});
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"button.Click", "button.Release"}));

    // Down and up inside one frame: all three in that frame's update.
    Finger(SDL_FINGERDOWN, 1, {0, 0});
    Finger(SDL_FINGERUP, 1, {0, 0});
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"button.Down", "button.Click", "button.Release"}));

    // The mouse comes over the item first, then presses it.
    Mouse(SDL_MOUSEMOTION, {0, 0});
    Mouse(SDL_MOUSEBUTTONDOWN, {0, 0});
    Mouse(SDL_MOUSEBUTTONUP, {0, 0});
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"button.HoverEnter", "button.Down", "button.Click", "button.Release"}));
    Mouse(SDL_MOUSEMOTION, {3, 0});
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"button.HoverExit"}));
}

TEST_F(InputFixture, ClickNeedsTheReleaseOverThePressedItem) {
    Item("button", {0, 0, 0});
    Item("other", {3, 0, 0});
    const struct {
        const char* name;
        std::vector<Vec2> path; // pressed at the first point, released at the last
        Log expected;
    } cases[] = {
        {"in place", {{0, 0}, {0, 0}}, {"button.Down", "button.Click", "button.Release"}},
        {"off the item", {{0, 0}, {1.5f, 0}}, {"button.Down", "button.Release"}},
        {"onto another item", {{0, 0}, {3, 0}}, {"button.Down", "button.Release"}},
        {"off and back", {{0, 0}, {2, 2}, {0.3f, 0}}, {"button.Down", "button.Click", "button.Release"}},
        {"from another item onto it", {{3, 0}, {0, 0}}, {"other.Down", "other.Release"}},
        {"from nothing", {{-3, 0}, {0, 0}}, {}},
    };
    for (const auto& c : cases) {
        Finger(SDL_FINGERDOWN, 1, c.path.front());
        Frame();
        for (std::size_t i = 1; i + 1 < c.path.size(); ++i) {
            Finger(SDL_FINGERMOTION, 1, c.path[i]);
            Frame();
        }
        Finger(SDL_FINGERUP, 1, c.path.back());
        Frame();
        EXPECT_EQ(TakeLog(), c.expected) << c.name;
        EXPECT_FALSE(input.AnyItemPressed()) << c.name;
    }
}

TEST_F(InputFixture, PressGoesToTheNearestLiveItemOfTheTopmostCamera) {
    Item("back", {0, 0, 1});
    UIItem& front = Item("front", {0, 0, 0});
    world.CreateObject("bare").AddComponent<BoxCollider>(); // a collider without an item does not block
    world.CreateObject("bare2").GetTransform().SetPosition({0, 0, -1});

    const auto at = [&](Vec2 p) {
        UIItem* item = input.ItemAt(world, Screen(p)).item;
        return item ? item->Owner().Name() : std::string("none");
    };
    EXPECT_EQ(at({0, 0}), "front");
    front.SetEnabled(false);
    EXPECT_EQ(at({0, 0}), "back");
    front.SetEnabled(true);

    // A second camera drawn over the first (higher depth) that sees only layer 5 and the left half.
    // It is moved so that it maps the screen onto the world as the first camera does.
    GameObject& overlay = world.CreateObject("overlayCamera");
    overlay.GetTransform().SetPosition({-320.0f / 72, 0, -10});
    Camera& top = overlay.AddComponent<Camera>();
    top.SetDepth(1);
    top.SetCullingMask(1u << 5);
    top.SetViewport({0, 0, 0.5f, 1});
    UIItem& popup = Item("popup", {-0.7f, 0, 5}); // farther than "front", yet on the topmost camera
    popup.Owner().SetLayer(5);
    Item("popupRight", {1, 0, 5}).Owner().SetLayer(5);
    camera->SetCullingMask(~(1u << 5));

    EXPECT_EQ(at({-1, 0}), "popup");
    EXPECT_EQ(input.ItemAt(world, Screen({-1, 0})).camera, &top);
    EXPECT_EQ(at({-0.3f, 0}), "popup"); // it covers the left half of "front"
    EXPECT_EQ(at({0.3f, 0}), "front");  // outside the overlay's viewport
    EXPECT_EQ(at({1, 0}), "none");      // "popupRight" is seen by no camera whose viewport has the point
    popup.Owner().SetActive(false);
    EXPECT_EQ(at({-0.3f, 0}), "front");

    // Through real events the press goes to the same item.
    Tap({0.3f, 0});
    EXPECT_EQ(TakeLog(), (Log{"front.Down", "front.Click", "front.Release"}));
}

TEST_F(InputFixture, GlobalSwitchOffCancelsPressesAndKeepsItemsDeaf) {
    UIItem& button = Item("button", {0, 0, 0});
    Mouse(SDL_MOUSEMOTION, {0, 0});
    Finger(SDL_FINGERDOWN, 1, {0, 0});
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"button.HoverEnter", "button.Down"}));
    ASSERT_TRUE(input.AnyItemPressed());

    input.SetInputEnabled(false);
    EXPECT_EQ(TakeLog(), (Log{"button.Release", "button.HoverExit"}));
    EXPECT_FALSE(input.AnyItemPressed());
    EXPECT_FALSE(button.IsPressed());
    Finger(SDL_FINGERUP, 1, {0, 0});
    Frame();
    EXPECT_EQ(TakeLog(), Log{});

    // While off: a whole tap reaches no item, though the pointers are still reported.
    Tap({0, 0}, 2);
    EXPECT_EQ(TakeLog(), Log{});
    Finger(SDL_FINGERDOWN, 3, {0, 0});
    Frame();
    EXPECT_EQ(Phases(input.Pointers()), (std::vector<std::pair<int, PointerPhase>>{{0, PointerPhase::Began}}));

    // A finger that came down while off never presses, even once the switch is back on.
    input.SetInputEnabled(true);
    Frame();
    Finger(SDL_FINGERUP, 3, {0, 0});
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"button.HoverEnter"}));

    // Off and on again during a press: the press is cancelled and its release clicks nothing.
    Finger(SDL_FINGERDOWN, 4, {0, 0});
    Frame();
    input.SetInputEnabled(false);
    input.SetInputEnabled(true);
    Finger(SDL_FINGERUP, 4, {0, 0});
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"button.Down", "button.Release", "button.HoverExit", "button.HoverEnter"}));
}

TEST_F(InputFixture, ScrollingParentCancelsThePressOfTheItemUnderIt) {
    // A scroll surface behind a card, taking the presses that begin on the card too.
    UIItem& area = Item("area", {0, 0, 1}, nullptr, {8, 4});
    area.SetReceivesChildPresses(true);
    UIItem& card = Item("card", {0, 0, 0}, &area.GetTransform());
    // The scroll area's drag threshold, checked on every input update while pressed.
    auto sub = input.InputUpdated.Subscribe([&] {
        if (area.IsPressed() && (area.PointerPosition() - area.PressPosition()).Length() > 0.1f * 72)
            area.CancelChildPresses();
    });

    Finger(SDL_FINGERDOWN, 1, {0, 0});
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"card.Down", "area.Down"}));
    Finger(SDL_FINGERMOTION, 1, {0.05f, 0}); // under the threshold
    Frame();
    EXPECT_EQ(TakeLog(), Log{});
    Finger(SDL_FINGERMOTION, 1, {0.2f, 0});
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"card.Release"}));
    EXPECT_FALSE(card.IsPressed());
    EXPECT_TRUE(input.AnyItemPressed());
    Finger(SDL_FINGERUP, 1, {0.2f, 0}); // still over the card, which the area counts as itself
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"area.Click", "area.Release"}));

    // A tap under the threshold clicks both.
    Tap({0, 0});
    EXPECT_EQ(TakeLog(), (Log{"card.Down", "area.Down", "card.Click", "card.Release", "area.Click", "area.Release"}));
}

TEST_F(InputFixture, TouchIsNotDoubledAsMouseNorMouseAsTouch) {
    Item("button", {0, 0, 0});
    // SDL sends a touch, then the mouse events it made from it.
    Finger(SDL_FINGERDOWN, 1, {0, 0});
    Mouse(SDL_MOUSEMOTION, {0, 0}, SDL_TOUCH_MOUSEID);
    Mouse(SDL_MOUSEBUTTONDOWN, {0, 0}, SDL_TOUCH_MOUSEID);
    Frame();
    EXPECT_EQ(Phases(input.Pointers()), (std::vector<std::pair<int, PointerPhase>>{{0, PointerPhase::Began}}));
    Finger(SDL_FINGERUP, 1, {0, 0});
    Mouse(SDL_MOUSEBUTTONUP, {0, 0}, SDL_TOUCH_MOUSEID);
    Frame();
    EXPECT_EQ(Phases(input.Pointers()), (std::vector<std::pair<int, PointerPhase>>{{0, PointerPhase::Ended}}));
    EXPECT_FALSE(input.MousePosition());
    EXPECT_EQ(TakeLog(), (Log{"button.Down", "button.Click", "button.Release"}));

    // And the other way round: touches SDL made from the mouse are dropped.
    Mouse(SDL_MOUSEBUTTONDOWN, {0, 0});
    Finger(SDL_FINGERDOWN, 0, {0, 0}, SDL_MOUSE_TOUCHID);
    Frame();
    EXPECT_EQ(Phases(input.Pointers()),
              (std::vector<std::pair<int, PointerPhase>>{{PointerEvent::MouseId, PointerPhase::Began}}));
    EXPECT_TRUE(input.Pointers()[0].IsMouse());
    Mouse(SDL_MOUSEBUTTONUP, {0, 0});
    Finger(SDL_FINGERUP, 0, {0, 0}, SDL_MOUSE_TOUCHID);
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"button.HoverEnter", "button.Down", "button.Click", "button.Release"}));
}

TEST_F(InputFixture, FingersGetSmallIdsAndEachPressesItsOwnItem) {
    Item("left", {-2, 0, 0});
    Item("right", {2, 0, 0});
    using P = std::vector<std::pair<int, PointerPhase>>;

    Finger(SDL_FINGERDOWN, 7001, {-2, 0});
    Finger(SDL_FINGERDOWN, 42, {2, 0});
    Frame();
    EXPECT_EQ(Phases(input.Pointers()), (P{{0, PointerPhase::Began}, {1, PointerPhase::Began}}));
    EXPECT_EQ(TakeLog(), (Log{"left.Down", "right.Down"}));

    Finger(SDL_FINGERMOTION, 42, {2.1f, 0});
    Frame();
    EXPECT_EQ(Phases(input.Pointers()), (P{{1, PointerPhase::Moved}, {0, PointerPhase::Stationary}}));
    EXPECT_NEAR(input.Pointers()[0].delta.x, 0.1f * 72, 0.5f);
    EXPECT_EQ(input.Pointers()[0].startPosition, Screen({2, 0}));

    // Finger 0 lifts; a finger landing in the same frame does not reuse its id yet.
    Finger(SDL_FINGERUP, 7001, {-2, 0});
    Finger(SDL_FINGERDOWN, 5, {5, 0});
    Frame();
    EXPECT_EQ(Phases(input.Pointers()), (P{{0, PointerPhase::Ended}, {2, PointerPhase::Began}, {1, PointerPhase::Stationary}}));
    EXPECT_EQ(TakeLog(), (Log{"left.Click", "left.Release"}));
    Finger(SDL_FINGERDOWN, 9, {5, 0});
    Frame();
    EXPECT_EQ(Phases(input.Pointers()),
              (P{{0, PointerPhase::Began}, {1, PointerPhase::Stationary}, {2, PointerPhase::Stationary}}));

    Finger(SDL_FINGERUP, 42, {2, 0});
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"right.Click", "right.Release"}));
}

TEST_F(InputFixture, LosingFocusCancelsHeldPointers) {
    Item("button", {0, 0, 0});
    Finger(SDL_FINGERDOWN, 1, {0, 0});
    Frame();
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    EXPECT_EQ(Phases(input.Pointers()), (std::vector<std::pair<int, PointerPhase>>{{0, PointerPhase::Cancelled}}));
    Finger(SDL_FINGERUP, 1, {0, 0}); // the up that may still come is an up of nothing
    Frame();
    EXPECT_TRUE(input.Pointers().empty());
    EXPECT_EQ(TakeLog(), (Log{"button.Down", "button.Release"}));
}

TEST_F(InputFixture, ItemSwitchedOffDuringAPressHearsNothingMore) {
    UIItem& button = Item("button", {0, 0, 0});
    Finger(SDL_FINGERDOWN, 1, {0, 0});
    Frame();
    button.Owner().SetActive(false);
    EXPECT_FALSE(input.AnyItemPressed());
    button.Owner().SetActive(true);
    Finger(SDL_FINGERUP, 1, {0, 0});
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"button.Down"}));
}

TEST_F(InputFixture, BackKeyCountsOnlyInTheFrameItWasReleased) {
    const struct {
        const char* name;
        std::vector<std::pair<Uint32, SDL_Keycode>> keys;
        bool back;
    } cases[] = {
        {"escape released", {{SDL_KEYDOWN, SDLK_ESCAPE}, {SDL_KEYUP, SDLK_ESCAPE}}, true},
        {"system back released", {{SDL_KEYUP, SDLK_AC_BACK}}, true},
        {"escape only pressed", {{SDL_KEYDOWN, SDLK_ESCAPE}}, false},
        {"another key released", {{SDL_KEYUP, SDLK_SPACE}}, false},
    };
    for (const auto& c : cases) {
        for (auto [type, key] : c.keys) Key(type, key);
        Frame();
        EXPECT_EQ(input.BackKeyReleasedThisFrame(), c.back) << c.name;
        Frame();
        EXPECT_FALSE(input.BackKeyReleasedThisFrame()) << c.name;
        Key(SDL_KEYUP, SDLK_ESCAPE); // leave nothing held for the next case
        Frame();
        Frame();
    }
    // The global switch is about UI items only.
    input.SetInputEnabled(false);
    Key(SDL_KEYUP, SDLK_ESCAPE);
    Frame();
    EXPECT_TRUE(input.BackKeyReleasedThisFrame());
}

TEST_F(InputFixture, ATakenBackKeyIsGoneForTheRestOfItsFrameOnly) {
    Key(SDL_KEYUP, SDLK_ESCAPE);
    Frame();
    input.ConsumeBackKey();
    EXPECT_FALSE(input.BackKeyReleasedThisFrame());
    EXPECT_TRUE(input.KeyReleasedThisFrame(SDLK_ESCAPE)); // the key itself is still reported
    Key(SDL_KEYUP, SDLK_AC_BACK);
    Frame();
    EXPECT_TRUE(input.BackKeyReleasedThisFrame());
}

TEST_F(InputFixture, HoverFollowsItemsMovingUnderAStillMouse) {
    UIItem& button = Item("button", {3, 0, 0});
    Mouse(SDL_MOUSEMOTION, {0, 0});
    Frame();
    EXPECT_EQ(TakeLog(), Log{});
    button.GetTransform().SetPosition({0, 0, 0});
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"button.HoverEnter"}));
    Window(SDL_WINDOWEVENT_LEAVE);
    Frame();
    EXPECT_EQ(TakeLog(), (Log{"button.HoverExit"}));
}

namespace {

// A software renderer on a small surface, for cameras that render into textures.
struct TextureTarget {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    RenderSystem system{renderer,
                        [](std::string_view) -> std::optional<std::string> { return std::nullopt; }};
    std::unique_ptr<RenderTexture> texture = system.CreateRenderTexture(1280, 720);
    ~TextureTarget() {
        texture.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

} // namespace

TEST_F(InputFixture, CamerasThatRenderIntoTexturesTakeNoScreenInputAndAreNeverTheMainCamera) {
    TextureTarget target;
    ASSERT_NE(target.texture, nullptr);
    // A paint camera drawn over everything (high depth), tagged as the main one, seeing what the screen
    // camera does not.
    GameObject& paintObject = world.CreateObject("paintCamera");
    paintObject.SetTag("MainCamera");
    paintObject.GetTransform().SetPosition({0, 0, -10});
    Camera& paint = paintObject.AddComponent<Camera>();
    paint.SetDepth(5);
    paint.SetCullingMask(1u << 6);
    paint.SetTargetTexture(target.texture.get());
    camera->SetCullingMask(~(1u << 6));
    Item("canvasItem", {0, 0, 0}).Owner().SetLayer(6);

    Tap({0, 0});
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(input.ItemAt(world, Screen({0, 0})).item, nullptr);
    EXPECT_EQ(MainCamera(world), camera);

    // Drawing and input share one order: input is the screen cameras of the drawing order, backwards.
    GameObject& second = world.CreateObject("second");
    Camera& low = second.AddComponent<Camera>();
    low.SetDepth(-1);
    GameObject& third = world.CreateObject("third");
    Camera& tie = third.AddComponent<Camera>();
    EXPECT_EQ(CamerasInDrawOrder(world), (std::vector<Camera*>{&paint, &low, camera, &tie}));
    EXPECT_EQ(CamerasForInput(world), (std::vector<Camera*>{&tie, camera, &low}));
}

TEST_F(InputFixture, CameraWithItsInputOffPassesTouchesToTheCamerasBelow) {
    Item("level", {0, 0, 0});
    GameObject& overlay = world.CreateObject("overlayCamera");
    overlay.GetTransform().SetPosition({0, 0, -10});
    Camera& top = overlay.AddComponent<Camera>();
    top.SetDepth(1);
    top.SetCullingMask(1u << 5);
    camera->SetCullingMask(~(1u << 5));
    Item("hud", {0, 0, 0}).Owner().SetLayer(5);

    Tap({0, 0});
    EXPECT_EQ(TakeLog(), (Log{"hud.Down", "hud.Click", "hud.Release"}));
    top.SetInputEnabled(false);
    Tap({0, 0});
    EXPECT_EQ(TakeLog(), (Log{"level.Down", "level.Click", "level.Release"}));
    camera->SetInputEnabled(false);
    Tap({0, 0});
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_FALSE(MainCamera(world) == nullptr); // switched-off input does not change which camera is main
}

TEST_F(InputFixture, PressEndedOnItemHoldsOnlyInTheFrameATapOnAnItemEnds) {
    Item("button", {0, 0, 0});
    Finger(SDL_FINGERDOWN, 1, {0, 0});
    Finger(SDL_FINGERDOWN, 2, {3, 0}); // on the background
    Frame();
    const int onItem = input.Pointers()[0].id, onBackground = input.Pointers()[1].id;
    EXPECT_TRUE(input.AnyItemPressed());
    EXPECT_FALSE(input.PressEndedOnItem(onItem));

    Finger(SDL_FINGERUP, 1, {0, 0});
    Finger(SDL_FINGERUP, 2, {3, 0});
    Frame();
    EXPECT_FALSE(input.AnyItemPressed()); // what a background tap could not tell apart before
    EXPECT_TRUE(input.PressEndedOnItem(onItem));
    EXPECT_FALSE(input.PressEndedOnItem(onBackground));
    Frame();
    EXPECT_FALSE(input.PressEndedOnItem(onItem));

    // A press that is cancelled did not end on the item.
    Finger(SDL_FINGERDOWN, 1, {0, 0});
    Frame();
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    EXPECT_FALSE(input.PressEndedOnItem(onItem));
}
