/*
 * Builds the look of popup windows in code: rounded boxes, flat rectangles, discs, rimmed text,
 * buttons, a titled frame and badges, each as objects under a parent the caller gives. The larger
 * pieces are assembled from RoundedRect and the plain-text Label, with sorting orders counted up
 * from the caller's so that the layers stack. Each renderer made is noted in a shared list, and
 * text renderers in a second one as well. The overloads that take Words remember the length of
 * that second list before drawing, then tie whatever was added after it to a localization key.
 * Text and localization services may both be absent: then labels are left out, or stay in English.
 */
#include "core/popups/PopupArt.h"

#include "core/sprites/FontsHolderData.h"

#include "core/popups/buttons/PopupCloseButton.h"

#include "core/localization/ILocalizationController.h"
#include "core/localization/LocalizationLabel.h"
#include "core/sprites/FontsHolderData.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/UIItem.h"
#include "engine/input/UIPressAnimation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ShapeSurfaces.h"
#include "engine/render/TextureRenderer.h"
#include "engine/text/Label.h"
#include "engine/text/TextRenderer.h"

#include <array>
#include <cmath>

namespace core {
namespace {

// Labels are drawn at half the text layer's density and shown twice as large: still sharper than the
// screen, at a quarter of the pixels.
constexpr float LabelScale = 2.0f;
// In world units. Panel also makes the shadow 0.1 larger each way, so it shows 0.27 below the
// panel and 0.05 at each side, while its top edge stays 0.17 under the panel's own.
constexpr float ShadowDrop = 0.22f;

// Shadows are soft anyway: a coarse picture, smoothed by the scaling, is all they need.
constexpr float ShadowPixelsPerUnit = 16.0f;

} // namespace

// Both services are looked up once, here; one bound after this object is made is not picked up.
PopupArt::PopupArt(engine::World& world, engine::Container& container)
    : _world(world), _container(container), _text(container.TryResolve<engine::TextRenderer>()),
      _localization(container.TryResolve<ILocalizationController>()) {}

std::string PopupArt::Text(std::string_view key, std::string_view english) const {
    // The English words stand in for three cases: no localization service, a key it lacks, and a
    // key whose text is empty.
    if (_localization && _localization->HasText(key)) {
        std::string text = _localization->GetText(key);
        if (!text.empty()) return text;
    }
    return std::string(english);
}

bool PopupArt::RightToLeft() const {
    return _localization && _localization->IsArabic();
}

// Sizes come in world units and are drawn at pixelsPerUnit. Width and height are rounded to whole
// pixels, radius and border are not. At 16 pixels per unit a width of 10.1 gives 161.6, so 162
// pixels.
engine::TextureRenderer& PopupArt::RoundedRect(engine::Transform& parent, engine::Vec2 position,
                                               engine::Vec2 size, float radius, engine::Color fill,
                                               engine::Color border, float borderWidth, int order,
                                               std::string name, float pixelsPerUnit) {
    engine::GameObject& object = _world.CreateObject(std::move(name), &parent);
    object.GetTransform().SetLocalPosition({position.x, position.y, 0});
    auto& shape = object.AddComponent<engine::TextureRenderer>();
    // At least one pixel, or a very thin shape would round to nothing: 0.02 units at 16 per unit
    // is 0.32, which rounds to 0 and is raised to 1.
    auto pixels = [pixelsPerUnit](float units) {
        return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
    };
    shape.SetShape({engine::Shape::Kind::RoundedRect, pixels(size.x), pixels(size.y), radius * pixelsPerUnit,
                    fill, border, borderWidth * pixelsPerUnit});
    shape.SetPixelsPerUnit(pixelsPerUnit);
    shape.SetSortingOrder(order);
    _shapes.push_back(&shape);
    return shape;
}

// The picture is 4 by 4 pixels at 4 per unit, exactly one unit square, and the object's scale
// stretches it to the wanted size. Anything parented to this object would be stretched too.
engine::TextureRenderer& PopupArt::Solid(engine::Transform& parent, engine::Vec2 position, engine::Vec2 size,
                                         engine::Color color, int order) {
    engine::GameObject& object = _world.CreateObject("Solid", &parent);
    object.GetTransform().SetLocalPosition({position.x, position.y, 0});
    object.GetTransform().SetLocalScale({size.x, size.y, 1});
    auto& shape = object.AddComponent<engine::TextureRenderer>();
    shape.SetShape({engine::Shape::Kind::Solid, 4, 4, 0, color});
    shape.SetPixelsPerUnit(4);
    shape.SetSortingOrder(order);
    _shapes.push_back(&shape);
    return shape;
}

engine::TextureRenderer& PopupArt::Disc(engine::Transform& parent, engine::Vec2 position, float diameter,
                                        engine::Color fill, engine::Color border, float borderWidth,
                                        int order) {
    return RoundedRect(parent, position, {diameter, diameter}, diameter / 2, fill, border, borderWidth, order,
                       "Disc");
}

// Takes two sorting orders: the shadow lies at order - 1, the panel at order. The returned
// renderer is the panel's; recolouring it leaves the shadow as it is.
engine::TextureRenderer& PopupArt::Panel(engine::Transform& parent, engine::Vec2 position, engine::Vec2 size,
                                         float radius, engine::Color fill, engine::Color border,
                                         float borderWidth, int order) {
    RoundedRect(parent, {position.x, position.y - ShadowDrop}, {size.x + 0.1f, size.y + 0.1f}, radius,
                PopupPalette::Shadow, {0, 0, 0, 0}, 0, order - 1, "Shadow", ShadowPixelsPerUnit);
    return RoundedRect(parent, position, size, radius, fill, border, borderWidth, order, "Panel");
}

// Returns the holder that carries the copies of the text, or null without a text renderer, so
// callers must check it. Without an outline there is one copy; with one there are ten: the drop,
// eight around and the face.
engine::GameObject* PopupArt::Label(engine::Transform& parent, engine::Vec2 position, const std::string& text,
                                    const LabelStyle& style, int order) {
    if (!_text) return nullptr;
    engine::GameObject& holder = _world.CreateObject("Label", &parent);
    holder.GetTransform().SetLocalPosition({position.x, position.y, 0});
    // The holder doubles everything below it, so each length given to a copy is divided by
    // LabelScale first: a size of 1.05 is set as 0.525 and shows as 1.05.
    holder.GetTransform().SetLocalScale({LabelScale, LabelScale, 1});
    const bool rightToLeft = _localization && _localization->IsArabic();
    // Makes one copy of the text. Apart from offset, colour and order all copies get the same
    // settings; a font, wrap or fit that differed would pull the rim away from the face.
    auto make = [&](engine::Vec2 offset, engine::Color color, int sortingOrder) {
        engine::GameObject& o = _world.CreateObject("Text", &holder.GetTransform());
        o.GetTransform().SetLocalPosition({offset.x / LabelScale, offset.y / LabelScale, 0});
        auto& label = o.AddComponent<engine::Label>(*_text);
        label.SetText(text);
        // The rimmed labels are the titles and button captions: they take the rounded face.
        if (style.outline > 0) label.SetFont(std::string(FontsHolderData::TitleFont));
        label.SetFontSize(style.size / LabelScale);
        label.SetAlignment(style.alignment);
        label.SetRightToLeft(rightToLeft);
        if (style.wrapWidth > 0) {
            label.SetRectSize({style.wrapWidth / LabelScale, 0});
            label.SetWordWrap(true);
        } else {
            label.SetWordWrap(false);
        }
        if (style.box.x > 0 || style.box.y > 0) {
            // The outline copies sit up to 2.2 rims off the text: they must stay inside too. A small margin
            // on top, so the longest words never touch the edge of their button or pill.
            const float rim = style.outline * 2.2f;
            const float margin = style.box.x * BoxMargin;
            // For a box height of 1.6 and an outline of 0.07 the rim is 0.154, leaving 1.292,
            // passed on as 0.646. A side given as 0 stays 0, while a given side never falls below
            // 0.1 however thick the rim.
            const engine::Vec2 room{style.box.x > 0 ? std::max(0.1f, style.box.x - 2 * rim - 2 * margin) : 0,
                                    style.box.y > 0 ? std::max(0.1f, style.box.y - 2 * rim) : 0};
            label.SetFitBox({room.x / LabelScale, room.y / LabelScale},
                            (style.minSize > 0 ? style.minSize : style.size / 2) / LabelScale);
        }
        label.SetColor(color);
        label.SetSortingOrder(sortingOrder);
        _shapes.push_back(&label);
        // Localize takes the tail of this list, so a label missing here would keep its first text
        // when the key is applied.
        _labels.push_back(&label);
    };
    if (style.outline > 0) {
        // A dark rim on every side and a drop below: the look of a bold game title without a bold font.
        const float d = style.outline;
        // The diagonals use 0.7, close to one over the square root of two, so all eight copies sit
        // about one outline width from the face.
        constexpr std::array<engine::Vec2, 8> around{
            {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}}};
        make({0, -d * 2.2f}, style.outlineColor, order - 1);
        for (const auto& dir : around)
            make({dir.x * d, dir.y * d}, style.outlineColor, order - 1);
    }
    make({0, 0}, style.color, order);
    return &holder;
}

