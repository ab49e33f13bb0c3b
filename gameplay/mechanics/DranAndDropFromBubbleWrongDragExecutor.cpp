/*
 * Runs a coroutine that jolts a dropped item in random directions, reports back and, on request,
 * shrinks it to nothing. Start builds the particle pool from the container that Inject stored, so
 * Inject has to come first. Execute hands over to Shake, and Shake calls Puff, which borrows a
 * particle system and polls it until it can go back to the pool.
 */
#include "gameplay/mechanics/DranAndDropFromBubbleWrongDragExecutor.h"

#include "core/utils/Random.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenEngine.h"

#include <cmath>
#include <numbers>

namespace gameplay {

void DranAndDropFromBubbleWrongDragExecutor::Inject(engine::Container& container) {
    _container = &container;
    _tweens = container.TryResolve<engine::TweenEngine>();
}

void DranAndDropFromBubbleWrongDragExecutor::Start() {
    if (_wrongParticles.empty()) return;
    _wrongParticlesPool = std::make_unique<core::utils::GenericPool<engine::ParticleSystem>>(
        _container, GetWorld(), _wrongParticles, 1, &GetTransform());
}

void DranAndDropFromBubbleWrongDragExecutor::Execute(engine::Transform& tr,
                                                     std::function<engine::Vec3()> center,
                                                     std::function<void()> wrongActionComplete,
                                                     std::function<void()> wrongActionCompleteWithDisappear,
                                                     bool withDisappear) {
    // The item is tracked rather than held by reference, because it may be destroyed during the
    // waits.
    StartTask(Shake(engine::Ref<engine::GameObject>(&tr.Owner()), std::move(center),
                    std::move(wrongActionComplete), std::move(wrongActionCompleteWithDisappear),
                    withDisappear));
}

engine::Task DranAndDropFromBubbleWrongDragExecutor::Shake(
    engine::Ref<engine::GameObject> target, std::function<engine::Vec3()> center,
    std::function<void()> wrongActionComplete, std::function<void()> wrongActionCompleteWithDisappear,
    bool withDisappear) {
    for (int i = 0; i < Shakes; ++i) {
        auto* object = target.Get();
        if (!object) co_return;
        engine::Transform& t = object->GetTransform();
        const engine::Vec3 home = t.LocalPosition();
        const float angle = core::utils::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
        const engine::Vec3 away{home.x + ShakeDistance * std::cos(angle),
                                home.y + ShakeDistance * std::sin(angle), home.z};
        if (_tweens) {
            _tweens->LocalMove(t, away, ShakeStepTime);
            co_await engine::WaitForSeconds(ShakeStepTime);
            // With the item gone the task ends here, and neither callback runs.
            if (!target) co_return;
            _tweens->LocalMove(t, home, ShakeStepTime);
            co_await engine::WaitForSeconds(ShakeStepTime);
        }
        // Set exactly, since the next round reads home again and any leftover from the tween would
        // add up.
        if (auto* o = target.Get()) o->GetTransform().SetLocalPosition(home);
        co_await engine::WaitForSeconds(ShakePause);
    }
    // With tweens this comes after about 2 * (0.04 + 0.04 + 0.08) = 0.32 s, without them after
    // about 2 * 0.08 = 0.16 s.
    if (wrongActionComplete) wrongActionComplete();
    if (!withDisappear) co_return;
    auto* object = target.Get();
    if (!object) co_return;
    if (_wrongParticlesPool && center) Puff(center());
    if (_tweens) {
        // The second callback waits for the shrink, so it finds the item at scale 0.
        _tweens->Scale(object->GetTransform(), 0.0f, DisappearTime)
            .OnComplete(std::move(wrongActionCompleteWithDisappear));
    } else {
        object->GetTransform().SetLocalScale({0, 0, 1});
        if (wrongActionCompleteWithDisappear) wrongActionCompleteWithDisappear();
    }
}

void DranAndDropFromBubbleWrongDragExecutor::Puff(engine::Vec3 at) {
    engine::ParticleSystem* fx = _wrongParticlesPool->GetObjectFromPool();
    if (!fx) return;
    fx->GetTransform().SetPosition(at);
    fx->Play();
    engine::Ref<engine::ParticleSystem> playing(fx);
    // The repeating call has to cancel itself, but its handle exists only once InvokeRepeating has
    // returned; the shared slot lets the lambda read it later.
    auto check = std::make_shared<engine::CallHandle>();
    *check = InvokeRepeating(ParticlesCheck, ParticlesCheck, [this, playing, check] {
        auto* p = playing.Get();
        if (p && p->IsAlive()) return;
        CancelInvoke(*check);
        // p is null when the particle system was destroyed meanwhile; the polling still ends, with
        // nothing to give back.
        if (p && _wrongParticlesPool) _wrongParticlesPool->ReleaseObject(p);
    });
}

} // namespace gameplay
