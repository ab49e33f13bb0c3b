#pragma once
#include "engine/Math.h"

#include <string>

namespace engine {
class GameObject;
class Label;
class TextRenderer;
class Transform;
class World;
} // namespace engine

namespace frontend {

// Where the developer panel lives and how it looks. Far from every scene and popup, on layers of its own
// that only its cameras see.
struct DebugStyle {
    static constexpr engine::Vec3 Place{20000.0f, 0.0f, 0.0f};
    static constexpr int PanelLayer = 30;
    static constexpr int ModulesListLayer = 29;
    static constexpr int ModuleViewLayer = 28;
    static constexpr int PanelLogLayer = 27;
    static constexpr int OverlayLogLayer = 26;
    // Above the popups, the load screen and the SDK canvas; below the alert dialog.
    static constexpr float CameraDepth = 150.0f;
    static constexpr float OrthographicSize = 5.0f; // 10 units of height inside the safe area
    static constexpr float FontSize = 0.28f;
    static constexpr float RowGap = 0.08f;
    static constexpr float ButtonHeight = 0.56f;
    static constexpr float LabelHeight = 0.42f;

    static constexpr engine::Color Ink{0.95f, 0.96f, 1.0f, 1};
    static constexpr engine::Color DarkInk{0.10f, 0.11f, 0.16f, 1};
    static constexpr engine::Color Backdrop{0.05f, 0.06f, 0.10f, 0.88f};
    static constexpr engine::Color Pane{0.14f, 0.16f, 0.24f, 1};
    static constexpr engine::Color ButtonFill{1, 1, 1, 1};

    // A rounded box with a collider-free picture, on the parent's layer.
    static engine::GameObject& Box(engine::World& world, engine::Transform& parent, const std::string& name,
                                   engine::Vec2 size, engine::Color fill, engine::Vec3 at = {});
    // A label of one line, left-aligned in a rect of `width` centred on the object.
    static engine::Label& Text(engine::World& world, engine::TextRenderer& text, engine::Transform& parent,
                               const std::string& name, float width, engine::Color ink, engine::Vec3 at = {},
                               float fontSize = FontSize, const char* alignment = "Left");
};

} // namespace frontend
