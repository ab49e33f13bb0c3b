/*
 * Draws a shape's imprint into the paint texture and watches until enough of its rect is painted
 * black. Init draws the imprint, works out the rect and sets up two triggers for CheckComplete:
 * the end of a stroke and a repeating timer. CheckComplete reads the pixels back through
 * IsComplete; on success it stops both triggers, plays the effect, raises OnPreComplete at once
 * and OnComplete after the effect's delay. Hide is separate and only fades the shape out.
 */
#include "gameplay/minigames/Shape.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MaskedRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/minigames/PaintingCanvas.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace gameplay {
namespace {
constexpr const char* Tag = "Shape";
constexpr double HideSeconds = 0.4;
} // namespace

void Shape::SetPaintingCanvas(PaintingCanvas* canvas) { _paintingCanvas = canvas; }
void Shape::SetImprintSprite(engine::MaskedRenderer* imprint) { _imprintSprite = imprint; }
void Shape::SetOutlineSprite(engine::Renderer* outline) { _outlineSprite = outline; }
void Shape::SetFigurePlane(engine::MaskedRenderer* plane) { _figurePlane = plane; }
void Shape::SetBoxCollider(engine::BoxCollider* collider) { _boxCollider = collider; }

void Shape::SetCompleteFx(engine::ParticleSystem* fx, float delay) {
    _completeFx = fx;
    // A negative or non-finite delay becomes 0. The same delay times both the hiding of the effect
    // and OnComplete.
    _completeFxDelay = std::isfinite(delay) ? std::max(0.0f, delay) : 0.0f;
}

void Shape::Init(engine::Color color) {
    // Initialised again: the earlier listening and timer stop, so each test runs once a period.
    StopChecks();
    _color = color;
    PaintingCanvas* canvas = _paintingCanvas.Get();
    engine::MaskedRenderer* imprint = _imprintSprite.Get();
    engine::Camera* painting = canvas ? canvas->PaintingCamera() : nullptr;
    if (!canvas || !imprint || !painting || !canvas->PaintTexture()) {
        engine::LogError(Tag, "shape '" + Owner().Name() + "' has no canvas or imprint: it cannot be painted");
        return;
    }
    _endInput = canvas->OnEndInput.Subscribe([this] { CheckComplete(); });

    // The imprint is drawn once into the paint texture, then put away.
    imprint->Owner().SetActive(true);
    if (_textures) imprint->Recomposite(*_textures);
    painting->RenderNow();
    const engine::Rect bounds = imprint->Bounds();
    imprint->Owner().SetActive(false);

    const engine::Rect view = painting->VisibleWorldRect();
    float a = view.width > 0 ? bounds.width / view.width : 0;
    float b = view.height > 0 ? bounds.height / view.height : 0;
    // An imprint wider than the painting camera's view would give a rect outside the texture.
    a = std::isfinite(a) ? std::clamp(a, 0.0f, 1.0f) : 0.0f;
    b = std::isfinite(b) ? std::clamp(b, 0.0f, 1.0f) : 0.0f;
    // The rect is centred, so the imprint has to lie in the middle of the painting camera's view.
    // An imprint of 4 x 4.5 units in a view of 16 x 9 gives a = 0.25, b = 0.5 and the rect {0.375,
    // 0.25, 0.25, 0.5}.
    _paintingRect = {(1 - a) / 2, (1 - b) / 2, a, b};
    if (RectPixels() > 0)
        engine::LogInfo(Tag, "shape '" + Owner().Name() + "' to colour: " + std::to_string(RequiredPixels()) +
                                 " of " + std::to_string(RectPixels()) + " pixels, over " +
                                 std::to_string(bounds.width) + " x " + std::to_string(bounds.height) + " units");
    else
        engine::LogWarning(Tag, "shape '" + Owner().Name() +
                                    "' covers no whole pixel of the paint texture: it never completes");

    if (engine::MaskedRenderer* plane = _figurePlane.Get()) {
        // The plane is given the same part of the paint texture that IsComplete reads, so what
        // looks coloured is what counts.
        plane->SetPaint(canvas->PaintTexture(), _paintingRect);
        plane->SetPaintMark(engine::MaskedRenderer::PaintMark::Black);
        plane->SetFillColor(_color);
    }
    if (engine::BoxCollider* box = _boxCollider.Get())
        box->SetSize(engine::Vec2{bounds.width * _colliderScaleKoef, bounds.height * _colliderScaleKoef});

    _checking = true;
    // Without a usable rate there is no timer, and the shape is tested only when a stroke ends.
    if (_checkCompleteRate > 0 && std::isfinite(_checkCompleteRate))
        _periodic = InvokeRepeating(_checkCompleteRate, _checkCompleteRate, [this] { CheckComplete(); });
}

