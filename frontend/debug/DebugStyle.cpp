/*
 * Makes the panel's two basic pieces, a filled rounded box and a one-line label, each as a new
 * child object on its parent's layer, so the camera that sees the parent sees them too.
 */
#include "frontend/debug/DebugStyle.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/ShapeSurfaces.h"
#include "engine/render/TextureRenderer.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace frontend {
namespace {
constexpr float PixelsPerUnit = 100.0f;
}

engine::GameObject& DebugStyle::Box(engine::World& world, engine::Transform& parent, const std::string& name,
                                    engine::Vec2 size, engine::Color fill, engine::Vec3 at) {
    engine::GameObject& o = world.CreateObject(name, &parent);
    o.SetLayer(parent.Owner().Layer());
    o.GetTransform().SetLocalPosition(at);
    auto& picture = o.AddComponent<engine::TextureRenderer>();
    picture.SetPixelsPerUnit(PixelsPerUnit);
    // A box of 6 x 8.6 units becomes about 600 x 860 pixels; the floor of 4 keeps a tiny or zero
    // size drawable.
    const int w = std::max(4, static_cast<int>(size.x * PixelsPerUnit));
    const int h = std::max(4, static_cast<int>(size.y * PixelsPerUnit));
    // The corner radius is 10 pixels but at most a third of the height, so a box 24 pixels high
    // gets 8.
    picture.SetSurface(engine::MakeRoundedRect(w, h, std::min(10.0f, h / 3.0f), fill));
    return o;
}

engine::Label& DebugStyle::Text(engine::World& world, engine::TextRenderer& text, engine::Transform& parent,
                                const std::string& name, float width, engine::Color ink, engine::Vec3 at,
                                float fontSize, const char* alignment) {
    engine::GameObject& o = world.CreateObject(name, &parent);
    o.SetLayer(parent.Owner().Layer());
    o.GetTransform().SetLocalPosition(at);
    auto& label = o.AddComponent<engine::Label>(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    // Just the width matters for alignment here, so the rect has no height.
    label.SetRectSize({width, 0});
    label.SetWordWrap(false);
    label.SetColor(ink);
    return label;
}

} // namespace frontend
