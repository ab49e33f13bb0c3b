/*
 * Shows and hides a painting point's guide and stroke as its state changes, and switches what can
 * be touched on it. Start hides both; waiting fades the guide in, and connecting fades the stroke
 * in and the guide out. The fades share one helper, which also works without tweens by jumping to
 * the end. Colliders and the UI item are switched apart from the state, by whoever moves the drop.
 */
#include "gameplay/painting/PaintingPoint.h"

#include "core/tweens/SpriteRendererExtensions.h"
#include "engine/GameObject.h"
#include "engine/input/UIItem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenEngine.h"

namespace gameplay {
namespace {

// A fade that switches the sprite on as it starts and, when asked, off once it has ended.
void Fade(engine::TweenEngine* tweens, engine::Renderer& sprite, float alpha, double time,
          bool switchOffAtEnd) {
    // Switched on before the fade, as a disabled sprite would not show its alpha rising.
    if (!switchOffAtEnd) sprite.SetEnabled(true);
    if (!tweens) {
        sprite.SetAlpha(alpha);
        if (switchOffAtEnd) sprite.SetEnabled(false);
        return;
    }
    // A guide may still be fading in when its point is connected; the old fade is stopped so that
    // two do not set the same alpha.
    tweens->KillAll(sprite);
    engine::Ref<engine::Renderer> target(&sprite);
    core::tweens::SpriteRendererExtensions::SetAlpha(*tweens, sprite, alpha, static_cast<float>(time),
                                                     [target, switchOffAtEnd] {
                                                         // The sprite may be gone by the time the fade ends,
                                                         // hence the tracked reference.
                                                         if (target && switchOffAtEnd)
                                                             target->SetEnabled(false);
                                                     });
}

} // namespace

void PaintingPoint::SetUIItem(engine::UIItem* item) {
    _uiItem = item;
}

void PaintingPoint::SetColliders(const std::vector<engine::Collider*>& colliders) {
    _colliders.clear();
    for (auto* c : colliders)
        if (c) _colliders.emplace_back(c);
}

void PaintingPoint::SetConnectedSegment(engine::Renderer* stroke) {
    _connectedSegment = stroke;
}

void PaintingPoint::SetArrow(const std::vector<engine::Renderer*>& guide) {
    _arrow.clear();
    for (auto* r : guide)
        if (r) _arrow.emplace_back(r);
}

void PaintingPoint::Start() {
    // A point already drawn on (its figure started without the show) keeps what its state showed.
    if (GetState() == PointsConnectionSegmentState::WaitingForConnect || IsConnected()) return;
    for (auto& ref : _arrow)
        if (auto* r = ref.Get()) {
            // Alpha goes to 0 as well as the sprite being disabled, so that the later fade rises
            // from nothing once it is enabled.
            r->SetAlpha(0);
            r->SetEnabled(false);
        }
    if (auto* stroke = _connectedSegment.Get()) {
        stroke->SetAlpha(0);
        stroke->SetEnabled(false);
    }
}

void PaintingPoint::FadeGuide(float alpha, bool switchOffAtEnd) {
    for (auto& ref : _arrow)
        if (auto* r = ref.Get()) Fade(_tweens, *r, alpha, GuideFadeTime, switchOffAtEnd);
}

// The base class takes the state first, so IsConnected below is asked after that change. The given
// time goes to the base alone; the guide and the stroke keep their own 0.2 s and 0.5 s.
void PaintingPoint::SetState(PointsConnectionSegmentState state, double time) {
    AbstractPointsConnectionSegment::SetState(state, time);
    if (state == PointsConnectionSegmentState::WaitingForConnect) {
        FadeGuide(1, false);
    } else if (state == PointsConnectionSegmentState::Connected && IsConnected()) {
        if (auto* stroke = _connectedSegment.Get()) Fade(_tweens, *stroke, 1, StrokeFadeTime, false);
        FadeGuide(0, true);
    }
}

void PaintingPoint::SetColliderState(bool on) {
    for (auto& ref : _colliders)
        if (auto* c = ref.Get()) c->SetEnabled(on);
    // Switching on a point that is still waiting enables its colliders, so the drop can meet it,
    // but leaves its item off, so a press there starts nothing.
    if (auto* item = _uiItem.Get()) item->SetEnabled(on && IsConnected());
}

// One enabled collider is enough for true; a point with no colliders gives false.
bool PaintingPoint::CollidersOn() const {
    for (auto& ref : _colliders)
        if (auto* c = ref.Get(); c && c->Enabled()) return true;
    return false;
}

// Skips the connected test of SetColliderState, for a first point that must take a press before
// anything is connected. A later SetColliderState decides afresh.
void PaintingPoint::ForceActivateUIItem() {
    if (auto* item = _uiItem.Get()) item->SetEnabled(true);
}

// As a hint target the point counts only while it is the one waiting to be connected.
bool PaintingPoint::IsAvailable() const {
    return GetState() == PointsConnectionSegmentState::WaitingForConnect;
}

engine::Transform* PaintingPoint::DragTutorialTarget() const {
    return &GetTransform();
}

} // namespace gameplay
