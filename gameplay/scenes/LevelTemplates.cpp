/*
 * Turns the item-set table into object templates. Registering builds no objects: each helper
 * stores a lambda under a path, and when the world is asked for that path the lambda creates the
 * object tree, adds the components and joins them up through setters. The lambdas capture their
 * settings by value, so they don't lean on the table once registration is over. The path strings
 * link a template to whoever asks for it, so a path has to change on both sides together. The
 * other level families register through their own classes from the same entry point.
 */
#include "gameplay/scenes/LevelTemplates.h"

#include "core/files/JsonSettings.h"
#include "core/popups/PopupArt.h"
#include "core/utils/Random.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/CameraAnchor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureRenderer.h"
#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/items/BaseClickItem.h"
#include "gameplay/level/FamiliarizationGameplayController.h"
#include "gameplay/level/GamePlayBackground.h"
#include "gameplay/progress/WinParticle.h"
#include "gameplay/scenes/HiddenObjectTemplates.h"
#include "gameplay/scenes/LevelArt.h"
#include "gameplay/scenes/PracticeTemplates.h"
#include "gameplay/scenes/SelectRightTemplates.h"
#include "gameplay/scenes/PaintingTemplates.h"
#include "gameplay/scenes/RinkleTemplates.h"
#include "gameplay/scenes/TitleCharacter.h"
#include "gameplay/tutorial/TapTutorialItem.h"

#include <set>

