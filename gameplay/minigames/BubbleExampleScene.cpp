// The bubble drag-and-drop example scene: a bubble on the left, four drop places on the right, the panel
// of switches along the bottom.
#include "core/popups/PopupArt.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/UIDragFollower.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextureRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/install/DranAndDropFromBubbleWrongDragExecutorInstaller.h"
#include "gameplay/mechanics/BubbleController.h"
#include "gameplay/mechanics/DranAndDropFromBubbleWrongDragExecutor.h"
#include "gameplay/minigames/BubbleDragAndDropGameController.h"
#include "gameplay/minigames/BubbleDragAndDropItemSample.h"
#include "gameplay/minigames/BubbleDragAndDropSceneController.h"
#include "gameplay/minigames/BubbleDragAndDropSettings.h"
#include "gameplay/minigames/BubbleDragAndDropSimpleOutline.h"
#include "gameplay/minigames/BubbleDragAndDropTargetSample.h"
#include "gameplay/minigames/DragAndDropPreset.h"
#include "gameplay/minigames/ExampleToggle.h"
#include "gameplay/minigames/MiniGameScenes.h"
#include "gameplay/scenes/SelectRightTemplates.h"
#include "gameplay/tutorial/DragFingerTutorialItem.h"
#include "gameplay/tutorial/DragTutorialItem.h"

#include <string>

