/*
 * Builds a level scene in code, choosing its parts by level id. The camera comes first because the
 * bar and the home button are anchored to it; then follow the celebration, the hints and the
 * controller. The controller receives camera, bar and celebration as pointers to objects of the
 * world, and then the gameplays of its level. Sorting orders are shared between the parts: bar 9
 * to 15, home button 40 to 43, veil 50, confetti 60. A new part needs an order that fits between
 * them.
 */
#include "gameplay/scenes/LevelScene.h"

#include "core/device/DeviceInfo.h"
#include "core/device/SafeAreaAnchor.h"
#include "core/popups/PopupArt.h"
#include "core/popups/buttons/HomeConfirmExitButton.h"
#include "core/scenes/LevelChanger.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/UIItem.h"
#include "engine/input/UIPressAnimation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraAnchor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextureRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/cutscene/CutSceneController.h"
#include "gameplay/level/BaseGameplayController.h"
#include "gameplay/progress/BaseProgressBar.h"
#include "gameplay/progress/ItemsProgressBar.h"
#include "gameplay/progress/WinParticlesScreen.h"
#include "gameplay/scenes/CutSceneTemplates.h"
#include "gameplay/scenes/HiddenObjectTemplates.h"
#include "gameplay/scenes/LevelArt.h"
#include "gameplay/scenes/LevelTemplates.h"
#include "gameplay/scenes/PaintingTemplates.h"
#include "gameplay/scenes/PracticeTemplates.h"
#include "gameplay/scenes/RinkleTemplates.h"
#include "gameplay/scenes/SelectRightTemplates.h"
#include "gameplay/tutorial/BaseTutorialController.h"
#include "gameplay/tutorial/TutorialInstaller.h"

#include <algorithm>

