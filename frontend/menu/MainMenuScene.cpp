/*
 * Builds the whole main menu scene in code: camera, meadow and rails, the start train, the play
 * button, the scrolling train of categories, and the buttons in the corners and beside the train.
 * Build creates one short-lived Builder, whose helpers make objects in the world and whose
 * services every builder function shares. The functions hand back the components that Build then
 * wires together. The camera comes first because the background and the screen anchors take its
 * pointer, and the controller comes before the carriages because each carriage is given it. The
 * finished parts are passed to the UI controller, the menu controller and the back-key installer
 * last.
 */
#include "frontend/menu/MainMenuScene.h"

#include "core/popups/PopupArt.h"
#include "core/popups/PopupManager.h"
#include "core/popups/buttons/PopupOpenButton.h"
#include "core/scenes/CloseAppButton.h"
#include "core/utils/EnumUtil.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/UIItem.h"
#include "engine/input/UIPressAnimation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraAnchor.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "frontend/menu/CarriageCategory.h"
#include "frontend/menu/GorvelScroll.h"
#include "frontend/menu/MainMenuBackButton.h"
#include "frontend/menu/MainMenuBackButtonInstaller.h"
#include "frontend/menu/MainMenuController.h"
#include "frontend/menu/MainMenuGorvelScroll.h"
#include "frontend/menu/MainMenuGorvelScrollButton.h"
#include "frontend/menu/MainMenuUIController.h"
#include "frontend/menu/MenuSideButtons.h"
#include "frontend/menu/PlayButton.h"
#include "frontend/menu/PlayButtonAnimation.h"
#include "frontend/menu/StartGorvel.h"
#include "frontend/scroll/ScrollableArea.h"
#include "gameplay/level/GamePlayBackground.h"
#include "gameplay/scenes/LevelArt.h"
#include "gameplay/tutorial/BaseTutorialController.h"
#include "gameplay/tutorial/TapTutorialItem.h"
#include "gameplay/tutorial/TutorialInstaller.h"

#include <array>
#include <string>
#include <vector>

namespace frontend {
namespace {

using core::PopupPalette;
using engine::Vec2;
using engine::Vec3;
using gameplay::CategoryID;

// The order here is the order of the carriages behind the engine: index i picks waypoint i,
// segment i and so the page number. A new category needs the array size raised as well, and its
// own carriage picture and name key.
constexpr std::array<CategoryID, 7> AllCategories{
    CategoryID::Animals,     CategoryID::Colors, CategoryID::Numbers,  CategoryID::Plants,
    CategoryID::Professions, CategoryID::Shapes, CategoryID::Transport};

// The train pictures are drawn at one scale: 300 pixels of height, the carriages 340 wide, the engine 410.
constexpr float PicturePixels = 340.0f;
// All train measures hang on this, so a change of CarriageWidth rescales the picture sizes
// together. Were a carriage 3.4 units wide, a pixel would be 0.01, the train 3 high, the engine
// 4.1 wide and the buffers 0.73 above the rails.
constexpr float Unit = MainMenuScene::CarriageWidth / PicturePixels; // world units per picture pixel
constexpr float TrainHeight = 300 * Unit;
constexpr float EngineWidth = 410 * Unit;
// The buffers lie on pixel row 227, counted from the top of a 300 pixel picture whose bottom is
// the rails, which leaves 73 pixels of height.
constexpr float CouplerY = (300 - 227) * Unit; // the buffers, above the rails

// Sorting orders, back to front.
enum Order : int {
    // The gaps leave room for the small offsets added at each use: the play button alone takes
    // UiOrder to UiOrder + 4. Couplers use TrainOrder - 1 to lie behind the carriages, and must
    // stay above the track's top layer at TrackOrder + 2.
    BackgroundOrder = -100,
    TrackOrder = -40,
    TrainOrder = 0,
    TrainFront = 10,
    SignOrder = 30,
    UiOrder = 60,
};

// Lives only for one Build call, while the objects it makes stay in the world. Callbacks stored in
// the scene must therefore capture services or tracked references and not the builder itself.
struct Builder {
    engine::World& world;
    engine::Container& c;
    engine::TweenEngine& tweens;
    core::PopupArt art;
    engine::Camera* camera = nullptr;

    // The tween engine has to be bound in the container before a Builder is made, since it is
    // resolved here.
    Builder(engine::World& w, engine::Container& container)
        : world(w), c(container), tweens(container.Resolve<engine::TweenEngine>()), art(w, container) {}

