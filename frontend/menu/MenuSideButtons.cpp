/*
 * Builds the menu's round side buttons and the popup of category switches from drawn shapes,
 * labels and colliders. The two Place functions take their look from Round, then add and inject
 * the component that gives the button its action. RegisterTemplates only passes a builder on; that
 * builder makes an inactive root, its window with panel and ribbon, and one CategorySwitch for
 * each entry of Categories.
 */
#include "frontend/menu/MenuSideButtons.h"

#include "core/popups/PopupArt.h"
#include "core/popups/PopupScreenWindow.h"
#include "core/popups/buttons/PopupCloseButton.h"
#include "core/popups/buttons/PopupOpenParentalButton.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/UIItem.h"
#include "engine/input/UIPressAnimation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "frontend/menu/AnotherAppsButton.h"
#include "frontend/menu/CategoriesConfig.h"
#include "frontend/menu/ParentalCustomizationButton.h"
#include "frontend/menu/PublisherButton.h"
#include "gameplay/scenes/LevelArt.h"

#include <string>

namespace frontend {
namespace {

using engine::Color;
using engine::Vec2;
using P = core::PopupPalette;
using Style = core::PopupArt::LabelStyle;
using gameplay::CategoryID;

constexpr int SideOrder = 60; // over the menu's scenery, with its other corner buttons

// Makes a button that can be pressed but does nothing yet: the caller adds the component that
// holds its action. The collider is a square whose side is the size given to the discs.
engine::GameObject& Round(core::PopupArt& art, engine::Transform& parent, std::string name, Vec2 at,
                          const char* glyph, Color fill, Color edge) {
    engine::GameObject& o = art.World().CreateObject(std::move(name), &parent);
    o.GetTransform().SetLocalPosition({at.x, at.y, 0});
    engine::Transform& t = o.GetTransform();
    const float size = MenuSideButtons::ButtonSize;
    // The edge-coloured disc sits 0.09 lower and one layer beneath the filled one, so it shows as
    // a rim along the bottom.
    art.Disc(t, {0, -0.09f}, size, edge, {0, 0, 0, 0}, 0, SideOrder);
    art.Disc(t, {0, 0}, size, fill, P::White, 0.09f, SideOrder + 1);
    // Glyph and outline follow the button size: 1.15 gives a glyph of 0.575 and an outline of
    // 0.0345. Layer 63 keeps it above the discs, drawn at 60 and 61.
    art.Label(t, {0, 0.02f}, glyph,
              Style{.size = size * 0.5f, .color = P::White, .outline = size * 0.03f, .outlineColor = edge},
              SideOrder + 3);
    o.AddComponent<engine::BoxCollider>(engine::Vec3{size, size, 0});
    o.AddComponent<engine::UIItem>();
    o.AddComponent<engine::UIPressAnimation>();
    return o;
}

// ---- the parents' category popup ----

constexpr Vec2 PanelSize{18.6f, 10.6f};
// The width plus the 0.3 gap makes a column step of 4.4, so four switches span 3 * 4.4 + 4.1 =
// 17.3 of the panel's 18.6. A wider switch soon needs a wider panel.
constexpr Vec2 SwitchSize{4.1f, 3.7f};
// Base layers of the popup's parts. The gaps leave room for the offsets added to them: a switch
// uses Card to Card + 3, which is 9 to 12, and stays under its tick at 14 and 15.
enum PopupOrder { Back = 1, Ribbon = 6, Card = 9, Tick = 14, Buttons = 16 };

// The position in this list decides the place in the popup: the first four fill the upper row, the
// rest the lower one. An eighth entry would get column 2 of the lower row, x = 8.8, and run past
// the panel's edge at 9.3.
const std::array<CategoryID, 7> Categories{CategoryID::Animals,  CategoryID::Colors,      CategoryID::Numbers,
                                           CategoryID::Plants,   CategoryID::Professions, CategoryID::Shapes,
                                           CategoryID::Transport};

// The enum name ties the parts together: with the name Animals the object is Switch_Animals, the
// picture Menu/Train/Carriage_Animals and the text key Menu.Category.Animals. Renaming an enum
// value therefore also changes which art and text are looked up.
void CategorySwitch(core::PopupArt& art, engine::Transform& parent, engine::Container& c, CategoryID category,
                    Vec2 at) {
    engine::World& w = art.World();
    const std::string name(core::utils::EnumName(category));
    engine::GameObject& o = w.CreateObject("Switch_" + name, &parent);
    o.GetTransform().SetLocalPosition({at.x, at.y, 0});
    engine::Transform& t = o.GetTransform();
    art.RoundedRect(t, {0, -0.12f}, SwitchSize, 0.6f, P::PaperEdge, {0, 0, 0, 0}, 0, Card, "Base");
    art.RoundedRect(t, {0, 0}, SwitchSize, 0.6f, P::White, P::PaperEdge, 0.1f, Card + 1, "Face");
    // The picture may be missing; the switch then still works with its card, label and tick.
    if (auto* picture =
            gameplay::LevelArt::Picture(w, c, t, "Menu/Train/Carriage_" + name, 3.2f, "Carriage")) {
        picture->GetTransform().SetLocalPosition({0, 0.45f, 0});
        picture->SetSortingOrder(Card + 2);
    }
    art.Label(t, {0, -1.2f}, art.Text("Menu.Category." + name, name),
              Style{.size = 0.6f, .color = P::Ink, .box = {SwitchSize.x - 0.4f, 0.9f}, .minSize = 0.34f},
              Card + 3);
    // The tick in its own corner disc; hidden while the category is off.
    engine::GameObject& tick = w.CreateObject("Tick", &t);
    // Relative to the switch's centre this is (2.05 - 0.3, 1.85 - 0.3) = (1.75, 1.55), just inside
    // the upper right corner. Disc and mark are children of the tick object, so switching that one
    // object hides both.
    tick.GetTransform().SetLocalPosition({SwitchSize.x / 2 - 0.3f, SwitchSize.y / 2 - 0.3f, 0});
    art.Disc(tick.GetTransform(), {0, 0}, 1.1f, P::Leaf, P::White, 0.1f, Tick);
    art.Label(tick.GetTransform(), {0, 0.02f}, "\u2714", Style{.size = 0.6f, .color = P::White}, Tick + 1);
    o.AddComponent<engine::BoxCollider>(engine::Vec3{SwitchSize.x, SwitchSize.y, 0});
    o.AddComponent<engine::UIItem>();
    o.AddComponent<engine::UIPressAnimation>();
    auto& button = o.AddComponent<ParentalCustomizationButton>();
    // The category and the tick have to be set before the button's Start, which reads both to show
    // the first state.
    button.SetCategoryId(category);
    button.SetEnabledObject(&tick);
    button.Inject(c);
}

// Builds the whole popup under the given parent and returns its root, still inactive. The visible
// parts hang under the window object, while the screen component sits on the root.
engine::GameObject& BuildParentalCustomization(engine::World& w, engine::Transform* parent,
                                               engine::Container& c) {
    engine::GameObject& root = w.CreateObject("ParentalCustomizationPopup", parent);
    // Nothing in this builder turns the root on again, so showing the popup is left to the code
    // that uses it.
    root.SetActive(false);
    engine::GameObject& window = w.CreateObject("Window", &root.GetTransform());
    auto& screen = root.AddComponent<core::PopupScreenWindow>();
    screen.SetWindow(window);
    screen.SetSounds(true, true);
    core::PopupArt art(w, c);
    engine::Transform& t = window.GetTransform();
    art.Panel(t, {0, 0}, PanelSize, 0.9f, P::Paper, P::GrapeEdge, 0.24f, Back);
    // The ribbon's centre is at 5.3 - 0.05 = 5.25, so its height of 2 straddles the panel's top
    // edge, from 4.25 to 6.25.
    const float ribbonY = PanelSize.y / 2 - 0.05f;
    art.Panel(t, {0, ribbonY}, {10.0f, 2.0f}, 1.0f, P::Grape, P::GrapeEdge, 0.18f, Ribbon);
    art.Label(t, {0, ribbonY + 0.04f}, art.Text("Popup.ParentalControl.Title", "For grown-ups"),
              Style{.size = 1.0f,
                    .color = P::White,
                    .outline = 0.07f,
                    .outlineColor = P::Outline,
                    .box = {8.6f, 1.6f}},
              Ribbon + 3);
    // Four switches above, three below, centred.
    for (std::size_t i = 0; i < Categories.size(); ++i) {
        // Each row is centred on x = 0 by its own offset. Columns -1.5 to 1.5 give x = -6.6, -2.2,
        // 2.2 and 6.6 above; columns -1 to 1 give -4.4, 0 and 4.4 below.
        const bool top = i < 4;
        const float column = top ? static_cast<float>(i) - 1.5f : static_cast<float>(i - 4) - 1.0f;
        CategorySwitch(art, t, c, Categories[i], {column * (SwitchSize.x + 0.3f), top ? 1.75f : -2.3f});
    }
    // The centre at (8.95, 4.95) lets the 1.6 wide button overhang the panel's upper right corner.
    engine::GameObject& close =
        art.ButtonBody(t, {PanelSize.x / 2 - 0.35f, PanelSize.y / 2 - 0.35f}, {1.6f, 1.6f}, P::Coral,
                       P::CoralEdge, "\u2715", 0.85f, Buttons, "CloseButton");
    close.AddComponent<core::PopupCloseButton>().Inject(c);
    screen.SetCloseButton(&close);
    screen.SetCloseButtonShowTime(0); // the parents leave when they like
    return root;
}

} // namespace

// The returned pointers refer to components on the objects created here, so they are of use only
// while those objects live. With a spacing of 1.45 and a size of 1.15 the buttons stand 0.3 apart.
MenuSideButtons::StoreButtons MenuSideButtons::PlaceStoreButtons(engine::World& world, engine::Container& c,
                                                                 engine::Transform& parent) {
    core::PopupArt art(world, c);
    engine::GameObject& publisher =
        Round(art, parent, "PublisherButton", {0, 0}, "\u2605", P::Sun, P::SunEdge);
    auto& publisherButton = publisher.AddComponent<PublisherButton>();
    publisherButton.Inject(c);
    engine::GameObject& apps =
        Round(art, parent, "AnotherAppsButton", {Spacing, 0}, "\u2637", P::Sky, P::SkyEdge);
    auto& appsButton = apps.AddComponent<AnotherAppsButton>();
    appsButton.Inject(c);
    return {&publisherButton, &appsButton};
}

// The button knows its popup only by id; the popup itself is not built here.
engine::GameObject& MenuSideButtons::PlaceParentsButton(engine::World& world, engine::Container& c,
                                                        engine::Transform& parent) {
    core::PopupArt art(world, c);
    engine::GameObject& o =
        Round(art, parent, "ParentalCustomizationButton", {0, 0}, "\u2630", P::Mint, P::MintEdge);
    o.AddComponent<core::PopupOpenParentalButton>(core::PopupId::ParentalCustomization).Inject(c);
    return o;
}

// Passes the builder function itself, not a finished popup, under the path the header publishes.
void MenuSideButtons::RegisterTemplates(engine::World& world) {
    world.RegisterTemplate(std::string(ParentalCustomizationPath), BuildParentalCustomization);
}

} // namespace frontend
