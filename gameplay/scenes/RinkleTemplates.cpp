/*
 * Registers the builders for a board of hexagons that a character crosses by hopping from one to
 * the next. Register adds one hexagon template per distinct item path and one gameplay template
 * per category. The gameplay builder lays out the places first, then turns the index lists of
 * BoardPaths into paths over those places, and last adds the start, the finish and the character.
 * The sizes of hexagons, rows and touch circles all derive from one radius. MakeProgressBar stands
 * apart: it builds the row of icon places at the top directly in the world.
 */
#include "gameplay/scenes/RinkleTemplates.h"

#include "core/popups/PopupArt.h"
#include "core/utils/Random.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/UIItem.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraAnchor.h"
#include "engine/render/ShapeSurfaces.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/level/BaseGameplayController.h"
#include "gameplay/progress/ItemsProgressBar.h"
#include "gameplay/progress/ItemsProgressBarItem.h"
#include "gameplay/rinkle/RinkleGameController.h"
#include "gameplay/rinkle/RinkleGorvel.h"
#include "gameplay/rinkle/RinkleHexagon.h"
#include "gameplay/scenes/LevelArt.h"
#include "gameplay/scenes/TitleCharacter.h"
#include "gameplay/tutorial/TapTutorialItem.h"

#include <cmath>
#include <set>

