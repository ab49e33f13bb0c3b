/*
 * Builds the select-right level's content in code and registers it with the world as templates,
 * each a path with a factory function. Register walks the config records to register the item
 * templates, one gameplay template per category found there, and the puff. AddGameplay then
 * creates the wrong-drag executor and gives the level's controller the paths of the gameplay
 * templates to use. The two halves share no state and meet only through path strings, so a path
 * handed over in AddGameplay must be one that Register has made.
 */
#include "gameplay/scenes/SelectRightTemplates.h"

#include "core/files/JsonSettings.h"
#include "core/popups/PopupArt.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/UIDragFollower.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/cycle/CurrentCycle.h"
#include "gameplay/install/DranAndDropFromBubbleWrongDragExecutorInstaller.h"
#include "gameplay/items/DragAndDropFromBubbleItem.h"
#include "gameplay/items/DragAndDropFromBubbleTarget.h"
#include "gameplay/items/KidsBubbleController.h"
#include "gameplay/level/BaseGameplayController.h"
#include "gameplay/level/DragSubmoduleGameplayController.h"
#include "gameplay/mechanics/DranAndDropFromBubbleWrongDragExecutor.h"
#include "gameplay/scenes/LevelArt.h"
#include "gameplay/scenes/LevelSceneParts.h"
#include "gameplay/tutorial/DragFingerTutorialItem.h"
#include "gameplay/tutorial/DragTutorialItem.h"

#include <set>

