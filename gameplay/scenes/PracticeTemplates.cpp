/*
 * Registers the builders for a level in which items are dragged from a panel onto their dark
 * outlines. Register walks the practice records and adds one drag-item template per distinct path,
 * then one gameplay template per category. An item is built together with its outline as its drop
 * target, while the gameplay builder supplies the layouts for outlines and the scaled places where
 * items wait. AddGameplay gives the scene's controller the same category paths that Register uses.
 * The builders run later, when the world makes a template, so they capture their values by copy.
 */
#include "gameplay/scenes/PracticeTemplates.h"

#include "core/files/JsonSettings.h"
#include "core/popups/PopupArt.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/UIDragFollower.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/items/BaseDragItem.h"
#include "gameplay/items/BaseDragTarget.h"
#include "gameplay/level/BaseGameplayController.h"
#include "gameplay/level/DragGameplayController.h"
#include "gameplay/scenes/LevelArt.h"
#include "gameplay/scenes/LevelSceneParts.h"
#include "gameplay/tutorial/DragFingerTutorialItem.h"
#include "gameplay/tutorial/DragTutorialItem.h"

#include <set>

namespace gameplay {
namespace {

using engine::Vec3;

// Half transparent, so the background still shows through an outline.
constexpr engine::Color Silhouette{0.17f, 0.13f, 0.3f, 0.5f};
// Equal to the number of waypoints in each layout of Presets; a larger layout needs a larger
// number here, or the panel runs short of places.
constexpr int MaxPlaces = 5;

// The item and, beside it, its outline: the same picture flattened into a dark silhouette, where the item
// belongs. The level moves the outline to its place on the background.
void RegisterDragItem(engine::World& world, const std::string& path, const std::string& name) {
    world.RegisterTemplate(
        path,
        [name](engine::World& w, engine::Transform* parent, engine::Container& c) -> engine::GameObject& {
            engine::GameObject& object = LevelSceneParts::MakeDragObject(w, c, parent, name);
            // The drag item scales its own root object, and the outline starts as a child of that
            // root. While it hangs there, it follows the item's scale and position.
            auto& item = object.AddComponent<BaseDragItem>();
            item.Inject(c);
            item.SetVoices("", "v_Items." + name, "", "");
            item.SetScaledParent(&object.GetTransform());
            // A ghost of the item gliding to its outline, or the hand dragging it there.
            auto& ghost = object.AddComponent<DragTutorialItem>();
            ghost.Inject(c);
            ghost.SetTutorialVoice({"v_Gameplay.Practice.Tutorial"});
            auto& hand = object.AddComponent<DragFingerTutorialItem>();
            hand.Inject(c);
            hand.SetTutorialVoice({"v_Gameplay.Practice.Tutorial"});
            hand.SetFingerRotation(20);

            engine::GameObject& outlineObject = w.CreateObject("Outline_" + name, &object.GetTransform());
            // The picture may be missing. Collider and target are added outside this block, so the
            // item can still be given its target without a visible outline.
            if (auto* picture =
                    LevelArt::Picture(w, c, outlineObject.GetTransform(), "Gameplay/Items/" + name,
                                      LevelArt::ItemSize, "Silhouette")) {
                picture->SetColor(Silhouette);
                picture->SetSortingOrder(1);
            }
            // The drop area is a full square with the side of the item size, whatever the shape of
            // the picture, so a thin item is as easy to place as a round one.
            auto& collider = outlineObject.AddComponent<engine::BoxCollider>(
                Vec3{LevelArt::ItemSize, LevelArt::ItemSize, 0});
            auto& outline = outlineObject.AddComponent<BaseDragTarget>();
            outline.SetTweens(c.TryResolve<engine::TweenEngine>());
            outline.SetCollider(&collider);
            // Ties the item directly to the target object made beside it, with no lookup by name.
            item.SetOwnTarget(&outline);
            return object;
        });
}

// A cream tray along the bottom with a soft well per place.
engine::GameObject& MakePanel(engine::World& w, engine::Container& c, engine::GameObject& gameplay,
                              std::vector<engine::Transform*>& places) {
    // `Left` is the x of the first place and `Step` the distance between places. The panel's
    // centre is then -0.9 + 1.6 * 4 / 2 = 2.3, and its width of 8.3 covers x from -1.85 to 6.45.
    constexpr float Step = 1.6f, Left = -0.9f, Y = -3.55f;
    engine::GameObject& panel = w.CreateObject("Panel", &gameplay.GetTransform());
    const float middle = Left + Step * (MaxPlaces - 1) / 2;
    panel.GetTransform().SetLocalPosition({middle, Y, 0.5f});
    core::PopupArt art(w, c);
    const float width = Step * MaxPlaces + 0.3f;
    art.Panel(panel.GetTransform(), {0, 0}, {width, 1.95f}, 0.5f, LevelArt::Cream, LevelArt::LeafEdge, 0.07f,
              2);
    for (int i = 0; i < MaxPlaces; ++i) {
        // Relative to the panel's centre: -3.2, -1.6, 0, 1.6 and 3.2. With the centre at 2.3 the
        // first place comes back to -0.9 and the last to 5.5.
        const float x = Step * static_cast<float>(i) - Step * (MaxPlaces - 1) / 2;
        // A well of 1.45 in a step of 1.6 leaves a gap of 0.15 between neighbours.
        art.Disc(panel.GetTransform(), {x, 0}, 1.45f, {0.36f, 0.8f, 0.36f, 0.18f}, {0, 0, 0, 0}, 0, 3);
        engine::GameObject& place = w.CreateObject("PanelWP_" + std::to_string(i), &panel.GetTransform());
        // Undoes the panel's own depth of 0.5, so waiting items lie at the gameplay's depth 0, in
        // front of the tray.
        place.GetTransform().SetLocalPosition({x, 0, -0.5f});
        // The scale sits on the place and not on the item: an item parented here at scale 1 shows
        // at 0.58 of its size.
        place.GetTransform().SetLocalScale(
            {PracticeTemplates::PanelItemScale, PracticeTemplates::PanelItemScale, 1});
        places.push_back(&place.GetTransform());
    }
    return panel;
}

// Makes the gameplay template of one category. MakePanel fills `places` as it builds, so it has to
// run before SetPanel takes the list.
void RegisterGameplay(engine::World& world, CategoryID category) {
    world.RegisterTemplate(
        PracticeTemplates::GameplayPath(static_cast<int>(category)),
        [category](engine::World& w, engine::Transform* parent, engine::Container& c) -> engine::GameObject& {
            const std::string categoryName(core::utils::EnumName(category));
            engine::GameObject& object = w.CreateObject("Practice_" + categoryName, parent);
            auto& gameplay = object.AddComponent<DragGameplayController>();
            gameplay.Inject(c);
            gameplay.SetCategory(category);
            std::vector<std::string> starts;
            for (int n = 1; n <= 5; ++n)
                starts.push_back("v_Gameplay.Practice.Start." + categoryName + "_" + std::to_string(n));
            gameplay.SetStartVoices(std::move(starts));
            gameplay.SetEndGameVoice(std::string(CategoryGameplayController::PracticeFinishVoice));
            // Assigned as a copy, so a change the gameplay makes to its layouts does not reach the
            // shared static list.
            gameplay.WaypointsPresets() = PracticeTemplates::Presets();
            // The bubble and the character further down are both given the gameplay's list of
            // anchors.
            const auto bubble = LevelSceneParts::AddMainItemBubble(w, c, object, gameplay.Anchors(), 0.7f);
            gameplay.SetBubble(bubble.bubble, bubble.holder);
            std::vector<engine::Transform*> places;
            engine::GameObject& panel = MakePanel(w, c, object, places);
            gameplay.SetPanel(&panel, places);
            gameplay.SetAnimator(LevelSceneParts::AddCharacter(w, c, object, gameplay.Anchors()));
            return object;
        });
}

} // namespace

std::string PracticeTemplates::GameplayPath(int categoryId) {
    return "Gameplay/Practice/Category_" +
           std::string(core::utils::EnumName(static_cast<CategoryID>(categoryId)));
}

// Three layouts of five spots: three above two, two above three, and an uneven one. The lowest
// spot is at -0.9 and the tray's upper edge is at about -2.58; keep that distance in mind when
// adding a layout, as an outline reaches below its spot.
const std::vector<WaypointsPreset>& PracticeTemplates::Presets() {
    // Right of the bubble and the character, above the panel, inside the 4:3 middle.
    static const std::vector<WaypointsPreset> presets{
        {{{-0.4f, 2.05f}, {2.4f, 2.05f}, {5.2f, 2.05f}, {1.0f, -0.75f}, {3.8f, -0.75f}}},
        {{{1.0f, 2.05f}, {3.8f, 2.05f}, {-0.4f, -0.75f}, {2.4f, -0.75f}, {5.2f, -0.75f}}},
        {{{-0.4f, 1.7f}, {2.4f, 2.2f}, {5.2f, 1.7f}, {0.9f, -0.9f}, {4.0f, -0.7f}}},
    };
    return presets;
}

void PracticeTemplates::Register(engine::World& world, const GameplayItemsConfig& config) {
    std::set<std::string> made;
    for (const auto& record : config.Records()) {
        if (record.LevelId != core::LevelId::Practice) continue;
        // A copy, since the main item is appended to it and the record must stay as it is.
        std::vector<std::string> names = record.StoredAdditionalItems();
        if (record.IsMainItemExist()) names.push_back(record.MainItem);
        // The set lets a path through once, so an item found in several sets, or as both main and
        // additional item, gets one template.
        for (const auto& name : names)
            if (const std::string path = record.ItemPath(name); made.insert(path).second)
                RegisterDragItem(world, path, name);
    }
    // Category ids run from 1 to 7. AddGameplay has the same range; if the two differ, the
    // controller may be given a path without a template.
    for (int category = 1; category <= 7; ++category)
        RegisterGameplay(world, static_cast<CategoryID>(category));
}

// Adds to the list without clearing it, so it is meant for one call per controller.
void PracticeTemplates::AddGameplay(BaseGameplayController& controller) {
    for (int category = 1; category <= 7; ++category)
        controller.CategoriesGameplay().push_back(
            {static_cast<CategoryID>(category), GameplayPath(category)});
}

} // namespace gameplay
