// The fruit slicing example scene: fruits thrown up from below the screen, a trail behind the finger, the
// cut count in a corner.
#include "core/popups/PopupArt.h"
#include "core/utils/GenericPool.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "engine/text/TextRenderer.h"
#include "engine/input/InputSystem.h"
#include "engine/input/UIItem.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeSurfaces.h"
#include "engine/render/TextureRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/minigames/FruitSlicingBaseFruit.h"
#include "gameplay/minigames/FruitSlicingDemoController.h"
#include "gameplay/minigames/FruitSlicingFruitLauncher.h"
#include "gameplay/minigames/FruitSlicingSwypeController.h"
#include "gameplay/minigames/MiniGameScenes.h"
#include "gameplay/scenes/LevelScene.h"

#include <SDL_surface.h>

#include <cmath>
#include <cstring>
#include <string>

namespace gameplay {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// Diameter in world units; the collider's radius (0.8), the seam's height (1.28) and the leaf's
// place (0.832 up) all follow from it.
constexpr float FruitSize = 1.6f;

// name is the end of the template path, so it has to differ from row to row: RegisterFruit skips a
// path that is taken. The template copies only the pointer, so the text must live on, as a literal
// does.
struct FruitLook {
    const char* name;
    Color skin, edge, flesh;
};
// A new row is enough for a new fruit: the scene both registers and launches everything listed
// here.
const FruitLook Fruits[] = {
    {"Apple", {0.86f, 0.17f, 0.20f}, {0.55f, 0.08f, 0.10f}, {0.99f, 0.95f, 0.78f}},
    {"Orange", {0.98f, 0.58f, 0.12f}, {0.78f, 0.38f, 0.05f}, {1.0f, 0.80f, 0.42f}},
    {"Melon", {0.25f, 0.62f, 0.25f}, {0.12f, 0.40f, 0.14f}, {0.98f, 0.38f, 0.42f}},
};

// Half of a disc: the other half's pixels cleared.
engine::TextureRenderer& HalfDisc(engine::World& w, engine::Transform& parent, const char* name, float diameter,
                                  Color fill, Color border, bool leftHalf, int order) {
    engine::GameObject& object = w.CreateObject(name, &parent);
    auto& renderer = object.AddComponent<engine::TextureRenderer>();
    const float ppu = core::PopupArt::PixelsPerUnit;
    // At least 2 pixels, so that each half keeps a column. At 100 pixels per unit, 1.6 units would
    // give 160.
    const int px = std::max(2, static_cast<int>(std::lround(diameter * ppu)));
    SDL_Surface* surface = engine::MakeRoundedRect(px, px, px / 2.0f, fill, border, 0.06f * ppu);
    // A surface that can't be locked keeps its pixels, so the half then shows as a whole disc.
    if (surface && SDL_LockSurface(surface) == 0) {
        const int bpp = surface->format->BytesPerPixel;
        for (int y = 0; y < surface->h; ++y) {
            // Rows are pitch bytes apart, which can be more than width times bytes per pixel.
            auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
            // The side to clear is the opposite one: at 160 wide, the left half loses columns 80
            // to 159 and the right half 0 to 79. Both images keep the full size, so two halves at
            // the same position make up the disc.
            const int from = leftHalf ? surface->w / 2 : 0, to = leftHalf ? surface->w : surface->w / 2;
            std::memset(row + from * bpp, 0, static_cast<std::size_t>((to - from) * bpp));
        }
        SDL_UnlockSurface(surface);
    }
    renderer.SetSurface(surface);
    renderer.SetPixelsPerUnit(ppu);
    renderer.SetSortingOrder(order);
    return renderer;
}

// Registration and the launcher's list both build the path here, so they can't drift apart.
std::string FruitPath(const FruitLook& look) {
    return std::string("MiniGames/Fruits/") + look.name;
}

void RegisterFruit(engine::World& world, const FruitLook& look) {
    const std::string path = FruitPath(look);
    if (world.HasTemplate(path)) return;
    // The template runs later, when a fruit is made, so it holds its own copy of look.
    world.RegisterTemplate(path, [look](engine::World& w, engine::Transform* parent,
                                        engine::Container& c) -> engine::GameObject& {
        core::PopupArt art(w, c);
        engine::GameObject& object = w.CreateObject(look.name, parent);
        engine::Transform& t = object.GetTransform();
        // Sorting runs from back to front: leaf 9, halves 10, seam 11, cut burst 12.
        auto& left = HalfDisc(w, t, "Left", FruitSize, look.skin, look.edge, true, 10);
        auto& right = HalfDisc(w, t, "Right", FruitSize, look.skin, look.edge, false, 10);
        // The seam where the halves meet, which fades as they part, and a leaf on top.
        auto& middle = art.RoundedRect(t, {0, 0}, {0.1f, FruitSize * 0.8f}, 0.05f, look.flesh, {0, 0, 0, 0}, 0, 11);
        // A child of the left half, so it falls away with it.
        art.RoundedRect(left.GetTransform(), {0.1f, FruitSize * 0.52f}, {0.34f, 0.18f}, 0.09f, {0.3f, 0.7f, 0.3f},
                        {0, 0, 0, 0}, 0, 9, "Leaf");
        engine::GameObject& fxObject = w.CreateObject("CutFx", &t);
        auto& fx = fxObject.AddComponent<engine::ParticleSystem>();
        auto& s = fx.GetSettings();
        // The burst has to wait for the cut's Play: no loop, no start on awake and no steady rate.
        s.looping = false;
        s.playOnAwake = false;
        s.duration = 0.3f;
        s.rateOverTime = 0;
        s.bursts = {{0, 14}};
        s.startLifetime = {0.3f, 0.6f};
        s.startSpeed = {2, 4};
        s.startSize = {0.12f, 0.25f};
        s.startColor = look.flesh;
        s.spread = 180;
        fx.SetSortingOrder(12);
        auto& collider = object.AddComponent<engine::CircleCollider>(FruitSize * 0.5f);
        auto& item = object.AddComponent<engine::UIItem>();
        auto& fruit = object.AddComponent<FruitSlicingBaseFruit>();
        // May be null without a tween engine; the fruit checks for that before it animates.
        fruit.SetTweens(c.TryResolve<engine::TweenEngine>());
        // Passed once the halves are in place, since SetParts records where they are as home.
        fruit.SetParts(&left.GetTransform(), &right.GetTransform(), &middle);
        fruit.SetCutFx(&fx);
        fruit.SetCollider(&collider);
        fruit.SetUIItem(&item);
        return object;
    });
}

engine::Transform& Waypoint(engine::World& w, engine::Transform& parent, const char* name, Vec3 at) {
    engine::GameObject& o = w.CreateObject(name, &parent);
    o.GetTransform().SetLocalPosition(at);
    return o.GetTransform();
}

// The cuts so far, in a corner.
class CutsLabel : public engine::Component {
public:
    CutsLabel(engine::Label& label, FruitSlicingDemoController& game) : _label(&label), _game(&game) {}

protected:
    void Update() override {
        // The text is rebuilt only when the count changes; _shown starts at -1, so the first
        // update writes "0 / 10".
        if (!_label || !_game || _game->Cuts() == _shown) return;
        _shown = _game->Cuts();
        _label->SetText(std::to_string(_shown) + " / " +
                        std::to_string(FruitSlicingDemoController::FRUITS_CUTS_COUNT_TO_WIN));
    }

private:
    engine::Ref<engine::Label> _label;
    engine::Ref<FruitSlicingDemoController> _game;
    int _shown = -1;
};

} // namespace