namespace gameplay {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

constexpr float ItemSize = 1.7f;
// Larger than ItemSize, so a 1.7 item centred in a 2.3 place has 0.3 to spare on each side.
constexpr float PlaceSize = 2.3f;
// Ids run from 1 to ItemCount. Fills, Edges and the list of places are all indexed by id - 1, so a
// higher count needs a new entry in each of them.
constexpr int ItemCount = 4;

// Item kinds by what they carry: preview and outline, outline, preview, neither.
enum class Kind { Both = 1, OutlineOnly = 2, PreviewOnly = 3, Neither = 4 };

const Color Fills[ItemCount] = {{0.93f, 0.36f, 0.36f}, {0.30f, 0.58f, 0.93f}, {0.98f, 0.78f, 0.25f},
                                {0.36f, 0.78f, 0.45f}};
const Color Edges[ItemCount] = {{0.66f, 0.18f, 0.20f}, {0.15f, 0.34f, 0.66f}, {0.76f, 0.54f, 0.08f},
                                {0.16f, 0.52f, 0.26f}};

// Each id has a shape of its own: a ball, a box, a diamond, a pill.
engine::TextureRenderer& Shape(core::PopupArt& art, engine::Transform& parent, int id, float size, Color fill,
                               Color edge, int order) {
    switch (id) {
    case 1: return art.Disc(parent, {0, 0}, size, fill, edge, size * 0.06f, order);
    case 2: return art.RoundedRect(parent, {0, 0}, {size * 0.9f, size * 0.9f}, size * 0.15f, fill, edge, size * 0.06f, order);
    case 3: {
        // A square turned on its corner: a side of 0.68 of the size gives a diagonal of about 0.96
        // of it, so the diamond comes out nearly as wide as the requested size.
        auto& d = art.RoundedRect(parent, {0, 0}, {size * 0.68f, size * 0.68f}, size * 0.08f, fill, edge,
                                  size * 0.06f, order);
        d.GetTransform().SetLocalRotation(45);
        return d;
    }
    default:
        // The corner radius is half the height (0.25 against 0.5 of the size), which makes the
        // ends full half-circles. Any id other than 1 to 3 lands here.
        return art.RoundedRect(parent, {0, 0}, {size, size * 0.5f}, size * 0.25f, fill, edge, size * 0.06f, order);
    }
}

// The path spells out all that sets one template apart from another. Kind::Both with id 2,
// returning to the bubble and not hiding it, gives "MiniGames/Bubble/Item1_2_rk". The numbers of
// Kind are therefore part of the path, and registration and presets both have to build it here.
std::string ItemPath(Kind kind, int id, bool returnToBubble, bool hideBubble) {
    return "MiniGames/Bubble/Item" + std::to_string(static_cast<int>(kind)) + "_" + std::to_string(id) + "_" +
           (returnToBubble ? "r" : "s") + (hideBubble ? "h" : "k");
}

// The sample of a kind, with the preview and outline that kind carries.
template <class T, class MakePreview, class MakeOutline>
BubbleDragAndDropBaseItem& AddSample(engine::GameObject& object, int id, MakePreview preview, MakeOutline outline) {
    auto& sample = object.AddComponent<T>();
    sample.id = id;
    // A part is built only if the sample type has a setter for it. For a type without SetPreview
    // or SetOutline the matching builder is never called, so no stray child object appears under
    // the item.
    if constexpr (requires { sample.SetPreview(nullptr); }) sample.SetPreview(preview());
    if constexpr (requires { sample.SetOutline(nullptr); }) sample.SetOutline(outline());
    return sample;
}

void RegisterItem(engine::World& world, Kind kind, int id, bool returnToBubble, bool hideBubble) {
    const std::string path = ItemPath(kind, id, returnToBubble, hideBubble);
    // Lets the scene be built again in a world that already holds the templates. Keeping the
    // earlier one is right because the path covers every value the factory captures and uses.
    if (world.HasTemplate(path)) return;
    // Captures by value, since the factory runs after this function has returned, when an item is
    // instantiated. It works with the world and container it is handed then.
    world.RegisterTemplate(path, [=](engine::World& w, engine::Transform* parent,
                                     engine::Container& c) -> engine::GameObject& {
        core::PopupArt art(w, c);
        const Color fill = Fills[id - 1], edge = Edges[id - 1];
        engine::GameObject& object = w.CreateObject("Item_" + std::to_string(id), parent);
        engine::GameObject& visual = w.CreateObject("Visual", &object.GetTransform());
        // The order numbers in this scene run from the target's panel at 1 through the ring 2, the
        // outline 3, the bubble 4, the preview 7 and the item 8 to the settings panel at 20 to 23.
        // A new part has to fit into that sequence.
        Shape(art, visual.GetTransform(), id, ItemSize, fill, edge, 8);
        object.AddComponent<engine::BoxCollider>(Vec3{ItemSize, ItemSize, 0});
        object.AddComponent<engine::UIItem>();
        object.AddComponent<engine::UIDragFollower>();

        // The preview: the shape small and flat in the bubble.
        auto preview = [&]() -> engine::Transform* {
            // Runs only when AddSample calls it, inside this factory call, so capturing the locals
            // by reference holds.
            engine::GameObject& p = w.CreateObject("Preview", &object.GetTransform());
            Shape(art, p.GetTransform(), id, ItemSize * 1.1f, fill, {1, 1, 1}, 7);
            return &p.GetTransform();
        };
        // The outline: the shape's grey shadow on its place, with a ring that lights up when its turn comes.
        auto outline = [&]() -> engine::Transform* {
            engine::GameObject& o = w.CreateObject("Outline", &object.GetTransform());
            Shape(art, o.GetTransform(), id, ItemSize, {0.2f, 0.25f, 0.35f, 0.25f}, {1, 1, 1, 0.8f}, 3);
            // A child of the outline, so the ring goes along when the target takes the outline
            // from the item.
            engine::GameObject& ring = w.CreateObject("Indicator", &o.GetTransform());
            art.Disc(ring.GetTransform(), {0, 0}, PlaceSize * 0.95f, {1, 1, 1, 0}, {1.0f, 0.85f, 0.2f, 0.95f},
                     0.12f, 2);
            ring.SetActive(false);
            // Has to sit on the outline's own object: the game controller looks for the component
            // there, and without it the target would be given a null outline.
            auto& simple = o.AddComponent<BubbleDragAndDropSimpleOutline>();
            simple.SetIndicator(&ring);
            return &o.GetTransform();
        };

        // Each branch yields a pointer to the common base, because AddSample returns the base
        // type; that is what lets the four sample types share one expression. Both builders are
        // passed every time, and AddSample drops the ones a type can't use.
        BubbleDragAndDropBaseItem* item =
            kind == Kind::Both          ? &AddSample<BubbleDragAndDropItemSample>(object, id, preview, outline)
            : kind == Kind::OutlineOnly ? &AddSample<BubbleDragAndDropItemSample2>(object, id, preview, outline)
            : kind == Kind::PreviewOnly ? &AddSample<BubbleDragAndDropItemSample3>(object, id, preview, outline)
                                        : &AddSample<BubbleDragAndDropItemSample4>(object, id, preview, outline);
        item->Inject(c);
        item->SetItem(&visual.GetTransform());
        item->SetFingerOffset({-0.5f, 0.5f});
        // This switch and the next are fixed in the template, which is why both are part of its
        // path. Changing a setting means choosing another preset, not altering an item.
        item->SetReturnToBubble(returnToBubble);
        item->SetHideBubbleAtDrag(hideBubble);
        auto& ghost = object.AddComponent<DragTutorialItem>();
        ghost.Inject(c);
        auto& hand = object.AddComponent<DragFingerTutorialItem>();
        hand.Inject(c);
        hand.SetFingerRotation(20);
        return object;
    });
}

BubbleController& MakeBubble(engine::World& w, engine::Container& c, core::PopupArt& art) {
    engine::GameObject& object = w.CreateObject("Bubble");
    object.GetTransform().SetLocalPosition({-3.6f, 0.3f, 0});
    engine::GameObject& visual = w.CreateObject("BubbleVisual", &object.GetTransform());
    art.Panel(visual.GetTransform(), {0, 0}, {3.4f, 3.2f}, 1.2f, {1, 1, 1, 0.96f}, {0.55f, 0.65f, 0.85f}, 0.08f, 4);
    // Two discs of falling size, 0.55 then 0.3, step down and to the right of the panel as the
    // bubble's tail.
    art.Disc(visual.GetTransform(), {1.3f, -1.55f}, 0.55f, {1, 1, 1, 0.96f}, {0.55f, 0.65f, 0.85f}, 0.08f, 4);
    art.Disc(visual.GetTransform(), {1.75f, -1.95f}, 0.3f, {1, 1, 1, 0.96f}, {0.55f, 0.65f, 0.85f}, 0.06f, 4);
    // Inside the picture: a preview goes with the bubble when it hides at the start of a drag.
    engine::GameObject& place = w.CreateObject("PreviewWP", &visual.GetTransform());
    place.GetTransform().SetLocalPosition({0, 0, -0.5f});
    auto& bubble = object.AddComponent<BubbleController>();
    bubble.SetTweens(c.TryResolve<engine::TweenEngine>());
    // The bubble is given the child picture, not the object that carries the component. The
    // preview's place lies inside that same picture.
    bubble.SetBubble(&visual.GetTransform());
    bubble.SetPreviewWP(&place.GetTransform());
    return bubble;
}

BubbleDragAndDropTargetSample& MakeTarget(engine::World& w, engine::Container& c, core::PopupArt& art, int id,
                                          Vec2 at) {
    engine::GameObject& object = w.CreateObject("Target_" + std::to_string(id));
    object.GetTransform().SetLocalPosition({at, 0.5f});
    art.Panel(object.GetTransform(), {0, 0}, {PlaceSize, PlaceSize}, 0.35f, {1, 1, 1, 0.55f},
              {0.45f, 0.6f, 0.55f, 0.7f}, 0.06f, 1);
    engine::GameObject& outlineWP = w.CreateObject("OutlineWP", &object.GetTransform());
    // Relative to the target, which stands at depth 0.5, so an outline placed here ends up at 0.3.
    outlineWP.GetTransform().SetLocalPosition({0, 0, -0.2f});
    auto& collider = object.AddComponent<engine::BoxCollider>(Vec3{PlaceSize, PlaceSize, 0});
    auto& target = object.AddComponent<BubbleDragAndDropTargetSample>();
    // This id ties the place to its item: Initialize keeps a target only if Compare accepts the id
    // of some template, and each preset holds one item for every id from 1 to ItemCount.
    target.SetId(id);
    target.SetTweens(c.TryResolve<engine::TweenEngine>());
    target.SetCollider(&collider);
    target.SetOutlineWP(&outlineWP.GetTransform());
    return target;
}

// One preset per choice of the four switches, each with one item of every id of the kind that choice asks
// for.
std::vector<DragAndDropPreset*> MakePresets(engine::World& w) {
    engine::GameObject& holder = w.CreateObject("Presets");
    std::vector<DragAndDropPreset*> presets;
    // Each of the four low bits is one switch, so 0 to 15 covers every combination. For example, 6
    // is binary 0110: Outline and ReturnToBubble on, Preview and HideBubble off. Its kind is
    // OutlineOnly, and its items run from "MiniGames/Bubble/Item2_1_rk" to
    // "MiniGames/Bubble/Item2_4_rk". AllOutlines is no part of a preset; the scene controller
    // passes it to the round separately.
    for (int bits = 0; bits < 16; ++bits) {
        auto& preset = w.CreateObject("Preset_" + std::to_string(bits), &holder.GetTransform())
                           .AddComponent<DragAndDropPreset>();
        preset.Preview = bits & 1;
        preset.Outline = bits & 2;
        preset.ReturnToBubble = bits & 4;
        preset.HideBubble = bits & 8;
        const Kind kind = preset.Preview && preset.Outline ? Kind::Both
                          : preset.Outline                 ? Kind::OutlineOnly
                          : preset.Preview                 ? Kind::PreviewOnly
                                                           : Kind::Neither;
        for (int id = 1; id <= ItemCount; ++id) {
            // Registered with the same arguments as the path stored next, so each listed item has
            // a template behind it. Sixteen presets of four items make 64 different paths.
            RegisterItem(w, kind, id, preset.ReturnToBubble, preset.HideBubble);
            preset.Items.push_back({id, ItemPath(kind, id, preset.ReturnToBubble, preset.HideBubble)});
        }
        presets.push_back(&preset);
    }
    return presets;
}

void MakePanel(engine::World& w, core::PopupArt& art) {
    engine::GameObject& object = w.CreateObject("BubbleDragAndDropSettings");
    object.GetTransform().SetLocalPosition({0, -4.1f, -1});
    // The order must match BubbleDragAndDropSettings::Switches(), because toggles and switches are
    // paired by index. Swapping two names alone would put a label on the wrong switch.
    const char* names[5] = {"Preview", "Outline", "Return to bubble", "Hide bubble", "All outlines"};
    std::array<ExampleToggle*, 5> toggles{};
    for (int i = 0; i < 5; ++i) {
        engine::GameObject& t = w.CreateObject(std::string("Toggle_") + names[i], &object.GetTransform());
        // Steps of 2.6 from -5.2 put the five toggles at -5.2, -2.6, 0, 2.6 and 5.2, centred on
        // the panel. Each is 2.45 wide, which leaves a gap of 0.15.
        t.GetTransform().SetLocalPosition({-5.2f + 2.6f * static_cast<float>(i), 0, 0});
        art.RoundedRect(t.GetTransform(), {0, 0}, {2.45f, 0.7f}, 0.35f, {1, 1, 1, 0.85f}, {0.45f, 0.6f, 0.55f}, 0.05f, 20);
        art.Disc(t.GetTransform(), {-0.9f, 0}, 0.42f, {1, 1, 1}, {0.3f, 0.45f, 0.4f}, 0.05f, 21);
        // The mark is an object of its own inside the drawn circle, so the toggle can be given it
        // apart from the circle around it.
        engine::GameObject& mark = w.CreateObject("Check", &t.GetTransform());
        art.Disc(mark.GetTransform(), {-0.9f, 0}, 0.26f, {0.25f, 0.7f, 0.4f}, {0, 0, 0, 0}, 0, 22);
        core::PopupArt::LabelStyle style;
        style.size = 0.26f;
        style.box = {1.6f, 0.6f};
        art.Label(t.GetTransform(), {0.25f, 0}, names[i], style, 23);
        // As large as the drawn pill, so the label is covered as well as the circle.
        t.AddComponent<engine::BoxCollider>(Vec3{2.45f, 0.7f, 0});
        auto& item = t.AddComponent<engine::UIItem>();
        auto& toggle = t.AddComponent<ExampleToggle>();
        toggle.SetUIItem(&item);
        toggle.SetCheckMark(&mark);
        toggles[static_cast<std::size_t>(i)] = &toggle;
    }
    // The toggles have to be in place before the panel's Start runs, as that is where they receive
    // the stored switches.
    object.AddComponent<BubbleDragAndDropSettings>().SetToggles(toggles);
}

} // namespace