engine::GameObject* PopupArt::Label(engine::Transform& parent, engine::Vec2 position, const Words& words,
                                    const LabelStyle& style, int order) {
    const std::size_t first = _labels.size();
    engine::GameObject* holder = Label(parent, position, Text(words.key, words.english), style, order);
    if (holder) Localize(*holder, first, words, style.alignment);
    return holder;
}

// Takes every label from firstLabel to the end of the list, so it must run before any other label
// is drawn, or that one would get this key's text too.
void PopupArt::Localize(engine::GameObject& holder, std::size_t firstLabel, const Words& words,
                        const std::string& alignment) {
    if (!_localization) return;
    std::vector<engine::Label*> labels;
    for (std::size_t i = firstLabel; i < _labels.size(); ++i)
        if (auto* label = dynamic_cast<engine::Label*>(_labels[i])) labels.push_back(label);
    auto& localized = holder.AddComponent<LocalizationLabel>();
    // Set for side-aligned text only; centred text passes false.
    localized.SetArabicAlligment(alignment.find("Left") != std::string::npos ||
                                 alignment.find("Right") != std::string::npos);
    localized.SetFallbackText(words.english);
    localized.Inject(_container);
    localized.SetLabels(labels);
    // The key is set last, once the fallback, the services and the labels are in place.
    localized.SetKey(words.key);
}

