#pragma once
#include "core/utils/GenericPool.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Task.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Container;
class ParticleSystem;
class Transform;
class TweenEngine;
} // namespace engine

namespace gameplay {

// ("Dran" is the name the scenes and the installer know it by.) The scene's reaction to a wrong drop of a
// bubble item: the item shakes twice and, when it is to disappear, pops to nothing with a puff of particles
// where it was.
class DranAndDropFromBubbleWrongDragExecutor : public engine::Component {
public:
    static constexpr int Shakes = 2;
    static constexpr float ShakeDistance = 0.2f;
    static constexpr double ShakeStepTime = 0.04; // out, and as long back
    static constexpr double ShakePause = 0.08;
    static constexpr double DisappearTime = 0.1;
    static constexpr double ParticlesCheck = 0.1;

    void Inject(engine::Container& container);
    // The particle template made into a pool when the object starts; empty: no particles.
    void SetWrongParticles(std::string templatePath) { _wrongParticles = std::move(templatePath); }

    // `center` is asked for the particles' place when they start.
    void Execute(engine::Transform& tr, std::function<engine::Vec3()> center,
                 std::function<void()> wrongActionComplete,
                 std::function<void()> wrongActionCompleteWithDisappear, bool withDisappear);

    const core::utils::GenericPool<engine::ParticleSystem>* Pool() const { return _wrongParticlesPool.get(); }

protected:
    void Start() override;

private:
    engine::Task Shake(engine::Ref<engine::GameObject> target, std::function<engine::Vec3()> center,
                       std::function<void()> wrongActionComplete,
                       std::function<void()> wrongActionCompleteWithDisappear, bool withDisappear);
    void Puff(engine::Vec3 at);

    engine::Container* _container = nullptr;
    engine::TweenEngine* _tweens = nullptr;
    std::string _wrongParticles;
    std::unique_ptr<core::utils::GenericPool<engine::ParticleSystem>> _wrongParticlesPool;
};

} // namespace gameplay
