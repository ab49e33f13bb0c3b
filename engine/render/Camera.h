#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

#include <cstdint>

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

enum class CameraClearFlags { SolidColor, Nothing };

// An orthographic camera looking down the depth axis (+z is farther away). Screen points are pixels of the
// world's screen size with the origin at the top left and y pointing down, as SDL reports them; world y
// points up. The viewport is a normalised rect with its origin at the bottom left.
class Camera : public Component {
public:
    float OrthographicSize() const { return _orthographicSize; } // half the visible height, world units
    void SetOrthographicSize(float size) { _orthographicSize = size > 0 ? size : 0.0001f; }
    float Depth() const { return _depth; } // lower depth draws first
    void SetDepth(float depth) { _depth = depth; }
    Rect Viewport() const { return _viewport; }
    void SetViewport(Rect viewport) { _viewport = viewport; }
    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    std::uint32_t CullingMask() const { return _cullingMask; } // bit n set: layer n is seen
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (_cullingMask >> layer) & 1u; }

    // The viewport in screen pixels (origin top left).
    Rect PixelRect() const;
    float Aspect() const;
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    // The world rect this camera sees (x, y is the bottom left corner).
    Rect VisibleWorldRect() const;
    float PixelsPerUnit() const;

private:
    float _orthographicSize = 5;
    float _depth = 0;
    Rect _viewport{0, 0, 1, 1};
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    Color _backgroundColor{0.19f, 0.30f, 0.47f, 1};
    std::uint32_t _cullingMask = 0xFFFFFFFFu;
};

} // namespace engine