int Shape::RectPixels() const {
    const PaintingCanvas* canvas = _paintingCanvas.Get();
    if (!canvas) return 0;
    const SDL_Rect r = canvas->PixelRect(_paintingRect);
    return r.w * r.h;
}

int Shape::RequiredPixels() const {
    const int all = RectPixels();
    // A non-finite share asks for the whole rect.
    const float share = std::isfinite(_winFillingPercent) ? std::clamp(_winFillingPercent, 0.0f, 1.0f) : 1.0f;
    // A share like 0.99 is not exact in binary: a thousandth of a pixel below counts as the whole pixel.
    const double need = std::ceil(static_cast<double>(share) * all - 1e-3);
    return std::clamp(static_cast<int>(need), 0, all);
}

bool Shape::IsComplete() {
    PaintingCanvas* canvas = _paintingCanvas.Get();
    PaintingScreenshot shot;
    if (!canvas || !canvas->GetScreenshot(_paintingRect, shot)) return false;
    const int all = shot.width * shot.height;
    if (all <= 0) return false;
    int black = 0;
    // Only exact black counts, whatever the alpha, so a pixel with a trace of colour is still
    // unpainted. Pixels of the rect outside the imprint start black and are counted too: the
    // required share is of the whole rect, not of the figure alone.
    for (std::size_t i = 0; i + 3 < shot.rgba.size(); i += 4)
        if (shot.rgba[i] == 0 && shot.rgba[i + 1] == 0 && shot.rgba[i + 2] == 0) ++black;
    return black >= RequiredPixels();
}

void Shape::CheckComplete() {
    // The two flags are tested before IsComplete, which reads the texture back and is the costly
    // part.
    if (!_checking || _completed || !IsComplete()) return;
    StopChecks();
    _completed = true;
    if (engine::ParticleSystem* fxTemplate = _completeFx.Get()) {
        engine::Ref<engine::GameObject> copy = GetWorld().Instantiate(fxTemplate->Owner(), &GetTransform());
        if (copy) {
            copy->GetTransform().SetLocalPosition({0, 0, -20});
            copy->SetActive(true);
            if (auto* fx = copy->GetComponent<engine::ParticleSystem>()) fx->Play();
            // The copy is a child of this shape and may be gone when the timer fires, hence the
            // Ref. It is switched off, not destroyed.
            engine::Ref<engine::GameObject> made = copy;
            Invoke(_completeFxDelay, [made] {
                if (engine::GameObject* o = made.Get()) o->SetActive(false);
            });
        }
    }
    OnPreComplete.Raise();
    Invoke(_completeFxDelay, [this] { Complete(); });
}

void Shape::Complete() { OnComplete.Raise(); }

void Shape::StopChecks() {
    _checking = false;
    _endInput.Reset();
    CancelInvoke(_periodic);
}

void Shape::Hide() {
    // Without a tween engine nothing fades and the shape stays as it is.
    if (!_tweens) return;
    if (engine::MaskedRenderer* plane = _figurePlane.Get()) {
        // The renderer may be destroyed during the 0.4 seconds of the fade; through the Ref the
        // getter then gives 0 and the setter does nothing.
        engine::Ref<engine::MaskedRenderer> ref = plane;
        _tweens->To(*plane, [ref] { return ref ? ref->FillColor().a : 0.0f; },
                    [ref](float a) {
                        if (engine::MaskedRenderer* p = ref.Get()) {
                            // The colour is read anew at each step and only its alpha replaced, so
                            // a fill colour set during the fade is kept.
                            engine::Color c = p->FillColor();
                            c.a = a;
                            p->SetFillColor(c);
                        }
                    },
                    0.0f, HideSeconds);
    }
    if (engine::Renderer* outline = _outlineSprite.Get()) {
        engine::Ref<engine::Renderer> ref = outline;
        _tweens->To(*outline, [ref] { return ref ? ref->GetColor().a : 0.0f; },
                    [ref](float a) {
                        if (engine::Renderer* r = ref.Get()) r->SetAlpha(a);
                    },
                    0.0f, HideSeconds);
    }
}

} // namespace gameplay
