/*
 * Spreads a row of bubbles along local x, either as the full row by list index or as just the
 * showing ones, closed up. The closing up slides through the tween engine when one is set and
 * jumps otherwise.
 */
#include "gameplay/early/BubblePanelController.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/TweenEngine.h"

namespace gameplay::early {

void BubblePanelController::SetBubbles(const std::vector<KidsBubbleController*>& bubbles) {
    _bubbles.assign(bubbles.begin(), bubbles.end());
}

// Index 1 is the middle: three bubbles go to -3.7, 0 and 3.7, and a hidden one still keeps its
// slot.
void BubblePanelController::Restore() {
    for (std::size_t i = 0; i < _bubbles.size(); ++i)
        if (auto* b = _bubbles[i].Get())
            b->GetTransform().SetLocalPosition({(static_cast<float>(i) - 1) * BUBBLE_OFFSET, 0, 0});
}

// One bubble stays at 0, two go to -1.85 and 1.85, three to -3.7, 0 and 3.7.
float BubblePanelController::ReorderX(int i, int n) {
    const float c = n % 2 == 0 ? -BUBBLE_OFFSET / 2 : n == 3 ? -BUBBLE_OFFSET : 0.0f;
    return static_cast<float>(i) * BUBBLE_OFFSET + c;
}

void BubblePanelController::Reorder() {
    std::vector<KidsBubbleController*> showing;
    for (const auto& b : _bubbles)
        if (b && b->IsShowing()) showing.push_back(b.Get());
    const int n = static_cast<int>(showing.size());
    for (int i = 0; i < n; ++i) {
        engine::Transform& t = showing[static_cast<std::size_t>(i)]->GetTransform();
        if (_tweens)
            _tweens->LocalMoveX(t, ReorderX(i, n), ReorderTime).SetEase(engine::Ease::InOutCubic);
        else
            t.SetLocalPosition({ReorderX(i, n), t.LocalPosition().y, t.LocalPosition().z});
    }
}

} // namespace gameplay::early