namespace gameplay {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// The resolution of the drawn hexagons. It is used both for drawing and for showing them, so a
// change alters their sharpness and hardly their size.
constexpr float PixelsPerUnit = 64;
// BoardPaths holds indexes worked out for 4 columns and 3 rows; changing either number means
// writing those lists anew.
constexpr int Rows = 3, Columns = 4;
constexpr float BoardY = -0.7f;
constexpr float ItemPictureSize = 1.45f;
constexpr float IconSize = 0.9f;
constexpr float CharacterHeight = 1.8f;
constexpr float CharacterFeet = -0.7f; // below the centre of the place it stands on
constexpr float CharacterDepth = -6;   // in front of every hexagon
constexpr Color HexFill{1.0f, 0.973f, 0.906f};
constexpr Color HexEdge{0.62f, 0.52f, 0.86f};
constexpr Color RightGlow{0.3f, 0.85f, 0.35f};
constexpr Color WrongGlow{0.95f, 0.3f, 0.3f};

// The distance between opposite sides of a hexagon standing on a vertex, which is also the
// distance between neighbours in a row.
float HexWidth() {
    return std::sqrt(3.0f) * RinkleTemplates::HexagonRadius;
}

// Draws a hexagon from measures in world units. They are turned into pixels for the surface, and
// SetPixelsPerUnit turns them back: a height of 1.7 becomes 108.8, rounded to 109 pixels, and
// shows as about 1.703 units.
engine::TextureRenderer& Hexagon(engine::World& w, engine::Transform& parent, float height, Color fill,
                                 Color border, float borderWidth, int order, std::string name) {
    engine::GameObject& object = w.CreateObject(std::move(name), &parent);
    auto& shape = object.AddComponent<engine::TextureRenderer>();
    shape.SetSurface(engine::MakeRoundedHexagon(static_cast<int>(std::lround(height * PixelsPerUnit)),
                                                0.12f * PixelsPerUnit, fill, border,
                                                borderWidth * PixelsPerUnit));
    shape.SetPixelsPerUnit(PixelsPerUnit);
    shape.SetSortingOrder(order);
    return shape;
}

// A hexagon of the board showing one item, with its two outlines and its icon for the top row.
void RegisterHexagon(engine::World& world, const std::string& path, const std::string& name) {
    world.RegisterTemplate(
        path,
        [name](engine::World& w, engine::Transform* parent, engine::Container& c) -> engine::GameObject& {
            // 6% less than the full height of the cell, which leaves a visible gap between
            // hexagons that would otherwise touch.
            const float height = RinkleTemplates::HexagonRadius * 2 * 0.94f;
            engine::GameObject& object = w.CreateObject("Hexagon_" + name, parent);
            engine::Transform& t = object.GetTransform();
            auto& shadow = Hexagon(w, t, height, {0.09f, 0.06f, 0.2f, 0.25f}, {0, 0, 0, 0}, 0, 0, "Shadow");
            shadow.GetTransform().SetLocalPosition({0.04f, -0.1f, 0.02f});
            Hexagon(w, t, height, HexFill, HexEdge, 0.07f, 1, "Body");
            // Both outlines have a clear fill and are 4% larger than the body, so they frame it
            // without hiding the picture. They take up the same place, one green and one red.
            auto& right = Hexagon(w, t, height * 1.04f, {0, 0, 0, 0}, RightGlow, 0.16f, 4, "RightOutline");
            auto& wrong = Hexagon(w, t, height * 1.04f, {0, 0, 0, 0}, WrongGlow, 0.16f, 4, "WrongOutline");
            engine::GameObject& visual = w.CreateObject("Visual", &t);
            // Without a picture the hexagon is still complete as an object, just blank.
            if (auto* picture =
                    LevelArt::Picture(w, c, visual.GetTransform(), "Gameplay/Items/" + name, ItemPictureSize))
                picture->SetSortingOrder(3);

            // The icon: a dim shadow of the picture until the character lands here, then the picture itself.
            engine::GameObject& icon = w.CreateObject("Icon", &t);
            auto& iconItem = icon.AddComponent<ItemsProgressBarItem>();
            iconItem.SetTweens(c.TryResolve<engine::TweenEngine>());
            // The same picture is made twice in one spot, and the coloured copy has the higher
            // order, so it covers the dim one once it shows. Orders 21 and 22 also lie above the
            // progress bar's track at 10.
            std::vector<engine::Renderer*> colored, dim;
            if (auto* picture = LevelArt::Picture(w, c, icon.GetTransform(), "Gameplay/Items/" + name,
                                                  IconSize, "IconShadow")) {
                picture->SetColor({0.22f, 0.2f, 0.35f, 0.35f});
                picture->SetSortingOrder(21);
                dim.push_back(picture);
            }
            if (auto* picture = LevelArt::Picture(w, c, icon.GetTransform(), "Gameplay/Items/" + name,
                                                  IconSize, "IconColour")) {
                picture->SetSortingOrder(22);
                colored.push_back(picture);
            }
            // Either list can be empty when its picture could not be made.
            iconItem.SetSprites(colored, dim);

            // The radius is 0.85 of the hexagon's, just inside its sides at about 0.866.
            // Neighbouring centres are about 1.732 radii apart and two circles take up 1.7, so no
            // touch falls on two hexagons at once.
            object.AddComponent<engine::CircleCollider>(RinkleTemplates::HexagonRadius * 0.85f);
            object.AddComponent<engine::UIItem>();
            auto& hexagon = object.AddComponent<RinkleHexagon>();
            hexagon.Inject(c);
            hexagon.SetParts(&visual, &iconItem, &right, &wrong);
            hexagon.SetItemName(name);
            // The hint: a tapping hand on the next hexagon of the path.
            auto& hint = object.AddComponent<TapTutorialItem>();
            hint.Inject(c);
            hint.SetTutorialVoice({"v_Gameplay.Rinkle.Tutorial"});
            return object;
        });
}

// A bare object at depth 0 that serves as a waypoint or as the parent of other parts.
engine::GameObject& Place(engine::World& w, engine::Transform& parent, std::string name, Vec2 at) {
    engine::GameObject& place = w.CreateObject(std::move(name), &parent);
    place.GetTransform().SetLocalPosition({at, 0});
    return place;
}

// Builds the character as nested objects: the root travels, the jumper squashes, and the standing
// part carries the picture. The animator goes straight to the gameplay, while the rest is gathered
// in the returned component.
RinkleGorvel& MakeGorvel(engine::World& w, engine::Container& c, engine::Transform& parent,
                         RinkleGameController& gameplay) {
    engine::GameObject& root = w.CreateObject("RinkleGorvel", &parent);
    const Vec2 start = RinkleTemplates::StartPlace();
    root.GetTransform().SetLocalPosition({start.x, start.y, CharacterDepth});
    // The jumper squashes about the feet, a little below the centre of the place; the character stands on it.
    engine::GameObject& jumper = w.CreateObject("Jumper", &root.GetTransform());
    // With the jumper's origin at the feet, scaling it leaves the feet in place. The standing part
    // is then raised by half the height: -0.7 + 0.9 puts the character's middle 0.2 above the
    // centre of the place.
    jumper.GetTransform().SetLocalPosition({0, CharacterFeet, 0});
    engine::GameObject& standing = w.CreateObject("Standing", &jumper.GetTransform());
    standing.GetTransform().SetLocalPosition({0, CharacterHeight / 2, 0});
    gameplay.SetAnimator(TitleCharacter::Build(w, c, standing.GetTransform(), CharacterHeight));

    // The bubble hangs on the root and not on the jumper, so it travels with the character but is
    // not squashed. Its height is -0.7 + 1.8 + 0.5 = 1.6, half a unit above the head.
    engine::GameObject& bubble = w.CreateObject("Bubble", &root.GetTransform());
    bubble.GetTransform().SetLocalPosition({1.35f, CharacterFeet + CharacterHeight + 0.5f, -0.5f});
    if (auto* picture = LevelArt::Picture(w, c, bubble.GetTransform(), "Gameplay/UI/Bubble", 2.5f))
        picture->SetSortingOrder(7);
    // A little in front of the bubble's picture. What is put in here at scale 1 shows at 0.62 of
    // its size.
    engine::GameObject& holder = w.CreateObject("NextHexagonBubbleWp", &bubble.GetTransform());
    holder.GetTransform().SetLocalPosition({0, 0.1f, -0.2f});
    holder.GetTransform().SetLocalScale({0.62f, 0.62f, 1});

    auto& gorvel = root.AddComponent<RinkleGorvel>();
    gorvel.SetTweens(c.TryResolve<engine::TweenEngine>());
    gorvel.SetParts(&jumper.GetTransform(), &bubble, &holder);
    return gorvel;
}

// Makes the gameplay template of one category. The order inside matters for the paths: they refer
// to places by index and so can be filled only after the places exist.
void RegisterGameplay(engine::World& world, CategoryID category) {
    world.RegisterTemplate(
        RinkleTemplates::GameplayPath(static_cast<int>(category)),
        [category](engine::World& w, engine::Transform* parent, engine::Container& c) -> engine::GameObject& {
            const std::string categoryName(core::utils::EnumName(category));
            engine::GameObject& object = w.CreateObject("Rinkle_" + categoryName, parent);
            auto& gameplay = object.AddComponent<RinkleGameController>();
            gameplay.Inject(c);
            gameplay.SetCategory(category);
            std::vector<std::string> starts;
            for (int n = 1; n <= 5; ++n)
                starts.push_back("v_Gameplay.Rinkle.Start." + categoryName + "_" + std::to_string(n));
            gameplay.SetStartVoices(std::move(starts));
            gameplay.SetEndGameVoice("v_Gameplay.Rinkle.Finish");
            engine::Transform& t = object.GetTransform();

            // The backdrop that dims the picture behind the board at the start.
            core::PopupArt art(w, c);
            auto& dark = art.Solid(t, {0, 0}, {80, 50}, {0.05f, 0.03f, 0.15f, 1}, 0);
            // The board lies at depth 0 and a larger depth is farther away, so 5 puts the veil
            // behind it.
            dark.GetTransform().SetLocalPosition({0, 0, 5});
            gameplay.SetDarkScreen(&dark);

            engine::GameObject& board = w.CreateObject("Board", &t);
            // Place `i` of the board becomes waypoint `i`, and the indexes of BoardPaths count on
            // that.
            const std::vector<Vec2> places = RinkleTemplates::BoardPlaces();
            for (std::size_t i = 0; i < places.size(); ++i)
                gameplay.HexagonsWPs().emplace_back(
                    &Place(w, board.GetTransform(), "Place_" + std::to_string(i), places[i]));
            for (const auto& indexes : RinkleTemplates::BoardPaths()) {
                RinklePath path;
                // The index is not checked, so the lists must stay within 0 to 11, the twelve
                // places of the board.
                for (int i : indexes)
                    path.Path.push_back(gameplay.HexagonsWPs()[static_cast<std::size_t>(i)]);
                gameplay.RinklesPaths().push_back(std::move(path));
            }

            engine::GameObject& start = Place(w, t, "Start", RinkleTemplates::StartPlace());
            // A disc 1.6 wide pressed to 0.35 of its height, about 0.56, looks like a spot on the
            // ground under the character's feet.
            art.Disc(start.GetTransform(), {0, CharacterFeet}, 1.6f, {1, 1, 1, 0.55f}, {1, 1, 1, 0.85f},
                     0.06f, 0)
                .GetTransform()
                .SetLocalScale({1, 0.35f, 1});
            gameplay.SetStartHexagonWP(&start);
            engine::GameObject& finish = Place(w, t, "Finish", RinkleTemplates::FinishPlace());
            Hexagon(w, finish.GetTransform(), 1.7f, {1.0f, 0.78f, 0.16f}, {0.93f, 0.5f, 0.07f}, 0.09f, 1,
                    "Goal");
            art.Disc(finish.GetTransform(), {0, 0}, 0.7f, {1, 1, 1, 0.85f}, {0, 0, 0, 0}, 0, 2);
            gameplay.SetFinish(&finish);

            // Called for two effects: it returns the character for SetGorvel and also sets the
            // gameplay's animator on the way.
            gameplay.SetGorvel(&MakeGorvel(w, c, t, gameplay));
            // The item to look for shows in the character's bubble soon after the start, until the first hop.
            gameplay.SetStartShow(true, 0.6);
            return object;
        });
}

} // namespace

