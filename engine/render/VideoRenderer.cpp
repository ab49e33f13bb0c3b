/*
 * Draws the current frame of a video player as one quad. Draw uploads the frame only when the
 * player's version number differs from the one last shown, fits it into the camera's view or the
 * object's quad, and places it with the matching matrix. FittedSize is shared by drawing and
 * bounds, so both agree on the size.
 */
#include "engine/render/VideoRenderer.h"

#include "engine/render/DrawContext.h"
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <array>

namespace engine {

void VideoRenderer::SetPlayer(VideoPlayer* player) {
    _player = player;
    // Version numbers belong to one player: a new player could be at the number last shown, so the
    // flag forces an upload.
    _hasFrame = false;
    _shownVersion = 0;
}

Vec2 VideoRenderer::FittedSize(Vec2 box) const {
    if (!_player || _player->Width() <= 0 || _player->Height() <= 0 || box.x <= 0 || box.y <= 0) return {};
    const float w = static_cast<float>(_player->Width()), h = static_cast<float>(_player->Height());
    // The smaller ratio keeps the whole frame inside the box: 1920 by 1080 in a 1 by 1 box scales
    // by 1/1920 and gives 1 by 0.5625.
    const float scale = std::min(box.x / w, box.y / h);
    return {w * scale, h * scale};
}

Rect VideoRenderer::Bounds() const {
    // In full screen the frame is placed by the camera's view, not by this object's transform.
    if (_fullScreen) return {};
    const Vec2 s = FittedSize(_quadSize);
    if (s.x <= 0) return {};
    return BoundsOf(GetTransform(),
                    {{-s.x / 2, -s.y / 2}, {s.x / 2, -s.y / 2}, {s.x / 2, s.y / 2}, {-s.x / 2, s.y / 2}});
}

void VideoRenderer::Draw(DrawContext& context) {
    if (!_player || !_player->FramePixels()) return;
    if (!_hasFrame || _player->FrameVersion() != _shownVersion) {
        _hasFrame = _texture.Update(context.Textures(), _player->FramePixels(), _player->Width(),
                                    _player->Height(), _player->Pitch());
        // Recorded even if the upload failed; _hasFrame is then false, which makes the next draw
        // try again.
        _shownVersion = _player->FrameVersion();
    }
    if (!_hasFrame) return;

    Affine2D m;
    Vec2 size;
    if (_fullScreen) {
        const Rect view = context.GetCamera().VisibleWorldRect();
        size = FittedSize({view.width, view.height});
        // Moves the origin-centred quad to the middle of the view, then into pixels: a view with x
        // = -8 and width 16 is centred on x = 0.
        m = context.WorldToPixels() * Affine2D{1, 0, 0, 1, view.x + view.width / 2, view.y + view.height / 2};
    } else {
        size = FittedSize(_quadSize);
        m = context.LocalToPixels(GetTransform());
    }
    if (size.x <= 0 || size.y <= 0) return;
    const SDL_Color color = ToSdlColor(GetColor());
    auto vertex = [&](float x, float y, float u, float v) {
        const Vec2 p = m.Apply({x, y});
        return SDL_Vertex{{p.x, p.y}, color, {u, v}};
    };
    const float hw = size.x / 2, hh = size.y / 2;
    // Top left first, clockwise on screen (see SpriteRenderer::DrawGrid).
    const std::array quad{vertex(-hw, hh, 0, 0), vertex(hw, hh, 1, 0), vertex(hw, -hh, 1, 1),
                          vertex(-hw, -hh, 0, 1)};
    context.AddQuads(_texture.Texture(), quad);
}

} // namespace engine
