/*
 * Builds the painting level: figures whose points are joined one after another, and a gameplay
 * with a shelf for the finished pictures. At registration the figure table is read and checked,
 * and each figure the level's records use gets a template with its own copy of the points. When a
 * figure is created, its builder makes the ghost, the picture, the points with their strokes and
 * guides, and the drop, then links the figure and the input controller to each other. Points are
 * fractions of FigureSize until a builder scales them. Registration and AddGameplay rely on the
 * same category list and paths.
 */
#include "gameplay/scenes/PaintingTemplates.h"

#include "core/files/JsonSettings.h"
#include "core/popups/PopupArt.h"
#include "core/popups/TextureUniversalSprite.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/UIItem.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/CameraAnchor.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/level/BaseGameplayController.h"
#include "gameplay/level/PaintingGameController.h"
#include "gameplay/painting/PaintingInputController.h"
#include "gameplay/painting/PaintingPathTutorialItem.h"
#include "gameplay/painting/PaintingPoint.h"
#include "gameplay/painting/PaintingPointsConnectionSet.h"
#include "gameplay/scenes/LevelArt.h"
#include "gameplay/scenes/TitleCharacter.h"
#include "gameplay/tutorial/BaseTutorialController.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <numbers>
#include <set>

namespace gameplay {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using P = core::PopupPalette;

constexpr const char* Tag = "PaintingTemplates";
// The ring's radius is 0.39 and the touch reach below is 0.5, so a finger up to 0.11 past the ring
// still hits the point.
constexpr float PointDiameter = 0.78f;
constexpr float PointInner = 0.5f;
constexpr float PointReach = 0.5f; // the collider's radius: a fingertip
constexpr float StrokeWidth = 0.24f;
constexpr float DropDiameter = 0.95f;

// Depths inside a figure (nearer is smaller): the ghost, the picture, strokes, guides, points, the drop.
constexpr float GhostZ = 0.4f, PictureZ = 0.3f, StrokeZ = 0.2f, GuideZ = 0.15f, DropZ = -0.5f;

struct Paint {
    Color fill, edge;
};

// Each figure paints in a colour of its own, the same every time.
Paint PaintFor(const std::string& name) {
    static const Paint paints[] = {{P::Coral, P::CoralEdge}, {P::Sky, P::SkyEdge}, {P::Leaf, P::LeafEdge},
                                   {P::Grape, P::GrapeEdge}, {P::Sun, P::SunEdge}, {P::Mint, P::MintEdge}};
    // The hash picks one of six pairs, so two figures may share a colour. Adding or removing a
    // pair changes the remainder, and with it the colour existing figures may get.
    return paints[std::hash<std::string>{}(name) % std::size(paints)];
}

float Degrees(Vec2 d) {
    // Counter-clockwise from the x axis, between -180 and 180: (0, 1) gives 90. A zero vector
    // gives 0, so a bar of no length still gets a valid rotation.
    return std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
}

// A pill from `from` to `to` (local to `parent`), `width` thick.
engine::TextureRenderer& Bar(core::PopupArt& art, engine::Transform& parent, Vec2 from, Vec2 to, float width,
                             Color color, int order, std::string name) {
    const Vec2 d{to.x - from.x, to.y - from.y};
    // The extra width leaves room for the two round caps, whose centres then sit exactly on `from`
    // and `to`, so strokes that meet at a point join without a notch. From (0, 0) to (3, 4) at
    // width 0.24 the pill is 5.24 long, centred on (1.5, 2) and turned by about 53 degrees.
    const float length = std::sqrt(d.x * d.x + d.y * d.y) + width;
    auto& bar = art.RoundedRect(parent, {(from.x + to.x) / 2, (from.y + to.y) / 2}, {length, width},
                                width / 2, color, {0, 0, 0, 0}, 0, order, std::move(name));
    bar.GetTransform().SetLocalRotation(Degrees(d));
    return bar;
}

// The way into a point: a dotted line from the point before and an arrowhead just short of the point.
void AddGuide(core::PopupArt& art, engine::World& w, engine::Transform& point, Vec2 from) {
    // `from` is the point before as seen from this point, so this point is the origin and the
    // length of `from` is the gap between the two.
    const float length = std::sqrt(from.x * from.x + from.y * from.y);
    engine::GameObject& line = w.CreateObject("line", &point);
    line.GetTransform().SetLocalPosition({0, 0, GuideZ});
    engine::GameObject& arrow = w.CreateObject("arrow", &point);
    arrow.GetTransform().SetLocalPosition({0, 0, GuideZ});
    // Both holders are made before this exit, so each point has its "line" and "arrow" children
    // even when nothing is drawn in them. Two points in one spot have no direction, and dividing
    // by the length would give no usable one.
    if (length < 0.01f) return;
    const Vec2 dir{-from.x / length, -from.y / length}; // towards the point
    // The dots start 0.45 from the point before and end 0.55 short of this one. At length 3 that
    // is int(2 / 0.36) = 5 steps, so six dots 0.4 apart. The minimum of 1 keeps the division in
    // the loop valid for short gaps.
    const int dots = std::max(1, static_cast<int>((length - 1.0f) / 0.36f));
    for (int k = 0; k <= dots; ++k) {
        const float t = 0.45f + (length - 1.0f) * static_cast<float>(k) / static_cast<float>(dots);
        art.Disc(line.GetTransform(), {-dir.x * (length - t), -dir.y * (length - t)}, 0.13f, {1, 1, 1, 0.9f},
                 {0, 0, 0, 0}, 0, 3);
    }
    // The tip stays 0.55 from the centre, clear of the ring's radius of 0.39. For a guide pointing
    // right, the tip is (-0.55, 0) and the wings start at (-0.85, 0.24) and (-0.85, -0.24).
    const Vec2 tip{-dir.x * 0.55f, -dir.y * 0.55f};
    const Vec2 back{tip.x - dir.x * 0.3f, tip.y - dir.y * 0.3f};
    const Vec2 side{-dir.y * 0.24f, dir.x * 0.24f};
    Bar(art, arrow.GetTransform(), {back.x + side.x, back.y + side.y}, tip, 0.1f, P::Sun, 4, "Wing");
    Bar(art, arrow.GetTransform(), {back.x - side.x, back.y - side.y}, tip, 0.1f, P::Sun, 4, "Wing");
}

void RegisterFigure(engine::World& world, const std::string& path, const std::string& name,
                    std::vector<Vec2> shape) {
    world.RegisterTemplate(
        path,
        [name, shape](engine::World& w, engine::Transform* parent,
                      engine::Container& c) -> engine::GameObject& {
            // May be null. The figure and its points are then built all the same, but the points
            // get null sprites in SetVisuals and their discs stay as drawn here.
            auto* tweens = c.TryResolve<engine::TweenEngine>();
            core::PopupArt art(w, c);
            const Paint paint = PaintFor(name);
            engine::GameObject& object = w.CreateObject("Figure_" + name, parent);
            engine::Transform& t = object.GetTransform();
            auto& figure = object.AddComponent<PaintingPointsConnectionSet>();
            figure.SetTweens(tweens);
            figure.SetVoice("v_Items." + name);
            figure.SetWpCustomScale(PaintingTemplates::ShelfPictureSize / PaintingTemplates::FigureSize);
            figure.SetStates({0.8f, {1, 1, 1}, P::PebbleEdge}, {1.15f, P::Sun, P::SunEdge},
                             {1, {1, 1, 1}, paint.edge});

            // The faint grey picture the points lie around, and the coloured one that shows when it closes.
            engine::GameObject& ghost = w.CreateObject("Outline", &t);
            ghost.GetTransform().SetLocalPosition({0, 0, GhostZ});
            if (auto* g = LevelArt::Picture(w, c, ghost.GetTransform(), "Gameplay/Items/" + name,
                                            PaintingTemplates::FigureSize)) {
                g->SetGrayscaleFactor(1);
                g->SetColor({1, 1, 1, 0.38f});
                g->SetSortingOrder(1);
                figure.SetOutlines({g});
            }
            engine::GameObject& picture = w.CreateObject("Picture", &t);
            picture.GetTransform().SetLocalPosition({0, 0, PictureZ});
            if (auto* p = LevelArt::Picture(w, c, picture.GetTransform(), "Gameplay/Items/" + name,
                                            PaintingTemplates::FigureSize)) {
                p->SetSortingOrder(2);
                // Starts disabled and fully transparent, so the grey ghost shows alone at first.
                // Both use the same image: if it can't be loaded, the figure gets neither, and its
                // points are still built.
                p->SetAlpha(0);
                p->SetEnabled(false);
                figure.SetItemSprites({p});
            }

            engine::GameObject& holder = w.CreateObject("Points", &t);
            holder.SetActive(false);
            figure.SetSegmentsParent(&holder);
            std::vector<AbstractPointsConnectionSegment*> segments;
            const std::size_t n = shape.size();
            for (std::size_t i = 0; i < n; ++i) {
                const Vec2 at{shape[i].x * PaintingTemplates::FigureSize,
                              shape[i].y * PaintingTemplates::FigureSize};
                // Adding n before the modulo wraps the first point round to the last: with n = 8,
                // i = 0 gives 7. That makes the figure a closed loop, as the stroke into point 0
                // is the one that closes it.
                const Vec2 prev{shape[(i + n - 1) % n].x * PaintingTemplates::FigureSize,
                                shape[(i + n - 1) % n].y * PaintingTemplates::FigureSize};
                engine::GameObject& p = w.CreateObject("Point_" + std::to_string(i), &holder.GetTransform());
                p.GetTransform().SetLocalPosition({at.x, at.y, 0});
                auto& collider = p.AddComponent<engine::CircleCollider>(PointReach);
                auto& item = p.AddComponent<engine::UIItem>();
                auto& point = p.AddComponent<PaintingPoint>();
                point.SetTweens(tweens);
                point.SetUIItem(&item);
                point.SetColliders({&collider});

                const Vec2 from{prev.x - at.x, prev.y - at.y};
                engine::GameObject& strokeHolder = w.CreateObject("Stroke", &p.GetTransform());
                strokeHolder.GetTransform().SetLocalPosition({0, 0, StrokeZ});
                // A point owns the stroke that leads into it, drawn in the point's own space from
                // the one before to its centre. The stroke's holder carries the depth, since Bar
                // works in two dimensions.
                point.SetConnectedSegment(&Bar(art, strokeHolder.GetTransform(), from, {0, 0}, StrokeWidth,
                                               paint.fill, 3, "Stroke"));
                AddGuide(art, w, p.GetTransform(), from);

                engine::GameObject& visual = w.CreateObject("Visual", &p.GetTransform());
                auto& ring =
                    art.Disc(visual.GetTransform(), {0, 0}, PointDiameter, {1, 1, 1}, {0, 0, 0, 0}, 0, 6);
                auto& dot =
                    art.Disc(visual.GetTransform(), {0, 0}, PointInner, {1, 1, 1}, {0, 0, 0, 0}, 0, 7);
                core::UniversalSprite* outline =
                    tweens ? &ring.Owner().AddComponent<core::TextureUniversalSprite>(*tweens) : nullptr;
                core::UniversalSprite* inner =
                    tweens ? &dot.Owner().AddComponent<core::TextureUniversalSprite>(*tweens) : nullptr;
                point.SetVisuals(&visual, inner, outline);
                segments.push_back(&point);
            }
            figure.SetSegments(segments);
            figure.SetArrows();

            // The drop of paint the child drags from point to point.
            engine::GameObject& drop = w.CreateObject("Paint", &t);
            drop.GetTransform().SetLocalPosition({0, 0, DropZ});
            art.Disc(drop.GetTransform(), {0, -0.05f}, DropDiameter + 0.1f, {0.09f, 0.06f, 0.2f, 0.3f},
                     {0, 0, 0, 0}, 0, 9);
            art.Disc(drop.GetTransform(), {0, 0}, DropDiameter, paint.fill, {1, 1, 1}, 0.09f, 10);
            art.Disc(drop.GetTransform(), {-0.17f, 0.17f}, 0.26f, {1, 1, 1, 0.75f}, {0, 0, 0, 0}, 0, 11);
            // A radius of about 0.71 against the visible 0.475, so a finger can miss the edge by
            // almost a quarter of a unit and still pick up the drop.
            drop.AddComponent<engine::CircleCollider>(DropDiameter * 0.75f);
            auto& dropItem = drop.AddComponent<engine::UIItem>();
            auto& input = drop.AddComponent<PaintingInputController>();
            input.SetUIItem(&dropItem);
            input.SetFigure(&figure);
            input.SetTweens(tweens);
            input.SetInputSystem(c.TryResolve<engine::InputSystem>());
            if (auto* tutorial = c.TryResolve<BaseTutorialController>()) {
                // The callback may run after the tutorial controller is gone, so it holds a Ref
                // and tests it on each call. The lookup happens once, while the figure is built:
                // with no controller in the container at that moment, no reset is set.
                engine::Ref<BaseTutorialController> hints(tutorial);
                input.SetInactivityReset([hints] {
                    if (hints) hints->ResetTimer();
                });
            }
            figure.SetInputController(&input);

            // The hint on the drop: while the figure waits, a ghost drop shows the rest of the way round.
            auto& hint = drop.AddComponent<PaintingPathTutorialItem>();
            hint.Inject(c);
            return object;
        });
}

void RegisterGameplay(engine::World& world, CategoryID category, std::vector<Vec2> shelf) {
    world.RegisterTemplate(
        PaintingTemplates::GameplayPath(category),
        [category, shelf](engine::World& w, engine::Transform* parent,
                          engine::Container& c) -> engine::GameObject& {
            const std::string categoryName(core::utils::EnumName(category));
            engine::GameObject& object = w.CreateObject("Painting_" + categoryName, parent);
            auto& gameplay = object.AddComponent<PaintingGameController>();
            gameplay.Inject(c);
            gameplay.SetCategory(category);
            std::vector<std::string> starts;
            for (int n = 1; n <= 5; ++n)
                starts.push_back("v_Gameplay.Painting.Start." + categoryName + "_" + std::to_string(n));
            gameplay.SetStartVoices(std::move(starts));
            gameplay.SetEndGameVoice("v_Gameplay.Painting.Finish");
            if (auto* tutorial = c.TryResolve<BaseTutorialController>()) {
                engine::Ref<BaseTutorialController> hints(tutorial);
                gameplay.SetInactivityTimeSetter([hints](float seconds) {
                    if (hints) hints->SetUserInactiveTimer(seconds);
                });
            }
            core::PopupArt art(w, c);

            // A soft veil over the scene while a figure is drawn, the figure in front of it: the background
            // stays readable, and the white dots still stand out against it.
            auto& veil = art.Solid(object.GetTransform(), {0, 0}, {60, 30}, {0.16f, 0.2f, 0.42f, 0.5f}, 0);
            veil.GetTransform().SetLocalPosition({0, 0, -2});
            gameplay.SetDarkBG(&veil);
            engine::GameObject& place = w.CreateObject("PaintingWP", &object.GetTransform());
            place.GetTransform().SetLocalPosition({0.5f, -0.45f, -3});
            gameplay.SetPaintingWP(&place);

            // The shelf on the right: a cream board with a plank under each place, top to bottom.
            engine::GameObject& shelfAnchor = w.CreateObject("ShelfAnchor", &object.GetTransform());
            shelfAnchor.GetTransform().SetLocalPosition({0, 0, -1});
            auto& anchor = shelfAnchor.AddComponent<engine::CameraAnchor>();
            anchor.SetAnchorPoint(engine::AnchorPoint::MiddleRight);
            anchor.SetAnchorOffsetPixels({-125, -10});
            gameplay.Anchors().emplace_back(&anchor);
            // Both start at 0, so the board always takes in the anchor's own height, and with no
            // shelf places it is still drawn 1.9 high. Places at y 2, 0 and -2 give a board 5.9
            // high centred on -0.1; the shift down makes room for the lowest plank.
            float top = 0, bottom = 0;
            for (const Vec2& s : shelf)
                top = std::max(top, s.y), bottom = std::min(bottom, s.y);
            engine::GameObject& board = w.CreateObject("Shelf", &shelfAnchor.GetTransform());
            board.GetTransform().SetLocalPosition({0, 0, 0.5f});
            art.Panel(board.GetTransform(), {0, (top + bottom) / 2 - 0.1f}, {1.95f, top - bottom + 1.9f},
                      0.5f, {1.0f, 0.973f, 0.906f, 0.92f}, {0.78f, 0.52f, 0.3f}, 0.1f, 1);
            for (std::size_t i = 0; i < shelf.size(); ++i) {
                // Planks hang under the board and places under the anchor, yet both use the
                // shelf's x and y unchanged. That works because the board differs from the anchor
                // only in z; moving it sideways or up would part the planks from their places.
                art.RoundedRect(board.GetTransform(), {shelf[i].x, shelf[i].y - 0.72f}, {1.75f, 0.2f}, 0.1f,
                                {0.78f, 0.52f, 0.3f}, {0.6f, 0.37f, 0.2f}, 0.03f, 2, "Plank");
                // A place holds its picture only: the shelf counts a place with a child as taken.
                engine::GameObject& wp =
                    w.CreateObject("ShelfWP_" + std::to_string(i), &shelfAnchor.GetTransform());
                wp.GetTransform().SetLocalPosition({shelf[i].x, shelf[i].y, 0});
                gameplay.SetsWP().emplace_back(&wp);
            }

            // The title character, down on the left, cheering at every finished picture.
            TitleCharacter::Place(w, c, gameplay, {170, 200}, 2.8f);
            return object;
        });
}

} // namespace

