#pragma once
#include "engine/render/Renderer.h"
#include "engine/render/StreamingTexture.h"

#include <cstdint>

namespace engine {

class VideoPlayer;

// Shows a video player's current frame, kept whole (aspect fit, centred): over the whole view of the camera
// that draws it, or inside a quad of the object's own, moved, turned and scaled by its transform. The frame
// goes into one texture written in place whenever the player has a new one. The player is not owned and is
// advanced by whoever owns it; it must outlive its use here.
class VideoRenderer : public Renderer {
public:
    VideoPlayer* Player() const { return _player; }
    void SetPlayer(VideoPlayer* player);

    bool FullScreen() const { return _fullScreen; }
    void SetFullScreen(bool fullScreen) { _fullScreen = fullScreen; }
    // The quad the frame is fitted into, in local world units (when not full screen).
    Vec2 QuadSize() const { return _quadSize; }
    void SetQuadSize(Vec2 size) { _quadSize = size; }

    // Where the frame lands in local units (around the origin) inside `box`; empty before the first frame.
    Vec2 FittedSize(Vec2 box) const;
    int TexturesMade() const { return _texture.TexturesMade(); }

    Rect Bounds() const override;
    void Draw(DrawContext& context) override;

private:
    VideoPlayer* _player = nullptr;
    bool _fullScreen = true;
    Vec2 _quadSize{1, 1};
    StreamingTexture _texture;
    std::uint64_t _shownVersion = 0;
    bool _hasFrame = false;
};

} // namespace engine
