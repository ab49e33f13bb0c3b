/*
 * Shows the celebration over a won level. Initialize picks one particle set at random and builds a
 * pool for each of its paths; Launch fades the backdrop in, plays the confetti and starts two
 * timers, one that spawns particles from the pools and one that ends the show through Complete.
 * Inject has to come before Initialize, which passes the container to the pools, and Initialize
 * before Launch, since confetti and spawning do nothing without the camera.
 */
#include "gameplay/progress/WinParticlesScreen.h"

#include "core/tweens/SpriteRendererExtensions.h"
#include "core/utils/GenericPool.h"
#include "core/utils/Random.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenEngine.h"
#include "gameplay/progress/WinParticle.h"

namespace gameplay {

WinParticlesScreen::WinParticlesScreen() = default;
WinParticlesScreen::~WinParticlesScreen() = default;

void WinParticlesScreen::Inject(engine::Container& container) {
    _container = &container;
    _tweens = container.TryResolve<engine::TweenEngine>();
}

void WinParticlesScreen::SetCollider(engine::Collider* collider) {
    _collider = collider;
}
void WinParticlesScreen::SetBackdrop(engine::Renderer* darkBG) {
    _darkBG = darkBG;
}

void WinParticlesScreen::SetConfetti(std::vector<engine::ParticleSystem*> left,
                                     std::vector<engine::ParticleSystem*> right) {
    // Held as Refs, so StartConfetti can skip systems that are gone by then.
    _confettiLeft.assign(left.begin(), left.end());
    _confettiRight.assign(right.begin(), right.end());
}

void WinParticlesScreen::StartConfetti() {
    auto* camera = _camera.Get();
    if (!camera) return;
    const engine::Rect view = camera->VisibleWorldRect();
    const float depth = GetTransform().Position().z - 12;
    const auto start = [&](const std::vector<engine::Ref<engine::ParticleSystem>>& side, float x) {
        for (const auto& ref : side)
            if (auto* confetti = ref.Get()) {
                confetti->GetTransform().SetPosition({x, view.y - 0.5f, depth});
                confetti->Play();
            }
    };
    start(_confettiLeft, view.x + 0.5f);
    start(_confettiRight, view.x + view.width - 0.5f);
}

void WinParticlesScreen::Initialize(engine::Camera& gameplayCamera) {
    if (auto* collider = _collider.Get()) collider->SetEnabled(false);
    _camera = &gameplayCamera;
    _particlePools.clear();
    _chosen = nullptr;
    if (_particleSets.empty()) return;
    // The index relies on the int Range leaving out its upper bound: three sets give 0 to 2.
    // _chosen points into _particleSets, so that list must not change while it is in use.
    _chosen = &_particleSets[static_cast<std::size_t>(
        core::utils::Random::Range(0, static_cast<int>(_particleSets.size())))];
    for (const std::string& path : *_chosen)
        _particlePools.push_back(std::make_shared<core::utils::GenericPool<WinParticle>>(
            _container, GetWorld(), path, PoolCapacity, &GetTransform()));
}

void WinParticlesScreen::FadeBackdrop(float alpha) {
    auto* backdrop = _darkBG.Get();
    if (!backdrop) return;
    backdrop->SetEnabled(true);
    if (!_tweens) {
        backdrop->SetAlpha(alpha);
        return;
    }
    // Stops a fade still running, so Launch's fade in and Complete's fade out don't both drive the
    // alpha.
    _tweens->KillAll(*backdrop);
    core::tweens::SpriteRendererExtensions::SetAlpha(*_tweens, *backdrop, alpha,
                                                     static_cast<float>(BackdropTime));
}

void WinParticlesScreen::Launch(std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    _launched = true;
    if (auto* collider = _collider.Get()) collider->SetEnabled(true);
    FadeBackdrop(BackdropAlpha);
    StartConfetti();
    Invoke(PARTICLES_COMPLETE_TIME, [this] { Complete(); });
    // Complete leaves this repeat running, so particles keep rising after the callback.
    InvokeRepeating(0, SPAWN_RATE, [this] { Spawn(); });
}

void WinParticlesScreen::Complete() {
    FadeBackdrop(0);
    // The member is emptied before the call, so the callback runs once and may itself call Launch
    // with a new one.
    if (auto callback = std::exchange(_onComplete, nullptr)) callback();
}

void WinParticlesScreen::Spawn() {
    auto* camera = _camera.Get();
    if (!camera || _particlePools.empty()) return;
    const std::shared_ptr<core::utils::GenericPool<WinParticle>>& chosen =
        _particlePools[static_cast<std::size_t>(
            core::utils::Random::Range(0, static_cast<int>(_particlePools.size())))];
    auto& pool = *chosen;
    WinParticle* particle = pool.GetObjectFromPool();
    if (!particle) return;
    ++_spawned;
    const engine::Rect view = camera->VisibleWorldRect();
    // In units per second, as the tween is speed based: with a view 10 high the path is 2 + 10 + 5
    // = 17 units, about 4.3 seconds at speed 4.
    const float speed = core::utils::Random::Range(3.0f, 5.0f);
    const float x = core::utils::Random::Range(view.x, view.x + view.width);
    const float depth = GetTransform().Position().z - 10 - core::utils::Random::Range(0.0f, 6.0f);
    engine::Transform& t = particle->GetTransform();
    t.SetPosition({x, view.y - 2, depth});
    if (!_tweens) return;
    engine::Ref<WinParticle> ref(particle);
    // Held weakly, so a tween in flight doesn't keep a pool alive after Initialize has cleared the
    // list.
    std::weak_ptr<core::utils::GenericPool<WinParticle>> owner = chosen;
    engine::Ref<WinParticlesScreen> self(this);
    _tweens->Move(t, {x, view.y + view.height + 5, depth}, speed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, ref, owner] {
            // The pools die with the screen or its next Initialize; a particle that outlived its pool has
            // nowhere to go back to.
            auto pool = owner.lock();
            if (self && ref && pool) pool->ReleaseObject(ref.Get());
        });
}

} // namespace gameplay