PaintingTemplates::Figures PaintingTemplates::ParseFigures(const nlohmann::json& json,
                                                           std::vector<std::string>* errors) {
    Figures out;
    // Logs each problem and also hands it to the caller when a list is given; Register passes null
    // and relies on the log alone. A bad figure is left out and the rest are still read.
    auto fail = [errors](const std::string& line) {
        engine::LogError(Tag, line);
        if (errors) errors->push_back(line);
    };
    if (!json.is_object()) {
        fail(std::string(FiguresResourcePath) + ": not an object of figures");
        return out;
    }
    for (const auto& [name, entry] : json.items()) {
        const std::string at = std::string(FiguresResourcePath) + "." + name;
        const auto points = entry.is_object() ? entry.find("Points") : entry.end();
        if (!entry.is_object() || points == entry.end() || !points->is_array()) {
            fail(at + ": no \"Points\" array");
            continue;
        }
        std::vector<Vec2> shape;
        // `break` leaves only the loop over the points, so this flag carries the failure out, and
        // the whole figure is dropped rather than kept with some points missing.
        bool ok = true;
        for (const auto& p : *points) {
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
                ok = false;
                break;
            }
            const float x = p[0].get<float>(), y = p[1].get<float>();
            // Outside the picture (or not a number) is a damaged entry, never a point off the screen.
            if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > 1 || std::abs(y) > 1) {
                ok = false;
                break;
            }
            shape.push_back({x, y});
        }
        if (!ok) {
            fail(at + ": a point is not a pair of numbers within the picture");
            continue;
        }
        if (static_cast<int>(shape.size()) < MinPoints) {
            fail(at + ": " + std::to_string(shape.size()) + " points, at least " + std::to_string(MinPoints) +
                 " needed");
            continue;
        }
        out[name] = std::move(shape);
    }
    return out;
}