// Only builds and wires the objects. The round begins later, when the scene controller's Start
// reaches StartGame, so all the setters below have to be done by then.
void MiniGameScenes::BuildBubbleDragAndDropExample(engine::World& world, engine::Container& c) {
    BuildCommon(world, c, BubbleDragAndDropExample);
    core::PopupArt art(world, c);

    engine::GameObject& executorObject = world.CreateObject("WrongDragExecutor");
    auto& executor = executorObject.AddComponent<DranAndDropFromBubbleWrongDragExecutor>();
    executor.Inject(c);
    // The particles are optional: without a registered template the executor is left without a
    // path.
    if (world.HasTemplate(SelectRightTemplates::WrongParticlesPath))
        executor.SetWrongParticles(SelectRightTemplates::WrongParticlesPath);
    // Installed before the round makes its first item, since items are injected from this same
    // container.
    DranAndDropFromBubbleWrongDragExecutorInstaller::Install(c, executor);

    MakePanel(world, art);
    BubbleController& bubble = MakeBubble(world, c, art);
    std::vector<BubbleDragAndDropTarget*> targets;
    // Indexed by id - 1: ids 1 and 2 form the upper row, 3 and 4 the lower one. The centres lie
    // 2.7 apart across and 2.8 down, so places of 2.3 keep gaps of 0.4 and 0.5.
    const Vec2 places[ItemCount] = {{1.6f, 1.5f}, {4.3f, 1.5f}, {1.6f, -1.3f}, {4.3f, -1.3f}};
    for (int id = 1; id <= ItemCount; ++id)
        targets.push_back(&MakeTarget(world, c, art, id, places[id - 1]));

    auto& game = world.CreateObject("BubbleDragAndDropGameController").AddComponent<BubbleDragAndDropGameController>();
    // Kept as a plain pointer, so the container must outlive the game controller, which uses it
    // for each item it makes.
    game.SetContainer(&c);
    game.SetBubbleController(&bubble);
    auto& scene =
        world.CreateObject("BubbleDragAndDropSceneController").AddComponent<BubbleDragAndDropSceneController>();
    scene.SetGameController(&game);
    // MakePresets also registers the item templates, so it has to run before the round
    // instantiates anything from their paths.
    scene.SetPresets(MakePresets(world));
    scene.SetTargets(targets);
}

} // namespace gameplay
