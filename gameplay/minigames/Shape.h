#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Trackable.h"
#include "engine/Scheduler.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MaskedRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <SDL_rect.h>

namespace engine {
class TextureCache;
class TweenEngine;
} // namespace engine

namespace gameplay {

class PaintingCanvas;

// One shape to colour in: its white imprint marks in the paint texture where painting is wanted, the figure
// plane shows the fill colour where it was painted, and once (almost) all of its rectangle is painted it
// celebrates and reports completion, once.
class Shape : public engine::Component {
public:
    engine::Event<> OnPreComplete;
    engine::Event<> OnComplete;

    PaintingCanvas* GetPaintingCanvas() const { return _paintingCanvas.Get(); }
    void SetPaintingCanvas(PaintingCanvas* canvas);
    void SetWinFillingPercent(float percent) { _winFillingPercent = percent; }
    void SetCheckCompleteRate(float seconds) { _checkCompleteRate = seconds; }
    void SetColliderScaleKoef(float koef) { _colliderScaleKoef = koef; }
    // The imprint and the plane are masked composites of the shape's picture: the imprint as a white
    // silhouette on the painting layer, the plane reading the paint texture.
    void SetImprintSprite(engine::MaskedRenderer* imprint);
    void SetOutlineSprite(engine::Renderer* outline);
    void SetFigurePlane(engine::MaskedRenderer* plane);
    void SetBoxCollider(engine::BoxCollider* collider);
    void SetCompleteFx(engine::ParticleSystem* fx, float delay);
    void SetTextures(engine::TextureCache* textures) { _textures = textures; }
    void SetTweens(engine::TweenEngine* tweens) { _tweens = tweens; }

    void Init(engine::Color color);
    void CheckComplete();
    bool IsComplete();
    void Complete();
    void Hide();

    engine::Rect PaintingRect() const { return _paintingRect; }
    // The pixels the completion test counts, and how many of them must be painted.
    int RectPixels() const;
    int RequiredPixels() const;
    bool Completed() const { return _completed; }

private:
    void StopChecks();

    float _winFillingPercent = 0.99f;
    float _checkCompleteRate = 1;
    float _colliderScaleKoef = 1.1f;
    engine::Ref<engine::MaskedRenderer> _imprintSprite;
    engine::Ref<engine::Renderer> _outlineSprite;
    engine::Ref<engine::MaskedRenderer> _figurePlane;
    engine::Ref<engine::BoxCollider> _boxCollider;
    engine::Ref<engine::ParticleSystem> _completeFx;
    float _completeFxDelay = 0;
    engine::Ref<PaintingCanvas> _paintingCanvas;
    engine::TextureCache* _textures = nullptr;
    engine::TweenEngine* _tweens = nullptr;
    engine::Rect _paintingRect{};
    engine::Color _color{1, 0, 0, 1};
    engine::Subscription _endInput;
    engine::CallHandle _periodic{};
    bool _checking = false;
    bool _completed = false;
};

} // namespace gameplay
