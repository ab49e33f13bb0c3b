#pragma once
#include "core/ui/AbstractButton.h"
#include "engine/Event.h"
#include "engine/Trackable.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine {
class Renderer;
class TweenEngine;
} // namespace engine

namespace frontend {

class MainMenuGorvelScroll;

// An arrow beside the train: a step to the next (+1) or previous (-1) carriage; it fades out where there
// is no carriage to go to.
class MainMenuGorvelScrollButton : public core::AbstractButton {
public:
    static constexpr float FadeTime = 0.15f;

    void Setup(engine::TweenEngine& tweens, MainMenuGorvelScroll& scroll, int side,
               std::vector<engine::Renderer*> sprites);
    int Side() const { return _side; }
    void CheckScroll();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void ButtonAction() override;

private:
    engine::TweenEngine* _tweens = nullptr;
    int _side = 1;
    engine::Ref<MainMenuGorvelScroll> _scroll;
    std::vector<engine::Ref<engine::Renderer>> _sprites;
    engine::Tween _fade;
    engine::Subscription _endScroll;
};

} // namespace frontend
