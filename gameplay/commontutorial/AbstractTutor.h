/*
 * Base for hint visuals: it turns the visual root when a hint is shown and gives derived classes
 * one fade across all sprites. The sequence behind the running state is never assigned here, so
 * that state reflects whatever a derived class puts into it. The tween engine has to be set before
 * the first fade, which uses it unchecked.
 */
#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Trackable.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenEngine.h"

#include <vector>

namespace gameplay::common_tutorial {

// A hand (or other visual) that acts out a hint over and over until hidden.
template <class Settings> class AbstractTutor : public engine::Component {
public:
    void SetTweens(engine::TweenEngine* tweens) { _tweens = tweens; }
    void SetRotatable(bool rotatable) { _rotatable = rotatable; }
    void SetVisualRoot(engine::GameObject* root) { _visualRoot = root; }
    void SetSprites(const std::vector<engine::Renderer*>& sprites) { _sprites.assign(sprites.begin(), sprites.end()); }

    virtual void Show(const Settings& settings) {
        if (_rotatable)
            if (auto* root = _visualRoot.Get()) root->GetTransform().SetLocalRotation(settings.VisualRotationZ);
    }
    virtual void Hide() = 0;

    bool IsRunning() const { return _tween.IsActive(); }
    // The first sprite still alive speaks for all of them; with none left the result is 0.
    float VisualAlpha() const {
        for (const auto& s : _sprites)
            if (s) return s->GetColor().a;
        return 0;
    }

protected:
    // Every sprite's alpha to `alpha` over `time`, from the first sprite's alpha now.
    engine::Tween SetVisualAlpha(float alpha, double time) {
        // The tween may outlive the tutor, so both callbacks check the reference first. One value
        // drives every sprite: with alphas 0.2 and 0.8, a fade to 1 starts both from 0.2.
        engine::Ref<AbstractTutor> self(this);
        return _tweens->To(
            *this, [self] { return self ? self->VisualAlpha() : 0.0f; },
            [self](float a) {
                if (!self) return;
                for (auto& s : self->_sprites)
                    if (s) s->SetAlpha(a);
            },
            alpha, time);
    }

    engine::TweenEngine* _tweens = nullptr;
    bool _rotatable = true;
    engine::Ref<engine::GameObject> _visualRoot;
    std::vector<engine::Ref<engine::Renderer>> _sprites;
    engine::Sequence _tween;
};

} // namespace gameplay::common_tutorial
