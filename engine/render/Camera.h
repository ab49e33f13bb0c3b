#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Trackable.h"
#include "engine/render/RenderTexture.h"

#include <cstdint>
#include <optional>

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

enum class CameraClearFlags { SolidColor, Nothing };

enum class CameraAutoScale { None, FitWidth, FitHeight };

// Adapts the camera to the screen. The camera's own orthographic size is what it shows at the reference
// resolution; FitHeight keeps the reference height on screen (the width follows the screen's aspect),
// FitWidth keeps the reference width. The zoom then magnifies (2 shows half as much).
struct CameraResolutionOverride {
    int referenceWidth = 1280;
    int referenceHeight = 720;
    CameraAutoScale autoScale = CameraAutoScale::FitHeight;
    float zoom = 1;
};

// An orthographic camera looking down the depth axis (+z is farther away). Screen points are pixels of the
// world's screen size with the origin at the top left and y pointing down, as SDL reports them; world y
// points up. The viewport is a normalised rect with its origin at the bottom left. A camera with a target
// texture works in that texture's pixels instead of the screen's.
class Camera : public Component {
public:
    // Half the visible height in world units, after any resolution override.
    float OrthographicSize() const;
    // The size as set, before any resolution override.
    float ReferenceOrthographicSize() const { return _orthographicSize; }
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

    const std::optional<CameraResolutionOverride>& ResolutionOverride() const { return _override; }
    void SetResolutionOverride(CameraResolutionOverride value);
    void ClearResolutionOverride() { _override.reset(); }
    void SetAutoScale(CameraAutoScale mode); // on the override, made with defaults when there is none
    void SetZoom(float zoom);

    // Whether screen input goes through this camera (on by default; a camera with a target texture never
    // takes it, whatever this says).
    bool InputEnabled() const { return _inputEnabled; }
    void SetInputEnabled(bool enabled) { _inputEnabled = enabled; }
    // Whether items seen through this camera still take presses while the input system's global switch is
    // off (a developer overlay that must stay usable while it blocks the game).
    bool KeepsInputWhenBlocked() const { return _keepsInputWhenBlocked; }
    void SetKeepsInputWhenBlocked(bool keeps) { _keepsInputWhenBlocked = keeps; }

    // Null: the screen.
    RenderTexture* TargetTexture() const { return _target.Get(); }
    void SetTargetTexture(RenderTexture* texture);
    // Renders this camera now into its target texture, enabled or not (nothing without a target).
    bool RenderNow();

    // The viewport in pixels of the target (origin top left).
    Rect PixelRect() const;
    float Aspect() const;
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    // The world rect this camera sees (x, y is the bottom left corner).
    Rect VisibleWorldRect() const;
    float PixelsPerUnit() const;

private:
    Vec2 TargetSize() const;

    float _orthographicSize = 5;
    float _depth = 0;
    Rect _viewport{0, 0, 1, 1};
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    Color _backgroundColor{0.19f, 0.30f, 0.47f, 1};
    std::uint32_t _cullingMask = 0xFFFFFFFFu;
    std::optional<CameraResolutionOverride> _override;
    Ref<RenderTexture> _target;
    bool _inputEnabled = true;
    bool _keepsInputWhenBlocked = false;
};

} // namespace engine