// Register and AddCategories both build their paths here, so a template is found under the name it
// was listed with.
std::string RinkleTemplates::GameplayPath(int categoryId) {
    return "Gameplay/Rinkle/Category_" +
           std::string(core::utils::EnumName(static_cast<CategoryID>(categoryId)));
}

// Places row by row from the top, left to right. Rows are 1.5 radii apart, which together with the
// half-step shift makes hexagons of neighbouring rows touch.
std::vector<Vec2> RinkleTemplates::BoardPlaces() {
    // Rows of hexagons standing on a vertex; every second row is set half a hexagon to the right.
    const float w = HexWidth(), rowStep = 1.5f * HexagonRadius;
    std::vector<Vec2> out;
    for (int r = 0; r < Rows; ++r)
        for (int col = 0; col < Columns; ++col) {
            // The 1.75 centres the two kinds of row together: unshifted rows run from -1.75 to
            // 1.25 widths and shifted ones from -1.25 to 1.75, so the board as a whole is even
            // about x = 0.
            const float x = (static_cast<float>(col) - 1.75f) * w + (r % 2 == 1 ? w / 2 : 0);
            // Row 0 lies one step above BoardY, row 1 on it and row 2 one step below.
            out.push_back({x, BoardY + (1 - static_cast<float>(r)) * rowStep});
        }
    return out;
}