engine::GameObject& PopupArt::ButtonBody(engine::Transform& parent, engine::Vec2 position, engine::Vec2 size,
                                         engine::Color fill, engine::Color edge, const Words& words,
                                         float textSize, int order, std::string name) {
    const std::size_t first = _labels.size();
    engine::GameObject& button = ButtonBody(parent, position, size, fill, edge,
                                            Text(words.key, words.english), textSize, order, std::move(name));
    // The holder is found by the name the plain Label gives it, so the two must stay the same. It
    // is missing when the caption is empty or there is no text renderer, and the button is then
    // left without localization.
    if (engine::Transform* holder = button.FindChild("Label"); holder && _labels.size() > first)
        Localize(holder->Owner(), first, words, "Center");
    return button;
}

// Uses five sorting orders: base at order, face + 1, shine + 2, caption rim + 3 and caption + 4. A
// 6 by 2 button gives its caption a box of 4.8 by 1.44.
engine::GameObject& PopupArt::ButtonBody(engine::Transform& parent, engine::Vec2 position, engine::Vec2 size,
                                         engine::Color fill, engine::Color edge, const std::string& text,
                                         float textSize, int order, std::string name) {
    engine::GameObject& button = _world.CreateObject(std::move(name), &parent);
    button.GetTransform().SetLocalPosition({position.x, position.y, 0});
    // Half the shorter side makes full round ends; a square button becomes a disc.
    const float radius = std::min(size.x, size.y) / 2;
    // A darker base under the face reads as a button that can be pushed in.
    RoundedRect(button.GetTransform(), {0, -0.16f}, size, radius, edge, {0, 0, 0, 0}, 0, order, "Base");
    RoundedRect(button.GetTransform(), {0, 0}, size, radius, fill, PopupPalette::White, 0.12f, order + 1,
                "Face");
    RoundedRect(button.GetTransform(), {0, size.y * 0.2f}, {size.x - radius, size.y * 0.22f}, size.y * 0.11f,
                {1, 1, 1, 0.28f}, {0, 0, 0, 0}, 0, order + 2, "Shine");
    // The face's straight part, less a margin: the rounded ends are no room for letters. A button drawn
    // by its caller (a picture, a face) has no text.
    if (!text.empty())
        Label(button.GetTransform(), {0, 0.02f}, text,
              LabelStyle{.size = textSize,
                         .color = PopupPalette::White,
                         .outline = textSize * 0.06f,
                         .outlineColor = edge,
                         .box = {size.x - size.y * 0.6f, size.y * 0.72f}},
              order + 4);
    // The touch area matches the face; the strip of base showing 0.16 below it lies outside.
    button.AddComponent<engine::BoxCollider>(engine::Vec3{size.x, size.y, 0});
    button.AddComponent<engine::UIItem>();
    button.AddComponent<engine::UIPressAnimation>();
    return button;
}