namespace gameplay {
namespace {

using engine::Vec2;
using engine::Vec3;

// The two scales sit on the place transforms, not on the item template. A basket place is scaled
// to 0.5 against 0.82 in a bubble, about 61 percent of it.
constexpr float BubbleSize = 3.7f;
constexpr float BubbleItemScale = 0.82f;
constexpr float BasketItemScale = 0.5f;

// The factory outlives this call, so it captures the name by value. A reference would dangle once
// Register's loop moves on.
void RegisterBubbleItem(engine::World& world, const std::string& path, const std::string& name) {
    world.RegisterTemplate(
        path,
        [name](engine::World& w, engine::Transform* parent, engine::Container& c) -> engine::GameObject& {
            engine::GameObject& object = LevelSceneParts::MakeDragObject(w, c, parent, name);
            // The picture is found by its child name, so this string must stay in step with the
            // object that MakeDragObject builds.
            engine::Transform* visual = object.FindChild("Visual");
            auto& item = object.AddComponent<DragAndDropFromBubbleItem>();
            item.Inject(c);
            item.SetItem(visual);
            item.SetFingerOffset({-0.6f, 0.6f});
            // Only the right item of a turn is available: the hint shows which one goes into the basket.
            auto& ghost = object.AddComponent<DragTutorialItem>();
            ghost.Inject(c);
            ghost.SetTutorialVoice({"v_Gameplay.SelectRight.Tutorial"});
            // The hand hint uses the same voice key as the ghost hint above; change both together.
            auto& hand = object.AddComponent<DragFingerTutorialItem>();
            hand.Inject(c);
            hand.SetTutorialVoice({"v_Gameplay.SelectRight.Tutorial"});
            hand.SetFingerRotation(20);
            return object;
        });
}

// A grey puff where a popped item was.
void RegisterPuff(engine::World& world) {
    // One play gives a single burst of 12 particles, because the steady rate is zero and looping
    // is off. Nothing starts it by itself, as playOnAwake is off, so whoever creates the puff has
    // to play it. Particles live up to 0.5 seconds, longer than the 0.3 second duration, so the
    // object must not be removed as soon as the duration is over.
    world.RegisterTemplate(
        SelectRightTemplates::WrongParticlesPath,
        [](engine::World& w, engine::Transform* parent, engine::Container&) -> engine::GameObject& {
            engine::GameObject& object = w.CreateObject("WrongPuff", parent);
            auto& particles = object.AddComponent<engine::ParticleSystem>();
            auto& s = particles.GetSettings();
            s.looping = false;
            s.playOnAwake = false;
            s.duration = 0.3f;
            s.rateOverTime = 0;
            s.bursts = {{0, 12}};
            s.startLifetime = {0.25f, 0.5f};
            s.startSpeed = {1.5f, 3};
            s.startSize = {0.15f, 0.3f};
            s.startColor = {0.85f, 0.85f, 0.9f, 0.9f};
            s.spread = 180;
            s.timeKind = engine::TimeKind::Scaled;
            particles.SetSortingOrder(20);
            return object;
        });
}

// A bubble with its item place beside (not inside) the picture, so the bubble can hide while its item is
// dragged on.
KidsBubbleController& MakeBubble(engine::World& w, engine::Container& c, engine::Transform& parent, Vec2 at,
                                 int index) {
    // The index only goes into the object's name; the position is local to the gameplay object.
    engine::GameObject& object = w.CreateObject("Bubble_" + std::to_string(index), &parent);
    object.GetTransform().SetLocalPosition({at, 0});
    engine::GameObject& visual = w.CreateObject("BubbleVisual", &object.GetTransform());
    // Picture can return null. The bubble is then still built and usable as a holder, just without
    // an image.
    if (auto* picture = LevelArt::Picture(w, c, visual.GetTransform(), "Gameplay/UI/Bubble", BubbleSize))
        picture->SetSortingOrder(5);
    engine::GameObject& place = w.CreateObject("PreviewWP", &object.GetTransform());
    place.GetTransform().SetLocalPosition({0, 0.12f, -0.5f});
    place.GetTransform().SetLocalScale({BubbleItemScale, BubbleItemScale, 1});
    auto& bubble = object.AddComponent<KidsBubbleController>();
    // TryResolve may find no tween engine, and the pointer is passed on as it is.
    bubble.SetTweens(c.TryResolve<engine::TweenEngine>());
    bubble.SetBubble(&visual.GetTransform());
    bubble.SetPreviewWP(&place.GetTransform());
    return bubble;
}

// The basket the right items go into, one small place each, with its glitter when one lands.
DragAndDropFromBubbleTarget& MakeBasket(engine::World& w, engine::Container& c, engine::Transform& parent) {
    engine::GameObject& object = w.CreateObject("CommonTarget", &parent);
    object.GetTransform().SetLocalPosition({4.45f, -0.35f, 0.5f});
    core::PopupArt art(w, c);
    // The panel, the rim and the collider all take their measures from this size, so the drop area
    // stays equal to the drawn basket. The rim, for example, sits at 4.9 / 2 - 0.35 = 2.1 above
    // the centre and is 3.7 - 0.5 = 3.2 wide.
    const Vec2 size{3.7f, 4.9f};
    art.Panel(object.GetTransform(), {0, 0}, size, 0.7f, {0.98f, 0.86f, 0.62f}, {0.72f, 0.47f, 0.24f}, 0.1f,
              2);
    art.RoundedRect(object.GetTransform(), {0, size.y / 2 - 0.35f}, {size.x - 0.5f, 0.18f}, 0.09f,
                    {0.72f, 0.47f, 0.24f, 0.6f}, {0, 0, 0, 0}, 0, 3, "Rim");
    // The array length is BasketPlaces, so raising that constant also needs new spots here;
    // entries left out would not get a position of their own.
    const Vec2 spots[SelectRightTemplates::BasketPlaces] = {
        {-0.85f, 1.35f}, {0.85f, 1.35f}, {-0.85f, -0.2f}, {0.85f, -0.2f}, {0, -1.7f}};
    std::vector<engine::Transform*> places;
    for (int i = 0; i < SelectRightTemplates::BasketPlaces; ++i) {
        art.Disc(object.GetTransform(), spots[i], 1.45f, {1, 1, 1, 0.55f}, {0.72f, 0.47f, 0.24f, 0.5f}, 0.05f,
                 3);
        engine::GameObject& place = w.CreateObject("Place_" + std::to_string(i), &object.GetTransform());
        // The basket itself is at z 0.5, so a place at local z -0.6 ends up at -0.1 in the
        // gameplay object's space.
        place.GetTransform().SetLocalPosition({spots[i], -0.6f});
        place.GetTransform().SetLocalScale({BasketItemScale, BasketItemScale, 1});
        places.push_back(&place.GetTransform());
    }
    auto& collider = object.AddComponent<engine::BoxCollider>(Vec3{size.x, size.y, 0});
    auto& target = object.AddComponent<DragAndDropFromBubbleTarget>();
    target.SetTweens(c.TryResolve<engine::TweenEngine>());
    target.SetCollider(&collider);
    // The waypoints keep the order of the spots: top left, top right, middle left, middle right,
    // then the single one at the bottom centre.
    target.SetWaypoints(places);
    return target;
}

void RegisterGameplay(engine::World& world, CategoryID category) {
    world.RegisterTemplate(
        SelectRightTemplates::GameplayPath(static_cast<int>(category)),
        [category](engine::World& w, engine::Transform* parent, engine::Container& c) -> engine::GameObject& {
            // The enum name becomes part of the object name and the voice keys here, and of the
            // template path in GameplayPath. Renaming a category value therefore changes its voice
            // keys too.
            const std::string categoryName(core::utils::EnumName(category));
            engine::GameObject& object = w.CreateObject("SelectRight_" + categoryName, parent);
            auto& gameplay = object.AddComponent<DragSubmoduleGameplayController>();
            gameplay.Inject(c);
            gameplay.SetCategory(category);
            std::vector<std::string> starts;
            // Makes five keys ending in _1 to _5 for every category, without checking that such
            // voices exist.
            for (int n = 1; n <= 5; ++n)
                starts.push_back("v_Gameplay.SelectRight.Start." + categoryName + "_" + std::to_string(n));
            gameplay.SetStartVoices(std::move(starts));
            gameplay.SetEndGameVoice("v_Gameplay.SelectRight.Finish");
            const auto main = LevelSceneParts::AddMainItemBubble(w, c, object, gameplay.Anchors(), 0.7f);
            gameplay.SetBubble(main.bubble, main.holder);
            // With a size of 3.7 the bubbles reach at most x = 0.55 + 1.85 = 2.4, while the
            // basket's left edge is at 4.45 - 1.85 = 2.6. Their centres are 4.05 apart vertically,
            // which leaves 0.35 between them. Check these gaps when changing BubbleSize or the
            // basket's size.
            std::vector<BubbleController*> bubbles{
                &MakeBubble(w, c, object.GetTransform(), {0.55f, 1.75f}, 0),
                &MakeBubble(w, c, object.GetTransform(), {0.55f, -2.3f}, 1)};
            gameplay.SetBubbles(std::move(bubbles));
            gameplay.SetCommonTarget(&MakeBasket(w, c, object.GetTransform()));
            gameplay.SetAnimator(LevelSceneParts::AddCharacter(w, c, object, gameplay.Anchors()));
            return object;
        });
}

} // namespace

// Both registration and AddGameplay build the path here, which keeps the two sides equal. The id
// is cast straight to CategoryID, so it has to be a real category value.
std::string SelectRightTemplates::GameplayPath(int categoryId) {
    return "Gameplay/SelectRight/Category_" +
           std::string(core::utils::EnumName(static_cast<CategoryID>(categoryId)));
}

void SelectRightTemplates::Register(engine::World& world, const GameplayItemsConfig& config) {
    // Several records can name the same item. The insert succeeds only the first time a path is
    // seen, so each path is registered once, with the name from the first record that uses it.
    std::set<std::string> made;
    std::set<CategoryID> categories;
    for (const auto& record : config.Records()) {
        if (record.LevelId != core::LevelId::SelectRight) continue;
        categories.insert(record.CategoryId);
        std::vector<std::string> names = record.StoredAdditionalItems();
        // A record without a main item adds only its additional items, so no template is made for
        // a missing name.
        if (record.IsMainItemExist()) names.push_back(record.MainItem);
        for (const auto& name : names)
            if (const std::string path = record.ItemPath(name); made.insert(path).second)
                RegisterBubbleItem(world, path, name);
    }
    // The set holds each category once, however many records it has.
    for (CategoryID category : categories)
        RegisterGameplay(world, category);
    RegisterPuff(world);
}

void SelectRightTemplates::AddGameplay(engine::World& world, engine::Container& c,
                                       BaseGameplayController& controller) {
    // Created without a parent, so it belongs to the scene and is shared by the categories'
    // gameplays.
    engine::GameObject& object = world.CreateObject("WrongDragExecutor");
    auto& executor = object.AddComponent<DranAndDropFromBubbleWrongDragExecutor>();
    executor.Inject(c);
    executor.SetWrongParticles(WrongParticlesPath);
    // Installed only after injection and the particle path are done, so whoever resolves the
    // executor gets it fully set up.
    DranAndDropFromBubbleWrongDragExecutorInstaller::Install(c, executor);
    // Takes the categories, by ids 1 to 7, whose cycle puts SelectRight right after Practice. This
    // choice comes from the cycle while Register's comes from the config, so a category picked
    // here also needs a select-right record there. A new category with a higher id needs a larger
    // bound.
    for (int category = 1; category <= 7; ++category)
        if (CurrentCycle::NextLevelAfter(core::LevelId::Practice, static_cast<CategoryID>(category)) ==
            core::LevelId::SelectRight)
            controller.CategoriesGameplay().push_back(
                {static_cast<CategoryID>(category), GameplayPath(category)});
}

} // namespace gameplay