    // The position is local, so it counts from the parent when there is one. A null parent makes a
    // top-level object, whose position is then a world position.
    engine::GameObject& Object(std::string name, engine::Transform* parent, Vec3 at = {}) {
        engine::GameObject& o = world.CreateObject(std::move(name), parent);
        o.GetTransform().SetLocalPosition(at);
        return o;
    }

    // A picture with its longer side `size` units, centred at `at`.
    engine::SpriteRenderer* Picture(engine::Transform& parent, std::string_view path, float size, Vec2 at,
                                    int order, std::string name = "Picture") {
        engine::SpriteRenderer* sprite =
            gameplay::LevelArt::Picture(world, c, parent, path, size, std::move(name));
        // No picture is a normal outcome and gives null, so a caller that goes on to use the
        // sprite has to check it first, as Engine does before flipping.
        if (!sprite) return nullptr;
        sprite->GetTransform().SetLocalPosition({at.x, at.y, 0});
        sprite->SetSortingOrder(order);
        return sprite;
    }

    // Has to run before Background and Anchored: both pass on the `camera` pointer, which is null
    // until this sets it.
    void Camera() {
        engine::GameObject& o = Object("Main Camera", nullptr, {0, 0, -10});
        o.SetTag("MainCamera");
        camera = &o.AddComponent<engine::Camera>();
        camera->SetOrthographicSize(MainMenuScene::CameraSize);
        // Fitting by height keeps the vertical view fixed and lets the width follow the screen's
        // shape. That is why the rails and the scroll's touch surface are made far wider than one
        // screen, and why the corner buttons hang on anchors.
        camera->SetResolutionOverride({1280, 720, engine::CameraAutoScale::FitHeight, 1});
        camera->SetBackgroundColor({0.5f, 0.79f, 1.0f, 1});
    }

    void Background() {
        engine::GameObject& o = Object("Background", nullptr, {0, 0, 5});
        auto& cover = o.AddComponent<gameplay::GamePlayBackground>();
        cover.SetPicture(
            Picture(o.GetTransform(), "Backgrounds/Menu", 20, {0, 0}, BackgroundOrder, "Meadow"));
        cover.Cover(camera);
        // The rails both trains stand on, wider than the widest screen.
        // The wheels' lowest points lie a little above the pictures' bottom edge.
        engine::GameObject& track = Object("Track", nullptr, {0, MainMenuScene::TrackY + 0.2f, 2});
        // Three layers make the track: the bed at the back, the sleepers over it, the rail on top.
        // The sleepers stand one unit apart from -45 to 45, matching the 90 unit length of bed and
        // rail, so a longer track needs both changed.
        art.Solid(track.GetTransform(), {0, -0.22f}, {90, 0.34f}, {0.55f, 0.36f, 0.2f}, TrackOrder);
        for (int i = -45; i <= 45; ++i)
            art.Solid(track.GetTransform(), {static_cast<float>(i), -0.2f}, {0.28f, 0.5f},
                      {0.45f, 0.28f, 0.15f}, TrackOrder + 1);
        art.Solid(track.GetTransform(), {0, -0.02f}, {90, 0.12f}, {0.46f, 0.48f, 0.58f}, TrackOrder + 2);
    }

    // The engine with the title character in its cab; `facingLeft` for the carriage train's front.
    engine::GameObject& Engine(engine::Transform& parent, Vec3 at, bool facingLeft) {
        // The object's origin is at the rails in the middle of the engine, so the pictures are
        // raised by half the train's height. Callers place engines and carriages on one line by
        // giving both the same y.
        engine::GameObject& engineObject = Object("Engine", &parent, at);
        engine::GameObject& body = Object("Body", &engineObject.GetTransform());
        // The window is at pixel 100 of the 410 pixel picture, whose centre is 205, so it lies 105
        // pixels left of the centre. Flipping the picture does not move the driver, a separate
        // sprite, so his offset changes sign by hand to 105 pixels right.
        const float cabX = (100 - 205) * Unit * (facingLeft ? -1.0f : 1.0f);
        // The driver in the cab's window, waving out of it.
        Picture(body.GetTransform(), "Characters/Murrel/Idle", 2.1f, {cabX, TrainHeight * 0.64f},
                TrainOrder + 3, "Murrel");
        if (auto* sprite = Picture(body.GetTransform(), "Menu/Train/Engine", EngineWidth,
                                   {0, TrainHeight / 2}, TrainOrder + 2, "EnginePicture"))
            sprite->SetFlipX(facingLeft);
        return engineObject;
    }

