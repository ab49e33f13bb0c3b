#pragma once
#include "core/ui/AbstractButton.h"
#include "engine/Math.h"
#include "engine/Trackable.h"
#include "engine/render/Renderer.h"

namespace engine {
class TweenEngine;
}

namespace gameplay::early {

class ShowItemController;

// An item to colour in with one tap: its sprite turns from the start colour to the end colour.
class ShowItemitem : public core::AbstractButton {
public:
    static constexpr double ColourTime = 0.5;

    void SetController(ShowItemController* controller) { _controller = controller; }
    void SetTweens(engine::TweenEngine* tweens) { _tweens = tweens; }
    void SetSprite(engine::Renderer* sprite) { _spriteRenderer = sprite; }
    void SetColors(engine::Color start, engine::Color end) {
        _startColor = start;
        _endColor = end;
    }
    bool IsAppear() const { return _isAppear; }

protected:
    void OnEnable() override;
    void ButtonPressed() override;

private:
    ShowItemController* _controller = nullptr; // the scene's controller outlives its items
    engine::TweenEngine* _tweens = nullptr;
    engine::Ref<engine::Renderer> _spriteRenderer;
    engine::Color _startColor{0.6f, 0.6f, 0.6f, 1}, _endColor = engine::Color::White();
    bool _isAppear = false;
};

} // namespace gameplay::early