// To check a step, compare the places: 5 is in the shifted row at -0.25 widths and 2 is in the row
// above at 0.25, so they are half a width and one row apart and touch. From 5 the places within
// reach in the top row are 1 and 2, not 0 or 3.
std::vector<std::vector<int>> RinkleTemplates::BoardPaths() {
    // Index = row * 4 + column. Every step is to a touching hexagon; the first place touches the start and
    // the last the finish. Most of them do not run in board order.
    return {{0, 1, 5, 6, 7}, {8, 4, 5, 2, 3}, {4, 9, 10, 6, 11}, {0, 4, 9, 10, 11}};
}

// Level with the middle row, left of the board; the paths begin at 0, 4 or 8, the leftmost place
// of a row.
Vec2 RinkleTemplates::StartPlace() {
    return {-5.6f, BoardY};
}
// The mirror image of the start, so both ends keep the same distance from the centred board.
Vec2 RinkleTemplates::FinishPlace() {
    return {5.6f, BoardY};
}

// Builds the bar without a parent, so it does not hang under a category's gameplay and does not go
// away with it. The returned reference points to a component on that object; the caller gets no
// ownership.
ItemsProgressBar& RinkleTemplates::MakeProgressBar(engine::World& world, engine::Container& c,
                                                   engine::Camera& camera) {
    engine::GameObject& object = world.CreateObject("ProgressBar");
    object.GetTransform().SetLocalPosition({0, 0, -1});
    auto& anchor = object.AddComponent<engine::CameraAnchor>();
    anchor.SetAnchorPoint(engine::AnchorPoint::UpperCenter);
    // Pixels down from the middle of the upper edge of the given camera's view.
    anchor.SetAnchorOffsetPixels({0, -62});
    anchor.SetAnchorCamera(&camera);
    core::PopupArt art(world, c);
    // The track grows with the number of places and their spacing, plus 0.35 for the round ends.
    // Its height leaves 0.15 above and below an icon.
    const float width = IconSpacing * IconPlaces + 0.35f, height = IconSize + 0.3f;
    art.RoundedRect(object.GetTransform(), {0, -0.06f}, {width + 0.08f, height + 0.08f}, (height + 0.08f) / 2,
                    {0.09f, 0.06f, 0.2f, 0.22f}, {0, 0, 0, 0}, 0, 9, "Shadow");
    art.RoundedRect(object.GetTransform(), {0, 0}, {width, height}, height / 2, LevelArt::Cream,
                    LevelArt::LeafEdge, 0.07f, 10, "Track");
    auto& bar = object.AddComponent<ItemsProgressBar>();
    for (int i = 0; i < IconPlaces; ++i) {
        // Centres the row: with five places the first is at -2 spacings and the last at 2.
        // Dividing by 2.0f keeps the half for an even number, so four places would begin at -1.5.
        const float x = (static_cast<float>(i) - (IconPlaces - 1) / 2.0f) * IconSpacing;
        bar.ItemWaypoints().emplace_back(
            &Place(world, object.GetTransform(), "IconPlace_" + std::to_string(i), {x, 0}));
    }
    return bar;
}

// Lists categories 1 to 7, the same range that Register gives templates to; the two loops must
// change together.
void RinkleTemplates::AddCategories(BaseGameplayController& controller) {
    for (int category = 1; category <= 7; ++category)
        controller.CategoriesGameplay().push_back(
            {static_cast<CategoryID>(category), GameplayPath(category)});
}

// Takes the names of the rinkle records and registers a hexagon the first time a path turns up.
// Names shared between sets therefore share one template, and the gameplay templates follow
// whether or not there were records.
void RinkleTemplates::Register(engine::World& world, const GameplayItemsConfig& config) {
    std::set<std::string> made;
    for (const auto& record : config.Records()) {
        if (record.LevelId != core::LevelId::Rinkle) continue;
        for (const auto& name : record.AllNames()) {
            const std::string path = record.ItemPath(name);
            if (made.insert(path).second) RegisterHexagon(world, path, name);
        }
    }
    for (int category = 1; category <= 7; ++category)
        RegisterGameplay(world, static_cast<CategoryID>(category));
}

} // namespace gameplay