namespace gameplay {
namespace {

using engine::Vec2;

engine::Camera& MakeCamera(engine::World& world) {
    engine::GameObject& object = world.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    // Negative z is the viewer's side: the bar and the home button at -1 and the celebration at -4
    // stand between the camera and the level at 0.
    object.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(LevelScene::CameraSize);
    camera.SetResolutionOverride({1280, 720, engine::CameraAutoScale::FitHeight, 1});
    camera.SetBackgroundColor({0.55f, 0.82f, 0.95f, 1});
    return camera;
}

// A cream track with a green fill that grows from a dot to the golden goal at its right end.
BaseProgressBar& MakeProgressBar(engine::World& world, engine::Container& c, engine::Camera& camera) {
    // The fill keeps 0.14 clear at both ends: FillLeft is -3.3 + 0.14 = -3.16, and FillMax, the
    // growth beyond the first dot, is 6.6 - 0.28 - 0.5 = 5.82. The full width of 0.5 + 5.82 = 6.32
    // thus ends at 3.16.
    static constexpr float TrackWidth = 6.6f, TrackHeight = 0.78f, FillHeight = 0.5f;
    static constexpr float FillLeft = -TrackWidth / 2 + 0.14f, FillMax = TrackWidth - 0.28f - 0.5f;
    engine::GameObject& object = world.CreateObject("ProgressBar");
    object.GetTransform().SetLocalPosition({0, 0, -1});
    auto& anchor = object.AddComponent<engine::CameraAnchor>();
    anchor.SetAnchorPoint(engine::AnchorPoint::UpperCenter);
    anchor.SetAnchorOffsetPixels({0, -62});
    anchor.SetAnchorCamera(&camera);
    core::PopupArt art(world, c);
    art.RoundedRect(object.GetTransform(), {0, -0.06f}, {TrackWidth + 0.08f, TrackHeight + 0.08f},
                    (TrackHeight + 0.08f) / 2, {0.09f, 0.06f, 0.2f, 0.22f}, {0, 0, 0, 0}, 0, 9, "Shadow");
    art.RoundedRect(object.GetTransform(), {0, 0}, {TrackWidth, TrackHeight}, TrackHeight / 2,
                    LevelArt::Cream, LevelArt::LeafEdge, 0.07f, 10, "Track");
    engine::Transform& t = object.GetTransform();
    // The fill is two discs with a rectangle between them, so its ends stay round at any width;
    // scaling a single rounded shape would distort them. The left disc never moves, so the setter
    // below needs no reference to it.
    auto& left = art.Disc(t, {FillLeft + FillHeight / 2, 0}, FillHeight, LevelArt::Leaf, {0, 0, 0, 0}, 0, 12);
    auto& middle = art.Solid(t, {FillLeft + FillHeight / 2, 0}, {0.001f, FillHeight}, LevelArt::Leaf, 12);
    auto& right =
        art.Disc(t, {FillLeft + FillHeight / 2, 0}, FillHeight, LevelArt::Leaf, {0, 0, 0, 0}, 0, 12);
    auto& shine = art.Solid(t, {FillLeft + FillHeight / 2, 0.1f}, {0.001f, 0.08f}, {1, 1, 1, 0.45f}, 13);
    art.Disc(t, {TrackWidth / 2 - 0.05f, 0}, 1.0f, {1.0f, 0.78f, 0.16f}, {0.93f, 0.5f, 0.07f}, 0.08f, 14);
    art.Disc(t, {TrackWidth / 2 - 0.16f, 0.14f}, 0.26f, {1, 1, 1, 0.7f}, {0, 0, 0, 0}, 0, 15);
    (void)left;
    auto& bar = object.AddComponent<BaseProgressBar>();
    bar.SetTweens(c.TryResolve<engine::TweenEngine>());
    // The bar keeps the setter, and a part may be gone when it is called; the tracked references
    // let it check each part before use.
    engine::Ref<engine::TextureRenderer> middleRef(&middle), rightRef(&right), shineRef(&shine);
    // A width of 3.5 gives a span of 3: the rectangle is centred at -3.16 + 0.25 + 1.5 = -1.41,
    // and the right disc at 0.09 with its edge at 0.34, exactly 3.5 from FillLeft.
    bar.SetWidthSetter([middleRef, rightRef, shineRef](float width) {
        // A width below FillHeight is raised to it, so the span is never negative; at 0 both discs
        // lie on each other and form the dot.
        const float w = std::max(width, FillHeight);
        const float span = w - FillHeight;
        if (auto* m = middleRef.Get()) {
            m->GetTransform().SetLocalPosition({FillLeft + FillHeight / 2 + span / 2, 0, 0});
            // The scale is the size in units here. The lower limit of 0.001 keeps it from becoming
            // zero when the fill is a mere dot.
            m->GetTransform().SetLocalScale({std::max(span, 0.001f), FillHeight, 1});
        }
        // Takes 0.9 of the span around the same centre, so the shine ends a little before the
        // rectangle does on either side.
        if (auto* s = shineRef.Get()) {
            s->GetTransform().SetLocalPosition({FillLeft + FillHeight / 2 + span / 2, 0.1f, 0});
            s->GetTransform().SetLocalScale({std::max(span * 0.9f, 0.001f), 0.08f, 1});
        }
        if (auto* r = rightRef.Get())
            r->GetTransform().SetLocalPosition({FillLeft + FillHeight / 2 + span, 0, 0});
    });
    // Total widths, not the growth: from the dot's 0.5 to 6.32 at the goal.
    bar.SetRange(FillHeight, FillHeight + FillMax);
    return bar;
}

// The game's saturated palette: red, yellow, blue, green, purple, orange.
constexpr engine::Color ConfettiColours[] = {{1.0f, 0.27f, 0.33f, 1}, {1.0f, 0.82f, 0.1f, 1},
                                             {0.2f, 0.6f, 1.0f, 1},   {0.3f, 0.8f, 0.3f, 1},
                                             {0.66f, 0.4f, 0.98f, 1}, {1.0f, 0.56f, 0.1f, 1}};

// One colour of confetti, thrown up and inwards from a bottom corner in puffs; it falls back as it goes.
engine::ParticleSystem& MakeConfetti(engine::World& world, engine::Transform& parent, engine::Color colour,
                                     float direction, unsigned seed) {
    // No position is set here, so the emitter begins at its parent's origin.
    engine::GameObject& object = world.CreateObject("Confetti", &parent);
    auto& confetti = object.AddComponent<engine::ParticleSystem>();
    // A seed of its own, or every colour would fly the same paths and only the last one drawn would show.
    confetti.SetSeed(seed);
    auto& s = confetti.GetSettings();
    // The emitter must wait for the celebration; it is made together with the scene, long before a
    // win.
    s.playOnAwake = false;
    s.looping = true;
    s.duration = 1.4f;
    // Over one loop of 1.4 s the rate adds about two pieces (1.5 * 1.4 = 2.1) to the six of the
    // burst, so the puffs stay visible as puffs.
    s.rateOverTime = 1.5f;
    s.bursts = {{0, 6}};
    s.startLifetime = {2.6f, 3.4f};
    s.startSpeed = {9, 15};
    s.startSize = {0.22f, 0.38f};
    s.startColor = colour;
    // Along the middle direction of 62 degrees a speed of 15 rises at about 13.2 and turns after
    // 13.2 / 6 = 2.2 s. The shortest life is 2.6 s, so even fast pieces are seen falling.
    s.gravity = {0, -6};
    s.direction = direction;
    s.spread = 16;
    s.timeKind = engine::TimeKind::Scaled;
    // Over the veil at 50, which would otherwise dull the colours.
    confetti.SetSortingOrder(60);
    return confetti;
}

// The way back to the menu by touch, in the upper left corner clear of the notch: it asks first.
void MakeHomeButton(engine::World& world, engine::Container& c, engine::Camera& camera) {
    using P = core::PopupPalette;
    // The anchoring sits on a parent of its own and the touch parts on the button below it, so the
    // button can be animated without disturbing its place in the corner.
    engine::GameObject& corner = world.CreateObject("HomeButtonAnchor");
    corner.GetTransform().SetLocalPosition({0, 0, -1});
    auto& anchor = corner.AddComponent<engine::CameraAnchor>();
    anchor.SetAnchorPoint(engine::AnchorPoint::UpperLeft);
    anchor.SetAnchorOffsetPixels({86, -86});
    anchor.SetAnchorCamera(&camera);
    // Without device information the button keeps the plain anchor offset.
    if (auto* device = c.TryResolve<core::DeviceInfo>()) corner.AddComponent<core::SafeAreaAnchor>(*device);
    engine::GameObject& o =
        world.CreateObject(std::string(LevelScene::HomeButtonName), &corner.GetTransform());
    engine::Transform& t = o.GetTransform();
    core::PopupArt art(world, c);
    constexpr float size = LevelScene::HomeButtonSize;
    constexpr int order = 40; // over the level's items, under the celebration
    // The same disc in the edge colour, 0.09 lower and one order behind, shows as a rim under the
    // face and gives the button depth.
    art.Disc(t, {0, -0.09f}, size, P::SkyEdge, {0, 0, 0, 0}, 0, order);
    art.Disc(t, {0, 0}, size, P::Sky, P::White, 0.09f, order + 1);
    art.Label(
        t, {0, 0.04f}, "\u2302",
        core::PopupArt::LabelStyle{
            .size = size * 0.62f, .color = P::White, .outline = size * 0.03f, .outlineColor = P::SkyEdge},
        order + 3);
    // The box covers the face only; the rim below it adds nothing to the touch area.
    o.AddComponent<engine::BoxCollider>(engine::Vec3{size, size, 0});
    o.AddComponent<engine::UIItem>();
    o.AddComponent<engine::UIPressAnimation>();
    // The level changer is used without a check, so it must be bound in the container before the
    // scene is built.
    o.AddComponent<core::HomeConfirmExitButton>(c.Resolve<core::LevelChanger>(), core::LevelId::MainMenu)
        .Inject(c);
}

// Builds the celebration with the scene and leaves it waiting: the veil is hidden and the confetti
// does not start by itself.
WinParticlesScreen& MakeWinScreen(engine::World& world, engine::Container& c) {
    engine::GameObject& object = world.CreateObject("WinParticlesScreen");
    object.GetTransform().SetLocalPosition({0, 0, -4});
    core::PopupArt art(world, c);
    // A warm light veil, faint even at its full alpha: the scene stays bright under the celebration.
    auto& backdrop = art.Solid(object.GetTransform(), {0, 0}, {80, 50}, {1.0f, 0.97f, 0.86f, 0.32f}, 50);
    backdrop.SetAlpha(0);
    backdrop.SetEnabled(false);
    std::vector<engine::ParticleSystem*> left, right;
    // The seed runs on over both sides, so the twelve emitters get 1 to 12: red has 1 on the left
    // and 2 on the right, yellow 3 and 4.
    unsigned seed = 1;
    for (const engine::Color& colour : ConfettiColours) {
        // 62 and 118 degrees lean 28 to either side of straight up, so the two sides mirror each
        // other and both throw inwards.
        left.push_back(&MakeConfetti(world, object.GetTransform(), colour, 62, seed++));
        right.push_back(&MakeConfetti(world, object.GetTransform(), colour, 118, seed++));
    }
    // As large as the veil, 80 by 50, so that touches are taken wherever the veil lies.
    auto& collider = object.AddComponent<engine::BoxCollider>(engine::Vec3{80, 50, 0});
    object.AddComponent<engine::UIItem>();
    auto& screen = object.AddComponent<WinParticlesScreen>();
    screen.Inject(c);
    screen.SetCollider(&collider);
    screen.SetBackdrop(&backdrop);
    screen.SetConfetti(std::move(left), std::move(right));
    // These paths must be known to the world as templates by the time particles are made from
    // them; here they are only strings.
    screen.ParticleSets() = {
        {"Gameplay/WinParticles/BalloonRed", "Gameplay/WinParticles/BalloonYellow",
         "Gameplay/WinParticles/BalloonBlue", "Gameplay/WinParticles/BalloonGreen",
         "Gameplay/WinParticles/BalloonPurple"},
        {"Gameplay/WinParticles/BubbleSoap", "Gameplay/WinParticles/BalloonYellow",
         "Gameplay/WinParticles/BalloonBlue", "Gameplay/WinParticles/BubbleSoap"},
    };
    return screen;
}

} // namespace

BaseGameplayController& LevelScene::Build(engine::World& world, engine::Container& c, core::LevelId level) {
    engine::Camera& camera = MakeCamera(world);
    // The levels with an icon row bring their own bar, the others get the track. SelectRight and
    // Painting get one as well, though hidden, so the controller always receives a bar.
    BaseProgressBar& bar =
        level == core::LevelId::HiddenObject
            ? static_cast<BaseProgressBar&>(HiddenObjectTemplates::MakeProgressBar(world, c, camera))
        : level == core::LevelId::Rinkle
            ? static_cast<BaseProgressBar&>(RinkleTemplates::MakeProgressBar(world, c, camera))
            : MakeProgressBar(world, c, camera);
    // These levels never move the bar: an empty track over them would only look unfinished.
    if (level == core::LevelId::SelectRight || level == core::LevelId::Painting) bar.Owner().SetActive(false);
    WinParticlesScreen& win = MakeWinScreen(world, c);
    MakeHomeButton(world, c, camera);
    // The hints first: the items made later find the controller and the background counter.
    auto& tutorial = world.CreateObject("TutorialController").AddComponent<BaseTutorialController>();
    tutorial.Inject(c);
    TutorialInstaller::Install(c, tutorial);
    engine::GameObject& object = world.CreateObject("GameplayController");
    auto& controller = object.AddComponent<BaseGameplayController>();
    controller.Inject(c);
    // Only pointers are passed: the objects belong to the world and must stay alive as long as the
    // controller uses them.
    controller.SetSceneObjects(&camera, &bar, &win);
    // The first level leads into the practice level through a short video.
    if (level == core::LevelId::Familiarization)
        controller.SetCutScene(&CutSceneTemplates::Build(world, c, {&camera}));
    // Only category and path are stored, so no gameplay is built here. The tests on the level
    // exclude one another, and one level's gameplays are added per scene.
    if (level == core::LevelId::Familiarization)
        for (int category = 1; category <= 7; ++category)
            controller.CategoriesGameplay().push_back(
                {static_cast<CategoryID>(category), LevelTemplates::FamiliarizationGameplayPath(category)});
    if (level == core::LevelId::Practice) PracticeTemplates::AddGameplay(controller);
    if (level == core::LevelId::SelectRight) SelectRightTemplates::AddGameplay(world, c, controller);
    // These paths have to be registered through HiddenObjectTemplates::Register, which covers the
    // same categories 1 to 7.
    if (level == core::LevelId::HiddenObject)
        for (int category = 1; category <= 7; ++category)
            controller.CategoriesGameplay().push_back(
                {static_cast<CategoryID>(category), HiddenObjectTemplates::GameplayPath(category)});
    if (level == core::LevelId::Painting) PaintingTemplates::AddGameplay(controller);
    if (level == core::LevelId::Rinkle) RinkleTemplates::AddCategories(controller);
    // The world holds the controller's object, so the reference is valid only as long as that
    // object exists.
    return controller;
}

} // namespace gameplay