    // A carriage of the start train (no button): its picture with the origin at the rails.
    engine::GameObject& PlainCarriage(engine::Transform& parent, CategoryID category, Vec3 at) {
        // These names are not unique in the scene: Animals, Colors and Transport ride in the start
        // train and in the category train too, so a search by name could find either one.
        engine::GameObject& o =
            Object("Carriage_" + std::string(core::utils::EnumName(category)), &parent, at);
        Picture(o.GetTransform(), MainMenuScene::CarriagePicture(category), MainMenuScene::CarriageWidth,
                {0, TrainHeight / 2}, TrainOrder);
        return o;
    }

    // A bob while the train rides, run by the animator's bools.
    engine::Animator& RideAnimator(engine::GameObject& on, engine::Transform& body,
                                   std::vector<std::string_view> rideParameters) {
        auto& animator = on.AddComponent<engine::Animator>();
        // Idle is the hub: each ride state is entered from it and returns to it, and there is no
        // direct way from one ride to another.
        animator.AddState("Idle");
        // A tracked reference, because the animator's callbacks may run when the body is already
        // gone; each callback checks it before touching the transform.
        const engine::Ref<engine::GameObject> bodyRef(body.Owner());
        // The builder is gone when these run: they hold the scene's own services.
        engine::TweenEngine* tw = &tweens;
        // The bob loops without end, so leaving the state has to kill it. This ends every tween on
        // the body's transform, not just the bob, and puts the body back at its local origin. The
        // body must therefore rest at zero and should carry no other movement of its own.
        auto stop = [tw, bodyRef] {
            if (engine::GameObject* b = bodyRef.Get()) {
                tw->KillAll(b->GetTransform());
                b->GetTransform().SetLocalPosition({0, 0, 0});
            }
        };
        // Each parameter name serves twice, as the animator's bool and as the name of the state it
        // switches on. With Ride and RideBack, two states share the same bob and differ only in
        // the bool that starts them.
        for (std::string_view parameter : rideParameters) {
            engine::AnimatorState state;
            state.name = std::string(parameter);
            // The body moves up 0.07 in 0.14 seconds and back in the same time, one bob in 0.28
            // seconds. Only the body is moved, which leaves the root free for the train's own
            // travel.
            state.start = [tw, bodyRef] {
                if (engine::GameObject* b = bodyRef.Get())
                    tw->LocalMoveY(b->GetTransform(), 0.07f, 0.14f)
                        .SetEase(engine::Ease::InOutSine)
                        .SetLoops(-1, engine::LoopType::Yoyo);
            };
            state.stop = stop;
            animator.AddState(std::move(state));
            animator.AddTransition({"Idle",
                                    std::string(parameter),
                                    {{engine::AnimatorConditionKind::IsTrue, std::string(parameter)}}});
            animator.AddTransition({std::string(parameter),
                                    "Idle",
                                    {{engine::AnimatorConditionKind::IsFalse, std::string(parameter)}}});
        }
        return animator;
    }

    // The anchor sets this object's place from a screen point and a pixel offset. Offsets point
    // inward, so they are negative in x on the right side and negative in y at the top. Anything
    // that slides should be a child, moved relative to the anchor.
    engine::GameObject& Anchored(std::string name, engine::AnchorPoint point, Vec2 offsetPixels) {
        engine::GameObject& o = Object(std::move(name), nullptr, {0, 0, -1});
        auto& anchor = o.AddComponent<engine::CameraAnchor>();
        anchor.SetAnchorPoint(point);
        anchor.SetAnchorOffsetPixels(offsetPixels);
        anchor.SetAnchorCamera(camera);
        return o;
    }

