#pragma once
#include "engine/Component.h"
#include "engine/Scheduler.h"
#include "engine/Trackable.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace core::utils {
template <class T> class GenericPool;
}
namespace engine {
class Camera;
class Collider;
class Container;
class ParticleSystem;
class Renderer;
class TweenEngine;
} // namespace engine

namespace gameplay {

class WinParticle;

// The celebration of a won level: a light veil comes over the scene, confetti flies and poppable
// particles rise for 7 s; then the
// callback runs, the backdrop lifts and the particles go on rising until the scene is left. While it runs
// its collider takes every touch, so nothing of the level can be tapped any more.
class WinParticlesScreen : public engine::Component {
public:
    static constexpr double SPAWN_RATE = 0.3;
    static constexpr double PARTICLES_COMPLETE_TIME = 7;
    static constexpr float BackdropAlpha = 0.7f;
    static constexpr double BackdropTime = 0.2;
    static constexpr int PoolCapacity = 2;

    WinParticlesScreen();
    ~WinParticlesScreen() override;

    void Inject(engine::Container& container);
    void SetCollider(engine::Collider* collider);
    void SetBackdrop(engine::Renderer* darkBG);
    // Emitters that throw confetti from the bottom corners while the celebration runs, from either side.
    void SetConfetti(std::vector<engine::ParticleSystem*> left, std::vector<engine::ParticleSystem*> right);
    // Each set is a list of particle template paths; one set is chosen per level.
    std::vector<std::vector<std::string>>& ParticleSets() { return _particleSets; }

    void Initialize(engine::Camera& gameplayCamera);
    void Launch(std::function<void()> onComplete);

    bool IsLaunched() const { return _launched; }
    int Spawned() const { return _spawned; }
    const std::vector<std::string>* ChosenSet() const { return _chosen; }

private:
    void Spawn();
    void Complete();
    void FadeBackdrop(float alpha);
    void StartConfetti();

    engine::Container* _container = nullptr;
    engine::TweenEngine* _tweens = nullptr;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::Renderer> _darkBG;
    engine::Ref<engine::Camera> _camera;
    std::vector<engine::Ref<engine::ParticleSystem>> _confettiLeft, _confettiRight;
    std::vector<std::vector<std::string>> _particleSets;
    const std::vector<std::string>* _chosen = nullptr;
    // Shared so that a particle in flight can tell whether its pool still exists.
    std::vector<std::shared_ptr<core::utils::GenericPool<WinParticle>>> _particlePools;
    std::function<void()> _onComplete;
    bool _launched = false;
    int _spawned = 0;
};

} // namespace gameplay
