/*
 * Builds the sub-category choice in two parts that meet only through template paths. BuildPopup
 * makes the frame with its close button and notes one path per category, while BuildVariant makes
 * one category's content, a name ribbon and a row of cards. Register binds both to the world and
 * has to run before the popup is first created. The cards are laid out against the frame's
 * PanelSize although another template draws that frame, so the two parts must share one origin and
 * one scale.
 */
#include "frontend/menu/SelectSubCategoryTemplates.h"

#include "core/popups/PopupArt.h"
#include "core/popups/buttons/PopupCloseButton.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/UIItem.h"
#include "engine/input/UIPressAnimation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "frontend/menu/SelectSubCategoryButton.h"
#include "frontend/menu/SelectSubCategoryPopup.h"
#include "frontend/menu/SelectSubCategoryPopupVariant.h"
#include "gameplay/config/GameplayItemsConfig.h"
#include "gameplay/cycle/CurrentCycle.h"
#include "gameplay/scenes/LevelArt.h"
#include "gameplay/tutorial/TapTutorialItem.h"

#include <array>
#include <cstdlib>
#include <string>

namespace frontend {
namespace {

using engine::Color;
using engine::Vec2;
using P = core::PopupPalette;
using Style = core::PopupArt::LabelStyle;
using gameplay::CategoryID;

// The row has to fit the panel: the outer cards stand 2 * 3.62 = 7.24 from the centre and reach
// 7.24 + 1.65 = 8.89, inside the panel's half width of 9.7. Check this sum when a size here
// changes.
constexpr Vec2 PanelSize{19.4f, 8.6f};
constexpr Vec2 CardSize{3.3f, 5.6f};
// Centre to centre: with cards 3.3 wide it leaves a gap of 0.32 between neighbours.
constexpr float CardStep = 3.62f;
constexpr float PictureSize = 2.5f;

// Sorting orders, where a higher one draws on top. The numbers between them are partly taken: a
// card uses Card to Card + 2, its badge Badge to Badge + 2, and the ribbon goes up to Ribbon + 3,
// just below Buttons.
enum Order { Back = 1, Card = 4, Picture = 8, Text = 10, Badge = 12, Ribbon = 14, Buttons = 18 };

struct Accent {
    Color fill, edge;
};
// Indexed by the sub-category's number less one, modulo the size: 1 takes Coral, 5 takes Grape,
// and a sixth would start again at Coral.
constexpr std::array<Accent, 5> CardAccents{{{P::Coral, P::CoralEdge},
                                             {P::Sun, P::SunEdge},
                                             {P::Sky, P::SkyEdge},
                                             {P::Leaf, P::LeafEdge},
                                             {P::Grape, P::GrapeEdge}}};
// The colours' sub-categories in their order: red, yellow, blue, orange, green.
constexpr std::array<Accent, 5> ColourCards{{{{0.93f, 0.26f, 0.3f}, {0.68f, 0.1f, 0.17f}},
                                             {P::Sun, P::SunEdge},
                                             {P::Sky, P::SkyEdge},
                                             {{1.0f, 0.58f, 0.12f}, {0.82f, 0.36f, 0.04f}},
                                             {P::Leaf, P::LeafEdge}}};

// Both the popup's variant list and the template registration run over this array, so a new
// category needs an entry here to get any content.
const std::array<CategoryID, 7> AllCategories{
    CategoryID::Animals,     CategoryID::Colors, CategoryID::Numbers,  CategoryID::Plants,
    CategoryID::Professions, CategoryID::Shapes, CategoryID::Transport};

// The item that stands for a sub-category: its main item, else the first of the others. Empty without a
// table or a record.
std::string LeadItem(engine::Container& c, CategoryID category, int subCategory) {
    const auto* items = c.TryResolve<gameplay::GameplayItemsConfig>();
    if (!items) return {};
    // The table's order decides. A matching record with neither a main nor an additional item does
    // not end the search; the next match is tried.
    for (const auto& record : items->Records()) {
        if (record.LevelId != core::LevelId::Familiarization || record.CategoryId != category ||
            record.SubCategoryId != subCategory)
            continue;
        if (!record.MainItem.empty()) return record.MainItem;
        if (!record.StoredAdditionalItems().empty()) return record.StoredAdditionalItems().front();
    }
    return {};
}

// Counts characters of UTF-8 text and not bytes: continuation bytes have the form 10xxxxxx and are
// skipped, so a two-byte letter counts once. Otherwise accented or non-Latin names would pass for
// long ones too early.
std::size_t CodePoints(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// A long name of several words goes on two lines, broken at the space nearest its middle; a single word
// stays whole and shrinks instead, so no word is ever cut.
std::string NameLines(std::string text) {
    if (CodePoints(text) <= 9) return text;
    std::size_t best = std::string::npos;
    // Distances are in bytes from the middle, and on a tie the earlier space stays. "polar bear
    // cub" has 14 bytes, middle 7, and spaces at 5 and 10: distances 2 and 3, so it breaks after
    // "polar".
    for (std::size_t i = text.find(' '); i != std::string::npos; i = text.find(' ', i + 1))
        if (best == std::string::npos ||
            std::abs(static_cast<long>(i) - static_cast<long>(text.size() / 2)) <
                std::abs(static_cast<long>(best) - static_cast<long>(text.size() / 2)))
            best = i;
    // Just one space is replaced, so a name never gets more than two lines.
    if (best != std::string::npos) text[best] = '\n';
    return text;
}

// The advert badge: a small red disc with a play sign over the card's top right corner.
engine::GameObject& AdsBadge(core::PopupArt& art, engine::Transform& card) {
    engine::GameObject& badge = art.World().CreateObject("AdsIcon", &card);
    // With the present card size this is (1.3, 2.45) from the card's centre. As the card's child
    // the badge follows it wherever the row puts it.
    badge.GetTransform().SetLocalPosition({CardSize.x / 2 - 0.35f, CardSize.y / 2 - 0.35f, 0});
    engine::Transform& t = badge.GetTransform();
    art.Disc(t, {0, -0.08f}, 1.45f, P::Shadow, {0, 0, 0, 0}, 0, Badge);
    art.Disc(t, {0, 0}, 1.45f, P::Coral, P::White, 0.12f, Badge + 1);
    art.Label(t, {0.06f, 0.02f}, "\u25B6", Style{.size = 0.72f, .color = P::White}, Badge + 2);
    return badge;
}

// Makes one complete card: drawing first, then the parts that take the tap. The number counts from
// 1 and picks the colours, the lead item and the button's choice, while the position comes from
// the caller and plays no part in them.
engine::GameObject& SubCategoryCard(core::PopupArt& art, engine::Transform& parent, engine::Container& c,
                                    CategoryID category, int subCategory, Vec2 position) {
    engine::World& w = art.World();
    // A colour's own name on a card of another colour would teach the wrong thing: each colour's card is
    // that colour.
    const Accent accent = category == CategoryID::Colors
                              ? ColourCards[static_cast<std::size_t>(subCategory - 1) % ColourCards.size()]
                              : CardAccents[static_cast<std::size_t>(subCategory - 1) % CardAccents.size()];
    engine::GameObject& card = w.CreateObject("SubCategory_" + std::to_string(subCategory), &parent);
    card.GetTransform().SetLocalPosition({position.x, position.y, 0});
    engine::Transform& t = card.GetTransform();
    // The same shape as the face, 0.16 lower and in the edge colour, so a strip of it shows below
    // the face and gives the card its thickness.
    art.RoundedRect(t, {0, -0.16f}, CardSize, 0.7f, accent.edge, {0, 0, 0, 0}, 0, Card, "Base");
    art.RoundedRect(t, {0, 0}, CardSize, 0.7f, accent.fill, P::White, 0.12f, Card + 1, "Face");
    // A light window for the picture, so every picture reads on every colour.
    art.RoundedRect(t, {0, 0.85f}, {CardSize.x - 0.5f, CardSize.x - 0.5f}, 0.55f, {1, 1, 1, 0.85f},
                    {0, 0, 0, 0}, 0, Card + 2, "PictureBack");

    const std::string item = LeadItem(c, category, subCategory);
    // Stays false both when the sub-category has no lead item and when Picture returns null for
    // it. In the second case the window shows the number while the label below still carries the
    // item's name.
    bool pictured = false;
    if (!item.empty()) {
        engine::GameObject& holder = w.CreateObject("Visual", &t);
        holder.GetTransform().SetLocalPosition({0, 0.85f, 0});
        if (auto* picture = gameplay::LevelArt::Picture(w, c, holder.GetTransform(), "Gameplay/Items/" + item,
                                                        PictureSize)) {
            picture->SetSortingOrder(Picture);
            pictured = true;
        }
    }
    // The number stands exactly where the picture would, so the window is not left blank.
    if (!pictured)
        art.Label(t, {0, 0.85f}, std::to_string(subCategory),
                  Style{.size = 1.8f, .color = accent.edge, .box = {2.6f, 2.6f}}, Picture);
    const std::string name = item.empty() ? std::to_string(subCategory) : art.Text("Items." + item, item);
    // The box is 1.55 high to take the two lines NameLines may return.
    art.Label(t, {0, -1.75f}, NameLines(name),
              Style{.size = 0.62f,
                    .color = P::White,
                    .outline = 0.04f,
                    .outlineColor = accent.edge,
                    .box = {CardSize.x - 0.25f, 1.55f},
                    .minSize = 0.3f},
              Text);

    // The touch area is the size of the face. As it is narrower than CardStep, the areas of
    // neighbouring cards do not overlap.
    card.AddComponent<engine::BoxCollider>(engine::Vec3{CardSize.x, CardSize.y, 0});
    card.AddComponent<engine::UIItem>();
    card.AddComponent<engine::UIPressAnimation>();
    auto& button = card.AddComponent<SelectSubCategoryButton>();
    // This is the sub-category itself, not the place in the row: it also ends the advert's reward
    // tag, as in "Advertisment.WatchAdsForSubcategory.3", and must stay right when the row is
    // mirrored.
    button.SetSubCategory(subCategory);
    button.SetAdsIcon(&AdsBadge(art, t));
    button.Inject(c);
    // The scene's inactivity hints, and the automatic player, may point at the open sub-categories.
    card.AddComponent<gameplay::TapTutorialItem>().Inject(c);
    return card;
}

// Makes the content of one category under the given parent. The enum's name serves as part of the
// object's name and of the text key, as it does in VariantPath, so renaming a category touches all
// of them.
engine::GameObject& BuildVariant(engine::World& w, engine::Transform* parent, engine::Container& c,
                                 CategoryID category) {
    engine::GameObject& root =
        w.CreateObject("SubCategories_" + std::string(core::utils::EnumName(category)), parent);
    auto& variant = root.AddComponent<SelectSubCategoryPopupVariant>();
    variant.SetCategoryId(category);
    core::PopupArt art(w, c);
    // The category's name on a ribbon across the window's top, as on its carriage.
    const std::string name(core::utils::EnumName(category));
    // 8.6 / 2 - 0.05 = 4.25, which centres the ribbon almost on the panel's top edge, half of it
    // standing out above.
    const float ribbonY = PanelSize.y / 2 - 0.05f;
    engine::Transform& t = root.GetTransform();
    art.Panel(t, {0, ribbonY}, {9.0f, 1.9f}, 0.95f, P::Grape, P::GrapeEdge, 0.18f, Ribbon);
    art.RoundedRect(t, {0, ribbonY + 0.4f}, {7.6f, 0.4f}, 0.2f, {1, 1, 1, 0.3f}, {0, 0, 0, 0}, 0, Ribbon + 1,
                    "Shine");
    art.Label(t, {0, ribbonY + 0.04f}, art.Text("Menu.Category." + name, name),
              Style{.size = 0.95f,
                    .color = P::White,
                    .outline = 0.07f,
                    .outlineColor = P::Outline,
                    .box = {7.8f, 1.5f},
                    .minSize = 0.5f},
              Ribbon + 3);
    // Right to left, the first card stands on the right.
    const float side = art.RightToLeft() ? -1.0f : 1.0f;
    for (int n = 1; n <= gameplay::CurrentCycle::SubcategoryCount; ++n) {
        // The 3 is the middle card of five: card 1 gets -7.24, card 3 gets 0 and card 5 gets 7.24,
        // with the signs swapped from right to left. Another SubcategoryCount needs another
        // middle.
        const float x = (static_cast<float>(n) - 3.0f) * CardStep * side;
        engine::GameObject& card = SubCategoryCard(art, root.GetTransform(), c, category, n, {x, -0.1f});
        // Added by number, so the variant's button order is the same in both reading directions.
        variant.AddButton(*card.GetComponent<SelectSubCategoryButton>());
    }
    return root;
}

engine::GameObject& BuildPopup(engine::World& w, engine::Transform* parent, engine::Container& c) {
    engine::GameObject& root = w.CreateObject("SelectSubCategoryPopup", parent);
    // Switched off before the popup component is added, and nothing here switches it on again:
    // showing it is left to the code that created it.
    root.SetActive(false);
    engine::GameObject& window = w.CreateObject("Window", &root.GetTransform());
    auto& screen = root.AddComponent<SelectSubCategoryPopup>();
    screen.SetWindow(window);
    screen.SetSounds(true, true);
    // Only paths are stored; SetCategory makes the content of the one category asked for.
    for (CategoryID category : AllCategories)
        screen.Variants().push_back({category, SelectSubCategoryTemplates::VariantPath(category)});

    core::PopupArt art(w, c);
    engine::Transform& t = window.GetTransform();
    art.Panel(t, {0, 0}, PanelSize, 0.9f, P::Paper, P::PaperEdge, 0.24f, Back);
    // A clear fill with just an outline, 0.35 inside the panel's edge on each side.
    art.RoundedRect(t, {0, 0}, {PanelSize.x - 0.7f, PanelSize.y - 0.7f}, 0.65f, {0, 0, 0, 0}, P::PaperEdge,
                    0.09f, Back + 1, "Stitch");
    engine::GameObject& close =
        art.ButtonBody(t, {PanelSize.x / 2 - 0.35f, PanelSize.y / 2 - 0.35f}, {1.6f, 1.6f}, P::Coral,
                       P::CoralEdge, "\u2715", 0.85f, Buttons, "CloseButton");
    close.AddComponent<core::PopupCloseButton>().Inject(c);
    screen.SetCloseButton(&close);
    return root;
}

} // namespace

// The popup's variants and the registration both take the path from here, which keeps them
// matching.
std::string SelectSubCategoryTemplates::VariantPath(CategoryID category) {
    return std::string(PopupPath) + "/" + std::string(core::utils::EnumName(category));
}

void SelectSubCategoryTemplates::Register(engine::World& world) {
    world.RegisterTemplate(std::string(PopupPath), BuildPopup);
    // The builder runs long after this loop and its signature has no category, so each one carries
    // its own copy.
    for (CategoryID category : AllCategories)
        world.RegisterTemplate(VariantPath(category),
                               [category](engine::World& w, engine::Transform* parent, engine::Container& c)
                                   -> engine::GameObject& { return BuildVariant(w, parent, c, category); });
}

} // namespace frontend