void MiniGameScenes::BuildFruitSlicingExample(engine::World& world, engine::Container& c) {
    engine::Camera& camera = BuildCommon(world, c, FruitSlicingExample);
    camera.SetBackgroundColor({0.98f, 0.92f, 0.80f, 1});
    // The templates have to exist by the time the launcher builds pools from the same paths.
    for (const FruitLook& look : Fruits)
        RegisterFruit(world, look);

    engine::GameObject& root = world.CreateObject("FruitSlicing");
    engine::Transform& r = root.GetTransform();
    constexpr float Half = LevelScene::CameraSize;
    FruitSlicingFruitLauncher::Waypoints wp;
    // The halves of a cut fruit land between these two x values, and the launcher scales its arcs
    // to them.
    wp.left = &Waypoint(world, r, "LeftWP", {-6.2f, 0, 0});
    wp.right = &Waypoint(world, r, "RightWP", {6.2f, 0, 0});
    // 1.2 below the lower edge is more than the fruit's radius of 0.8, so a fruit waiting out its
    // delay is out of sight.
    wp.fruitStart = &Waypoint(world, r, "FruitStartWP", {0, -Half - 1.2f, 0});
    wp.cuttedEnd = &Waypoint(world, r, "FruitCuttedEndWP", {0, -Half - 1.5f, 0});
    wp.screenTop = &Waypoint(world, r, "ScreenTopWP", {0, Half - 1.6f, 0});
    // With the top point at Half - 1.6, this 0 is the lowest apex: fruits turn back in the upper
    // half of the screen.
    wp.screenBottom = &Waypoint(world, r, "ScreenBottomWP", {0, 0, 0});

    // The container, parent and paths are read when Initialize builds the pools, so they are set
    // here, before the game starts.
    auto& launcher = world.CreateObject("FruitLauncher").AddComponent<FruitSlicingFruitLauncher>();
    launcher.SetContainer(&c);
    launcher.SetWaypoints(wp);
    launcher.SetPoolParent(&r);
    std::vector<std::string> paths;
    for (const FruitLook& look : Fruits)
        paths.push_back(FruitPath(look));
    launcher.SetFruitTemplates(std::move(paths));

    engine::GameObject& trailObject = world.CreateObject("SwypeTrail");
    trailObject.GetTransform().SetLocalPosition({0, 0, -2});
    auto& trail = trailObject.AddComponent<engine::TrailRenderer>();
    trail.SetTrailTime(0.25f);
    trail.SetWidth(0.35f, 0.02f);
    trail.SetColors({1, 1, 1, 0.95f}, {0.7f, 0.9f, 1, 0});
    trail.SetSortingOrder(30);
    trail.SetEmitting(false);
    auto& swype = world.CreateObject("SwypeController").AddComponent<FruitSlicingSwypeController>();
    swype.SetTrail(&trail);
    swype.SetInputSystem(c.TryResolve<engine::InputSystem>());

    auto& game = world.CreateObject("FruitSlicingDemoController").AddComponent<FruitSlicingDemoController>();
    game.SetMainCamera(&camera);
    game.SetLauncher(&launcher);
    game.SetSwypeController(&swype);
    game.OnEndGame.Subscribe(game, [] { engine::LogInfo("FruitSlicingExample", "ten fruits cut: the game is over"); });
    // Without a text renderer the game runs the same, just with no count on show.
    if (auto* text = c.TryResolve<engine::TextRenderer>()) {
        engine::GameObject& object = world.CreateObject("Cuts");
        object.GetTransform().SetLocalPosition({0, Half - 1.4f, 0});
        auto& label = object.AddComponent<engine::Label>(*text);
        label.SetFontSize(0.7f);
        label.SetColor({0.55f, 0.25f, 0.15f, 1});
        object.AddComponent<CutsLabel>(label, game);
    }
}

} // namespace gameplay
