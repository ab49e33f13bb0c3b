/*
 * Switches an icon from its shadow sprites to its coloured ones, at once or after a delay. Start
 * hides the colour, ItemCompleted marks the icon done, and ShowColour crossfades the two groups,
 * or swaps them directly when there is no tween engine.
 */
#include "gameplay/progress/ItemsProgressBarItem.h"

#include "core/tweens/SpriteRendererExtensions.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenEngine.h"

namespace gameplay {

void ItemsProgressBarItem::SetSprites(std::vector<engine::Renderer*> coloredItem,
                                      std::vector<engine::Renderer*> shadow) {
    _coloredItem.assign(coloredItem.begin(), coloredItem.end());
    _shadow.assign(shadow.begin(), shadow.end());
}

void ItemsProgressBarItem::Start() {
    // An icon completed before its first frame keeps its colour.
    if (_completed) return;
    for (auto& ref : _coloredItem)
        if (auto* sprite = ref.Get()) {
            sprite->SetAlpha(0);
            sprite->SetEnabled(false);
        }
}

void ItemsProgressBarItem::ItemCompleted(double delay) {
    // Set before the delay runs out, so a Start that comes later already sees the icon as
    // completed.
    _completed = true;
    if (delay > 0)
        Invoke(delay, [this] { ShowColour(); });
    else
        ShowColour();
}

void ItemsProgressBarItem::ShowColour() {
    for (auto& ref : _coloredItem) {
        auto* sprite = ref.Get();
        if (!sprite) continue;
        // Start disabled the renderer, so it has to be enabled before the fade can be seen.
        sprite->SetEnabled(true);
        if (_tweens)
            core::tweens::SpriteRendererExtensions::SetAlpha(*_tweens, *sprite, 1,
                                                             static_cast<float>(FadeTime));
        else
            sprite->SetAlpha(1);
    }
    for (auto& ref : _shadow) {
        auto* sprite = ref.Get();
        if (!sprite) continue;
        // The fade outlasts this call, so its end callback holds a ref and checks that the sprite
        // still exists before disabling it.
        engine::Ref<engine::Renderer> target(sprite);
        if (_tweens)
            core::tweens::SpriteRendererExtensions::SetAlpha(*_tweens, *sprite, 0,
                                                             static_cast<float>(FadeTime), [target] {
                                                                 if (target) target->SetEnabled(false);
                                                             });
        else {
            sprite->SetAlpha(0);
            sprite->SetEnabled(false);
        }
    }
}

} // namespace gameplay
