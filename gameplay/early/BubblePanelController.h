#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Trackable.h"
#include "gameplay/items/KidsBubbleController.h"

#include <vector>

namespace engine {
class TweenEngine;
}

namespace gameplay::early {

// A row of bubbles: the showing ones slide together so one, two or three end up centred.
class BubblePanelController : public engine::Component {
public:
    static constexpr float BUBBLE_OFFSET = 3.7f;
    static constexpr double ReorderTime = 0.25;

    void SetTweens(engine::TweenEngine* tweens) { _tweens = tweens; }
    void SetBubbles(const std::vector<KidsBubbleController*>& bubbles);
    void Restore();
    void Reorder();
    // Where the i-th of n showing bubbles goes.
    static float ReorderX(int i, int n);

private:
    engine::TweenEngine* _tweens = nullptr;
    std::vector<engine::Ref<KidsBubbleController>> _bubbles;
};

} // namespace gameplay::early