    engine::TextureRenderer* TitleSign(engine::Transform& parent, const std::string& text, Vec2 at, Vec2 size,
                                       float textSize, int order) {
        // A corner radius of half the height gives round ends. The text box is narrower by half
        // the height to stay clear of them: a 5.6 by 1.15 sign leaves about 5.03 by 0.92, and text
        // that does not fit may shrink to 45 percent of its size.
        engine::TextureRenderer& panel = art.Panel(parent, at, size, size.y / 2, PopupPalette::Paper,
                                                   PopupPalette::PaperEdge, 0.12f, order);
        art.Label(parent, {at.x, at.y + 0.03f}, text,
                  core::PopupArt::LabelStyle{.size = textSize,
                                             .color = PopupPalette::Ink,
                                             .box = {size.x - size.y * 0.5f, size.y * 0.8f},
                                             .minSize = textSize * 0.45f},
                  order + 2);
        return &panel;
    }
};

// The engine faces right, so its carriages trail off to negative x. Root, body and hide point have
// separate parts: the root carries scale and place, the body takes the bob, and the hide point
// stands outside the root so that it keeps still when the train moves.
StartGorvel& BuildStartTrain(Builder& b) {
    engine::GameObject& root =
        b.Object("StartGorvel", nullptr, {MainMenuScene::StartTrainX, MainMenuScene::TrackY, 0});
    // Everything below the root is laid out in unscaled units and shrinks or grows together, gaps
    // included. The hide point is not below it, so its x of 16 is a world position.
    root.GetTransform().SetLocalScale({MainMenuScene::StartTrainScale, MainMenuScene::StartTrainScale, 1});
    engine::GameObject& body = b.Object("Body", &root.GetTransform());
    b.Engine(body.GetTransform(), {0, 0, 0}, false);
    // The first departure of a run pulls a few carriages as well.
    std::vector<engine::GameObject*> extra;
    // Distance from the engine's centre to the first carriage's centre: half of each width plus a
    // 0.35 gap. With carriages 3.4 wide and the engine 4.1, the pitch is 4.1 and the carriages
    // stand at -4.1, -7.85 and -11.6.
    const float pitch = (EngineWidth + MainMenuScene::CarriageWidth) / 2 + 0.35f;
    const std::array<CategoryID, 3> carried{CategoryID::Animals, CategoryID::Colors, CategoryID::Transport};
    for (std::size_t i = 0; i < carried.size(); ++i) {
        const float x = -pitch - static_cast<float>(i) * (MainMenuScene::CarriageWidth + 0.35f);
        engine::GameObject& carriage = b.PlainCarriage(body.GetTransform(), carried[i], {x, 0, 0});
        // The bar starts 0.15 inside the carriage's front edge and ends 0.35 beyond it, which is
        // just where the next body begins. A change of the 0.35 gap has to be made here, in the
        // pitch and in the carriage step.
        b.art.Solid(carriage.GetTransform(), {MainMenuScene::CarriageWidth / 2 + 0.1f, CouplerY},
                    {0.5f, 0.16f}, {0.24f, 0.24f, 0.31f}, TrainOrder - 1);
        extra.push_back(&carriage);
    }
    engine::GameObject& hidePoint = b.Object("StartGorvelHidePoint", nullptr, {16, MainMenuScene::TrackY, 0});
    auto& animator = b.RideAnimator(root, body.GetTransform(), {StartGorvel::Ride});
    auto& start = root.AddComponent<StartGorvel>();
    start.Setup(b.tweens, &animator, hidePoint.GetTransform(), extra);
    // A slow pull away, then faster and faster off the screen.
    start.SetFirstStartHideCurve(
        engine::EaseCurve({{0, 0, 0, 0}, {0.45f, 0.08f, 0.4f, 0.4f}, {1, 1, 2.6f, 2.6f}}));
    return start;
}

// Both components belong to the button's object in the world. The button does not know the menu
// yet: Build still has to call SetMainMenu on it.
struct PlayButtonParts {
    PlayButton* button = nullptr;
    PlayButtonAnimation* animation = nullptr;
};

PlayButtonParts BuildPlayButton(Builder& b) {
    const float size = MainMenuScene::PlayButtonSize;
    engine::GameObject& root = b.Object("PlayButton", nullptr, {2.6f, -0.9f, -1});
    engine::Transform& t = root.GetTransform();
    // Every renderer of the button is gathered here for the animation. A new part of the button
    // must be added to the list too, or it will not follow the rest.
    std::vector<engine::Renderer*> sprites;
    sprites.push_back(&b.art.Disc(t, {0, -0.14f}, size, PopupPalette::LeafEdge, {0, 0, 0, 0}, 0, UiOrder));
    sprites.push_back(
        &b.art.Disc(t, {0, 0}, size, PopupPalette::Leaf, PopupPalette::White, 0.16f, UiOrder + 1));
    // The glare: a soft light that sweeps across the face.
    engine::GameObject& glareTrack = b.Object("GlareTrack", &t, {-size * 0.26f, size * 0.12f, 0});
    engine::GameObject& glare = b.Object("Glare", &glareTrack.GetTransform());
    auto& shine = b.art.RoundedRect(glare.GetTransform(), {0, 0}, {size * 0.16f, size * 0.5f}, size * 0.08f,
                                    {1, 1, 1, 0.32f}, {0, 0, 0, 0}, 0, UiOrder + 2, "Shine");
    sprites.push_back(&shine);
    // The label may be missing, and it can hold more than one renderer, so its whole subtree is
    // collected.
    if (engine::GameObject* label =
            b.art.Label(t, {size * 0.07f, 0.02f}, "\u25B6",
                        core::PopupArt::LabelStyle{.size = size * 0.5f,
                                                   .color = PopupPalette::White,
                                                   .outline = size * 0.025f,
                                                   .outlineColor = PopupPalette::LeafEdge},
                        UiOrder + 4))
        for (auto* r : label->GetComponentsInChildren<engine::Renderer>(true))
            sprites.push_back(r);
    // The touch area is the full square around the disc, so a tap just outside the round edge near
    // a corner counts as well.
    root.AddComponent<engine::BoxCollider>(Vec3{size, size, 0});
    root.AddComponent<engine::UIItem>();
    PlayButtonParts parts;
    parts.button = &root.AddComponent<PlayButton>();
    parts.button->Inject(b.c);
    auto& hint = root.AddComponent<gameplay::TapTutorialItem>();
    hint.Inject(b.c);
    hint.SetTutorialVoice({"v_MainMenu.StartGame_2"});
    parts.animation = &root.AddComponent<PlayButtonAnimation>();
    parts.animation->Setup(b.tweens, sprites, &glare, size * 0.52f, 1.2f);
    return parts;
}

struct CarriageTrain {
    GorvelScroll* scroll = nullptr;
    MainMenuGorvelScroll* pager = nullptr;
};

CarriageCategory& BuildCarriage(Builder& b, engine::Transform& parent, CategoryID category,
                                MainMenuController& controller) {
    // Half a unit nearer the camera than its waypoint. The touch surface of the scroll lies half a
    // unit behind the waypoint's depth, so the carriage is in front of it by one unit.
    engine::GameObject& o = b.PlainCarriage(parent, category, {0, 0, -0.5f});
    engine::Transform& t = o.GetTransform();
    // The bar to the carriage in front (or the engine).
    b.art.Solid(
        t,
        {-MainMenuScene::CarriageWidth / 2 - (GorvelScroll::PageOffset - MainMenuScene::CarriageWidth) / 2,
         CouplerY},
        {GorvelScroll::PageOffset - MainMenuScene::CarriageWidth + 0.3f, 0.16f}, {0.24f, 0.24f, 0.31f},
        TrainOrder - 1);
    // The sign is 1.15 high, so at 0.62 above the train its lower edge clears the carriage's top
    // by about 0.045.
    engine::GameObject& title = b.Object("Title", &t, {0, TrainHeight + 0.62f, -0.1f});
    b.TitleSign(title.GetTransform(),
                b.art.Text(MainMenuScene::CategoryNameKey(category), core::utils::EnumName(category)), {0, 0},
                {5.6f, 1.15f}, 0.72f, SignOrder);
    // On the carriage's middle line, between the wheels: the sign shows by where it is, the carriage is
    // chosen by where it is, and the two agree.
    engine::GameObject& sign = b.Object("PlaySign", &t, {0, 1.0f, -0.1f});
    b.art.Disc(sign.GetTransform(), {0, -0.07f}, 1.25f, PopupPalette::SunEdge, {0, 0, 0, 0}, 0, SignOrder);
    b.art.Disc(sign.GetTransform(), {0, 0}, 1.25f, PopupPalette::Sun, PopupPalette::White, 0.09f,
               SignOrder + 1);
    b.art.Label(sign.GetTransform(), {0.06f, 0.01f}, "\u25B6",
                core::PopupArt::LabelStyle{.size = 0.62f,
                                           .color = PopupPalette::White,
                                           .outline = 0.03f,
                                           .outlineColor = PopupPalette::SunEdge},
                SignOrder + 3);
    auto& collider = o.AddComponent<engine::BoxCollider>(Vec3{MainMenuScene::CarriageWidth, TrainHeight, 0});
    // The carriage's origin is at the rails, so the box is raised by half the height to cover the
    // picture.
    collider.SetCenter({0, TrainHeight / 2, 0});
    o.AddComponent<engine::UIItem>();
    auto& carriage = o.AddComponent<CarriageCategory>();
    carriage.Inject(b.c);
    carriage.Setup(b.tweens, category, &controller, sign.GetTransform(), title.GetTransform());
    auto& hint = o.AddComponent<gameplay::TapTutorialItem>();
    hint.Inject(b.c);
    hint.SetTutorialVoice({"v_MainMenu.StartCategory_1"});
    return carriage;
}

// Each level of the hierarchy has its own mover: the root starts out of sight at HideX, the scroll
// area moves the content, and the animator bobs the body. Merging two levels would make their
// movements overwrite each other.
CarriageTrain BuildCarriageTrain(Builder& b, MainMenuController& controller) {
    engine::GameObject& root =
        b.Object("GorvelScroll", nullptr, {GorvelScroll::HideX, MainMenuScene::TrackY, 0});
    // Kept outside the root, since a target below it would travel along with the train and never
    // be reached.
    engine::GameObject& showPoint = b.Object("ScrollShowWP", nullptr, {0, MainMenuScene::TrackY, 0});

    // The touch surface of the scroll covers the screen's width at the train's height.
    engine::GameObject& areaObject = b.Object("MainMenuGorvelScroll", &root.GetTransform());
    // It sits on the area object and not on the content, so it stays put while the carriages
    // scroll. With its centre raised by 0.4 it reaches from 0.4 below the rails to 1.2 above the
    // train, just enough to take in the title signs.
    auto& surface = areaObject.AddComponent<engine::BoxCollider>(Vec3{60, TrainHeight + 1.6f, 0});
    // Behind the carriages, which lie at the train's own depth: a press on one is the carriage's first.
    surface.SetCenter({0, TrainHeight / 2 + 0.4f, 0.5f});
    auto& surfaceItem = areaObject.AddComponent<engine::UIItem>();
    engine::GameObject& content = b.Object("Content", &areaObject.GetTransform());
    engine::GameObject& body = b.Object("Body", &content.GetTransform());
    // The gap to the engine is 0.9 here, wider than in the start train, and the bar below spans it
    // with 0.2 inside the engine and 0.1 inside the first carriage, when that one stands at zero.
    const float enginePitch = (EngineWidth + MainMenuScene::CarriageWidth) / 2 + 0.9f;
    b.Engine(body.GetTransform(), {-enginePitch, 0, 0}, true);
    b.art.Solid(body.GetTransform(), {-MainMenuScene::CarriageWidth / 2 - 0.5f, CouplerY}, {1.2f, 0.16f},
                {0.24f, 0.24f, 0.31f}, TrainOrder - 1);

    std::vector<engine::Transform*> waypoints;
    std::vector<CarriageCategory*> segments;
    // The waypoints are all made at the body's origin and are spaced later, through the scroll.
    // Waypoints and segments are filled in the same order and must keep equal length, as their
    // indices belong together.
    for (std::size_t i = 0; i < AllCategories.size(); ++i)
        waypoints.push_back(&b.Object("Waypoint" + std::to_string(i), &body.GetTransform()).GetTransform());
    for (std::size_t i = 0; i < AllCategories.size(); ++i)
        segments.push_back(&BuildCarriage(b, *waypoints[i], AllCategories[i], controller));

    // Area and pager share one object, and the pager is made once the area is set up. The scroll
    // comes last because its setup takes the finished pager, waypoints, carriages and animator.
    auto& area = areaObject.AddComponent<ScrollableArea>();
    area.scrollAxes = Axes::XAxis;
    area.useFixedScroll = false;
    area.Setup(b.c.Resolve<engine::InputSystem>(), b.tweens, content, surfaceItem);
    auto& pager = areaObject.AddComponent<MainMenuGorvelScroll>();
    auto& animator = b.RideAnimator(root, body.GetTransform(), {GorvelScroll::Ride, GorvelScroll::RideBack});
    auto& scroll = root.AddComponent<GorvelScroll>();
    scroll.Inject(b.c);
    scroll.Setup(b.tweens, pager, showPoint.GetTransform(), waypoints, segments, &animator);
    return {&scroll, &pager};
}

// A round button with a glyph; its renderers for fading.
engine::GameObject& RoundButton(Builder& b, engine::Transform& parent, std::string name, Vec2 at, float size,
                                const char* glyph, engine::Color fill, engine::Color edge,
                                std::vector<engine::Renderer*>* sprites = nullptr) {
    engine::GameObject& o = b.Object(std::move(name), &parent, {at.x, at.y, 0});
    engine::Transform& t = o.GetTransform();
    auto& base = b.art.Disc(t, {0, -0.1f}, size, edge, {0, 0, 0, 0}, 0, UiOrder);
    auto& face = b.art.Disc(t, {0, 0}, size, fill, PopupPalette::White, 0.1f, UiOrder + 1);
    engine::GameObject* label = b.art.Label(t, {0, 0.02f}, glyph,
                                            core::PopupArt::LabelStyle{.size = size * 0.48f,
                                                                       .color = PopupPalette::White,
                                                                       .outline = size * 0.03f,
                                                                       .outlineColor = edge},
                                            UiOrder + 3);
    // Only callers that fade the button ask for its renderers; the others leave the list null. The
    // caller also adds the component that gives the button its action, as none is added here.
    if (sprites) {
        sprites->push_back(&base);
        sprites->push_back(&face);
        if (label)
            for (auto* r : label->GetComponentsInChildren<engine::Renderer>(true))
                sprites->push_back(r);
    }
    o.AddComponent<engine::BoxCollider>(Vec3{size, size, 0});
    o.AddComponent<engine::UIItem>();
    o.AddComponent<engine::UIPressAnimation>();
    return o;
}

// `side` is -1 for left and +1 for right, and it decides the anchor, the sign of the offset and
// the glyph as well as the step the button makes.
MainMenuGorvelScrollButton& Arrow(Builder& b, MainMenuGorvelScroll& pager, int side) {
    engine::GameObject& anchor =
        b.Anchored(side < 0 ? "LeftArrowAnchor" : "RightArrowAnchor",
                   side < 0 ? engine::AnchorPoint::MiddleLeft : engine::AnchorPoint::MiddleRight,
                   {side < 0 ? 86.0f : -86.0f, -40});
    std::vector<engine::Renderer*> sprites;
    engine::GameObject& arrow =
        RoundButton(b, anchor.GetTransform(), side < 0 ? "ScrollLeft" : "ScrollRight", {0, 0}, 1.5f,
                    side < 0 ? "\u25C0" : "\u25B6", PopupPalette::Sky, PopupPalette::SkyEdge, &sprites);
    // The arrow starts at zero scale and so cannot be seen until its scale is raised; the UI
    // controller receives both arrows' transforms in Build.
    arrow.GetTransform().SetLocalScale({0, 0, 0});
    auto& button = arrow.AddComponent<MainMenuGorvelScrollButton>();
    button.Inject(b.c);
    button.Setup(b.tweens, pager, side, sprites);
    return button;
}

} // namespace

// The key ends in the enumerator's name, as in Menu.Category.Animals, so renaming an enumerator
// also changes the text key it looks for.
std::string MainMenuScene::CategoryNameKey(CategoryID category) {
    return "Menu.Category." + std::string(core::utils::EnumName(category));
}

// The path follows the enumerator's name too, as in Menu/Train/Carriage_Animals, and a rename
// needs the picture file renamed with it.
std::string MainMenuScene::CarriagePicture(CategoryID category) {
    return "Menu/Train/Carriage_" + std::string(core::utils::EnumName(category));
}

MainMenuController& MainMenuScene::Build(engine::World& world, engine::Container& c) {
    Builder b(world, c);
    b.Camera();
    b.Background();
    // The hints first: the carriages and the play button made later find the scheduler.
    auto& tutorial = b.Object("TutorialController", nullptr).AddComponent<gameplay::BaseTutorialController>();
    tutorial.Inject(c);
    gameplay::TutorialInstaller::Install(c, tutorial);

    engine::GameObject& controllerObject = b.Object(ControllerObject, nullptr);
    auto& controller = controllerObject.AddComponent<MainMenuController>();
    controller.Inject(c);
    controller.StartGameVoices() = {"v_MainMenu.StartGame_1", "v_MainMenu.StartGame_2"};
    controller.StartCategoryVoices() = {"v_MainMenu.StartCategory_1", "v_MainMenu.StartCategory_2"};
    auto& ui = controllerObject.AddComponent<MainMenuUIController>();
    ui.Inject(c);

    // The title over the play-button screen, below the corner buttons' row so that on a 4:3 screen it
    // never touches them.
    engine::GameObject& title = b.Object("Title", nullptr, {0, 2.8f, -1});
    b.art.Label(title.GetTransform(), {0, 0}, b.art.Text("Common.AppName", "Murrel's Train"),
                core::PopupArt::LabelStyle{.size = 1.25f,
                                           .color = PopupPalette::Sun,
                                           .outline = 0.07f,
                                           .outlineColor = PopupPalette::Outline,
                                           .box = {9.2f, 1.9f}},
                UiOrder);

    StartGorvel& start = BuildStartTrain(b);
    PlayButtonParts play = BuildPlayButton(b);
    // The button was built without the menu, so this link has to be made before it can be used.
    play.button->SetMainMenu(controller);
    CarriageTrain train = BuildCarriageTrain(b, controller);

    // The first screen's corner buttons slide up out of sight; the category screen's come down.
    engine::GameObject& upperRight =
        b.Anchored("UpperRightAnchor", engine::AnchorPoint::UpperRight, {-80, -80});
    engine::GameObject& mainMenuUI = b.Object(MainMenuUIObject, &upperRight.GetTransform());
    engine::GameObject& settings = RoundButton(b, mainMenuUI.GetTransform(), "SettingsButton", {0, 0}, 1.3f,
                                               "\u2699", PopupPalette::Grape, PopupPalette::GrapeEdge);
    settings.AddComponent<core::PopupOpenButton>(core::PopupId::Settings).Inject(c);
    // The store links ride with the play-button screen; the parents' categories stay on both screens.
    engine::GameObject& storeAnchor =
        b.Anchored("StoreButtonsAnchor", engine::AnchorPoint::UpperLeft, {80, -80});
    engine::GameObject& storeButtons = b.Object("StoreButtons", &storeAnchor.GetTransform());
    MenuSideButtons::PlaceStoreButtons(world, c, storeButtons.GetTransform());
    // Set 150 pixels below the settings button's anchor. It is left out of the groups handed to
    // the UI controller, and that is what keeps it in place on both screens.
    engine::GameObject& parentsAnchor =
        b.Anchored("ParentsButtonAnchor", engine::AnchorPoint::UpperRight, {-80, -230});
    MenuSideButtons::PlaceParentsButton(world, c, parentsAnchor.GetTransform());
    engine::GameObject& upperLeft = b.Anchored("UpperLeftAnchor", engine::AnchorPoint::UpperLeft, {80, -80});
    // Starts raised by Shift, out of sight, while the first screen's groups start at zero: the
    // scene is built in the layout of the play-button screen, which is also the menu controller's
    // initial state.
    engine::GameObject& chooseCategoryUI =
        b.Object(ChooseCategoryUIObject, &upperLeft.GetTransform(), {0, MainMenuUIController::Shift, 0});
    engine::GameObject& backObject =
        RoundButton(b, chooseCategoryUI.GetTransform(), "BackButton", {0, 0}, 1.3f, "\u21A9",
                    PopupPalette::Coral, PopupPalette::CoralEdge);
    auto& back = backObject.AddComponent<MainMenuBackButton>();
    back.Inject(c);
    back.SetMainMenuController(controller);

    MainMenuGorvelScrollButton& left = Arrow(b, *train.pager, -1);
    MainMenuGorvelScrollButton& right = Arrow(b, *train.pager, +1);
    // The groups go in this order: the play-button screen's, the category screen's, the arrows,
    // then the title. The sliding children are passed and not their anchors, which keep their own
    // place on the screen.
    ui.Setup(b.tweens, {&mainMenuUI.GetTransform(), &storeButtons.GetTransform()},
             {&chooseCategoryUI.GetTransform()}, {&left.GetTransform(), &right.GetTransform()},
             &title.GetTransform());

    // Filled by position, in the order SceneObjects declares its fields. The call waits until here
    // because the trains and the play button must exist first.
    controller.SetSceneObjects({&ui, play.button, play.animation, &start, train.scroll});
    // Without a collider: only the back key on the play-button screen presses it, to ask whether to quit.
    engine::GameObject& closeAppObject = b.Object("CloseAppButton", nullptr);
    auto& closeAppItem = closeAppObject.AddComponent<engine::UIItem>();
    closeAppObject.AddComponent<core::CloseAppButton>().Inject(c);
    // The back button's item is the one RoundButton added, so the back key and a tap act on the
    // same button.
    MainMenuBackButtonInstaller::Install(c, controller, backObject.GetComponent<engine::UIItem>(),
                                         &closeAppItem);
    return controller;
}

} // namespace frontend