void PopupArt::WindowFrame(engine::Transform& window, engine::Vec2 size, engine::Color accent,
                           engine::Color accentEdge, const Words& title) {
    using P = PopupPalette;
    Panel(window, {0, 0}, size, 0.9f, P::Paper, accentEdge, 0.24f, Back);
    // The fill is fully transparent, so only a thin line shows, 0.35 inside the window's edge.
    RoundedRect(window, {0, 0}, {size.x - 0.7f, size.y - 0.7f}, 0.65f, {0, 0, 0, 0}, P::PaperEdge, 0.09f,
                Back + 1, "Stitch");
    // Leaves 0.8 free at each side up to a window width of 11.6, beyond which the ribbon stays at
    // 10.
    const float ribbonWidth = std::min(size.x - 1.6f, 10.0f);
    // The ribbon is 2 high and centred just under the window's top edge, so it rises 0.95 above
    // it; layouts must leave that room.
    const float ribbonY = size.y / 2 - 0.05f;
    Panel(window, {0, ribbonY}, {ribbonWidth, 2.0f}, 1.0f, accent, accentEdge, 0.18f, Ribbon);
    RoundedRect(window, {0, ribbonY + 0.42f}, {ribbonWidth - 1.6f, 0.42f}, 0.21f, {1, 1, 1, 0.3f},
                {0, 0, 0, 0}, 0, Ribbon + 1, "Shine");
    Label(window, {0, ribbonY + 0.04f}, title,
          LabelStyle{.size = 1.05f,
                     .color = P::White,
                     .outline = 0.07f,
                     .outlineColor = P::Outline,
                     .box = {ribbonWidth - 1.4f, 1.6f},
                     // The rounded face runs wide: a long title may shrink a little further.
                     .minSize = 0.42f},
          Ribbon + 3);
}

engine::GameObject& PopupArt::CornerClose(engine::Transform& window, engine::Vec2 windowSize,
                                          engine::Container& container) {
    constexpr float Size = 1.6f;
    // The centre lies 0.35 inside the corner and half the button is 0.8, so it sticks out 0.45
    // both ways. The cross is passed as plain text, so no localization key is attached.
    engine::GameObject& body =
        ButtonBody(window, {windowSize.x / 2 - 0.35f, windowSize.y / 2 - 0.35f}, {Size, Size},
                   PopupPalette::Coral, PopupPalette::CoralEdge, "\u2715", 0.85f, Buttons + 4, "CloseButton");
    body.AddComponent<PopupCloseButton>().Inject(container);
    return body;
}

// The inner disc is 0.55 smaller than the white one, which leaves a ring 0.275 wide. The discs
// fill Deco to Deco + 2, so a picture put under the returned transform needs a higher order to
// show.
engine::Transform& PopupArt::Badge(engine::Transform& parent, engine::Vec2 position, float diameter,
                                   engine::Color accent, engine::Color accentEdge) {
    engine::GameObject& badge = _world.CreateObject("Badge", &parent);
    badge.GetTransform().SetLocalPosition({position.x, position.y, 0});
    engine::Transform& t = badge.GetTransform();
    Disc(t, {0, -0.12f}, diameter, PopupPalette::Shadow, {0, 0, 0, 0}, 0, Deco);
    Disc(t, {0, 0}, diameter, PopupPalette::White, accentEdge, 0.16f, Deco + 1);
    Disc(t, {0, 0}, diameter - 0.55f, accent, {0, 0, 0, 0}, 0, Deco + 2);
    return t;
}

} // namespace core
