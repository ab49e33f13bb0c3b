/*
 * Teaches the world how to build the hidden-object level: Register stores builder functions under
 * resource paths, and an item or a gameplay is made only when one of those builders runs. A
 * builder gets its world, parent and container at that moment, so it carries copies of the names
 * and presets it needs. GameplayPath yields both the key used here and the path LevelScene gives
 * its controller, which keeps the two in step. MakeProgressBar works differently and builds the
 * icon row at once. Sorting orders tie the pieces together: item 2, cover 6, row 17 to 19, icons
 * 21 and 22, stars 30.
 */
#include "gameplay/scenes/HiddenObjectTemplates.h"

#include "core/files/JsonSettings.h"
#include "core/popups/PopupArt.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraAnchor.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/items/RightWrongClickItem.h"
#include "gameplay/level/HiddenObjectGameController.h"
#include "gameplay/progress/ItemsProgressBar.h"
#include "gameplay/progress/ItemsProgressBarItem.h"
#include "gameplay/scenes/LevelArt.h"
#include "gameplay/scenes/TitleCharacter.h"
#include "gameplay/tutorial/TapTutorialItem.h"

#include <array>
#include <set>

namespace gameplay {
namespace {

using engine::Vec2;
using engine::Vec3;

// The disc under an icon is 0.85 + 0.12 = 0.97 wide, so a spacing of 1.15 leaves 0.18 between
// neighbours; larger icons need a larger spacing too.
constexpr float IconSize = 0.85f;
constexpr float IconSpacing = 1.15f;
// Nearly as large as the item's 1.9, so the offset decides what stays in sight. At x 0.72 a
// full-width cover spans -0.205 to 1.645 and the item -0.95 to 0.95, which leaves 0.745 of its
// left side free.
constexpr float CoverSize = 1.85f;
constexpr float CoverDepth = -0.4f; // in front of the item it hides

// Where a place's cover stands against its item: it hides a side or a corner, never the whole picture.
constexpr std::array<Vec2, 5> CoverOffsets{
    {{0.72f, -0.55f}, {-0.72f, -0.5f}, {0.05f, -0.78f}, {0.78f, 0.12f}, {-0.78f, 0.18f}}};

// A place picks its kind by its number modulo the list's size, so the order counts and a list must
// not be empty. Four kinds against five offsets give 20 pairings before they repeat; the default's
// five kinds run in step with the offsets, so there a kind keeps one offset.
std::vector<std::string> CoverKinds(CategoryID category) {
    switch (category) {
    case CategoryID::Animals:
        return {"Bush", "Rock", "Grass", "Flowers"};
    case CategoryID::Plants:
        return {"Grass", "Flowers", "Bush", "Crate"};
    case CategoryID::Transport:
        return {"Crate", "Bush", "Rock", "Grass"};
    case CategoryID::Professions:
        return {"Crate", "Bush", "Flowers", "Rock"};
    default:
        return {"Bush", "Rock", "Grass", "Crate", "Flowers"};
    }
}

// Makes one cover, for a real place as well as for a decoy. It adds no collider and no UIItem, so
// a cover is a picture only.
void Cover(engine::World& w, engine::Container& c, engine::Transform& parent, const std::string& kind,
           Vec3 at, bool mirrored) {
    engine::GameObject& cover = w.CreateObject("Cover_" + kind, &parent);
    cover.GetTransform().SetLocalPosition(at);
    // Picture gives null when no sprite library is bound; the cover object then stays in the scene
    // without a look.
    if (auto* picture = LevelArt::Picture(w, c, cover.GetTransform(), "Gameplay/HiddenObject/Covers/" + kind,
                                          CoverSize)) {
        picture->SetSortingOrder(6);
        if (mirrored) {
            // Picture has already fitted the sprite to CoverSize through its scale, so only the
            // sign of x is turned; writing a plain -1 would lose the fitted size.
            engine::Vec3 s = picture->GetTransform().LocalScale();
            picture->GetTransform().SetLocalScale({-s.x, s.y, s.z});
        }
    }
}

// A hidden item: the picture (outside "Visual", so it stays in sight although the level never prepares its
// items), a ring that flashes on a wrong tap, and its icon for the row: coloured, and a dark shadow of it.
void RegisterHiddenItem(engine::World& world, const std::string& path, const std::string& name) {
    // The builder outlives the loop in Register that supplies the name, hence the capture by copy.
    world.RegisterTemplate(
        path,
        [name](engine::World& w, engine::Transform* parent, engine::Container& c) -> engine::GameObject& {
            engine::GameObject& object = w.CreateObject("Item_" + name, parent);
            const std::string picturePath = "Gameplay/Items/" + name;
            if (auto* picture = LevelArt::Picture(w, c, object.GetTransform(), picturePath,
                                                  HiddenObjectTemplates::ItemSize))
                picture->SetSortingOrder(2);
            w.CreateObject("Visual", &object.GetTransform());
            w.CreateObject("Contour", &object.GetTransform());
            core::PopupArt art(w, c);
            // At 1.9 * 1.2 = 2.28 wide the disc reaches 0.19 beyond a full-size picture on either
            // side, and order 1 keeps it behind the picture's 2.
            auto& outline = art.Disc(object.GetTransform(), {0, 0}, HiddenObjectTemplates::ItemSize * 1.2f,
                                     {1, 0.4f, 0.4f, 0.25f}, {1, 0.3f, 0.3f, 1}, 0.08f, 1);
            // Hidden twice over: a flash has to enable the renderer as well as raise its alpha.
            outline.SetAlpha(0);
            outline.SetEnabled(false);

            engine::GameObject& icon = w.CreateObject("ProgressIcon", &object.GetTransform());
            auto& iconItem = icon.AddComponent<ItemsProgressBarItem>();
            iconItem.SetTweens(c.TryResolve<engine::TweenEngine>());
            // Either list stays empty when its picture is null, and the icon is then handed over
            // without those sprites.
            std::vector<engine::Renderer*> colored, shadow;
            if (auto* s = LevelArt::Picture(w, c, icon.GetTransform(), picturePath, IconSize, "Shadow")) {
                s->SetColor({0.22f, 0.17f, 0.38f, 0.5f});
                s->SetSortingOrder(21);
                shadow.push_back(s);
            }
            if (auto* p = LevelArt::Picture(w, c, icon.GetTransform(), picturePath, IconSize, "Colored")) {
                p->SetSortingOrder(22);
                colored.push_back(p);
            }
            iconItem.SetSprites(std::move(colored), std::move(shadow));

            // The box is a full square whatever the picture's shape, so a narrow or flat picture
            // can also be tapped a little beside its shorter side.
            object.AddComponent<engine::BoxCollider>(
                Vec3{HiddenObjectTemplates::ItemSize, HiddenObjectTemplates::ItemSize, 0});
            object.AddComponent<engine::UIItem>();
            auto& item = object.AddComponent<RightWrongClickItem>();
            item.Inject(c);
            item.SetVoices("v_Items." + name, "v_Items." + name + ".More");
            item.SetOutline(&outline);
            item.SetProgressBarObj(&iconItem);
            // The hint: a tapping hand at the item, which the child may not have found behind its cover.
            auto& hint = object.AddComponent<TapTutorialItem>();
            hint.Inject(c);
            hint.SetTutorialVoice({"v_Gameplay.HiddenObject.Tutorial"});
            return object;
        });
}

// A burst of golden stars behind the found item in the middle of the screen.
engine::ParticleSystem& FoundParticles(engine::World& w, engine::Transform& parent) {
    engine::GameObject& object = w.CreateObject("FoundParticles", &parent);
    // In front of the found item, which comes 50 units towards the viewer.
    object.GetTransform().SetLocalPosition({0, 0, -HiddenObjectGameController::TowardsViewer - 5});
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    auto& s = particles.GetSettings();
    s.looping = false;
    s.playOnAwake = false;
    s.duration = 0.6f;
    // The rate adds nothing, so all 36 stars come from the one burst at time 0, and without
    // looping it is not repeated by itself. They live 0.6 to 1.1 s, so some outlast the duration
    // of 0.6 s.
    s.rateOverTime = 0;
    s.bursts = {{0, 36}};
    s.startLifetime = {0.6f, 1.1f};
    s.startSpeed = {5, 9};
    s.startSize = {0.2f, 0.42f};
    s.startColor = {1.0f, 0.84f, 0.25f};
    s.spread = 180;
    s.timeKind = engine::TimeKind::Scaled;
    particles.SetSortingOrder(30);
    return particles;
}

// Stores the builder of one category's gameplay. The presets are taken and captured by value,
// since the builder runs after the caller's list is gone.
void RegisterGameplay(engine::World& world, CategoryID category, std::vector<WaypointsPreset> presets) {
    world.RegisterTemplate(
        HiddenObjectTemplates::GameplayPath(static_cast<int>(category)),
        [category, presets](engine::World& w, engine::Transform* parent,
                            engine::Container& c) -> engine::GameObject& {
            const std::string name(core::utils::EnumName(category));
            engine::GameObject& object = w.CreateObject("HiddenObject_" + name, parent);
            auto& gameplay = object.AddComponent<HiddenObjectGameController>();
            gameplay.Inject(c);
            gameplay.SetCategory(category);
            // Five voice keys that differ in their last number; for a category named Animals they
            // run from "v_Gameplay.HiddenObject.Start.Animals_1" to "..._5".
            std::vector<std::string> starts;
            for (int n = 1; n <= 5; ++n)
                starts.push_back("v_Gameplay.HiddenObject.Start." + name + "_" + std::to_string(n));
            gameplay.SetStartVoices(std::move(starts));
            gameplay.SetEndGameVoice("v_Gameplay.HiddenObject.Finish");
            // Copied, not moved: the captured presets must still be whole if the same builder runs
            // again.
            gameplay.WaypointsPresets() = presets;

            const std::vector<std::string> kinds = CoverKinds(category);
            // The decorator is kept by the gameplay and used after this builder has returned. It
            // holds world and container as plain pointers, so both must outlive it, while the
            // kinds are its own copy.
            engine::World* world = &w;
            engine::Container* container = &c;
            gameplay.SetPlaceDecorator([world, container, kinds](engine::GameObject& place) {
                const std::string& n = place.Name();
                // The number after the last underscore of the place's name picks its cover, so a
                // place looks the same each time. A name without an underscore counts as 0; after
                // an underscore a number must follow, or std::stoul throws.
                const std::size_t i =
                    n.rfind('_') == std::string::npos ? 0 : std::stoul(n.substr(n.rfind('_') + 1));
                // For Animals, place number 7 takes offset 7 % 5 = 2, which is {0.05, -0.78}, and
                // kind 7 % 4 = 3, "Flowers"; its x is not negative, so the picture is not
                // mirrored.
                const Vec2 offset = CoverOffsets[i % CoverOffsets.size()];
                Cover(*world, *container, place.GetTransform(), kinds[i % kinds.size()],
                      {offset.x, offset.y, CoverDepth}, offset.x < 0);
            });

            // Covers with nothing behind them, so that a cover alone does not give a place away.
            engine::GameObject& decoys = w.CreateObject("Decoys", &object.GetTransform());
            const auto& spots = HiddenObjectTemplates::DecoyCovers();
            // The kind is shifted by one against the places' rule, so spot 0 of Animals gets
            // "Rock" where place 0 gets "Bush". Every second decoy is mirrored.
            for (std::size_t i = 0; i < spots.size(); ++i)
                Cover(w, c, decoys.GetTransform(), kinds[(i + 1) % kinds.size()], {spots[i], CoverDepth},
                      i % 2);

            gameplay.SetFoundParticles(&FoundParticles(w, object.GetTransform()));

            // The title character, small in the lower left corner, cheering at every find.
            engine::GameObject& characterAnchor = w.CreateObject("CharacterAnchor", &object.GetTransform());
            characterAnchor.GetTransform().SetLocalPosition({0, 0, -1});
            auto& characterPoint = characterAnchor.AddComponent<engine::CameraAnchor>();
            characterPoint.SetAnchorPoint(engine::AnchorPoint::LowerLeft);
            // Counted from the lower left corner, positive values move the point right and up into
            // the picture.
            characterPoint.SetAnchorOffsetPixels({125, 150});
            // The builder is given no camera, so none is set on the anchor here; listing it in
            // Anchors() puts it within the gameplay's reach.
            gameplay.Anchors().emplace_back(&characterPoint);
            gameplay.SetAnimator(TitleCharacter::Build(w, c, characterAnchor.GetTransform(), 2.3f));
            return object;
        });
}

} // namespace

// The id must be the number of a CategoryID value, because its name becomes part of the path.
std::string HiddenObjectTemplates::GameplayPath(int categoryId) {
    return "Gameplay/HiddenObject/Category_" +
           std::string(core::utils::EnumName(static_cast<CategoryID>(categoryId)));
}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<engine::Vec2>& HiddenObjectTemplates::DecoyCovers() {
    // All on the ground or the hills: a rock or a crate never hangs in the sky.
    static const std::vector<engine::Vec2> spots{{-3.2f, -3.8f}, {2.6f, -3.8f}, {5.6f, -3.8f}, {-0.4f, -1.8f},
                                                 {-3.0f, -1.6f}, {5.0f, -1.6f}, {2.0f, 0.0f},  {-0.2f, 0.4f}};
    return spots;
}

void HiddenObjectTemplates::Register(engine::World& world, const GameplayItemsConfig& config) {
    // Several records may lead to the same item path; the set lets each path be registered once,
    // with the name from the first record that has it.
    std::set<std::string> made;
    for (const auto& record : config.Records()) {
        if (record.LevelId != core::LevelId::HiddenObject) continue;
        // A local copy, so that adding the main item does not change the record.
        std::vector<std::string> names = record.StoredAdditionalItems();
        if (record.IsMainItemExist()) names.push_back(record.MainItem);
        for (const auto& name : names) {
            const std::string path = record.ItemPath(name);
            if (made.insert(path).second) RegisterHiddenItem(world, path, name);
        }
    }
    // The range must match the loop in LevelScene::Build, which hands out a path for each of these
    // categories. All seven get the same presets.
    for (int category = 1; category <= 7; ++category)
        RegisterGameplay(world, static_cast<CategoryID>(category),
                         config.LevelWaypointsPresets(core::LevelId::HiddenObject));
}

// Builds the row for the top of the screen, with its empty places, and returns it as a bar the
// controller can use like the plain one.
ItemsProgressBar& HiddenObjectTemplates::MakeProgressBar(engine::World& world, engine::Container& c,
                                                         engine::Camera& camera) {
    engine::GameObject& object = world.CreateObject("ProgressBar");
    object.GetTransform().SetLocalPosition({0, 0, -1});
    auto& anchor = object.AddComponent<engine::CameraAnchor>();
    anchor.SetAnchorPoint(engine::AnchorPoint::UpperCenter);
    anchor.SetAnchorOffsetPixels({0, -58});
    anchor.SetAnchorCamera(&camera);
    core::PopupArt art(world, c);
    // With five places the track is 1.15 * 5 + 0.25 = 6 wide and 0.85 + 0.3 = 1.15 high. Half the
    // height as corner radius makes its ends round.
    const float width = IconSpacing * IconPlaces + 0.25f, height = IconSize + 0.3f;
    // Shadow 17, track 18 and discs 19 stay below the items' icons at 21 and 22; an order raised
    // past those would hide the icons.
    art.RoundedRect(object.GetTransform(), {0, -0.06f}, {width + 0.08f, height + 0.08f}, (height + 0.08f) / 2,
                    {0.09f, 0.06f, 0.2f, 0.22f}, {0, 0, 0, 0}, 0, 17, "Shadow");
    art.RoundedRect(object.GetTransform(), {0, 0}, {width, height}, height / 2, LevelArt::Cream,
                    LevelArt::LeafEdge, 0.07f, 18, "Track");
    std::vector<engine::GameObject*> places;
    for (int i = 0; i < IconPlaces; ++i) {
        engine::GameObject& place =
            world.CreateObject("IconPlace_" + std::to_string(i), &object.GetTransform());
        // Centres the row on the anchor: (0 - 2) * 1.15 = -2.3 for the first place, 0 for the
        // third and 2.3 for the last. Dividing by 2.0f also keeps an even number of places
        // centred.
        place.GetTransform().SetLocalPosition({(i - (IconPlaces - 1) / 2.0f) * IconSpacing, 0, -0.1f});
        art.Disc(place.GetTransform(), {0, 0}, IconSize + 0.12f, {1, 1, 1, 0.85f}, {0.85f, 0.8f, 0.95f},
                 0.04f, 19);
        places.push_back(&place);
    }
    auto& bar = object.AddComponent<ItemsProgressBar>();
    bar.SetTweens(c.TryResolve<engine::TweenEngine>());
    // The waypoints keep the order of creation, from left to right.
    bar.ItemWaypoints().assign(places.begin(), places.end());
    return bar;
}

} // namespace gameplay