std::vector<Vec2> PaintingTemplates::RingFigure() {
    std::vector<Vec2> ring;
    // Eight points at radius 0.42, starting at the top and going clockwise: i = 0 gives (0, 0.42),
    // i = 1 about (0.3, 0.3) and i = 2 (0.42, 0).
    for (int i = 0; i < 8; ++i) {
        const float a =
            std::numbers::pi_v<float> / 2 - 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 8;
        ring.push_back({0.42f * std::cos(a), 0.42f * std::sin(a)});
    }
    return ring;
}

std::string PaintingTemplates::GameplayPath(CategoryID category) {
    return "Gameplay/Painting/Category_" + std::string(core::utils::EnumName(category));
}

// Both Register and AddGameplay walk this list, so a category added here gets its template and its
// entry in the controller together. It is static, so the returned reference stays valid.
const std::vector<CategoryID>& PaintingTemplates::Categories() {
    static const std::vector<CategoryID> categories{CategoryID::Animals, CategoryID::Plants,
                                                    CategoryID::Transport};
    return categories;
}

void PaintingTemplates::Register(engine::World& world, const GameplayItemsConfig& config) {
    Figures figures;
    // With no table to read, `figures` stays empty and every figure falls back to the ring, with a
    // warning for each.
    if (auto json = world.LoadJsonResource(FiguresResourcePath)) figures = ParseFigures(*json, nullptr);
    std::set<std::string> made;
    for (const auto& record : config.Records()) {
        if (record.LevelId != core::LevelId::Painting) continue;
        for (const auto& name : record.StoredAdditionalItems()) {
            const std::string path = record.ItemPath(name);
            if (!made.insert(path).second) continue;
            auto it = figures.find(name);
            if (it == figures.end())
                engine::LogWarning(Tag, "no figure for \"" + name + "\" in " + FiguresResourcePath +
                                            ": a ring is drawn");
            RegisterFigure(world, path, name, it != figures.end() ? it->second : RingFigure());
        }
    }
    const auto& presets = config.LevelWaypointsPresets(core::LevelId::Painting);
    // Only the first preset is used, and front() on an empty vector is undefined, so the emptiness
    // test comes first. With no places the error is logged and the gameplays are still registered,
    // each with an empty shelf.
    std::vector<Vec2> shelf = presets.empty() ? std::vector<Vec2>{} : presets.front().Waypoints;
    if (shelf.empty()) engine::LogError(Tag, "no shelf places for the painting level in the item-set table");
    for (CategoryID category : Categories())
        RegisterGameplay(world, category, shelf);
}

void PaintingTemplates::AddGameplay(BaseGameplayController& controller) {
    // Adds to what the controller already has, so a second call on the same controller would list
    // each category twice.
    for (CategoryID category : Categories())
        controller.CategoriesGameplay().push_back({category, GameplayPath(category)});
}

} // namespace gameplay
