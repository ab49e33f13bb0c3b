/*
 * Pops a floating object on its first press: it swells, its sprites fade, and the burst and sound
 * play. FindAllSprites must have filled the sprite list beforehand, or nothing fades. The tween
 * engine and sound manager are optional, and each is checked before use.
 */
#include "gameplay/progress/WinParticle.h"

#include "core/sound/SoundManager.h"
#include "core/tweens/SpriteRendererExtensions.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenEngine.h"

namespace gameplay {

void WinParticle::Inject(engine::Container& container) {
    _sound = container.TryResolve<core::SoundManager>();
    _tweens = container.TryResolve<engine::TweenEngine>();
}

void WinParticle::SetBlow(engine::Collider* blowCollider, engine::ParticleSystem* blowParticles,
                          std::string blowSfx) {
    _blowCollider = blowCollider;
    _blowParticles = blowParticles;
    _blowSfx = std::move(blowSfx);
}

void WinParticle::FindAllSprites() {
    _sprites.clear();
    // Particle systems are left out so that the pop does not fade the burst it plays.
    for (auto* r : Owner().GetComponentsInChildren<engine::Renderer>(true))
        if (!dynamic_cast<engine::ParticleSystem*>(r)) _sprites.emplace_back(r);
}

void WinParticle::Presed() {
    // The flag is never cleared here, so a second press has no effect.
    if (_popped) return;
    _popped = true;
    if (_tweens) {
        // It stops where it is and never goes back to its pool.
        _tweens->KillAll(GetTransform());
        // The fade takes 0.15 s and the swelling 0.25 s, so the sprites are gone before full size
        // is reached.
        _tweens->Scale(GetTransform(), PopScale, PopTime).SetEase(engine::Ease::OutCubic);
        for (auto& ref : _sprites)
            if (auto* sprite = ref.Get())
                core::tweens::SpriteRendererExtensions::SetAlpha(*_tweens, *sprite, 0,
                                                                 static_cast<float>(FadeTime))
                    .SetEase(engine::Ease::OutCubic);
    }
    if (auto* blow = _blowParticles.Get()) blow->Play();
    if (_sound && !_blowSfx.empty()) _sound->PlaySfx(_blowSfx);
    if (auto* collider = _blowCollider.Get()) collider->SetEnabled(false);
}

} // namespace gameplay
