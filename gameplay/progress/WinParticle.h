#pragma once
#include "core/ui/AbstractToucheObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <string>
#include <vector>

namespace core {
class SoundManager;
}
namespace engine {
class Container;
class Collider;
class ParticleSystem;
class Renderer;
class TweenEngine;
} // namespace engine

namespace gameplay {

// One thing rising over a won level (a balloon, a bubble): a press pops it where it is.
class WinParticle : public core::AbstractToucheObject {
public:
    static constexpr float PopScale = 1.5f;
    static constexpr double PopTime = 0.25;
    static constexpr double FadeTime = 0.15;

    void Inject(engine::Container& container);
    void SetBlow(engine::Collider* blowCollider, engine::ParticleSystem* blowParticles, std::string blowSfx);
    // Fills the sprite list with the renderers among its descendants.
    void FindAllSprites();
    bool IsPopped() const { return _popped; }
    engine::TweenEngine* Tweens() const { return _tweens; }

protected:
    void Presed() override;
    void Action() override {}
    void Released() override {}

private:
    core::SoundManager* _sound = nullptr;
    engine::TweenEngine* _tweens = nullptr;
    engine::Ref<engine::Collider> _blowCollider;
    engine::Ref<engine::ParticleSystem> _blowParticles;
    std::vector<engine::Ref<engine::Renderer>> _sprites;
    std::string _blowSfx;
    bool _popped = false;
};

} // namespace gameplay
