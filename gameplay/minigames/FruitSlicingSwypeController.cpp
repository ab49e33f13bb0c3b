/*
 * Turns the first finger's position into a world point each frame, moves the trail there and
 * sweeps for fruits from the last sampled point. Update runs MobileInput until StopSwype sets its
 * flag, and MobileInput calls ProcessSwype for each accepted pointer event. The two share
 * _previousScreenCoords, which holds a world point despite its name and carries the end of one
 * sweep into the next.
 */
#include "gameplay/minigames/FruitSlicingSwypeController.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "gameplay/minigames/FruitSlicingBaseFruit.h"

#include <cmath>
#include <limits>

namespace gameplay {

void FruitSlicingSwypeController::SetTrail(engine::TrailRenderer* trail) {
    _trail = trail;
}

void FruitSlicingSwypeController::Initialize(engine::Camera* camera) {
    _mainCamera = camera;
}

void FruitSlicingSwypeController::Update() {
    if (_swypeStopped) return;
    MobileInput();
}

void FruitSlicingSwypeController::MobileInput() {
    engine::TrailRenderer* trail = _trail.Get();
    engine::Camera* camera = _mainCamera.Get();
    bool touching = false;
    if (_input && camera) {
        for (const engine::PointerEvent& e : _input->Pointers()) {
            // The first finger only; the mouse stands for it on a desktop.
            if (e.id != 0 && !e.IsMouse()) continue;
            if (e.phase == engine::PointerPhase::Ended || e.phase == engine::PointerPhase::Cancelled) {
                touching = false;
                continue;
            }
            touching = true;
            const engine::Vec3 point = camera->ScreenToWorldPoint(e.position);
            if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) continue;
            if (trail) {
                engine::Transform& t = trail->GetTransform();
                // Only x and y follow the finger; the trail keeps its own depth. It is moved
                // before Clear and SetEmitting, so a new trail starts under the finger.
                t.SetPosition({point.x, point.y, t.Position().z});
                if (!trail->Emitting()) {
                    trail->Clear();
                    trail->SetEmitting(true);
                }
            }
            // A new touch starts its sweep at itself; otherwise the path from the last touch's end
            // would be cut too.
            if (e.phase == engine::PointerPhase::Began) _previousScreenCoords = point;
            ProcessSwype(point);
        }
    }
    if (!touching && trail) trail->SetEmitting(false);
}

void FruitSlicingSwypeController::ProcessSwype(engine::Vec3 point) {
    _lastCasts = 0;
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) return;
    engine::Vec3& from = _previousScreenCoords;
    if (!std::isfinite(from.x) || !std::isfinite(from.y) || !std::isfinite(from.z)) from = point;
    const engine::Physics physics(GetWorld());
    // Each pass steps first and casts second, so a finger at rest still gets one cast. A path of
    // 1.2 units is cast at 0.5, 1.0 and 1.2: three casts. The last step copies point exactly,
    // which lets the comparison at the end stop the loop; continue jumps to that comparison too.
    do {
        const engine::Vec3 d = point - from;
        const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        from = length <= SampleStep ? point : from + d * (SampleStep / length);
        ++_lastCasts;
        const auto hits = physics.DepthRaycast(from, std::numeric_limits<float>::infinity());
        if (hits.empty()) continue;
        engine::Collider* collider = hits.front().collider;
        if (!collider || !collider->Enabled()) continue;
        if (auto* fruit = collider->Owner().GetComponent<FruitSlicingBaseFruit>()) fruit->PopFruit();
    } while (from.x != point.x || from.y != point.y || from.z != point.z);
}

} // namespace gameplay
