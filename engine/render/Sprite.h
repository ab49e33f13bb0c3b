#pragma once
#include "engine/Math.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace engine {

class SpriteAtlas;
struct TextureEntry;

// Nine-slice borders in pixels of the sprite's own texture.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const SpriteBorder&) const = default;
};

// A picture, or a rect of an atlas picture. Sprites are shared and immutable once made.
struct Sprite {
    std::string name;                     // the sprite name, or the resource path of a loose image
    std::shared_ptr<TextureEntry> texture; // null when the picture is missing: drawn as a placeholder
    SDL_Rect rect{0, 0, 100, 100};        // pixels of the texture, origin top left
    Vec2 pivot{0.5f, 0.5f};               // normalised in the rect, origin bottom left
    float pixelsPerUnit = 100;            // 100 at 1x, 200 at 2x: the same world size either way
    SpriteBorder border;
    std::weak_ptr<const SpriteAtlas> atlas; // the collection it belongs to, if any
    bool missing = false;

    Vec2 WorldSize() const { return {static_cast<float>(rect.w) / pixelsPerUnit, static_cast<float>(rect.h) / pixelsPerUnit}; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

} // namespace engine