namespace gameplay {
namespace {

using engine::Vec2;
using engine::Vec3;

// The root and its waypoint presets are made whether or not the picture loads. When
// LevelArt::Picture gives null, the component is left without a picture, so a missing image costs
// the scene its backdrop but not its waypoints.
void RegisterBackground(engine::World& world, const std::string& path, GameplayBackgroundConfig background) {
    world.RegisterTemplate(
        path,
        [background](engine::World& w, engine::Transform* parent,
                     engine::Container& c) -> engine::GameObject& {
            engine::GameObject& object = w.CreateObject("Background", parent);
            auto& component = object.AddComponent<GamePlayBackground>();
            component.WaypointPresets() = background.WaypointPresets;
            if (auto* picture = LevelArt::Picture(w, c, object.GetTransform(), background.Picture, 20.0f)) {
                picture->SetSortingOrder(-100);
                component.SetPicture(picture);
            }
            return object;
        });
}

// A tap item: its picture under "Visual", a soft glow behind it under "Contour", a collider a
// small finger finds easily.
void RegisterClickItem(engine::World& world, const std::string& path, const std::string& name) {
    world.RegisterTemplate(
        path,
        [name](engine::World& w, engine::Transform* parent, engine::Container& c) -> engine::GameObject& {
            engine::GameObject& object = w.CreateObject("Item_" + name, parent);
            // The glow of the item that waits for its tap; it fades once the item is tapped.
            engine::GameObject& contour = w.CreateObject("Contour", &object.GetTransform());
            contour.GetTransform().SetLocalPosition({0, 0, 0.05f});
            core::PopupArt art(w, c);
            // The disc is 1.16 times the item's size across, so about 8% of that size shows past
            // the picture on each side. Order 1 keeps it under the picture, which has order 2.
            art.Disc(contour.GetTransform(), {0, 0}, LevelArt::ItemSize * 1.16f, {1, 1, 1, 0.5f},
                     {1, 1, 1, 0.8f}, 0.05f, 1);
            engine::GameObject& visual = w.CreateObject("Visual", &object.GetTransform());
            if (auto* picture = LevelArt::Picture(w, c, visual.GetTransform(), "Gameplay/Items/" + name,
                                                  LevelArt::ItemSize))
                picture->SetSortingOrder(2);
            // The collider and the touch item sit on the root and don't depend on the picture, so
            // an item whose picture is missing can still be tapped.
            object.AddComponent<engine::BoxCollider>(Vec3{LevelArt::ItemSize, LevelArt::ItemSize, 0});
            object.AddComponent<engine::UIItem>();
            auto& item = object.AddComponent<BaseClickItem>();
            item.Inject(c);
            item.SetVoices("v_Items." + name, "v_Items." + name + ".More");
            auto& hint = object.AddComponent<TapTutorialItem>();
            hint.Inject(c);
            hint.SetTutorialVoice({"v_Gameplay.Familiarization.Tutorial"});
            return object;
        });
}

// A soft round spot under each place, so an empty place still reads as "something comes here".
void DecoratePlace(engine::World& world, engine::Container& c, engine::GameObject& place) {
    core::PopupArt art(world, c);
    auto& spot =
        art.Disc(place.GetTransform(), {0, -1.0f}, 2.2f, {1, 1, 1, 0.45f}, {1, 1, 1, 0.7f}, 0.06f, 0);
    // Squashes the 2.2-wide disc to 2.2 * 0.32, about 0.7 high, so it looks like a spot on the
    // ground. The position set next is the one that counts, in place of the offset passed to Disc,
    // and its z of 0.2 pushes the spot behind what stands at the place.
    spot.GetTransform().SetLocalScale({1, 0.32f, 1});
    spot.GetTransform().SetLocalPosition({0, -1.05f, 0.2f});
}

void RegisterFamiliarizationGameplay(engine::World& world, CategoryID category,
                                     std::vector<WaypointsPreset> presets) {
    world.RegisterTemplate(
        LevelTemplates::FamiliarizationGameplayPath(static_cast<int>(category)),
        [category, presets](engine::World& w, engine::Transform* parent,
                            engine::Container& c) -> engine::GameObject& {
            engine::GameObject& object =
                w.CreateObject("Familiarization_" + std::string(core::utils::EnumName(category)), parent);
            auto& gameplay = object.AddComponent<FamiliarizationGameplayController>();
            gameplay.Inject(c);
            gameplay.SetCategory(category);
            std::vector<std::string> starts;
            for (int n = 1; n <= 5; ++n)
                starts.push_back("v_Gameplay.Familiarization.Start." +
                                 std::string(core::utils::EnumName(category)) + "_" + std::to_string(n));
            gameplay.SetStartVoices(std::move(starts));
            gameplay.SetEndGameVoice("v_Gameplay.Familiarization.Finish");
            gameplay.WaypointsPresets() = presets;
            // The decorator can run after this builder has returned, so it holds plain pointers to
            // the world and the container. Both have to outlive the gameplay object.
            engine::World* world = &w;
            engine::Container* container = &c;
            gameplay.SetPlaceDecorator(
                [world, container](engine::GameObject& place) { DecoratePlace(*world, *container, place); });

            // The bubble that keeps the main item, up on the left, out of the places' way.
            engine::GameObject& bubbleAnchor = w.CreateObject("BubbleAnchor", &object.GetTransform());
            bubbleAnchor.GetTransform().SetLocalPosition({0, 0, -1});
            auto& bubbleAnchorPoint = bubbleAnchor.AddComponent<engine::CameraAnchor>();
            bubbleAnchorPoint.SetAnchorPoint(engine::AnchorPoint::UpperLeft);
            bubbleAnchorPoint.SetAnchorOffsetPixels({250, -300});
            gameplay.Anchors().emplace_back(&bubbleAnchorPoint);
            engine::GameObject& bubble = w.CreateObject("Bubble", &bubbleAnchor.GetTransform());
            // Scale 0 hides the bubble and everything under it, the holder included, until the
            // scale is raised. z is already 1, so only the two visible axes need to grow.
            bubble.GetTransform().SetLocalScale({0, 0, 1});
            if (auto* picture = LevelArt::Picture(w, c, bubble.GetTransform(), "Gameplay/UI/Bubble", 4.4f))
                picture->SetSortingOrder(5);
            engine::GameObject& holder = w.CreateObject("BubbleItemWP", &bubble.GetTransform());
            holder.GetTransform().SetLocalPosition({0, 0.15f, -0.5f});
            // The holder's scale multiplies with the bubble's: at bubble scale 1, an item put here
            // shows at 1.9 times its own size. The z of -0.5 above puts it in front of the
            // bubble's picture.
            holder.GetTransform().SetLocalScale({1.9f, 1.9f, 1});
            gameplay.SetBubble(&bubble, &holder);

            // The title character, down on the left, cheering at every right tap.
            engine::GameObject& characterAnchor = w.CreateObject("CharacterAnchor", &object.GetTransform());
            characterAnchor.GetTransform().SetLocalPosition({0, 0, -1});
            auto& characterPoint = characterAnchor.AddComponent<engine::CameraAnchor>();
            characterPoint.SetAnchorPoint(engine::AnchorPoint::LowerLeft);
            characterPoint.SetAnchorOffsetPixels({195, 215});
            gameplay.Anchors().emplace_back(&characterPoint);
            gameplay.SetAnimator(TitleCharacter::Build(w, c, characterAnchor.GetTransform(), 3.2f));
            return object;
        });
}

// The balloon's sizes are all multiplied by this, collider and burst particles included, so one
// change keeps the parts in proportion. At 1.6 the body is 1.76 by 2.08 units, about a fifth of
// the 10 units of visible height.
constexpr float BalloonScale = 1.6f;

// A balloon of one colour: a round body with a shine, a knot and a string; big enough to read across the
// room and to pop with a small finger.
void RegisterBalloon(engine::World& world, const std::string& path, engine::Color fill, engine::Color edge) {
    world.RegisterTemplate(
        path,
        [fill, edge](engine::World& w, engine::Transform* parent,
                     engine::Container& c) -> engine::GameObject& {
            constexpr float k = BalloonScale;
            engine::GameObject& object = w.CreateObject("Balloon", parent);
            core::PopupArt art(w, c);
            art.RoundedRect(object.GetTransform(), {0, -1.05f * k}, {0.05f * k, 0.9f * k}, 0.02f * k,
                            {1, 1, 1, 0.8f}, {0, 0, 0, 0}, 0, 0, "String");
            art.Disc(object.GetTransform(), {0, -0.62f * k}, 0.22f * k, edge, {0, 0, 0, 0}, 0, 1);
            // The corner radius is half the width, so the top and bottom are full half circles.
            // Orders 0 to 3 stack string, knot, body and shine, which hides the upper ends of the
            // string and the knot behind the body.
            art.RoundedRect(object.GetTransform(), {0, 0}, {1.1f * k, 1.3f * k}, 0.55f * k, fill, edge, 0.06f * k,
                            2, "Body");
            art.RoundedRect(object.GetTransform(), {-0.24f * k, 0.3f * k}, {0.2f * k, 0.36f * k}, 0.1f * k,
                            {1, 1, 1, 0.55f}, {0, 0, 0, 0}, 0, 3, "Shine");
            // Larger than the body by 0.1 * k on each axis, which gives 1.92 by 2.24 units, so a
            // tap just past the edge still counts. Most of the string hangs outside it.
            auto& blowCollider = object.AddComponent<engine::BoxCollider>(Vec3{1.2f * k, 1.4f * k, 0});
            object.AddComponent<engine::UIItem>();
            engine::GameObject& burst = w.CreateObject("Blow", &object.GetTransform());
            auto& particles = burst.AddComponent<engine::ParticleSystem>();
            auto& s = particles.GetSettings();
            // The burst waits to be played: it neither starts on awake nor loops. With a rate of 0
            // over time, its particles come only from the one burst entry.
            s.looping = false;
            s.playOnAwake = false;
            s.duration = 0.4f;
            s.rateOverTime = 0;
            s.bursts = {{0, 14}};
            s.startLifetime = {0.3f, 0.6f};
            s.startSpeed = {2, 4};
            s.startSize = {0.12f * k, 0.22f * k};
            s.startColor = fill;
            s.spread = 180;
            s.timeKind = engine::TimeKind::Scaled;
            particles.SetSortingOrder(4);
            auto& particle = object.AddComponent<WinParticle>();
            particle.Inject(c);
            particle.SetBlow(&blowCollider, &particles, "s_Gameplay.Common.Blow");
            particle.FindAllSprites();
            return object;
        });
}

} // namespace

// Registration and lookup should both go through here, or the two strings could drift apart. The
// id is cast to CategoryID without a check, so it must be one of the enum's values.
std::string LevelTemplates::FamiliarizationGameplayPath(int categoryId) {
    return "Gameplay/Familiarization/Category_" +
           std::string(core::utils::EnumName(static_cast<CategoryID>(categoryId)));
}

void LevelTemplates::Register(engine::World& world, const GameplayItemsConfig& config) {
    for (const auto& [path, background] : config.Backgrounds())
        RegisterBackground(world, path, background);
    // A name can appear in more than one record. insert().second is false for a path already seen,
    // so the first record registers the template and repeats are skipped.
    std::set<std::string> made;
    for (const auto& record : config.Records()) {
        if (record.LevelId != core::LevelId::Familiarization) continue;
        for (const auto& name : record.AllNames()) {
            const std::string path = record.ItemPath(name);
            if (made.insert(path).second) RegisterClickItem(world, path, name);
        }
    }
    // Ids 1 to 7 are cast straight to CategoryID, and each gets a template even when the table has
    // no records for it. A new category with a higher id needs this bound raised.
    for (int category = 1; category <= 7; ++category)
        RegisterFamiliarizationGameplay(world, static_cast<CategoryID>(category),
                                        config.LevelWaypointsPresets(core::LevelId::Familiarization));
    PracticeTemplates::Register(world, config);
    SelectRightTemplates::Register(world, config);
    HiddenObjectTemplates::Register(world, config);
    RinkleTemplates::Register(world, config);
    RegisterBalloon(world, "Gameplay/WinParticles/BalloonRed", {1.0f, 0.36f, 0.38f}, {0.78f, 0.18f, 0.26f});
    RegisterBalloon(world, "Gameplay/WinParticles/BalloonYellow", {1.0f, 0.8f, 0.2f}, {0.9f, 0.55f, 0.1f});
    RegisterBalloon(world, "Gameplay/WinParticles/BalloonBlue", {0.33f, 0.66f, 0.98f}, {0.15f, 0.4f, 0.8f});
    RegisterBalloon(world, "Gameplay/WinParticles/BalloonGreen", {0.4f, 0.82f, 0.4f}, {0.18f, 0.56f, 0.25f});
    RegisterBalloon(world, "Gameplay/WinParticles/BalloonPurple", {0.68f, 0.5f, 0.96f},
                    {0.42f, 0.26f, 0.76f});
    // Same shape as the balloons, string included, but with a fill alpha of 0.55, so the scene
    // shows through the body. The fill also colours the burst, so its particles are see-through
    // too.
    RegisterBalloon(world, "Gameplay/WinParticles/BubbleSoap", {0.75f, 0.92f, 1.0f, 0.55f}, {1, 1, 1, 0.9f});
    PaintingTemplates::Register(world, config);
}

} // namespace gameplay
