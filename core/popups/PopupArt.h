#pragma once
#include "engine/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Container;
class GameObject;
class Renderer;
class TextRenderer;
class TextureRenderer;
class Transform;
class World;
} // namespace engine

namespace core {

class ILocalizationController;

// The colours of the popups: warm paper panels, bright ribbons, sweet-shop buttons.
struct PopupPalette {
    static constexpr engine::Color Paper{1.0f, 0.973f, 0.906f};
    static constexpr engine::Color PaperEdge{0.996f, 0.859f, 0.604f};
    static constexpr engine::Color Ink{0.259f, 0.208f, 0.384f};
    static constexpr engine::Color Shadow{0.09f, 0.06f, 0.2f, 0.28f};
    static constexpr engine::Color Outline{0.18f, 0.12f, 0.33f};
    static constexpr engine::Color White{1, 1, 1};
    static constexpr engine::Color Sun{1.0f, 0.78f, 0.16f};
    static constexpr engine::Color SunEdge{0.93f, 0.5f, 0.07f};
    static constexpr engine::Color Coral{1.0f, 0.42f, 0.42f};
    static constexpr engine::Color CoralEdge{0.8f, 0.23f, 0.3f};
    static constexpr engine::Color Leaf{0.36f, 0.8f, 0.36f};
    static constexpr engine::Color LeafEdge{0.16f, 0.56f, 0.25f};
    static constexpr engine::Color Sky{0.33f, 0.69f, 0.98f};
    static constexpr engine::Color SkyEdge{0.15f, 0.44f, 0.8f};
    static constexpr engine::Color Grape{0.62f, 0.45f, 0.95f};
    static constexpr engine::Color GrapeEdge{0.4f, 0.26f, 0.75f};
    static constexpr engine::Color Mint{0.25f, 0.8f, 0.75f};
    static constexpr engine::Color MintEdge{0.1f, 0.55f, 0.55f};
    static constexpr engine::Color Pebble{0.6f, 0.64f, 0.78f};
    static constexpr engine::Color PebbleEdge{0.38f, 0.42f, 0.58f};
};

// Builds the pieces popups are made of, drawn in code: rounded panels with shadows, discs, outlined labels
// in the current language, and button bodies (collider, touch item and press animation). Everything it
// makes is remembered, so a full-screen popup can fade it. Without a text renderer bound, labels are left
// out (headless logic tests).
class PopupArt {
public:
    // Pixels of a drawn shape per world unit; the popup camera shows about 70 on a 1080-pixel screen.
    static constexpr float PixelsPerUnit = 64.0f;
    // The share of a label box's width kept clear on each side.
    static constexpr float BoxMargin = 0.04f;

    PopupArt(engine::World& world, engine::Container& container);

    engine::World& World() const { return _world; }

    // The text of the key in the current language, else the English text given.
    std::string Text(std::string_view key, std::string_view english) const;
    // Whether the current language is written right to left: rows and pictures beside words mirror.
    bool RightToLeft() const;

    // A text key, and the English words shown where the language's table lacks it.
    struct Words {
        std::string key;
        std::string english;
    };

    engine::TextureRenderer& RoundedRect(engine::Transform& parent, engine::Vec2 position, engine::Vec2 size,
                                         float radius, engine::Color fill,
                                         engine::Color border = {0, 0, 0, 0}, float borderWidth = 0,
                                         int order = 0, std::string name = "Shape",
                                         float pixelsPerUnit = PixelsPerUnit);
    // A flat rectangle of any size from a few pixels: tints and backdrops.
    engine::TextureRenderer& Solid(engine::Transform& parent, engine::Vec2 position, engine::Vec2 size,
                                   engine::Color color, int order = 0);
    engine::TextureRenderer& Disc(engine::Transform& parent, engine::Vec2 position, float diameter,
                                  engine::Color fill, engine::Color border = {0, 0, 0, 0},
                                  float borderWidth = 0, int order = 0);
    // A rounded panel with its soft shadow below it.
    engine::TextureRenderer& Panel(engine::Transform& parent, engine::Vec2 position, engine::Vec2 size,
                                   float radius, engine::Color fill, engine::Color border, float borderWidth,
                                   int order);

    struct LabelStyle {
        float size = 0.8f; // world units
        engine::Color color = PopupPalette::Ink;
        float wrapWidth = 0; // 0: one line
        float outline = 0;   // world units; 0: none
        engine::Color outlineColor = PopupPalette::Outline;
        std::string alignment = "Center";
        // The room the text has, around its position (0: no limit that way); it shrinks, down to
        // minSize (0: half its size), and wraps where wrapWidth allows, until it fits.
        engine::Vec2 box{};
        float minSize = 0;
    };
    // Null without a text renderer.
    engine::GameObject* Label(engine::Transform& parent, engine::Vec2 position, const std::string& text,
                              const LabelStyle& style, int order);
    // A label that follows the language (core::LocalizationLabel): its text, direction and, for a label
    // aligned to a side, the side mirrored in Arabic and Persian.
    engine::GameObject* Label(engine::Transform& parent, engine::Vec2 position, const Words& words,
                              const LabelStyle& style, int order);

    // An object to put a button on: a pill (or a disc when the size is square) with a label, sized to be
    // pressed by a small finger, with its collider, touch item and press animation.
    engine::GameObject& ButtonBody(engine::Transform& parent, engine::Vec2 position, engine::Vec2 size,
                                   engine::Color fill, engine::Color edge, const std::string& text,
                                   float textSize, int order, std::string name = "Button");
    engine::GameObject& ButtonBody(engine::Transform& parent, engine::Vec2 position, engine::Vec2 size,
                                   engine::Color fill, engine::Color edge, const Words& words, float textSize,
                                   int order, std::string name = "Button");

    // Sorting bands inside one window popup: everything shares the popup's depth.
    enum Order { Back = 1, Deco = 3, Ribbon = 6, Content = 9, Buttons = 14 };
    // A paper panel with a stitched inner edge and a ribbon carrying the title across its top.
    void WindowFrame(engine::Transform& window, engine::Vec2 size, engine::Color accent,
                     engine::Color accentEdge, const Words& title);
    // The close button in the top right corner of a window of `windowSize`, closing the top popup.
    engine::GameObject& CornerClose(engine::Transform& window, engine::Vec2 windowSize,
                                    engine::Container& container);
    // A round badge: the picture that tells a child what the popup is about before any word. Returns its
    // middle, for the picture.
    engine::Transform& Badge(engine::Transform& parent, engine::Vec2 position, float diameter,
                             engine::Color accent, engine::Color accentEdge);

    // Every renderer made so far, and the labels among them.
    const std::vector<engine::Renderer*>& Shapes() const { return _shapes; }
    const std::vector<engine::Renderer*>& Labels() const { return _labels; }

private:
    // Makes the labels made since `firstLabel` follow the language.
    void Localize(engine::GameObject& holder, std::size_t firstLabel, const Words& words,
                  const std::string& alignment);

    engine::World& _world;
    engine::Container& _container;
    engine::TextRenderer* _text;
    ILocalizationController* _localization;
    std::vector<engine::Renderer*> _shapes;
    std::vector<engine::Renderer*> _labels;
};

} // namespace core
