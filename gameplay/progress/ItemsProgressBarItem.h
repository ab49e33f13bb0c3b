#pragma once
#include "engine/Component.h"
#include "engine/Trackable.h"

#include <vector>

namespace engine {
class Renderer;
class TweenEngine;
} // namespace engine

namespace gameplay {

// One icon of an icon row: a shadow until its item is done, then the picture in colour.
class ItemsProgressBarItem : public engine::Component {
public:
    static constexpr double FadeTime = 0.25;

    void SetTweens(engine::TweenEngine* tweens) { _tweens = tweens; }
    void SetSprites(std::vector<engine::Renderer*> coloredItem, std::vector<engine::Renderer*> shadow);

    // After `delay` seconds the colour fades in and the shadow out.
    void ItemCompleted(double delay);
    bool IsCompleted() const { return _completed; }

protected:
    void Start() override;

private:
    void ShowColour();

    engine::TweenEngine* _tweens = nullptr;
    std::vector<engine::Ref<engine::Renderer>> _coloredItem;
    std::vector<engine::Ref<engine::Renderer>> _shadow;
    bool _completed = false;
};

} // namespace gameplay
