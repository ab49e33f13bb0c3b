#include "gameplay/level/GamePlayBackground.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace gameplay {

void GamePlayBackground::SetPicture(engine::SpriteRenderer* picture) {
    _picture = picture;
}

void GamePlayBackground::Cover(engine::Camera* camera) {
    _camera = camera;
    _fittedFor = {};
    Fit();
}

void GamePlayBackground::LateUpdate() {
    Fit();
}

void GamePlayBackground::Fit() {
    auto* camera = _camera.Get();
    auto* picture = _picture.Get();
    if (!camera || !picture) return;
    const engine::Rect view = camera->VisibleWorldRect();
    if (view == _fittedFor) return;
    _fittedFor = view;
    const engine::Vec2 size = picture->Size();
    if (size.x <= 0 || size.y <= 0) return;
    // A hair larger than the view, so no edge of the screen shows through at any aspect.
    const float scale = std::max(view.width / size.x, view.height / size.y) * 1.02f;
    picture->GetTransform().SetLocalScale({scale, scale, 1});
}

} // namespace gameplay
